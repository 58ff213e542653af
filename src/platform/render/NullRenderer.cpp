/*
 * Keeps the target and scissor in force and copies them into each recorded draw; the fill counter
 * gets the same settings, so a draw's pixels are measured under the state it was issued in.
 */
#include "platform/render/NullRenderer.h"

namespace platform {

void NullRenderer::beginFrame(int deviceWidth, int deviceHeight) {
  calls_.clear();
  stats_.reset();
  target_ = nullptr;
  scissor_.reset();
  deviceW_ = deviceWidth;
  deviceH_ = deviceHeight;
  fill_.setTarget(deviceWidth, deviceHeight);
  fill_.setScissor(nullptr);
}

void NullRenderer::setTarget(TextureData* target) {
  // Setting the target already in force is no switch: after beginFrame, the sequence null, A, A,
  // null counts two.
  if (target != target_) ++stats_.targetSwitches;
  target_ = target;
  if (target)
    fill_.setTarget(target->width(), target->height());
  else
    fill_.setTarget(deviceW_, deviceH_);
}

void NullRenderer::setProjection(const Rectangle& region, const Rectangle& viewport) {
  region_ = region;
  viewport_ = viewport;
  fill_.setProjection(region, viewport);
}

void NullRenderer::clear(Rgba, const Rectangle*) { ++stats_.clears; }

void NullRenderer::setScissor(const Rectangle* pixels) {
  if (pixels)
    scissor_ = *pixels;
  else
    scissor_.reset();
  fill_.setScissor(pixels);
}

void NullRenderer::drawQuads(const BatchState& state, const Vertex* vertices, size_t quadCount) {
  ++stats_.drawCalls;
  stats_.quads += quadCount;
  if (countFill_) stats_.pixelsFilled += fill_.area(vertices, quadCount);
  if (!recordCalls_) return;
  DrawCall call;
  call.state = state;
  call.target = target_;
  call.scissor = scissor_;
  call.quads = quadCount;
  // Four vertices a quad, so 3 quads copy 12; a copy, because the caller reuses its batch storage
  // for later draws.
  if (recordVertices_) call.vertices.assign(vertices, vertices + quadCount * 4);
  calls_.push_back(std::move(call));
}

}  // namespace platform
