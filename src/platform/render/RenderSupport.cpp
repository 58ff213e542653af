#include "platform/render/RenderSupport.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace platform {

namespace {
constexpr size_t kPoolKeep = 8;
}  // namespace

RenderSupport::RenderSupport(Renderer& renderer) : renderer_(renderer) {
  targets_.push_back({});
  batchCapacity_ = 1024;
  batch_.resize(batchCapacity_ * 4);
}

RenderSupport::~RenderSupport() = default;

void RenderSupport::beginFrame(int deviceWidth, int deviceHeight, const Rectangle& region, const Rectangle& viewport,
                               Rgba clearColor) {
  deviceWidth_ = deviceWidth;
  deviceHeight_ = deviceHeight;
  batchQuads_ = 0;
  drawCount_ = 0;
  quadCount_ = 0;
  states_.clear();
  top_ = State{};
  clips_.clear();
  targets_.assign(1, Target{nullptr, region, viewport, {}, {}, {}});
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

void RenderSupport::growBatch() {
  batchCapacity_ = std::max<size_t>(batchQuads_ + 1, batchCapacity_ * 2);
  batch_.resize(batchCapacity_ * 4);
}

void RenderSupport::openBatch(const TextureData* texture, uint32_t mode, bool smoothing) {
  if (batchQuads_ > 0 && (batchTexture_ != texture || batchMode_ != mode || batchQuads_ >= kMaxBatchQuads)) flush();
  if (batchQuads_ == 0) {
    batchTexture_ = texture;
    batchMode_ = mode;
    batchState_.texture = texture;
    batchState_.blend = top_.blend;
    batchState_.smoothing = texture ? smoothing : true;
    batchState_.effect.kind = Effect::Kind::None;
  }
  if (batchQuads_ >= batchCapacity_) growBatch();
  batchRoom_ = std::min(batchCapacity_, kMaxBatchQuads);
}

void RenderSupport::drawQuad(const QuadVertices& quad, const TextureData* texture, bool smoothing, float alpha) {
  if (texture && (texture->disposed() || texture->width() <= 0 || texture->height() <= 0)) return;
  const Matrix& m = top_.matrix;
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

void RenderSupport::drawQuadRaw(const QuadVertices& quad, const BatchState& state) {
  if (state.texture && (state.texture->disposed() || state.texture->width() <= 0)) return;
  if (batchQuads_ > 0 && (batchMode_ != kRawMode || !(batchState_ == state) || batchQuads_ >= kMaxBatchQuads)) flush();
  if (batchQuads_ == 0) {
    batchState_ = state;
    batchTexture_ = state.texture;
    batchMode_ = kRawMode;
  }
  if (batchQuads_ >= batchCapacity_) growBatch();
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
  cur.top = top_;
  cur.clips = std::move(clips_);
  Rectangle vp{0, 0, target ? double(target->width()) : 0, target ? double(target->height()) : 0};
  targets_.push_back(Target{target, region, vp, {}, {}, {}});
  states_.clear();
  top_ = State{};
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
  top_ = t.top;
  clips_ = std::move(t.clips);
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
