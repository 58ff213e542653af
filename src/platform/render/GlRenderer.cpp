#include "platform/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/core/Log.h"

namespace platform {

namespace {

constexpr size_t kMaxQuads = 16384;
constexpr int kMaxBlurRadius = 32;

// Which GL objects a texture holds, and for which context generation they were made.
class GlTexture : public BackendTexture {
 public:
  GlTexture(std::weak_ptr<uint64_t> gen, uint64_t generation) : gen_(std::move(gen)), generation_(generation) {}
  ~GlTexture() override {
    // Only delete names of the live context; after a loss or once the renderer is gone they mean nothing.
    auto g = gen_.lock();
    if (!g || *g != generation_) return;
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (tex) glDeleteTextures(1, &tex);
  }
  bool current(uint64_t generation) const { return generation_ == generation && !gen_.expired(); }

  GLuint tex = 0;
  GLuint fbo = 0;
  uint64_t version = 0;
  int filter = -1;  // 0 nearest, 1 linear

 private:
  std::weak_ptr<uint64_t> gen_;
  uint64_t generation_;
};

const char* kVertexBody = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec4 uProj;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = vec4(aPos * uProj.xy + uProj.zw, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

// One small program per effect, so that a software rasterizer runs only the code of the mode it draws.
// Textures hold premultiplied colour; vertex colours are straight and premultiplied here.
enum Mode { kFlat, kTextured, kColorMatrix, kBlur, kFill, kModes };

const char* kFragmentHead = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
)";

const char* kFragmentBodies[kModes] = {
    // Flat colour.
    R"(
void main() { fragColor = vec4(vColor.rgb * vColor.a, vColor.a); }
)",
    // Texture tinted by the vertex colour.
    R"(
uniform sampler2D uTex;
void main() { fragColor = texture(uTex, vUv) * vec4(vColor.rgb * vColor.a, vColor.a); }
)",
    // Colour matrix on straight colour.
    R"(
uniform sampler2D uTex;
uniform mat4 uMatrix;
uniform vec4 uOffset;
void main() {
  vec4 t = texture(uTex, vUv);
  vec3 rgb = t.a > 0.0 ? t.rgb / t.a : vec3(0.0);
  vec4 r = clamp(uMatrix * vec4(rgb, t.a) + uOffset, 0.0, 1.0);
  fragColor = vec4(r.rgb * r.a, r.a) * vec4(vColor.rgb * vColor.a, vColor.a);
}
)",
    // One Gaussian pass along uDir.
    R"(
uniform sampler2D uTex;
uniform vec2 uDir;
uniform float uSigma;
uniform int uRadius;
void main() {
  vec4 sum = texture(uTex, vUv);
  float wsum = 1.0;
  float k = -0.5 / (uSigma * uSigma);
  for (int i = 1; i <= uRadius; ++i) {
    float fi = float(i);
    float w = exp(fi * fi * k);
    sum += w * (texture(uTex, vUv + uDir * fi) + texture(uTex, vUv - uDir * fi));
    wsum += 2.0 * w;
  }
  fragColor = (sum / wsum) * vec4(vColor.rgb * vColor.a, vColor.a);
}
)",
    // The texture's alpha as the shape of a colour fill (glow, shadow).
    R"(
uniform sampler2D uTex;
uniform vec4 uFill;
uniform float uStrength;
void main() {
  float a = min(1.0, texture(uTex, vUv).a * uStrength);
  fragColor = vec4(uFill.rgb * uFill.a, uFill.a) * a * vec4(vColor.rgb * vColor.a, vColor.a);
}
)",
};

std::string shaderHead(bool es) {
  return es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
}

GLuint compile(GLenum type, const std::string& src, std::string* error) {
  GLuint s = glCreateShader(type);
  const char* p = src.c_str();
  glShaderSource(s, 1, &p, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char buf[2048] = {};
    glGetShaderInfoLog(s, sizeof(buf) - 1, nullptr, buf);
    if (error) *error = std::string("shader compile failed: ") + buf;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

void blendFor(BlendMode m) {
  switch (m) {
    case BlendMode::None:
      glBlendFunc(GL_ONE, GL_ZERO);
      break;
    case BlendMode::Add:
      glBlendFunc(GL_ONE, GL_ONE);
      break;
    case BlendMode::Multiply:
      glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Screen:
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
      break;
    case BlendMode::Erase:
      glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Auto:
    case BlendMode::Normal:
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
  }
}

void premultiply(const uint8_t* s, uint8_t* d, size_t n) {
  for (size_t i = 0; i < n; i += 4) {
    unsigned a = s[i + 3];
    d[i] = static_cast<uint8_t>((s[i] * a + 127) / 255);
    d[i + 1] = static_cast<uint8_t>((s[i + 1] * a + 127) / 255);
    d[i + 2] = static_cast<uint8_t>((s[i + 2] * a + 127) / 255);
    d[i + 3] = static_cast<uint8_t>(a);
  }
}

// A linked program and the locations of its uniforms (-1 where the mode has none).
struct Program {
  GLuint id = 0;
  GLint uProj = -1, uTex = -1, uMatrix = -1, uOffset = -1, uDir = -1, uSigma = -1, uRadius = -1, uFill = -1,
        uStrength = -1;
  // The projection this program was last given (projections are set per program, on its next use).
  uint64_t projection = 0;
};

GLuint link(GLuint vs, GLuint fs, std::string* error) {
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char buf[2048] = {};
    glGetProgramInfoLog(p, sizeof(buf) - 1, nullptr, buf);
    if (error) *error = std::string("shader link failed: ") + buf;
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

}  // namespace

struct GlRenderer::Impl {
  Program programs[kModes];
  bool failed[kModes] = {};  // an effect program that would not build in this context
  GLuint vertexShader = 0;   // kept for the programs built on first use
  bool es = false;
  GLuint vao = 0, vbo = 0, ibo = 0;
  int current = -1;  // the program in use
  float proj[4] = {1, 1, 0, 0};
  uint64_t projection = 1;  // bumped with every new projection
  std::shared_ptr<uint64_t> generation = std::make_shared<uint64_t>(1);
  int deviceW = 0, deviceH = 0;
  TextureData* target = nullptr;
  int targetW = 0, targetH = 0;
  bool scissorOn = false;
  Rectangle scissor;
  int maxTex = 4096;
  int lastBlend = -1;

  bool init(std::string* error);
  void destroy();
  GlTexture* ensure(const TextureData* td);
  void upload(GlTexture* gt, TextureData* td);
  void applyScissor();
  bool build(int mode, std::string* error);
  // The program of a mode, built on first use, bound and given the current projection; nullptr if unusable.
  Program* use(int mode);
};

bool GlRenderer::Impl::init(std::string* error) {
  bool es = !epoxy_is_desktop_gl();
  int version = epoxy_gl_version();
  if (!es && version < 33) {
    if (error)
      *error = "OpenGL 3.3 is needed, the context offers " + std::to_string(version / 10) + "." +
               std::to_string(version % 10);
    return false;
  }
  if (es && version < 30) {
    if (error) *error = "OpenGL ES 3.0 is needed";
    return false;
  }
  this->es = es;
  for (Program& p : programs) p = Program{};
  for (bool& f : failed) f = false;
  vertexShader = compile(GL_VERTEX_SHADER, shaderHead(es) + kVertexBody, error);
  // The plain modes now; the effect modes on their first use, so start-up compiles only what it draws.
  if (!vertexShader || !build(kFlat, error) || !build(kTextured, error)) return false;
  current = -1;

  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  glGenBuffers(1, &vbo);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, color)));
  std::vector<uint16_t> idx(kMaxQuads * 6);
  for (size_t q = 0; q < kMaxQuads; ++q) {
    uint16_t b = static_cast<uint16_t>(q * 4);
    uint16_t* o = &idx[q * 6];
    o[0] = b;
    o[1] = b + 1;
    o[2] = b + 2;
    o[3] = b + 1;
    o[4] = b + 3;
    o[5] = b + 2;
  }
  glGenBuffers(1, &ibo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, idx.size() * sizeof(uint16_t), idx.data(), GL_STATIC_DRAW);

  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTex);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  GLenum err = glGetError();
  if (err != GL_NO_ERROR) {
    if (error) *error = "GL error " + std::to_string(err) + " while setting up the renderer";
    return false;
  }
  return true;
}

bool GlRenderer::Impl::build(int mode, std::string* error) {
  GLuint fs = compile(GL_FRAGMENT_SHADER, shaderHead(es) + kFragmentHead + kFragmentBodies[mode], error);
  Program& p = programs[mode];
  p = Program{};
  p.id = fs ? link(vertexShader, fs, error) : 0;
  if (fs) glDeleteShader(fs);
  if (!p.id) return false;
  p.uProj = glGetUniformLocation(p.id, "uProj");
  p.uTex = glGetUniformLocation(p.id, "uTex");
  p.uMatrix = glGetUniformLocation(p.id, "uMatrix");
  p.uOffset = glGetUniformLocation(p.id, "uOffset");
  p.uDir = glGetUniformLocation(p.id, "uDir");
  p.uSigma = glGetUniformLocation(p.id, "uSigma");
  p.uRadius = glGetUniformLocation(p.id, "uRadius");
  p.uFill = glGetUniformLocation(p.id, "uFill");
  p.uStrength = glGetUniformLocation(p.id, "uStrength");
  glUseProgram(p.id);
  current = mode;
  if (p.uTex >= 0) glUniform1i(p.uTex, 0);
  return true;
}

Program* GlRenderer::Impl::use(int mode) {
  Program& p = programs[mode];
  if (!p.id) {
    if (failed[mode]) return nullptr;
    std::string why;
    if (!build(mode, &why)) {
      // Once per context: the batches of this effect draw nothing.
      log::error("renderer: effect program {} is not usable: {}", mode, why);
      failed[mode] = true;
      return nullptr;
    }
  }
  if (current != mode) {
    glUseProgram(p.id);
    current = mode;
  }
  if (p.projection != projection) {
    glUniform4f(p.uProj, proj[0], proj[1], proj[2], proj[3]);
    p.projection = projection;
  }
  return &p;
}

void GlRenderer::Impl::destroy() {
  for (Program& p : programs) {
    if (p.id) glDeleteProgram(p.id);
    p = Program{};
  }
  if (vertexShader) glDeleteShader(vertexShader);
  if (vbo) glDeleteBuffers(1, &vbo);
  if (vao) glDeleteVertexArrays(1, &vao);
  if (ibo) glDeleteBuffers(1, &ibo);
  vertexShader = vao = vbo = ibo = 0;
  current = -1;
}

void GlRenderer::Impl::upload(GlTexture* gt, TextureData* td) {
  glBindTexture(GL_TEXTURE_2D, gt->tex);
  gt->version = td->version();
  bool fits = td->width() <= maxTex && td->height() <= maxTex;
  if (!fits)
    log::error("renderer: texture '{}' of {}x{} exceeds the GPU's {} px; it stays empty", td->name(), td->width(),
               td->height(), maxTex);
  if (!fits || !td->restorePixels()) {
    // Nothing to show: one transparent texel, so draws stay harmless.
    const uint8_t zero[4] = {0, 0, 0, 0};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, zero);
    return;
  }
  if (td->canDropPixels()) {
    // The CPU pixels go once uploaded (the restorer brings them back): premultiply them where they are.
    media::Image img = td->takePixels();
    premultiply(img.rgba.data(), img.rgba.data(), img.rgba.size());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    return;
  }
  // The texture keeps its straight pixels; the premultiplied copy lives only for the upload.
  const media::Image& img = td->image();
  std::vector<uint8_t> copy(img.rgba.size());
  premultiply(img.rgba.data(), copy.data(), copy.size());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, copy.data());
}

GlTexture* GlRenderer::Impl::ensure(const TextureData* cdata) {
  auto* td = const_cast<TextureData*>(cdata);
  auto* gt = dynamic_cast<GlTexture*>(td->backend());
  if (!gt || !gt->current(*generation)) {
    auto fresh = std::make_unique<GlTexture>(generation, *generation);
    gt = fresh.get();
    td->setBackend(std::move(fresh));
    glGenTextures(1, &gt->tex);
    glBindTexture(GL_TEXTURE_2D, gt->tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gt->filter = 1;
    if (td->isRenderTarget()) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, td->width(), td->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      gt->version = td->version();
    }
  }
  if (!td->isRenderTarget() && gt->version != td->version()) upload(gt, td);
  return gt;
}

void GlRenderer::Impl::applyScissor() {
  if (!scissorOn) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  int x = static_cast<int>(scissor.x), y = static_cast<int>(scissor.y);
  int w = static_cast<int>(scissor.width), h = static_cast<int>(scissor.height);
  if (target)
    glScissor(x, y, w, h);
  else
    glScissor(x, targetH - (y + h), w, h);
}

std::shared_ptr<GlRenderer> GlRenderer::create(std::string* error) {
  std::shared_ptr<GlRenderer> r(new GlRenderer());
  std::string why;
  if (!r->impl_->init(&why)) {
    log::error("renderer: {}", why);
    if (error) *error = why;
    r->impl_->destroy();
    return nullptr;
  }
  log::info("renderer: {} / {}", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
            reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  return r;
}

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {}

GlRenderer::~GlRenderer() { impl_->destroy(); }

void GlRenderer::beginFrame(int deviceWidth, int deviceHeight) {
  stats_.reset();
  impl_->deviceW = deviceWidth;
  impl_->deviceH = deviceHeight;
  impl_->lastBlend = -1;
  impl_->current = -1;
  glBindVertexArray(impl_->vao);
  glBindBuffer(GL_ARRAY_BUFFER, impl_->vbo);
  glEnable(GL_BLEND);
  setTarget(nullptr);
}

void GlRenderer::endFrame() { glFlush(); }

void GlRenderer::setTarget(TextureData* target) {
  if (target != impl_->target) ++stats_.targetSwitches;
  impl_->target = target;
  if (!target) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    impl_->targetW = impl_->deviceW;
    impl_->targetH = impl_->deviceH;
  } else {
    GlTexture* gt = impl_->ensure(target);
    if (!gt->fbo) {
      glGenFramebuffers(1, &gt->fbo);
      glBindFramebuffer(GL_FRAMEBUFFER, gt->fbo);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gt->tex, 0);
      if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        log::error("renderer: render target {}x{} is incomplete", target->width(), target->height());
    } else {
      glBindFramebuffer(GL_FRAMEBUFFER, gt->fbo);
    }
    impl_->targetW = target->width();
    impl_->targetH = target->height();
  }
  glViewport(0, 0, std::max(1, impl_->targetW), std::max(1, impl_->targetH));
}

void GlRenderer::setProjection(const Rectangle& region, const Rectangle& viewport) {
  double tw = std::max(1, impl_->targetW), th = std::max(1, impl_->targetH);
  double sx = region.width > 0 ? viewport.width / region.width : 1;
  double sy = region.height > 0 ? viewport.height / region.height : 1;
  // Pixel rows run top-down in both cases; the back buffer's NDC y runs up, a target's is stored as is.
  float px = static_cast<float>(sx * 2 / tw);
  float ox = static_cast<float>((viewport.x - region.x * sx) * 2 / tw - 1);
  float py, oy;
  if (impl_->target) {
    py = static_cast<float>(sy * 2 / th);
    oy = static_cast<float>((viewport.y - region.y * sy) * 2 / th - 1);
  } else {
    py = static_cast<float>(-sy * 2 / th);
    oy = static_cast<float>(1 - (viewport.y - region.y * sy) * 2 / th);
  }
  auto& I = *impl_;
  I.proj[0] = px;
  I.proj[1] = py;
  I.proj[2] = ox;
  I.proj[3] = oy;
  ++I.projection;
}

void GlRenderer::clear(Rgba color, const Rectangle* pixels) {
  ++stats_.clears;
  if (pixels) {
    glEnable(GL_SCISSOR_TEST);
    int x = static_cast<int>(std::floor(pixels->x)), y = static_cast<int>(std::floor(pixels->y));
    int w = static_cast<int>(std::ceil(pixels->right())) - x, h = static_cast<int>(std::ceil(pixels->bottom())) - y;
    if (impl_->target)
      glScissor(x, y, w, h);
    else
      glScissor(x, impl_->targetH - (y + h), w, h);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  float a = color.a / 255.f;
  glClearColor(color.r / 255.f * a, color.g / 255.f * a, color.b / 255.f * a, a);
  glClear(GL_COLOR_BUFFER_BIT);
  impl_->applyScissor();
}

void GlRenderer::setScissor(const Rectangle* pixels) {
  impl_->scissorOn = pixels != nullptr;
  if (pixels) impl_->scissor = *pixels;
  impl_->applyScissor();
}

void GlRenderer::drawQuads(const BatchState& state, const Vertex* vertices, size_t quadCount) {
  if (quadCount == 0) return;
  auto& I = *impl_;
  const Effect& e = state.effect;
  const int mode = !state.texture                        ? kFlat
                   : e.kind == Effect::Kind::ColorMatrix ? kColorMatrix
                   : e.kind == Effect::Kind::Blur        ? kBlur
                   : e.kind == Effect::Kind::Fill        ? kFill
                                                         : kTextured;
  Program* p = I.use(mode);
  if (!p) return;
  if (state.texture) {
    GlTexture* gt = I.ensure(state.texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, gt->tex);
    int f = state.smoothing ? 1 : 0;
    if (gt->filter != f) {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f ? GL_LINEAR : GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f ? GL_LINEAR : GL_NEAREST);
      gt->filter = f;
    }
  }
  if (mode == kColorMatrix) {
    float m[16];
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) m[r * 4 + c] = e.matrix[r * 5 + c];
    glUniformMatrix4fv(p->uMatrix, 1, GL_TRUE, m);
    glUniform4f(p->uOffset, e.matrix[4], e.matrix[9], e.matrix[14], e.matrix[19]);
  } else if (mode == kBlur) {
    float sigma = std::max(0.5f, e.sigma);
    int radius = std::min(kMaxBlurRadius, static_cast<int>(std::ceil(sigma * 2.5f)));
    glUniform2f(p->uDir, e.dirX / std::max(1, state.texture->width()), e.dirY / std::max(1, state.texture->height()));
    glUniform1f(p->uSigma, sigma);
    glUniform1i(p->uRadius, radius);
  } else if (mode == kFill) {
    glUniform4f(p->uFill, e.r, e.g, e.b, e.a);
    glUniform1f(p->uStrength, e.strength);
  }
  int blend = static_cast<int>(state.blend);
  if (blend != I.lastBlend) {
    blendFor(state.blend);
    I.lastBlend = blend;
  }
  size_t done = 0;
  while (done < quadCount) {
    size_t n = std::min(kMaxQuads, quadCount - done);
    // Fresh storage of the batch's own size: the driver neither waits for the last draw nor clears a big buffer.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(n * 4 * sizeof(Vertex)), vertices + done * 4, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(n * 6), GL_UNSIGNED_SHORT, nullptr);
    ++stats_.drawCalls;
    done += n;
  }
  stats_.quads += quadCount;
}

std::optional<media::Image> GlRenderer::readPixels(int x, int y, int width, int height) {
  auto& I = *impl_;
  if (width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > I.targetW || y + height > I.targetH) {
    log::warn("renderer: read of {}x{} at {},{} is outside the {}x{} target", width, height, x, y, I.targetW,
              I.targetH);
    return std::nullopt;
  }
  media::Image img;
  img.width = width;
  img.height = height;
  img.rgba.resize(static_cast<size_t>(width) * height * 4);
  int glY = I.target ? y : I.targetH - (y + height);
  glReadPixels(x, glY, width, height, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
  if (glGetError() != GL_NO_ERROR) return std::nullopt;
  size_t row = static_cast<size_t>(width) * 4;
  if (!I.target) {
    std::vector<uint8_t> tmp(row);
    for (int r = 0; r < height / 2; ++r) {
      uint8_t* a = img.rgba.data() + r * row;
      uint8_t* b = img.rgba.data() + (height - 1 - r) * row;
      std::memcpy(tmp.data(), a, row);
      std::memcpy(a, b, row);
      std::memcpy(b, tmp.data(), row);
    }
  }
  for (size_t i = 0; i < img.rgba.size(); i += 4) {
    unsigned a = img.rgba[i + 3];
    if (a == 0 || a == 255) continue;
    for (int c = 0; c < 3; ++c)
      img.rgba[i + c] = static_cast<uint8_t>(std::min(255u, (img.rgba[i + c] * 255u + a / 2) / a));
  }
  return img;
}

void GlRenderer::onContextLost() {
  // Every texture sees a new generation and rebuilds its GL objects on next use.
  ++*impl_->generation;
  // The old names died with the context: forget them and build the pipeline again.
  for (Program& p : impl_->programs) p = Program{};
  impl_->vertexShader = impl_->vao = impl_->vbo = impl_->ibo = 0;
  std::string why;
  if (!impl_->init(&why)) log::error("renderer: cannot rebuild after a lost context: {}", why);
  log::info("renderer: context lost; textures will upload again");
}

int GlRenderer::maxTextureSize() const { return impl_->maxTex; }

}  // namespace platform
