#include "platform/render/RenderSupport.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace platform {

namespace {
// 16-bit indices: 65536 vertices per batch at most.
constexpr size_t kMaxBatchQuads = 16384;
constexpr size_t kPoolKeep = 8;
}  // namespace

RenderSupport::RenderSupport(Renderer& renderer) : renderer_(renderer) {
  states_.push_back({});
  targets_.push_back({});
  batch_.resize(1024 * 4);
}

RenderSupport::~RenderSupport() = default;

void RenderSupport::beginFrame(int deviceWidth, int deviceHeight, const Rectangle& region, const Rectangle& viewport,
                               Rgba clearColor) {
  deviceWidth_ = deviceWidth;
  deviceHeight_ = deviceHeight;
  batchQuads_ = 0;
  drawCount_ = 0;
  quadCount_ = 0;
  states_.assign(1, State{});
  clips_.clear();
  targets_.assign(1, Target{nullptr, region, viewport, {}, {}});
  renderer_.beginFrame(deviceWidth, deviceHeight);
  applyTarget(targets_.back());
  renderer_.setScissor(nullptr);
  renderer_.clear({0, 0, 0, 255});
  if (clearColor != Rgba{0, 0, 0, 255}) renderer_.clear(clearColor, &viewport);
}

void RenderSupport::endFrame() {
  flush();
  while (targets_.size() > 1) {
    log::warn("render: a render target was left pushed at the end of the frame");
    popRenderTarget();
  }
  renderer_.endFrame();
}

void RenderSupport::setBackBufferProjection(const Rectangle& region, const Rectangle& viewport) {
  flush();
  Target& t = targets_.front();
  t.region = region;
  t.viewport = viewport;
  if (targets_.size() == 1) {
    applyTarget(t);
    applyScissor();
  }
}

inline Vertex* RenderSupport::beginQuad(const TextureData* texture, bool smoothing) {
  BlendMode blend = states_.back().blend;
  if (batchQuads_ > 0 &&
      (batchState_.texture != texture || batchState_.blend != blend || (texture && batchState_.smoothing != smoothing) ||
       batchState_.effect.kind != Effect::Kind::None || batchQuads_ >= kMaxBatchQuads)) {
    flush();
  }
  if (batchQuads_ == 0) {
    batchState_.texture = texture;
    batchState_.blend = blend;
    batchState_.smoothing = smoothing;
    batchState_.effect.kind = Effect::Kind::None;
  }
  size_t need = (batchQuads_ + 1) * 4;
  if (batch_.size() < need) batch_.resize(std::max(need, batch_.size() * 2));
  return batch_.data() + batchQuads_++ * 4;
}

void RenderSupport::drawQuad(const QuadVertices& quad, const TextureData* texture, bool smoothing, float alpha) {
  if (texture && (texture->disposed() || texture->width() <= 0 || texture->height() <= 0)) return;
  const Matrix& m = states_.back().matrix;
  Vertex* out = beginQuad(texture, smoothing);
  for (int i = 0; i < 4; ++i) {
    const Vertex& v = quad[i];
    out[i].x = static_cast<float>(m.a * v.x + m.c * v.y + m.tx);
    out[i].y = static_cast<float>(m.b * v.x + m.d * v.y + m.ty);
    out[i].u = v.u;
    out[i].v = v.v;
    out[i].color = v.color;
    if (alpha < 1.f) out[i].color.a = static_cast<uint8_t>(v.color.a * alpha + 0.5f);
  }
}

void RenderSupport::drawRect(float x0, float y0, float x1, float y1, const float* uv, const Rgba* colors,
                             const TextureData* texture, bool smoothing, float alpha) {
  if (texture && (texture->disposed() || texture->width() <= 0 || texture->height() <= 0)) return;
  const Matrix& m = states_.back().matrix;
  Vertex* out = beginQuad(texture, smoothing);
  // Corner 0 once; the others by the transformed edge vectors.
  double px = m.a * x0 + m.c * y0 + m.tx, py = m.b * x0 + m.d * y0 + m.ty;
  double w = x1 - x0, h = y1 - y0;
  double ex = m.a * w, ey = m.b * w, fx = m.c * h, fy = m.d * h;
  out[0].x = static_cast<float>(px);
  out[0].y = static_cast<float>(py);
  out[1].x = static_cast<float>(px + ex);
  out[1].y = static_cast<float>(py + ey);
  out[2].x = static_cast<float>(px + fx);
  out[2].y = static_cast<float>(py + fy);
  out[3].x = static_cast<float>(px + ex + fx);
  out[3].y = static_cast<float>(py + ey + fy);
  for (int i = 0; i < 4; ++i) {
    out[i].u = uv[i * 2];
    out[i].v = uv[i * 2 + 1];
    out[i].color = colors[i];
    if (alpha < 1.f) out[i].color.a = static_cast<uint8_t>(colors[i].a * alpha + 0.5f);
  }
}

void RenderSupport::drawQuadRaw(const QuadVertices& quad, const BatchState& state) {
  if (state.texture && (state.texture->disposed() || state.texture->width() <= 0)) return;
  if (batchQuads_ > 0 && (!(batchState_ == state) || batchQuads_ >= kMaxBatchQuads)) flush();
  if (batchQuads_ == 0) batchState_ = state;
  size_t need = (batchQuads_ + 1) * 4;
  if (batch_.size() < need) batch_.resize(std::max(need, batch_.size() * 2));
  std::copy(quad.begin(), quad.end(), batch_.data() + batchQuads_++ * 4);
}

void RenderSupport::flush() {
  if (batchQuads_ == 0) return;
  renderer_.drawQuads(batchState_, batch_.data(), batchQuads_);
  ++drawCount_;
  quadCount_ += batchQuads_;
  batchQuads_ = 0;
}

void RenderSupport::pushClipRect(const Rectangle& rect) {
  flush();
  Rectangle r = rect;
  if (!clips_.empty()) r = r.intersection(clips_.back());
  if (r.isEmpty()) r = {rect.x, rect.y, 0, 0};
  clips_.push_back(r);
  applyScissor();
}

void RenderSupport::popClipRect() {
  if (clips_.empty()) return;
  flush();
  clips_.pop_back();
  applyScissor();
}

void RenderSupport::applyScissor() {
  if (clips_.empty()) {
    renderer_.setScissor(nullptr);
    return;
  }
  const Target& t = targets_.back();
  const Rectangle& c = clips_.back();
  double sx = t.region.width > 0 ? t.viewport.width / t.region.width : 1;
  double sy = t.region.height > 0 ? t.viewport.height / t.region.height : 1;
  double l = std::round(t.viewport.x + (c.x - t.region.x) * sx);
  double top = std::round(t.viewport.y + (c.y - t.region.y) * sy);
  double r = std::round(t.viewport.x + (c.right() - t.region.x) * sx);
  double b = std::round(t.viewport.y + (c.bottom() - t.region.y) * sy);
  Rectangle px{l, top, std::max(0.0, r - l), std::max(0.0, b - top)};
  renderer_.setScissor(&px);
}

void RenderSupport::applyTarget(const Target& t) {
  renderer_.setTarget(t.texture);
  renderer_.setProjection(t.region, t.viewport);
}

void RenderSupport::pushRenderTarget(TextureData* target, const Rectangle& region, bool clear, Rgba clearColor) {
  flush();
  Target& cur = targets_.back();
  cur.states = std::move(states_);
  cur.clips = std::move(clips_);
  Rectangle vp{0, 0, target ? double(target->width()) : 0, target ? double(target->height()) : 0};
  targets_.push_back(Target{target, region, vp, {}, {}});
  states_.assign(1, State{});
  clips_.clear();
  applyTarget(targets_.back());
  renderer_.setScissor(nullptr);
  if (clear) renderer_.clear(clearColor);
}

void RenderSupport::popRenderTarget() {
  if (targets_.size() <= 1) return;
  flush();
  targets_.pop_back();
  Target& t = targets_.back();
  states_ = std::move(t.states);
  clips_ = std::move(t.clips);
  if (states_.empty()) states_.push_back({});
  applyTarget(t);
  applyScissor();
}

double RenderSupport::targetScale() const {
  const Target& t = targets_.back();
  return t.region.width > 0 ? t.viewport.width / t.region.width : 1;
}

std::shared_ptr<TextureData> RenderSupport::acquireTarget(int width, int height) {
  for (auto it = pool_.begin(); it != pool_.end(); ++it) {
    if ((*it)->width() == width && (*it)->height() == height) {
      auto t = *it;
      pool_.erase(it);
      return t;
    }
  }
  return TextureData::renderTarget(width, height, "filter");
}

void RenderSupport::releaseTarget(std::shared_ptr<TextureData> target) {
  if (!target || !target->isRenderTarget()) return;
  pool_.push_back(std::move(target));
  if (pool_.size() > kPoolKeep) pool_.erase(pool_.begin());
}

}  // namespace platform
