#include "platform/display/FragmentFilter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/display/DisplayObject.h"
#include "platform/render/PicturePages.h"
#include "platform/render/RenderSupport.h"
#include "platform/render/Renderer.h"

namespace platform {

namespace {

constexpr int kMaxTaps = 32;

QuadVertices rectQuad(double x, double y, double w, double h, float alpha = 1.f) {
  QuadVertices q;
  Rgba c{255, 255, 255, static_cast<uint8_t>(std::clamp(alpha, 0.f, 1.f) * 255.f + 0.5f)};
  q[0] = {float(x), float(y), 0, 0, c};
  q[1] = {float(x + w), float(y), 1, 0, c};
  q[2] = {float(x), float(y + h), 0, 1, c};
  q[3] = {float(x + w), float(y + h), 1, 1, c};
  return q;
}

}  // namespace

// The last result and what it was made of: the object's drawing, the context, the offscreen's size and scale,
// where the object stood in it (its sub-pixel place) and how it was turned and faded.
struct FragmentFilter::Cached {
  struct Key {
    uint64_t stamp = 0, context = 0;
    int width = 0, height = 0;
    double scale = 0, dx = 0, dy = 0, a = 0, b = 0, c = 0, d = 0, alpha = 0;
    bool matches(const Key& k) const {
      constexpr double eps = 1e-6;
      auto same = [](double x, double y) { return std::abs(x - y) <= eps; };
      return stamp != 0 && stamp == k.stamp && context == k.context && width == k.width && height == k.height &&
             scale == k.scale && same(dx, k.dx) && same(dy, k.dy) && a == k.a && b == k.b && c == k.c && d == k.d &&
             alpha == k.alpha;
    }
  };
  Key key;
  // Where the result is kept: a place on the shared pages (plain composites), else a texture of its own.
  std::shared_ptr<PicturePages::Place> place;
  std::shared_ptr<TextureData> texture;
  // The result's pixels outside which it is transparent (offscreen pixels), when known.
  std::optional<Rectangle> ink;
};

namespace {
// `r` grown by dx and dy on each side.
Rectangle grown(const Rectangle& r, double dx, double dy) {
  return {r.x - dx, r.y - dy, r.width + 2 * dx, r.height + 2 * dy};
}

// Copies a picture to its place on a page, with the ring around it: the picture's edge pixels once more on every
// side, as its own texture clamped at the edges would give them. Nearest texels, replacing what was there.
void copyToPlace(RenderSupport& support, TextureData* picture, const PicturePages::Place& place) {
  const auto& page = place.page();
  support.pushRenderTarget(page.get(), {0, 0, double(page->width()), double(page->height())}, false);
  BatchState st;
  st.texture = picture;
  st.blend = BlendMode::None;
  st.smoothing = false;
  const float w = static_cast<float>(place.width), h = static_cast<float>(place.height);
  const float x0 = static_cast<float>(place.x - 1), y0 = static_cast<float>(place.y - 1);
  const float x1 = static_cast<float>(place.x + place.width + 1), y1 = static_cast<float>(place.y + place.height + 1);
  const float u0 = -1 / w, v0 = -1 / h, u1 = 1 + 1 / w, v1 = 1 + 1 / h;
  const Rgba c{255, 255, 255, 255};
  QuadVertices q;
  q[0] = {x0, y0, u0, v0, c};
  q[1] = {x1, y0, u1, v0, c};
  q[2] = {x0, y1, u0, v1, c};
  q[3] = {x1, y1, u1, v1, c};
  support.drawQuadRaw(q, st);
  support.popRenderTarget();
}
}  // namespace

FragmentFilter::FragmentFilter() = default;
FragmentFilter::~FragmentFilter() = default;

bool FragmentFilter::hasCachedResult() const {
  return cached_ && (cached_->texture || cached_->place) && cached_->key.stamp != 0;
}

void FragmentFilter::invalidateCache() {
  if (cached_) cached_->key = {};
}

void FragmentFilter::renderObject(DisplayObject& object, RenderSupport& support, float parentAlpha) {
  const platform::Matrix mv = support.modelViewMatrix();
  const uint64_t stamp = object.prepareDrawing(support);
  Rectangle b = object.boundsIn(mv);
  double s = std::sqrt(std::abs(mv.determinant()));
  double pad = padding() * (s > 0 ? s : 1);
  b = {b.x - pad, b.y - pad, b.width + 2 * pad, b.height + 2 * pad};
  const Rectangle& region = support.targetRegion();
  b = b.intersection({region.x - pad, region.y - pad, region.width + 2 * pad, region.height + 2 * pad});
  if (b.isEmpty()) return;

  double scale = support.targetScale() * resolution_;
  int maxSide = support.renderer().maxTextureSize();
  double longest = std::max(b.width, b.height) * scale;
  if (longest > maxSide) scale *= maxSide / longest;
  int w = std::max(1, static_cast<int>(std::ceil(b.width * scale)));
  int h = std::max(1, static_cast<int>(std::ceil(b.height * scale)));
  // The offscreen covers whole pixels: widen the region to match them exactly.
  b.width = w / scale;
  b.height = h / scale;
  passScale_ = scale;

  static constexpr Rgba kWhite[4] = {};
  // A plain textured quad, the same vertices a raw one would have, written straight into the batch.
  auto plain = [&](const TextureData* texture, const float* uv) {
    const Matrix saved = support.modelViewMatrix();
    support.setModelViewMatrix(Matrix{1, 0, 0, 1, b.x, b.y});
    support.drawSizedRect(b.width, b.height, uv, kWhite, texture, true, std::clamp(parentAlpha, 0.f, 1.f));
    support.setModelViewMatrix(saved);
  };
  // A kept picture drawn from its page: the join of draws looks for overlaps only where it is not transparent. A
  // pixel whose sample reaches no texel of the ink (a texel of margin about it, half of it for the rounding of the
  // sample's place) is left as it was.
  auto fromPage = [&](const PicturePages::Place& place, const std::optional<Rectangle>& ink) {
    const size_t mark = support.quadMark();
    plain(place.page().get(), place.uv().data());
    if (ink)
      support.noteInk({b.x + (ink->x - 1) / scale, b.y + (ink->y - 1) / scale, (ink->width + 2) / scale,
                       (ink->height + 2) / scale},
                      mark);
  };
  auto show = [&](const std::shared_ptr<TextureData>& result, bool kept) {
    if (plainComposite()) {
      static constexpr float kUv[8] = {0, 0, 1, 0, 0, 1, 1, 1};
      plain(result.get(), kUv);
    } else {
      BatchState st;
      st.texture = result.get();
      st.blend = support.blendMode();
      st.smoothing = true;
      st.effect = compositeEffect();
      support.drawQuadRaw(rectQuad(b.x, b.y, b.width, b.height, parentAlpha), st);
    }
    // The scratch targets go back to the pool: draw now, before another filter reuses them. A kept result is
    // not in the pool and may wait for the next quad of another texture.
    if (!kept) support.flush();
  };
  const Cached::Key key{stamp,       support.renderer().contextGeneration(),
                        w,           h,
                        scale,       b.x - mv.tx,
                        b.y - mv.ty, mv.a,
                        mv.b,        mv.c,
                        mv.d,        object.alpha()};
  // Wholly outside the clip (a row scrolled out of its list, or half out), the result would be scissored away,
  // kept or made anew: it is neither drawn nor made, and a kept one stays for when it shows again. A device pixel
  // of margin covers the scissor's rounding.
  if (const Rectangle* clip = support.clipRect()) {
    const double m = 1.0 / std::min(1.0, support.targetScale());
    if (b.x >= clip->right() + m || clip->x >= b.right() + m || b.y >= clip->bottom() + m || clip->y >= b.bottom() + m)
      return;
  }
  if (cached_ && cached_->place && cached_->key.matches(key)) {
    fromPage(*cached_->place, cached_->ink);
    return;
  }
  if (cached_ && cached_->texture && cached_->key.matches(key)) {
    show(cached_->texture, true);
    return;
  }

  auto input = support.acquireTarget(w, h);
  support.pushRenderTarget(input.get(), b, true);
  support.setModelViewMatrix(mv);
  object.render(support, 1.f);
  const std::optional<Rectangle> inputInk = support.targetInk();
  support.popRenderTarget();

  auto out = process(support, input, w, h);
  // A result to keep goes to the shared pages when it fits one, and is drawn from there from this frame on.
  auto place = stamp != 0 && out && plainComposite() ? support.pictures().place(w, h) : nullptr;
  if (place) {
    copyToPlace(support, out.get(), *place);
    std::optional<Rectangle> ink;
    if (inputInk) ink = resultInk(*inputInk, w, h);
    if (ink) ink = ink->intersection({0, 0, double(w), double(h)});
    fromPage(*place, ink);
    if (!cached_) cached_ = std::make_unique<Cached>();
    if (cached_->texture) support.releaseTarget(std::move(cached_->texture));
    cached_->key = key;
    cached_->ink = ink;
    cached_->place = std::move(place);
    if (out != input) support.releaseTarget(input);
    support.releaseTarget(std::move(out));
    return;
  }
  if (out) show(out, false);
  if (stamp != 0 && out) {
    if (!cached_) cached_ = std::make_unique<Cached>();
    if (cached_->texture) support.releaseTarget(std::move(cached_->texture));
    cached_->place.reset();
    cached_->key = key;
    cached_->texture = out;
    if (out != input) support.releaseTarget(input);
    return;
  }
  if (cached_ && (cached_->texture || cached_->place)) {
    if (cached_->texture) support.releaseTarget(std::move(cached_->texture));
    cached_->place.reset();
    cached_->key = {};
  }
  if (out && out != input) support.releaseTarget(out);
  support.releaseTarget(input);
}

void FragmentFilter::pass(RenderSupport& support, TextureData* src, TextureData* dst, int width, int height,
                          const Effect& effect, BlendMode blend, bool clear, double dx, double dy) {
  support.pushRenderTarget(dst, {0, 0, double(width), double(height)}, clear);
  BatchState st;
  st.texture = src;
  st.blend = blend;
  st.smoothing = true;
  st.effect = effect;
  support.drawQuadRaw(rectQuad(dx, dy, width, height), st);
  support.popRenderTarget();
}

namespace {
// Blur amounts are logical pixels; sigma is half of that in pixels, spread over at most kMaxTaps taps.
Effect blurEffect(double amount, double passScale, bool horizontal) {
  Effect e;
  e.kind = Effect::Kind::Blur;
  double sigma = std::max(0.5, amount * passScale / 2);
  double step = std::max(1.0, sigma * 2.5 / kMaxTaps);
  e.sigma = static_cast<float>(sigma / step);
  (horizontal ? e.dirX : e.dirY) = static_cast<float>(step);
  return e;
}
}  // namespace

std::optional<Rectangle> FragmentFilter::resultInk(const Rectangle&, int, int) const { return std::nullopt; }

double FragmentFilter::blurReach(double amount) const {
  // The pass takes ceil(2.5 sigma) taps a side, `step` pixels apart, each sampling the two texels about it; one
  // more pixel for the rounding of the sample places.
  const Effect e = blurEffect(amount, passScale_, true);
  return std::ceil(std::max(0.5f, e.sigma) * 2.5f) * e.dirX + 2;
}

std::shared_ptr<TextureData> FragmentFilter::blur(RenderSupport& support, TextureData* src, int width, int height,
                                                  double blurX, double blurY) {
  TextureData* cur = src;
  std::shared_ptr<TextureData> a, b;
  if (blurX > 0) {
    a = support.acquireTarget(width, height);
    pass(support, cur, a.get(), width, height, blurEffect(blurX, passScale_, true));
    cur = a.get();
  }
  if (blurY > 0) {
    b = support.acquireTarget(width, height);
    pass(support, cur, b.get(), width, height, blurEffect(blurY, passScale_, false));
    cur = b.get();
  }
  if (b) {
    if (a) support.releaseTarget(a);
    return b;
  }
  if (a) return a;
  // No blur at all: a plain copy so the caller owns a separate target.
  auto c = support.acquireTarget(width, height);
  pass(support, src, c.get(), width, height, Effect{});
  return c;
}

// --- colour matrix ---------------------------------------------------------------------------------------------

ColorMatrixFilter::ColorMatrixFilter() : m_(identity()) {}
ColorMatrixFilter::ColorMatrixFilter(const Matrix& m) : m_(m) {}

ColorMatrixFilter::Matrix ColorMatrixFilter::identity() {
  return {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
}

ColorMatrixFilter::Matrix ColorMatrixFilter::grayscale() {
  const float r = 0.299f, g = 0.587f, b = 0.114f;
  return {r, g, b, 0, 0, r, g, b, 0, 0, r, g, b, 0, 0, 0, 0, 0, 1, 0};
}

ColorMatrixFilter::Matrix ColorMatrixFilter::brightness(double amount) {
  float o = static_cast<float>(std::clamp(amount, -1.0, 1.0) * 255);
  Matrix m = identity();
  m[4] = m[9] = m[14] = o;
  return m;
}

ColorMatrixFilter::Matrix ColorMatrixFilter::contrast(double amount) {
  float s = static_cast<float>(std::clamp(amount, -1.0, 1.0) + 1);
  float o = 128 * (1 - s);
  return {s, 0, 0, 0, o, 0, s, 0, 0, o, 0, 0, s, 0, o, 0, 0, 0, 1, 0};
}

ColorMatrixFilter::Matrix ColorMatrixFilter::saturation(double amount) {
  float s = static_cast<float>(std::clamp(amount, -1.0, 1.0) + 1);
  float i = 1 - s;
  float r = 0.299f * i, g = 0.587f * i, b = 0.114f * i;
  return {r + s, g, b, 0, 0, r, g + s, b, 0, 0, r, g, b + s, 0, 0, 0, 0, 0, 1, 0};
}

ColorMatrixFilter::Matrix ColorMatrixFilter::hue(double radians) {
  float c = static_cast<float>(std::cos(radians)), s = static_cast<float>(std::sin(radians));
  const float lr = 0.213f, lg = 0.715f, lb = 0.072f;
  return {lr + c * (1 - lr) + s * -lr,
          lg + c * -lg + s * -lg,
          lb + c * -lb + s * (1 - lb),
          0,
          0,
          lr + c * -lr + s * 0.143f,
          lg + c * (1 - lg) + s * 0.140f,
          lb + c * -lb + s * -0.283f,
          0,
          0,
          lr + c * -lr + s * -(1 - lr),
          lg + c * -lg + s * lg,
          lb + c * (1 - lb) + s * lb,
          0,
          0,
          0,
          0,
          0,
          1,
          0};
}

ColorMatrixFilter::Matrix ColorMatrixFilter::tint(uint32_t rgb, double amount) {
  float t = static_cast<float>(std::clamp(amount, 0.0, 1.0));
  float q = 1 - t;
  float r = ((rgb >> 16) & 0xFF) / 255.f, g = ((rgb >> 8) & 0xFF) / 255.f, b = (rgb & 0xFF) / 255.f;
  const float lr = 0.299f, lg = 0.587f, lb = 0.114f;
  return {q + t * r * lr,
          t * r * lg,
          t * r * lb,
          0,
          0,
          t * g * lr,
          q + t * g * lg,
          t * g * lb,
          0,
          0,
          t * b * lr,
          t * b * lg,
          q + t * b * lb,
          0,
          0,
          0,
          0,
          0,
          1,
          0};
}

ColorMatrixFilter::Matrix ColorMatrixFilter::invert() {
  return {-1, 0, 0, 0, 255, 0, -1, 0, 0, 255, 0, 0, -1, 0, 255, 0, 0, 0, 1, 0};
}

ColorMatrixFilter::Matrix ColorMatrixFilter::concat(const Matrix& a, const Matrix& b) {
  // Result = b applied to the output of a.
  Matrix r{};
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 5; ++col) {
      float v = 0;
      for (int k = 0; k < 4; ++k) v += b[row * 5 + k] * a[k * 5 + col];
      if (col == 4) v += b[row * 5 + 4];
      r[row * 5 + col] = v;
    }
  }
  return r;
}

Effect ColorMatrixFilter::effect() const {
  Effect e;
  e.kind = Effect::Kind::ColorMatrix;
  for (int i = 0; i < 20; ++i) e.matrix[i] = (i % 5 == 4) ? m_[i] / 255.f : m_[i];
  return e;
}

std::shared_ptr<TextureData> ColorMatrixFilter::process(RenderSupport&, const std::shared_ptr<TextureData>& input, int,
                                                        int) {
  return input;
}

// --- blur ------------------------------------------------------------------------------------------------------

BlurFilter::BlurFilter(double blurX, double blurY) : bx_(std::max(0.0, blurX)), by_(std::max(0.0, blurY)) {}

void BlurFilter::setBlur(double x, double y) {
  bx_ = std::max(0.0, x);
  by_ = std::max(0.0, y);
  invalidateCache();
}

double BlurFilter::padding() const { return std::max(bx_, by_) * 1.5; }

std::optional<Rectangle> BlurFilter::resultInk(const Rectangle& input, int, int) const {
  if (bx_ <= 0 && by_ <= 0) return input;
  // Each pass carries colour along its direction only; a pixel of margin across it.
  return grown(input, bx_ > 0 ? blurReach(bx_) : 1, by_ > 0 ? blurReach(by_) : 1);
}

std::shared_ptr<TextureData> BlurFilter::process(RenderSupport& support, const std::shared_ptr<TextureData>& input,
                                                 int width, int height) {
  if (bx_ <= 0 && by_ <= 0) return input;
  return blur(support, input.get(), width, height, bx_, by_);
}

// --- glow and drop shadow --------------------------------------------------------------------------------------

GlowFilter::GlowFilter(uint32_t color, double alpha, double blur, double strength)
    : color_(color),
      alpha_(std::clamp(alpha, 0.0, 1.0)),
      blur_(std::max(0.0, blur)),
      strength_(std::max(0.0, strength)) {}

double GlowFilter::padding() const { return blur_ * 1.5 + std::max(std::abs(offsetX_), std::abs(offsetY_)); }

std::optional<Rectangle> GlowFilter::resultInk(const Rectangle& input, int, int) const {
  // The shape blurred (or copied, without a blur), filled where it lies, moved by the offset; the object over it.
  const double reach = blur_ > 0 ? blurReach(blur_) : 1;
  Rectangle fill = grown(input, reach + 1, reach + 1);
  fill.x += offsetX_ * passScale();
  fill.y += offsetY_ * passScale();
  return fill.unite(grown(input, 1, 1));
}

std::shared_ptr<TextureData> GlowFilter::process(RenderSupport& support, const std::shared_ptr<TextureData>& input,
                                                 int width, int height) {
  auto shape = FragmentFilter::blur(support, input.get(), width, height, blur_, blur_);
  auto out = support.acquireTarget(width, height);
  Effect fill;
  fill.kind = Effect::Kind::Fill;
  fill.r = ((color_ >> 16) & 0xFF) / 255.f;
  fill.g = ((color_ >> 8) & 0xFF) / 255.f;
  fill.b = (color_ & 0xFF) / 255.f;
  fill.a = static_cast<float>(alpha_);
  fill.strength = static_cast<float>(strength_);
  pass(support, shape.get(), out.get(), width, height, fill, BlendMode::Normal, true, offsetX_ * passScale(),
       offsetY_ * passScale());
  pass(support, input.get(), out.get(), width, height, Effect{}, BlendMode::Normal, false);
  support.releaseTarget(shape);
  return out;
}

DropShadowFilter::DropShadowFilter(double distance, double angle, uint32_t color, double alpha, double blur,
                                   double strength)
    : GlowFilter(color, alpha, blur, strength), distance_(distance), angle_(angle) {
  updateOffset();
}

void DropShadowFilter::setDistance(double d) {
  distance_ = d;
  updateOffset();
}

void DropShadowFilter::setAngle(double radians) {
  angle_ = radians;
  updateOffset();
}

double DropShadowFilter::padding() const { return GlowFilter::padding(); }

void DropShadowFilter::updateOffset() {
  offsetX_ = std::cos(angle_) * distance_;
  offsetY_ = std::sin(angle_) * distance_;
  invalidateCache();
}

}  // namespace platform
