#include "platform/render/RenderSupport.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Log.h"

namespace platform {

namespace {
constexpr size_t kPoolKeep = 8;
}  // namespace

RenderSupport::RenderSupport(Renderer& renderer) : renderer_(renderer) {
  targets_.push_back({});
  batchCapacity_ = 1024;
  batch_.resize(batchCapacity_ * 4);
  batchBase_ = batch_.data();
}

RenderSupport::~RenderSupport() = default;

void RenderSupport::beginFrame(int deviceWidth, int deviceHeight, const Rectangle& region, const Rectangle& viewport,
                               Rgba clearColor, bool skipUnchanged) {
  deviceWidth_ = deviceWidth;
  deviceHeight_ = deviceHeight;
  batchQuads_ = 0;
  batchStart_ = 0;
  batchBase_ = batch_.data();
  batchRoom_ = 0;  // the first quad opens its batch
  drawCount_ = 0;
  quadCount_ = 0;
  states_.clear();
  top_ = State{};
  clips_.clear();
  targets_.assign(1, Target{nullptr, region, viewport, {}, {}, {}});
  holding_ = skipUnchanged;
  released_ = false;
  heldEpoch_ = TextureData::contentEpoch();
  frame_.deviceWidth = deviceWidth;
  frame_.deviceHeight = deviceHeight;
  frame_.commands.clear();
  if (!holding_) renderer_.beginFrame(deviceWidth, deviceHeight);
  applyTarget(targets_.back());
  setScissor(nullptr);
  clear({0, 0, 0, 255});
  if (clearColor != Rgba{0, 0, 0, 255}) clear(clearColor, &viewport);
}

bool RenderSupport::endFrame() {
  flush();
  while (targets_.size() > 1) {
    log::warn("render: a render target was left pushed at the end of the frame");
    popRenderTarget();
  }
  if (!holding_) {
    renderer_.endFrame();
    if (released_) {
      // Drawn in part straight to the backend: nothing to compare with the next frame.
      released_ = false;
      lastValid_ = false;
    }
    return true;
  }
  holding_ = false;
  const size_t vertexCount = batchStart_ * 4;
  batchStart_ = 0;
  batchBase_ = batch_.data();
  batchRoom_ = 0;
  // Texture pixels and render targets are not in the commands: any change to them since the last submitted frame
  // makes this one draw.
  const uint64_t epoch = TextureData::contentEpoch();
  // The vertices first: a frame that moved differs there early, while its commands are mostly the same ones.
  if (lastValid_ && epoch == lastEpoch_ && frame_.deviceWidth == last_.deviceWidth &&
      frame_.deviceHeight == last_.deviceHeight && lastVertexCount_ == vertexCount &&
      (vertexCount == 0 || std::memcmp(lastVertices_.data(), batch_.data(), vertexCount * sizeof(Vertex)) == 0) &&
      frame_.commands == last_.commands)
    return false;
  replay(frame_, batch_, epoch != heldEpoch_);
  std::swap(frame_, last_);
  // The frame's vertices become the last ones; the old storage takes the next frame. Both keep their size, so
  // that no frame writes zeros over the storage it is about to fill.
  std::swap(batch_, lastVertices_);
  lastVertexCount_ = vertexCount;
  if (batch_.size() < 1024 * 4) batch_.resize(1024 * 4);
  batchCapacity_ = batch_.size() / 4;
  batchBase_ = batch_.data();
  lastEpoch_ = TextureData::contentEpoch();
  lastValid_ = true;
  return true;
}

bool RenderSupport::redrawLast() {
  if (!lastValid_) return false;
  replay(last_, lastVertices_, true);
  return true;
}

void RenderSupport::release() {
  flush();
  holding_ = false;
  released_ = true;
  replayCommands(frame_, batch_, TextureData::contentEpoch() != heldEpoch_);
  frame_.commands.clear();
  batchStart_ = 0;
  batchBase_ = batch_.data();
  batchRoom_ = 0;
}

void RenderSupport::replay(const HeldFrame& frame, const std::vector<Vertex>& vertices, bool checkTextures) {
  replayCommands(frame, vertices, checkTextures);
  renderer_.endFrame();
}

void RenderSupport::replayCommands(const HeldFrame& frame, const std::vector<Vertex>& vertices, bool checkTextures) {
  renderer_.beginFrame(frame.deviceWidth, frame.deviceHeight);
  bool deadTarget = false;  // draws meant for a target that is gone go nowhere
  for (const Command& c : frame.commands) {
    switch (c.kind) {
      case Command::Kind::Target:
        deadTarget = checkTextures && c.target && !TextureData::isLive(c.target);
        if (deadTarget) {
          log::warn("render: a render target went while its frame was built; its draws are dropped");
          continue;
        }
        renderer_.setTarget(c.target);
        break;
      case Command::Kind::Projection:
        renderer_.setProjection(c.a, c.b);
        break;
      case Command::Kind::Clear:
        renderer_.clear(c.color, c.hasRect ? &c.a : nullptr);
        break;
      case Command::Kind::Scissor:
        renderer_.setScissor(c.hasRect ? &c.a : nullptr);
        break;
      case Command::Kind::Draw:
        if (deadTarget || (checkTextures && c.state.texture && !TextureData::isLive(c.state.texture))) continue;
        renderer_.drawQuads(c.state, vertices.data() + c.first * 4, c.quads);
        break;
    }
  }
}

bool RenderSupport::Command::operator==(const Command& o) const {
  if (kind != o.kind) return false;
  switch (kind) {
    case Kind::Target:
      return target == o.target;
    case Kind::Projection:
      return a == o.a && b == o.b;
    case Kind::Clear:
      return color == o.color && hasRect == o.hasRect && (!hasRect || a == o.a);
    case Kind::Scissor:
      return hasRect == o.hasRect && (!hasRect || a == o.a);
    case Kind::Draw:
      return first == o.first && quads == o.quads && state == o.state;
  }
  return false;
}

void RenderSupport::setTarget(TextureData* target) {
  if (!holding_) return renderer_.setTarget(target);
  Command c;
  c.kind = Command::Kind::Target;
  c.target = target;
  frame_.commands.push_back(c);
}

void RenderSupport::setProjection(const Rectangle& region, const Rectangle& viewport) {
  if (!holding_) return renderer_.setProjection(region, viewport);
  Command c;
  c.kind = Command::Kind::Projection;
  c.a = region;
  c.b = viewport;
  frame_.commands.push_back(c);
}

void RenderSupport::clear(Rgba color, const Rectangle* pixels) {
  if (!holding_) return renderer_.clear(color, pixels);
  Command c;
  c.kind = Command::Kind::Clear;
  c.color = color;
  c.hasRect = pixels != nullptr;
  if (pixels) c.a = *pixels;
  frame_.commands.push_back(c);
}

void RenderSupport::setScissor(const Rectangle* pixels) {
  if (!holding_) return renderer_.setScissor(pixels);
  Command c;
  c.kind = Command::Kind::Scissor;
  c.hasRect = pixels != nullptr;
  if (pixels) c.a = *pixels;
  frame_.commands.push_back(c);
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
  batchCapacity_ = std::max<size_t>(batchStart_ + batchQuads_ + 1, batchCapacity_ * 2);
  batch_.resize(batchCapacity_ * 4);
  batchBase_ = batch_.data() + batchStart_ * 4;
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
  if (batchStart_ + batchQuads_ >= batchCapacity_) growBatch();
  batchRoom_ = std::min(batchCapacity_ - batchStart_, kMaxBatchQuads);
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
  if (batchStart_ + batchQuads_ >= batchCapacity_) growBatch();
  std::copy(quad.begin(), quad.end(), batchBase_ + batchQuads_++ * 4);
}

void RenderSupport::flush() {
  if (batchQuads_ == 0) return;
  if (holding_) {
    // Built in place: a command put together on the stack and copied in is read back in wide words over its
    // narrow fields, which stalls once per draw.
    frame_.commands.emplace_back(batchState_, batchStart_, batchQuads_);
    // The next batch goes on after this one in the frame's vertex stream.
    batchStart_ += batchQuads_;
    batchBase_ = batch_.data() + batchStart_ * 4;
    batchRoom_ = std::min(batchCapacity_ - batchStart_, kMaxBatchQuads);
  } else {
    renderer_.drawQuads(batchState_, batchBase_, batchQuads_);
  }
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
    setScissor(nullptr);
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
  setScissor(&px);
}

void RenderSupport::applyTarget(const Target& t) {
  setTarget(t.texture);
  setProjection(t.region, t.viewport);
}

void RenderSupport::pushRenderTarget(TextureData* target, const Rectangle& region, bool clear, Rgba clearColor) {
  flush();
  // What is drawn into a texture is not in the frame's commands, and the filter passes that draw into pooled
  // targets may let one go before the frame ends: the rest of the frame goes straight to the backend.
  TextureData::markContentChanged();
  if (holding_) release();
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
  setScissor(nullptr);
  if (clear) this->clear(clearColor);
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
