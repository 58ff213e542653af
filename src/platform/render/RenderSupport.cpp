#include "platform/render/RenderSupport.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Log.h"

namespace platform {

namespace {
constexpr size_t kPoolKeep = 8;
// Covers kept per frame, and what a cut must hide to be worth its extra quads (a rasterizer's tile).
constexpr size_t kMostCovers = 8;
constexpr double kLeastHidden = 64 * 64;
// Pieces one quad may be cut into (each its own draw); a cover that would make more is left out for that quad.
constexpr size_t kMostPieces = 8;

struct Box {
  double l, t, r, b;
  double area() const { return r > l && b > t ? (r - l) * (b - t) : 0; }
  Box meet(const Box& o) const { return {std::max(l, o.l), std::max(t, o.t), std::min(r, o.r), std::min(b, o.b)}; }
  bool operator==(const Box&) const = default;
};

Box boxOf(const Rectangle& r) { return {r.x, r.y, r.right(), r.bottom()}; }

// An upright quad (corners 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right, mirrored or not).
bool upright(const Vertex* q) { return q[0].y == q[1].y && q[2].y == q[3].y && q[0].x == q[2].x && q[1].x == q[3].x; }

// Joins pieces that make a rectangle together (a band cut in two by a cover that ends at its edge), so fewer go.
size_t mergePieces(Box* p, size_t n) {
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < n && !joined; ++i)
      for (size_t k = i + 1; k < n && !joined; ++k) {
        Box& a = p[i];
        const Box& b = p[k];
        if (a.l == b.l && a.r == b.r && (a.b == b.t || b.b == a.t))
          a = {a.l, std::min(a.t, b.t), a.r, std::max(a.b, b.b)}, joined = true;
        else if (a.t == b.t && a.b == b.b && (a.r == b.l || b.r == a.l))
          a = {std::min(a.l, b.l), a.t, std::max(a.r, b.r), a.b}, joined = true;
        if (joined) p[k] = p[--n];
      }
  }
  return n;
}

// Cuts the pieces[0, n) about `cover`: each piece it meets gives way to the full-width bands above and below the
// cover, then the spans beside it; pieces it does not meet stay. A cover that would make more than kMostPieces
// pieces is left out (false).
bool cutAbout(Box* pieces, size_t& n, const Box& cover) {
  ptrdiff_t more = 0;
  for (size_t k = 0; k < n; ++k) {
    const Box o = pieces[k].meet(cover);
    if (o.area() > 0) more += (o.t > pieces[k].t) + (o.b < pieces[k].b) + (o.l > pieces[k].l) + (o.r < pieces[k].r) - 1;
  }
  if (static_cast<ptrdiff_t>(n) + more > static_cast<ptrdiff_t>(kMostPieces)) return false;
  const size_t before = n;
  for (size_t k = 0; k < before; ++k) {
    const Box p = pieces[k];
    const Box o = p.meet(cover);
    if (o.area() <= 0) continue;
    const Box parts[4] = {{p.l, p.t, p.r, o.t}, {p.l, o.b, p.r, p.b}, {p.l, o.t, o.l, o.b}, {o.r, o.t, p.r, o.b}};
    pieces[k] = {};  // wholly under the cover unless a part shows
    bool replaced = false;
    for (const Box& part : parts) {
      if (part.area() <= 0) continue;
      pieces[replaced ? n++ : k] = part;
      replaced = true;
    }
  }
  n = static_cast<size_t>(std::remove_if(pieces, pieces + n, [](const Box& b) { return b.area() <= 0; }) - pieces);
  return true;
}

bool opaqueColour(const Vertex* q) {
  return q[0].color.a == 255 && q[1].color.a == 255 && q[2].color.a == 255 && q[3].color.a == 255;
}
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
  clipPxValid_ = false;
  holding_ = skipUnchanged;
  released_ = false;
  hoisting_ = false;
  frameKeep_.clear();
  heldGone_ = TextureData::goneEpoch();
  frame_.deviceWidth = deviceWidth;
  frame_.deviceHeight = deviceHeight;
  frame_.commands.clear();
  frame_.effects.clear();
  frame_.covers.clear();
  frame_.inks.clear();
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
    frameKeep_.clear();
    if (released_) {
      // Drawn in part straight to the backend: nothing to compare with the next frame.
      released_ = false;
      lastValid_ = false;
    }
    return true;
  }
  holding_ = false;
  const size_t vertexCount = batchStart_ * 4;
  // A frame with covers keeps its order: the cuts about them count the frame's quads where they stand.
  if (frame_.covers.empty() && joinIndependentDraws(batchStart_) > 0) {
    std::swap(frame_.commands, joinedCommands_);
    std::swap(batch_, joinedVertices_);
  }
  batchStart_ = 0;
  batchBase_ = batch_.data();
  batchRoom_ = 0;
  // Texture pixels and render targets are not in the commands: any change to them since the last submitted frame
  // makes this one draw.
  const uint64_t epoch = TextureData::contentEpoch();
  // The vertices first: a frame that moved differs there early, while its commands are mostly the same ones.
  if (!hoisting_ && lastValid_ && epoch == lastEpoch_ && frame_.deviceWidth == last_.deviceWidth &&
      frame_.deviceHeight == last_.deviceHeight && lastVertexCount_ == vertexCount &&
      (vertexCount == 0 || std::memcmp(lastVertices_.data(), batch_.data(), vertexCount * sizeof(Vertex)) == 0) &&
      frame_.commands == last_.commands && frame_.effects == last_.effects && frame_.covers == last_.covers)
    return false;
  replayCommands(frame_, batch_, TextureData::goneEpoch() != heldGone_, !hoisting_);
  renderer_.endFrame();
  frameKeep_.clear();
  std::swap(frame_, last_);
  // The frame's vertices become the last ones; the old storage takes the next frame. Both keep their size, so
  // that no frame writes zeros over the storage it is about to fill.
  std::swap(batch_, lastVertices_);
  lastVertexCount_ = vertexCount;
  if (batch_.size() < 1024 * 4) batch_.resize(1024 * 4);
  batchCapacity_ = batch_.size() / 4;
  batchBase_ = batch_.data();
  lastEpoch_ = TextureData::contentEpoch();
  // Targets drawn ahead of the frame may be drawn again before the next one: it is not one to draw once more.
  lastValid_ = !hoisting_;
  hoisting_ = false;
  return true;
}

bool RenderSupport::redrawLast() {
  if (!lastValid_) return false;
  replay(last_, lastVertices_, true);
  return true;
}

void RenderSupport::release() {
  hoisting_ = false;
  released_ = true;
  replayCommands(frame_, batch_, TextureData::goneEpoch() != heldGone_, false);
  frame_.commands.clear();
  frame_.effects.clear();
  frame_.covers.clear();
  frame_.inks.clear();
  // Back to the target being drawn into; the open batch stays where it is.
  const Target& t = targets_.back();
  renderer_.setTarget(t.texture);
  renderer_.setProjection(t.region, t.viewport);
  const std::optional<Rectangle>& px = clipPixels();
  renderer_.setScissor(px ? &*px : nullptr);
}

bool RenderSupport::heldReads(const TextureData* target, const Vertex* quads, size_t count) const {
  // The pixels written: those about the quads' corners, or the whole target.
  const Target& t = targets_.back();
  const double sx = t.region.width > 0 ? t.viewport.width / t.region.width : 1;
  const double sy = t.region.height > 0 ? t.viewport.height / t.region.height : 1;
  const double ox = t.viewport.x - t.region.x * sx, oy = t.viewport.y - t.region.y * sy;
  double l = -1e300, top = -1e300, r = 1e300, b = 1e300;
  if (quads) {
    l = top = 1e300;
    r = b = -1e300;
    for (size_t i = 0; i < count * 4; ++i) {
      const double x = quads[i].x * sx + ox, y = quads[i].y * sy + oy;
      if (!(std::abs(x) < 1e9 && std::abs(y) < 1e9)) {
        l = top = -1e300;
        r = b = 1e300;
        break;
      }
      l = std::min(l, std::floor(x)), top = std::min(top, std::floor(y));
      r = std::max(r, std::ceil(x)), b = std::max(b, std::ceil(y));
    }
  }
  const double w = target ? target->width() : 0, h = target ? target->height() : 0;
  for (const Command& c : frame_.commands) {
    if (c.kind != Command::Kind::Draw || c.texture != target) continue;
    if (c.effectKind != Effect::Kind::None) return true;  // an effect may sample anywhere
    // The texels it samples: those about its corners' texture coordinates, one more for the filtering.
    double u0 = 1e300, v0 = 1e300, u1 = -1e300, v1 = -1e300;
    const Vertex* v = batch_.data() + size_t(c.first) * 4;
    for (size_t i = 0; i < size_t(c.quads) * 4; ++i) {
      u0 = std::min(u0, double(v[i].u) * w), u1 = std::max(u1, double(v[i].u) * w);
      v0 = std::min(v0, double(v[i].v) * h), v1 = std::max(v1, double(v[i].v) * h);
    }
    if (!(u0 - 1 < r && l < u1 + 1 && v0 - 1 < b && top < v1 + 1)) continue;
    return true;
  }
  return false;
}

void RenderSupport::replay(const HeldFrame& frame, const std::vector<Vertex>& vertices, bool checkTextures) {
  replayCommands(frame, vertices, checkTextures, true);
  renderer_.endFrame();
}

void RenderSupport::replayCommands(const HeldFrame& frame, const std::vector<Vertex>& vertices, bool checkTextures,
                                   bool begin) {
  if (begin) renderer_.beginFrame(frame.deviceWidth, frame.deviceHeight);
  bool deadTarget = false;  // draws meant for a target that is gone go nowhere
  // Covers cut what lies under them on the back buffer only; the projection and scissor in force place the cuts.
  // One whose texture went (or was disposed) since the frame was held is not drawn, and hides nothing.
  const std::vector<Cover>* covers = &frame.covers;
  if (checkTextures && !frame.covers.empty()) {
    liveCovers_.clear();
    for (const Cover& c : frame.covers)
      if (!c.texture || (TextureData::isLive(c.texture) && !c.texture->disposed())) liveCovers_.push_back(c);
    covers = &liveCovers_;
  }
  size_t lastCover = 0;
  for (const Cover& c : *covers) lastCover = std::max(lastCover, c.quad);
  bool backBuffer = true;
  Rectangle region, viewport;
  std::optional<Rectangle> scissor;
  for (const Command& c : frame.commands) {
    switch (c.kind) {
      case Command::Kind::Target:
        backBuffer = c.target == nullptr;
        deadTarget = checkTextures && c.target && !TextureData::isLive(c.target);
        if (deadTarget) {
          log::warn("render: a render target went while its frame was built; its draws are dropped");
          continue;
        }
        renderer_.setTarget(c.target);
        break;
      case Command::Kind::Projection:
        region = c.a;
        viewport = c.b;
        renderer_.setProjection(c.a, c.b);
        break;
      case Command::Kind::Clear:
        renderer_.clear(c.color, c.hasRect ? &c.a : nullptr);
        break;
      case Command::Kind::Scissor:
        if (c.hasRect)
          scissor = c.a;
        else
          scissor.reset();
        renderer_.setScissor(c.hasRect ? &c.a : nullptr);
        break;
      case Command::Kind::Draw: {
        if (deadTarget || (checkTextures && c.texture && !TextureData::isLive(c.texture))) continue;
        const BatchState& state = stateOf(frame, c);
        const Vertex* v = vertices.data() + c.first * 4;
        // Pieces keep to the back buffer where nothing clips.
        if (!backBuffer || c.first >= lastCover ||
            !cutCovered(*covers, c, v, region, viewport,
                        scissor ? scissor : Rectangle{0, 0, double(frame.deviceWidth), double(frame.deviceHeight)})) {
          renderer_.drawQuads(state, v, c.quads);
          break;
        }
        // A cut draw: its pieces under their own scissors, the rest under the one in force.
        bool own = false;
        for (const CutRun& r : cutRuns_) {
          if (r.scissored)
            renderer_.setScissor(&r.pixels);
          else if (own)
            renderer_.setScissor(scissor ? &*scissor : nullptr);
          own = r.scissored;
          renderer_.drawQuads(state, v + r.first * 4, r.quads);
        }
        if (own) renderer_.setScissor(scissor ? &*scissor : nullptr);
        if (&frame == &frame_) {  // the frame's own figures count what went to the backend
          drawCount_ += cutRuns_.size() - 1;
          for (const CutRun& r : cutRuns_) quadCount_ += r.quads;
          quadCount_ -= c.quads;
        }
        break;
      }
    }
  }
}

const BatchState& RenderSupport::stateOf(const HeldFrame& frame, const Command& draw) {
  BatchState& s = draw.effectKind == Effect::Kind::None ? plainState_ : effectState_;
  s.texture = draw.texture;
  s.blend = draw.blend;
  s.smoothing = draw.smoothing;
  if (draw.effectKind != Effect::Kind::None) s.effect = frame.effects[draw.effect];
  return s;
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
      // Effects are compared apart, by the frames' lists: equal lists give equal indices the same effect.
      return first == o.first && quads == o.quads && texture == o.texture && blend == o.blend &&
             smoothing == o.smoothing && effectKind == o.effectKind && effect == o.effect;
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
  frame_.commands.emplace_back(Command::Kind::Clear, pixels, color);
}

void RenderSupport::setScissor(const Rectangle* pixels) {
  if (!holding_) return renderer_.setScissor(pixels);
  // A scissor that nothing was drawn or cleared under (a clip popped, the next one pushed) gives way to this one.
  if (!frame_.commands.empty() && frame_.commands.back().kind == Command::Kind::Scissor) frame_.commands.pop_back();
  frame_.commands.emplace_back(Command::Kind::Scissor, pixels);
}

void RenderSupport::setBackBufferProjection(const Rectangle& region, const Rectangle& viewport) {
  flush();
  Target& t = targets_.front();
  t.region = region;
  t.viewport = viewport;
  clipPxValid_ = false;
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
  if (targets_.size() > 1) inkTarget();
  if (holding_) {
    // Built in place: a command put together on the stack and copied in is read back in wide words over its
    // narrow fields, which stalls once per draw.
    Command& c = frame_.commands.emplace_back(batchState_, batchStart_, batchQuads_);
    if (c.effectKind != Effect::Kind::None) {
      c.effect = static_cast<uint32_t>(frame_.effects.size());
      frame_.effects.push_back(batchState_.effect);
    }
    // The next batch goes on after this one in the frame's vertex stream.
    batchStart_ += batchQuads_;
    batchBase_ = batch_.data() + batchStart_ * 4;
    batchRoom_ = std::min(batchCapacity_ - batchStart_, kMaxBatchQuads);
  } else {
    // A draw ahead of the held frame that writes texels a draw of it reads: the held frame goes first.
    if (hoisting_ && heldReads(targets_.back().texture, batchBase_, batchQuads_)) release();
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
  clipPxValid_ = false;
  applyScissor();
}

void RenderSupport::popClipRect() {
  if (clips_.empty()) return;
  flush();
  clips_.pop_back();
  clipPxValid_ = false;
  applyScissor();
}

const std::optional<Rectangle>& RenderSupport::clipPixels() const {
  if (!clipPxValid_) {
    clipPx_ = computeClipPixels();
    clipPxValid_ = true;
  }
  return clipPx_;
}

std::optional<Rectangle> RenderSupport::computeClipPixels() const {
  if (clips_.empty()) return std::nullopt;
  const Target& t = targets_.back();
  const Rectangle& c = clips_.back();
  double sx = t.region.width > 0 ? t.viewport.width / t.region.width : 1;
  double sy = t.region.height > 0 ? t.viewport.height / t.region.height : 1;
  double l = std::round(t.viewport.x + (c.x - t.region.x) * sx);
  double top = std::round(t.viewport.y + (c.y - t.region.y) * sy);
  double r = std::round(t.viewport.x + (c.right() - t.region.x) * sx);
  double b = std::round(t.viewport.y + (c.bottom() - t.region.y) * sy);
  return Rectangle{l, top, std::max(0.0, r - l), std::max(0.0, b - top)};
}

void RenderSupport::applyScissor() {
  const std::optional<Rectangle>& px = clipPixels();
  setScissor(px ? &*px : nullptr);
}

void RenderSupport::noteCover(const Rectangle& rect, size_t mark) {
  // Only the quad just drawn, alone since the mark, in a plain batch of a held frame on the back buffer.
  if (!holding_ || targets_.size() != 1 || batchQuads_ == 0 || mark + 1 != quadMark() || batchMode_ == kRawMode) return;
  const BlendMode blend = batchState_.blend;
  if (blend != BlendMode::Normal && blend != BlendMode::Auto && blend != BlendMode::None) return;
  const Vertex* q = batchBase_ + (batchQuads_ - 1) * 4;
  if (!upright(q) || !opaqueColour(q)) return;
  // What it covers, in whole device pixels inside the quad itself and the clip it is drawn under.
  const Target& t = targets_.back();
  const double sx = t.region.width > 0 ? t.viewport.width / t.region.width : 1;
  const double sy = t.region.height > 0 ? t.viewport.height / t.region.height : 1;
  const Box quad{std::min(q[0].x, q[1].x), std::min(q[0].y, q[2].y), std::max(q[0].x, q[1].x),
                 std::max(q[0].y, q[2].y)};
  const Box logical = boxOf(rect).meet(quad);
  if (logical.area() <= 0) return;
  Box px{std::ceil(t.viewport.x + (logical.l - t.region.x) * sx),
         std::ceil(t.viewport.y + (logical.t - t.region.y) * sy),
         std::floor(t.viewport.x + (logical.r - t.region.x) * sx),
         std::floor(t.viewport.y + (logical.b - t.region.y) * sy)};
  if (const std::optional<Rectangle>& clip = clipPixels()) px = px.meet(boxOf(*clip));
  const double area = px.area();
  if (area < kLeastHidden) return;
  const Cover cover{mark, {px.l, px.t, px.r - px.l, px.b - px.t}, batchState_.texture};
  auto& covers = frame_.covers;
  auto place = std::find_if(covers.begin(), covers.end(),
                            [&](const Cover& c) { return c.pixels.width * c.pixels.height < area; });
  if (covers.size() >= kMostCovers) {
    if (place == covers.end()) return;
    covers.pop_back();
  }
  covers.insert(place, cover);
}

void RenderSupport::noteInk(const Rectangle& rect, size_t mark) {
  if (!holding_ || batchQuads_ == 0 || mark + 1 != quadMark() || batchMode_ == kRawMode) return;
  // A transparent source leaves the pixel under it in every blend but the one that ignores the source's alpha.
  if (batchState_.blend == BlendMode::None) return;
  frame_.inks.push_back({mark, rect});
}

void RenderSupport::inkTarget() {
  Target& t = targets_.back();
  if (!t.inked) return;
  const double sx = t.region.width > 0 ? t.viewport.width / t.region.width : 1;
  const double sy = t.region.height > 0 ? t.viewport.height / t.region.height : 1;
  const double ox = t.viewport.x - t.region.x * sx, oy = t.viewport.y - t.region.y * sy;
  const Vertex* v = batchBase_;
  for (size_t i = 0; i < batchQuads_ * 4; ++i) {
    const double x = v[i].x * sx + ox, y = v[i].y * sy + oy;
    if (!(std::abs(x) < 1e9 && std::abs(y) < 1e9)) {
      t.inked = false;  // a vertex far off or not a number: it may reach any pixel
      return;
    }
    // A quad touches only the pixels whose centres it holds: the whole pixels about its corners hold them all.
    t.inkL = std::min(t.inkL, std::floor(x));
    t.inkT = std::min(t.inkT, std::floor(y));
    t.inkR = std::max(t.inkR, std::ceil(x));
    t.inkB = std::max(t.inkB, std::ceil(y));
  }
}

std::optional<Rectangle> RenderSupport::targetInk() {
  if (targets_.size() < 2) return std::nullopt;
  flush();
  const Target& t = targets_.back();
  if (!t.inked) return std::nullopt;
  if (t.inkL >= t.inkR || t.inkT >= t.inkB) return Rectangle{t.viewport.x, t.viewport.y, 0, 0};
  return Rectangle{t.inkL, t.inkT, t.inkR - t.inkL, t.inkB - t.inkT}.intersection(t.viewport);
}

bool RenderSupport::cutCovered(const std::vector<Cover>& covers, const Command& draw, const Vertex* vertices,
                               const Rectangle& region, const Rectangle& viewport,
                               const std::optional<Rectangle>& scissor) {
  // Only plain draws of opaque pixels with the normal blend: what they put under a cover cannot show through it,
  // and what is left of them draws the same whether the backend blends it or not.
  const bool normal = draw.blend == BlendMode::Normal || draw.blend == BlendMode::Auto || draw.blend == BlendMode::None;
  if (!normal || draw.effectKind != Effect::Kind::None || (draw.texture && !draw.texture->opaque())) return false;
  const double sx = region.width > 0 ? viewport.width / region.width : 1;
  const double sy = region.height > 0 ? viewport.height / region.height : 1;
  const double ox = viewport.x - region.x * sx, oy = viewport.y - region.y * sy;
  if (!(sx > 0) || !(sy > 0)) return false;
  const Box clip = scissor ? boxOf(*scissor) : Box{-1e300, -1e300, 1e300, 1e300};
  bool cut = false;
  size_t plain = 0;  // quads not cut since the last run
  Box pieces[kMostPieces];
  for (size_t i = 0; i < draw.quads; ++i) {
    const Vertex* q = vertices + i * 4;
    const size_t index = draw.first + i;
    // The cheap test first: large enough to hide a tile, upright, opaque.
    const float w = std::abs(q[1].x - q[0].x), h = std::abs(q[2].y - q[0].y);
    size_t n = 0;
    if (w * sx * h * sy >= kLeastHidden && upright(q) && opaqueColour(q)) {
      // The whole device pixels the quad touches, inside the scissor in force.
      const Box whole =
          Box{std::floor(std::min(q[0].x, q[1].x) * sx + ox), std::floor(std::min(q[0].y, q[2].y) * sy + oy),
              std::ceil(std::max(q[0].x, q[1].x) * sx + ox), std::ceil(std::max(q[0].y, q[2].y) * sy + oy)}
              .meet(clip);
      pieces[0] = whole;
      n = whole.area() > 0 ? 1 : 0;
      bool hid = false;
      for (const Cover& c : covers) {
        if (c.quad <= index) continue;
        const Box cover = boxOf(c.pixels);
        if (whole.meet(cover).area() < kLeastHidden) continue;
        hid |= cutAbout(pieces, n, cover);
      }
      n = hid ? mergePieces(pieces, n) : SIZE_MAX;
    } else {
      n = SIZE_MAX;
    }
    if (n == SIZE_MAX) {
      ++plain;
      continue;
    }
    if (!cut) cutRuns_.clear();
    cut = true;
    if (plain > 0) cutRuns_.push_back({i - plain, plain, false, {}});
    plain = 0;
    // Each piece is the whole quad under a scissor of the piece: the fragments it keeps are the whole quad's own.
    for (size_t k = 0; k < n; ++k) {
      const Box& p = pieces[k];
      cutRuns_.push_back({i, 1, true, {p.l, p.t, p.r - p.l, p.b - p.t}});
    }
  }
  if (cut && plain > 0) cutRuns_.push_back({draw.quads - plain, plain, false, {}});
  return cut;
}

namespace {
constexpr uint32_t kNoDraw = 0xFFFFFFFFu;
constexpr int kJoinCells = 32;
// A rasterizer's rounding of a vertex to the pixel grid stays within this of the exact position.
constexpr double kPixelSlack = 1.0 / 256;
constexpr int kFarPixel = 1 << 30;

// The first and the last pixel whose centre (k + 0.5) may lie in [lo, hi]; a value that is not a number may reach
// any pixel.
int firstPixel(double lo) {
  const double c = std::ceil(lo - 0.5 - kPixelSlack);
  return c >= -kFarPixel ? (c <= kFarPixel ? static_cast<int>(c) : kFarPixel) : -kFarPixel;
}
int lastPixel(double hi) {
  const double c = std::floor(hi - 0.5 + kPixelSlack);
  return c <= kFarPixel ? (c >= -kFarPixel ? static_cast<int>(c) : -kFarPixel) : kFarPixel;
}
}  // namespace

size_t RenderSupport::joinIndependentDraws(size_t quadCount) {
  const auto& cmds = frame_.commands;
  const size_t n = cmds.size();
  size_t draws = 0;
  for (const Command& c : cmds) draws += c.kind == Command::Kind::Draw;
  if (draws < 2) return 0;
  if (joinQuad_.size() < quadCount) joinQuad_.resize(quadCount);
  if (joinDraw_.size() < n) {
    joinDraw_.resize(n);
    joinNext_.resize(n);
    joinGroupOf_.resize(n);
  }
  joinGroups_.clear();
  // Boxes of no pixel (a quad between pixel centres, or one that changes none) meet nothing.
  auto meet = [](const JoinBox& a, const JoinBox& b) {
    return a.l <= b.r && b.l <= a.r && a.t <= b.b && b.t <= a.b && a.l <= a.r && a.t <= a.b && b.l <= b.r && b.t <= b.b;
  };
  // Any quad of draw `a` that may share a pixel with one of draw `b`.
  auto quadsMeet = [&](const Command& a, const Command& b) {
    for (uint32_t i = a.first; i < a.first + a.quads; ++i)
      for (uint32_t k = b.first; k < b.first + b.quads; ++k)
        if (meet(joinQuad_[i], joinQuad_[k])) return true;
    return false;
  };
  Rectangle region{0, 0, 1, 1}, viewport{0, 0, 1, 1};
  size_t saved = 0;
  const auto& inks = frame_.inks;
  auto ink = inks.begin();
  // The scissor in force: the pixels surely inside it (however the backend rounds one that is not whole), all of
  // them for none, and none at all while it is not known (a target just set).
  constexpr JoinBox kAnyPixel{-kFarPixel, -kFarPixel, kFarPixel, kFarPixel}, kUnknown{1, 1, 0, 0};
  JoinBox scissor = kUnknown;
  auto setScissor = [&](const Command& c) {
    auto whole = [](double v) { return static_cast<int>(std::clamp(v, -1e9, 1e9)); };
    scissor = c.hasRect ? JoinBox{whole(std::ceil(c.a.x)), whole(std::ceil(c.a.y)), whole(std::floor(c.a.right())) - 1,
                                  whole(std::floor(c.a.bottom())) - 1}
                        : kAnyPixel;
  };
  for (size_t i = 0; i < n;) {
    if (cmds[i].kind != Command::Kind::Draw) {
      if (cmds[i].kind == Command::Kind::Projection) region = cmds[i].a, viewport = cmds[i].b;
      if (cmds[i].kind == Command::Kind::Target) scissor = kUnknown;
      if (cmds[i].kind == Command::Kind::Scissor) setScissor(cmds[i]);
      ++i;
      continue;
    }
    // A run of draws, and of the scissors between them.
    size_t end = i;
    uint32_t runLast = 0;  // past the run's last quad
    for (; end < n && (cmds[end].kind == Command::Kind::Draw || cmds[end].kind == Command::Kind::Scissor); ++end)
      if (cmds[end].kind == Command::Kind::Draw) runLast = cmds[end].first + cmds[end].quads;
    // The vertices are in the target's logical space; its pixels are the viewport's.
    const double sx = region.width > 0 ? viewport.width / region.width : 1;
    const double sy = region.height > 0 ? viewport.height / region.height : 1;
    const double ox = viewport.x - region.x * sx, oy = viewport.y - region.y * sy;
    for (size_t k = i; k < end; ++k)
      for (uint32_t q = cmds[k].first; q < cmds[k].first + cmds[k].quads; ++q) {
        const Vertex* v = batch_.data() + size_t(q) * 4;
        const float l = std::min(std::min(v[0].x, v[1].x), std::min(v[2].x, v[3].x));
        const float t = std::min(std::min(v[0].y, v[1].y), std::min(v[2].y, v[3].y));
        const float r = std::max(std::max(v[0].x, v[1].x), std::max(v[2].x, v[3].x));
        const float b = std::max(std::max(v[0].y, v[1].y), std::max(v[2].y, v[3].y));
        joinQuad_[q] = {firstPixel(l * sx + ox), firstPixel(t * sy + oy), lastPixel(r * sx + ox),
                        lastPixel(b * sy + oy)};
      }
    // Quads that change pixels in a part of their bounds only.
    while (ink != inks.end() && ink->quad < cmds[i].first) ++ink;
    for (; ink != inks.end() && ink->quad < runLast; ++ink) {
      JoinBox& q = joinQuad_[ink->quad];
      const Rectangle& r = ink->rect;
      q = {std::max(q.l, firstPixel(r.x * sx + ox)), std::max(q.t, firstPixel(r.y * sy + oy)),
           std::min(q.r, lastPixel(r.right() * sx + ox)), std::min(q.b, lastPixel(r.bottom() * sy + oy))};
    }
    // A grid of 32 x 32 cells over the viewport; pixels outside it fall in the edge cells.
    const double cw = viewport.width > 0 ? kJoinCells / viewport.width : 0;
    const double ch = viewport.height > 0 ? kJoinCells / viewport.height : 0;
    auto cellX = [&](int px) {
      const double c = (px - viewport.x) * cw;
      return c >= kJoinCells - 1 ? kJoinCells - 1 : c > 0 ? static_cast<int>(c) : 0;
    };
    auto cellY = [&](int py) {
      const double c = (py - viewport.y) * ch;
      return c >= kJoinCells - 1 ? kJoinCells - 1 : c > 0 ? static_cast<int>(c) : 0;
    };
    auto span = [](int x0, int x1) { return ((2u << x1) - 1) & ~((1u << x0) - 1); };
    const size_t firstGroup = joinGroups_.size();
    for (size_t k = i; k < end; ++k) {
      const Command& d = cmds[k];
      if (d.kind == Command::Kind::Scissor) {
        setScissor(d);
        continue;
      }
      JoinBox box{kFarPixel, kFarPixel, -kFarPixel, -kFarPixel};
      for (uint32_t q = d.first; q < d.first + d.quads; ++q) {
        const JoinBox& b = joinQuad_[q];
        if (b.l > b.r || b.t > b.b) continue;  // between pixel centres: it touches none
        box = {std::min(box.l, b.l), std::min(box.t, b.t), std::max(box.r, b.r), std::max(box.b, b.b)};
      }
      joinDraw_[k] = box;
      joinNext_[k] = kNoDraw;
      // Under its own scissor and under a group's, a draw wholly inside both draws the same pixels.
      auto inside = [&](const JoinBox& c) {
        return box.l > box.r || (c.l <= box.l && box.r <= c.r && c.t <= box.t && box.b <= c.b);
      };
      const bool unclipped = inside(scissor);
      const bool some = box.l <= box.r;
      const int y0 = some ? cellY(box.t) : 0, y1 = some ? cellY(box.b) : -1;
      const uint32_t row = some ? span(cellX(box.l), cellX(box.r)) : 0;
      // Back over the groups made so far: join the first of this state, unless a group passed on the way may share
      // a pixel with this draw.
      size_t g = joinGroups_.size();
      bool joined = false;
      while (g-- > firstGroup) {
        JoinGroup& group = joinGroups_[g];
        const Command& head = cmds[group.head];
        if (d.effectKind == Effect::Kind::None && head.effectKind == Effect::Kind::None && head.texture == d.texture &&
            head.blend == d.blend && head.smoothing == d.smoothing && group.quads + d.quads <= kMaxBatchQuads &&
            (group.scissor == scissor || (unclipped && inside(group.scissor)))) {
          joinNext_[group.tail] = static_cast<uint32_t>(k);
          group.tail = static_cast<uint32_t>(k);
          group.quads += d.quads;
          joined = true;
          ++saved;
          break;
        }
        bool near = false;
        for (int y = y0; y <= y1 && !near; ++y) near = (group.cells[y] & row) != 0;
        if (!near) continue;
        bool meets = false;
        for (uint32_t m = group.head; m != kNoDraw && !meets; m = joinNext_[m])
          meets = meet(box, joinDraw_[m]) && quadsMeet(d, cmds[m]);
        if (meets) break;
      }
      if (!joined) {
        g = joinGroups_.size();
        JoinGroup& group = joinGroups_.emplace_back();
        group.head = group.tail = static_cast<uint32_t>(k);
        group.quads = d.quads;
        group.scissor = scissor;
      }
      joinGroupOf_[k] = static_cast<uint32_t>(g);
      JoinGroup& group = joinGroups_[g];
      for (uint32_t q = d.first; q < d.first + d.quads; ++q) {
        const JoinBox& b = joinQuad_[q];
        if (b.l > b.r || b.t > b.b) continue;
        const uint32_t cells = span(cellX(b.l), cellX(b.r));
        for (int y = cellY(b.t), last = cellY(b.b); y <= last; ++y) group.cells[y] |= cells;
      }
    }
    i = end;
  }
  if (saved == 0) return 0;
  // The joined frame: each group where its first draw stood, its draws' quads one after another.
  joinedCommands_.clear();
  if (joinedVertices_.size() < batch_.size()) joinedVertices_.resize(batch_.size());
  uint32_t at = 0;
  for (size_t i = 0; i < n; ++i) {
    const Command& c = cmds[i];
    if (c.kind != Command::Kind::Draw) {
      joinedCommands_.push_back(c);
      continue;
    }
    const JoinGroup& group = joinGroups_[joinGroupOf_[i]];
    if (group.head != i) continue;
    Command& out = joinedCommands_.emplace_back(c);
    out.first = at;
    out.quads = group.quads;
    for (uint32_t m = group.head; m != kNoDraw; m = joinNext_[m]) {
      std::memcpy(joinedVertices_.data() + size_t(at) * 4, batch_.data() + size_t(cmds[m].first) * 4,
                  cmds[m].quads * 4 * sizeof(Vertex));
      at += cmds[m].quads;
    }
  }
  drawCount_ -= saved;
  return saved;
}

void RenderSupport::applyTarget(const Target& t) {
  setTarget(t.texture);
  setProjection(t.region, t.viewport);
}

void RenderSupport::pushRenderTarget(TextureData* target, const Rectangle& region, bool clear, Rgba clearColor) {
  flush();
  // What is drawn into a texture is not in the frame's commands: it goes to the backend now, ahead of the held
  // frame (whose backend frame begins here), unless it writes texels the held frame reads (then the held frame
  // goes first, and the rest of the frame straight after it).
  TextureData::markContentChanged();
  if (holding_) {
    if (!hoisting_) renderer_.beginFrame(frame_.deviceWidth, frame_.deviceHeight);
    hoisting_ = true;
    holding_ = false;
  }
  Target& cur = targets_.back();
  cur.states = std::move(states_);
  cur.top = top_;
  cur.clips = std::move(clips_);
  Rectangle vp{0, 0, target ? double(target->width()) : 0, target ? double(target->height()) : 0};
  targets_.push_back(Target{target, region, vp, {}, {}, {}});
  states_.clear();
  top_ = State{};
  clips_.clear();
  clipPxValid_ = false;
  applyTarget(targets_.back());
  setScissor(nullptr);
  if (clear && hoisting_ && heldReads(target, nullptr, 0)) release();
  if (clear) this->clear(clearColor);
  // Nothing drawn yet into what its clear left transparent.
  Target& t = targets_.back();
  t.inked = clear && clearColor == Rgba{0, 0, 0, 0};
  t.inkL = t.inkT = 1e300;
  t.inkR = t.inkB = -1e300;
}

void RenderSupport::popRenderTarget() {
  if (targets_.size() <= 1) return;
  flush();
  targets_.pop_back();
  Target& t = targets_.back();
  states_ = std::move(t.states);
  top_ = t.top;
  clips_ = std::move(t.clips);
  clipPxValid_ = false;
  if (hoisting_ && targets_.size() == 1) {
    // The held frame never left the back buffer: its target, projection and scissor stand.
    holding_ = true;
    return;
  }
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
  if (pool_.size() > kPoolKeep) {
    // A draw of the held frame may read it still.
    if (hoisting_) frameKeep_.push_back(std::move(pool_.front()));
    pool_.erase(pool_.begin());
  }
}

}  // namespace platform
