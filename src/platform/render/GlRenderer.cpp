#include "platform/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/FillCounter.h"

namespace platform {

namespace {

constexpr size_t kMaxQuads = 16384;
constexpr int kMaxBlurRadius = 32;
constexpr GLuint64 kFrameWaitNs = 100'000'000;  // a hung driver costs a slow frame, never a frozen loop

// Which 32 x 32 texel blocks of a texture are wholly opaque, worked out from its pixels at upload.
struct SolidMap {
  static constexpr int kBlock = 32;
  int width = 0, height = 0, cols = 0;
  std::vector<uint8_t> solid;  // one per block, rows of `cols`; empty: nothing known (render targets)

  // Whether every texel a quad with these texture coordinates can sample is opaque (one texel of margin for
  // linear filtering; coordinates past the edge sample the edge).
  bool covers(float u0, float v0, float u1, float v1) const {
    if (solid.empty() || !(u0 <= u1) || !(v0 <= v1) || !std::isfinite(u0) || !std::isfinite(u1) || !std::isfinite(v0) ||
        !std::isfinite(v1))
      return false;
    auto span = [](float a, float b, int size, int& lo, int& hi) {
      lo = static_cast<int>(std::clamp(std::floor(a * size) - 1.f, 0.f, float(size - 1)));
      hi = static_cast<int>(std::clamp(std::ceil(b * size) + 1.f, 1.f, float(size))) - 1;
    };
    int x0, x1, y0, y1;
    span(u0, u1, width, x0, x1);
    span(v0, v1, height, y0, y1);
    for (int by = y0 / kBlock; by <= y1 / kBlock; ++by)
      for (int bx = x0 / kBlock; bx <= x1 / kBlock; ++bx)
        if (!solid[static_cast<size_t>(by) * cols + bx]) return false;
    return true;
  }
  // The region's pixels changed: its blocks are no longer known to be opaque.
  void forget(int x, int y, int w, int h) {
    if (solid.empty()) return;
    const int rows = static_cast<int>(solid.size()) / cols;
    for (int by = y / kBlock; by <= (y + h - 1) / kBlock && by < rows; ++by)
      for (int bx = x / kBlock; bx <= (x + w - 1) / kBlock && bx < cols; ++bx)
        solid[static_cast<size_t>(by) * cols + bx] = 0;
  }
};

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
  SolidMap solid;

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

// Premultiplies `img` into `d` (which may be its own pixels) and notes its opaque blocks on the way.
void premultiply(const media::Image& img, uint8_t* d, SolidMap& map) {
  map = SolidMap{};
  const size_t w = img.width > 0 ? static_cast<size_t>(img.width) : 0;
  const size_t h = img.height > 0 ? static_cast<size_t>(img.height) : 0;
  if (w == 0 || h == 0 || img.rgba.size() != w * h * 4) {
    premultiply(img.rgba.data(), d, img.rgba.size());
    return;
  }
  constexpr size_t kBlock = SolidMap::kBlock;
  map.width = img.width;
  map.height = img.height;
  map.cols = static_cast<int>((w + kBlock - 1) / kBlock);
  map.solid.assign(static_cast<size_t>(map.cols) * ((h + kBlock - 1) / kBlock), 1);
  for (size_t y = 0; y < h; ++y) {
    uint8_t* flags = &map.solid[y / kBlock * map.cols];
    for (size_t x0 = 0; x0 < w; x0 += kBlock) {
      const size_t from = (y * w + x0) * 4, to = (y * w + std::min(w, x0 + kBlock)) * 4;
      unsigned all = 255;
      for (size_t i = from; i < to; i += 4) all &= img.rgba[i + 3];
      premultiply(img.rgba.data() + from, d + from, to - from);
      if (all != 255) flags[x0 / kBlock] = 0;
    }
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

GLuint link(GLuint vs, GLuint fs, bool retrievable, std::string* error) {
  GLuint p = glCreateProgram();
  if (retrievable) glProgramParameteri(p, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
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

// --- programs kept between runs ----------------------------------------------------------------------------------
// The first shader compile of a process sets up the driver's compiler (with Mesa some 7 MB and tens of ms before
// the first frame); a program loaded from its binary needs none of it. The file holds one binary per mode:
//   "QGLP" | u32 version | u64 key | u32 count | count x (u32 mode, u32 format, u32 length, bytes) | u64 checksum
// The key covers the driver's strings and every shader source, so a new driver or shader compiles anew.
constexpr char kCacheMagic[4] = {'Q', 'G', 'L', 'P'};
constexpr uint32_t kCacheVersion = 1;
constexpr size_t kMaxProgramBinary = 1 << 20;

uint64_t fnv1a(const void* data, size_t n, uint64_t h = 1469598103934665603ull) {
  const auto* p = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

uint64_t fnv1a(const std::string& s, uint64_t h) { return fnv1a(s.data(), s.size(), h); }

struct KeptProgram {
  GLenum format = 0;
  std::vector<uint8_t> bytes;
};

uint64_t cacheKey(bool es) {
  uint64_t h = 1469598103934665603ull;
  for (GLenum e : {GL_VENDOR, GL_RENDERER, GL_VERSION, GL_SHADING_LANGUAGE_VERSION}) {
    const auto* v = reinterpret_cast<const char*>(glGetString(e));
    h = fnv1a(std::string(v ? v : "") + '\n', h);
  }
  h = fnv1a(shaderHead(es) + kVertexBody + kFragmentHead, h);
  for (const char* body : kFragmentBodies) h = fnv1a(std::string(body), h);
  return h;
}

// Reads the little header fields of the file; every read is checked against the bytes left.
class Reader {
 public:
  Reader(const std::vector<uint8_t>& b, size_t end) : b_(b), end_(end) {}
  template <class T>
  bool get(T& out) {
    if (end_ - at_ < sizeof(T)) return false;
    std::memcpy(&out, b_.data() + at_, sizeof(T));
    at_ += sizeof(T);
    return true;
  }
  bool bytes(size_t n, std::vector<uint8_t>& out) {
    if (end_ - at_ < n) return false;
    out.assign(b_.begin() + static_cast<std::ptrdiff_t>(at_), b_.begin() + static_cast<std::ptrdiff_t>(at_ + n));
    at_ += n;
    return true;
  }
  bool done() const { return at_ == end_; }

 private:
  const std::vector<uint8_t>& b_;
  size_t end_;
  size_t at_ = 0;
};

// False when the file is damaged or for another key; `out` then holds nothing.
bool parseCache(const std::vector<uint8_t>& file, uint64_t key, KeptProgram (&out)[kModes]) {
  constexpr size_t kHead = 4 + 4 + 8 + 4;
  if (file.size() < kHead + 8 || std::memcmp(file.data(), kCacheMagic, 4) != 0) return false;
  const size_t body = file.size() - 8;
  uint64_t sum = 0;
  std::memcpy(&sum, file.data() + body, 8);
  if (sum != fnv1a(file.data(), body)) return false;
  Reader r(file, body);
  char magic[4];
  uint32_t version = 0, count = 0;
  uint64_t fileKey = 0;
  if (!r.get(magic) || !r.get(version) || !r.get(fileKey) || !r.get(count)) return false;
  if (version != kCacheVersion || fileKey != key || count > kModes) return false;
  KeptProgram read[kModes];
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t mode = 0, format = 0, length = 0;
    if (!r.get(mode) || !r.get(format) || !r.get(length)) return false;
    if (mode >= kModes || length == 0 || length > kMaxProgramBinary || !read[mode].bytes.empty()) return false;
    read[mode].format = format;
    if (!r.bytes(length, read[mode].bytes)) return false;
  }
  if (!r.done()) return false;
  for (int m = 0; m < kModes; ++m) out[m] = std::move(read[m]);
  return true;
}

std::vector<uint8_t> serializeCache(uint64_t key, const KeptProgram (&kept)[kModes]) {
  std::vector<uint8_t> out;
  auto put = [&out](const auto& v) {
    const auto* p = reinterpret_cast<const uint8_t*>(&v);
    out.insert(out.end(), p, p + sizeof(v));
  };
  out.insert(out.end(), kCacheMagic, kCacheMagic + 4);
  put(kCacheVersion);
  put(key);
  uint32_t count = 0;
  for (const KeptProgram& k : kept) count += !k.bytes.empty();
  put(count);
  for (uint32_t m = 0; m < kModes; ++m) {
    if (kept[m].bytes.empty()) continue;
    put(m);
    put(static_cast<uint32_t>(kept[m].format));
    put(static_cast<uint32_t>(kept[m].bytes.size()));
    out.insert(out.end(), kept[m].bytes.begin(), kept[m].bytes.end());
  }
  put(fnv1a(out.data(), out.size()));
  return out;
}

}  // namespace

struct GlRenderer::Impl {
  Program programs[kModes];
  bool failed[kModes] = {};  // an effect program that would not build in this context
  GLuint vertexShader = 0;   // compiled for the first program built from source, kept for the others
  // Programs kept in a file between runs (when the driver hands out binaries).
  std::filesystem::path cacheFile;
  bool binaries = false;
  bool cacheRead = false;
  uint64_t key = 0;
  KeptProgram kept[kModes];
  int compiled = 0;  // programs built from source since the file was last written
  bool es = false;
  GLuint vao = 0, vbo = 0, ibo = 0;
  // The end of the last frame sent. A driver that does not wait at the swap (an offscreen surface) would
  // otherwise queue frame after frame, each holding its commands and data, while its rasterizer falls behind.
  GLsync lastFrame = nullptr;
  int current = -1;  // the program in use
  float proj[4] = {1, 1, 0, 0};
  uint64_t projection = 1;  // bumped with every new projection
  std::shared_ptr<uint64_t> generation = std::make_shared<uint64_t>(1);
  int deviceW = 0, deviceH = 0;
  TextureData* target = nullptr;
  int targetW = 0, targetH = 0;
  bool scissorOn = false;
  Rectangle scissor;
  FillCounter fill;
  int maxTex = 4096;
  int lastBlend = -1;
  bool blending = true;  // GL_BLEND

  bool init(std::string* error);
  void destroy();
  GlTexture* ensure(const TextureData* td);
  // False when the texture could not go up whole (too big, no pixels): it then holds one clear texel.
  bool upload(GlTexture* gt, TextureData* td);
  void uploadRegion(GlTexture* gt, TextureData* td);
  void applyScissor();
  bool build(int mode, std::string* error);
  bool fromBinary(int mode);
  void keep(int mode, GLuint id);
  void readCache();
  void writeCache();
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
  vertexShader = 0;
  GLint formats = 0;
  if (!cacheFile.empty()) glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  binaries = formats > 0 && (es || version >= 41 || epoxy_has_gl_extension("GL_ARB_get_program_binary"));
  if (binaries && !cacheRead) readCache();
  // The plain modes now; the effect modes on their first use, so start-up compiles only what it draws.
  if (!build(kFlat, error) || !build(kTextured, error)) return false;
  writeCache();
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
  blending = true;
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
  Program& p = programs[mode];
  p = Program{};
  if (!fromBinary(mode)) {
    if (!vertexShader) vertexShader = compile(GL_VERTEX_SHADER, shaderHead(es) + kVertexBody, error);
    if (!vertexShader) return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, shaderHead(es) + kFragmentHead + kFragmentBodies[mode], error);
    p.id = fs ? link(vertexShader, fs, binaries, error) : 0;
    if (fs) glDeleteShader(fs);
    if (!p.id) return false;
    if (binaries) keep(mode, p.id);
  }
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

bool GlRenderer::Impl::fromBinary(int mode) {
  KeptProgram& k = kept[mode];
  if (!binaries || k.bytes.empty()) return false;
  GLuint id = glCreateProgram();
  glProgramBinary(id, k.format, k.bytes.data(), static_cast<GLsizei>(k.bytes.size()));
  GLint ok = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &ok);
  if (!ok) {
    // The driver may refuse a binary at any time (it changed underneath): compile this one again.
    glDeleteProgram(id);
    k = KeptProgram{};
    log::info("renderer: the driver refused the kept program {}; compiling it", mode);
    return false;
  }
  programs[mode].id = id;
  return true;
}

void GlRenderer::Impl::keep(int mode, GLuint id) {
  GLint length = 0;
  glGetProgramiv(id, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0 || static_cast<size_t>(length) > kMaxProgramBinary) return;
  KeptProgram k;
  k.bytes.resize(static_cast<size_t>(length));
  GLsizei written = 0;
  glGetProgramBinary(id, length, &written, &k.format, k.bytes.data());
  if (written <= 0 || glGetError() != GL_NO_ERROR) return;
  k.bytes.resize(static_cast<size_t>(written));
  kept[mode] = std::move(k);
  ++compiled;
}

void GlRenderer::Impl::readCache() {
  cacheRead = true;
  key = cacheKey(es);
  std::ifstream in(cacheFile, std::ios::binary);
  if (!in) return;  // none yet: the first run writes it
  std::vector<uint8_t> file;
  in.seekg(0, std::ios::end);
  const auto size = static_cast<std::streamoff>(in.tellg());
  if (size > 0 && static_cast<uint64_t>(size) <= kModes * (kMaxProgramBinary + 16) + 32) {
    file.resize(static_cast<size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(file.data()), size);
  }
  if (!in || !parseCache(file, key, kept))
    log::info("renderer: {} holds no programs for this driver and build; compiling them", cacheFile.string());
}

void GlRenderer::Impl::writeCache() {
  if (!binaries || compiled == 0) return;
  // Written aside and renamed over the old file, so a run cut short never leaves half a file.
  const std::vector<uint8_t> bytes = serializeCache(key, kept);
  std::filesystem::path tmp = cacheFile;
  tmp += ".tmp";
  std::error_code ec;
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) ec = std::make_error_code(std::errc::io_error);
  }
  if (!ec) std::filesystem::rename(tmp, cacheFile, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    log::warn("renderer: cannot keep the programs in {}", cacheFile.string());
  } else {
    log::info("renderer: programs compiled and kept in {} ({} new)", cacheFile.string(), compiled);
  }
  compiled = 0;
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
    writeCache();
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
  if (lastFrame) glDeleteSync(lastFrame);
  lastFrame = nullptr;
  vertexShader = vao = vbo = ibo = 0;
  current = -1;
}

bool GlRenderer::Impl::upload(GlTexture* gt, TextureData* td) {
  glBindTexture(GL_TEXTURE_2D, gt->tex);
  gt->version = td->version();
  gt->solid = SolidMap{};
  bool fits = td->width() <= maxTex && td->height() <= maxTex;
  if (!fits)
    log::error("renderer: texture '{}' of {}x{} exceeds the GPU's {} px; it stays empty", td->name(), td->width(),
               td->height(), maxTex);
  if (!fits || !td->restorePixels()) {
    // Nothing to show: one transparent texel, so draws stay harmless.
    const uint8_t zero[4] = {0, 0, 0, 0};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, zero);
    return false;
  }
  if (td->canDropPixels()) {
    // The CPU pixels go once uploaded (the restorer brings them back): premultiply them where they are.
    media::Image img = td->takePixels();
    premultiply(img, img.rgba.data(), gt->solid);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    return true;
  }
  // The texture keeps its straight pixels; the premultiplied copy lives only for the upload.
  const media::Image& img = td->image();
  std::vector<uint8_t> copy(img.rgba.size());
  premultiply(img, copy.data(), gt->solid);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, copy.data());
  return true;
}

void GlRenderer::Impl::uploadRegion(GlTexture* gt, TextureData* td) {
  const TextureData::Region r = td->dirtyRegion();
  glBindTexture(GL_TEXTURE_2D, gt->tex);
  gt->version = td->version();
  gt->solid.forget(r.x, r.y, r.w, r.h);
  if (!td->hasPixels()) {
    // Dropped pixels: the blocks written since are all there is, each uploaded where it goes.
    std::vector<uint8_t> block;
    for (const auto& b : td->pendingBlocks()) {
      block.resize(b.rgba.size());
      premultiply(b.rgba.data(), block.data(), b.rgba.size());
      glTexSubImage2D(GL_TEXTURE_2D, 0, b.region.x, b.region.y, b.region.w, b.region.h, GL_RGBA, GL_UNSIGNED_BYTE,
                      block.data());
    }
    return;
  }
  const media::Image& img = td->image();
  const size_t row = static_cast<size_t>(r.w) * 4;
  std::vector<uint8_t> block(row * static_cast<size_t>(r.h));
  for (int y = 0; y < r.h; ++y)
    premultiply(&img.rgba[(static_cast<size_t>(r.y + y) * img.width + r.x) * 4], &block[row * y], row);
  glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.w, r.h, GL_RGBA, GL_UNSIGNED_BYTE, block.data());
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
  if (!td->isRenderTarget() && gt->version != td->version()) {
    if (gt->version == td->dirtySince() && !td->dirtyRegion().empty() &&
        (td->hasPixels() || !td->pendingBlocks().empty())) {
      uploadRegion(gt, td);
      td->markUploaded();
    } else if (upload(gt, td)) {
      td->markUploaded();
    }
  }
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

std::shared_ptr<GlRenderer> GlRenderer::create(std::string* error) { return create(Options{}, error); }

std::shared_ptr<GlRenderer> GlRenderer::create(const Options& options, std::string* error) {
  std::shared_ptr<GlRenderer> r(new GlRenderer());
  r->impl_->cacheFile = options.programCache;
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
  impl_->blending = true;
  setTarget(nullptr);
}

void GlRenderer::endFrame() {
  auto& I = *impl_;
  // At most one frame in flight: this one is binned while the last one finishes.
  if (I.lastFrame) {
    glClientWaitSync(I.lastFrame, GL_SYNC_FLUSH_COMMANDS_BIT, kFrameWaitNs);
    glDeleteSync(I.lastFrame);
  }
  I.lastFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
}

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
  impl_->fill.setTarget(impl_->targetW, impl_->targetH);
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
  I.fill.setProjection(region, viewport);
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
  impl_->fill.setScissor(pixels);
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
  const SolidMap* solid = nullptr;
  if (state.texture) {
    GlTexture* gt = I.ensure(state.texture);
    solid = &gt->solid;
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
  auto submit = [&](const Vertex* v, size_t count, bool blending) {
    if (blending != I.blending) {
      if (blending)
        glEnable(GL_BLEND);
      else
        glDisable(GL_BLEND);
      I.blending = blending;
    }
    for (size_t done = 0; done < count;) {
      size_t n = std::min(kMaxQuads, count - done);
      // Fresh storage of the batch's own size: the driver neither waits for the last draw nor clears a big buffer.
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(n * 4 * sizeof(Vertex)), v + done * 4, GL_STREAM_DRAW);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(n * 6), GL_UNSIGNED_SHORT, nullptr);
      ++stats_.drawCalls;
      done += n;
    }
  };
  stats_.quads += quadCount;
  stats_.pixelsFilled += I.fill.area(vertices, quadCount);
  // Blending off gives the same pixels where the source replaces what is below (mode "none", or opaque quads in
  // the normal mode), and lets a tiling rasterizer drop what such a quad hides.
  if (state.blend == BlendMode::None) return submit(vertices, quadCount, false);
  const bool normal = state.blend == BlendMode::Normal || state.blend == BlendMode::Auto;
  if (!normal || !(mode == kFlat || (mode == kTextured && solid && !solid->solid.empty())))
    return submit(vertices, quadCount, true);
  // Target pixels per logical unit; quads under two tiles (64 px) across hide no whole tile, and are not worth a
  // draw call of their own.
  const float sx = std::abs(I.proj[0]) * static_cast<float>(I.targetW) / 2;
  const float sy = std::abs(I.proj[1]) * static_cast<float>(I.targetH) / 2;
  auto opaque = [&](const Vertex* v) {
    float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y, u0 = v[0].u, u1 = v[0].u, v0 = v[0].v, v1 = v[0].v;
    for (int k = 0; k < 4; ++k) {
      if (v[k].color.a != 255) return false;
      x0 = std::min(x0, v[k].x), x1 = std::max(x1, v[k].x), y0 = std::min(y0, v[k].y), y1 = std::max(y1, v[k].y);
      u0 = std::min(u0, v[k].u), u1 = std::max(u1, v[k].u), v0 = std::min(v0, v[k].v), v1 = std::max(v1, v[k].v);
    }
    if (!((x1 - x0) * sx >= 128 && (y1 - y0) * sy >= 128)) return false;
    return mode == kFlat || solid->covers(u0, v0, u1, v1);
  };
  for (size_t i = 0; i < quadCount;) {
    const bool run = opaque(vertices + i * 4);
    size_t j = i + 1;
    while (j < quadCount && opaque(vertices + j * 4) == run) ++j;
    submit(vertices + i * 4, j - i, !run);
    i = j;
  }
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
  TextureData::markContentChanged();
  // The old names died with the context: forget them and build the pipeline again.
  for (Program& p : impl_->programs) p = Program{};
  impl_->vertexShader = impl_->vao = impl_->vbo = impl_->ibo = 0;
  impl_->lastFrame = nullptr;
  std::string why;
  if (!impl_->init(&why)) log::error("renderer: cannot rebuild after a lost context: {}", why);
  log::info("renderer: context lost; textures will upload again");
}

uint64_t GlRenderer::contextGeneration() const { return *impl_->generation; }

int GlRenderer::maxTextureSize() const { return impl_->maxTex; }

}  // namespace platform
