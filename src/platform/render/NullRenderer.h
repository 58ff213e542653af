#pragma once
// A backend that draws nothing and records what it was asked to draw: one DrawCall per batch (with its state,
// target and scissor, and the vertices while recordVertices is on). For logic tests and benchmarks. The
// statistics are those a GPU backend keeps, pixels filled included.
//   auto r = std::make_shared<NullRenderer>();  ... render a frame ...  r->calls().size();
#include <optional>
#include <vector>

#include "platform/render/FillCounter.h"
#include "platform/render/Renderer.h"

namespace platform {

class NullRenderer : public Renderer {
 public:
  struct DrawCall {
    BatchState state;
    const TextureData* target = nullptr;  // nullptr: back buffer
    std::optional<Rectangle> scissor;
    size_t quads = 0;
    std::vector<Vertex> vertices;  // empty unless recordVertices
  };

  const char* name() const override { return "null"; }
  void beginFrame(int deviceWidth, int deviceHeight) override;
  void endFrame() override {}
  void setTarget(TextureData* target) override;
  void setProjection(const Rectangle& region, const Rectangle& viewport) override;
  void clear(Rgba color, const Rectangle* pixels = nullptr) override;
  void setScissor(const Rectangle* pixels) override;
  void drawQuads(const BatchState& state, const Vertex* vertices, size_t quadCount) override;
  std::optional<media::Image> readPixels(int, int, int, int) override { return std::nullopt; }

  // Calls of the current frame (cleared by beginFrame).
  const std::vector<DrawCall>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  void setRecordVertices(bool on) { recordVertices_ = on; }
  // Off: only the statistics are kept (benchmarks).
  void setRecordCalls(bool on) { recordCalls_ = on; }
  // Off: pixelsFilled stays 0 (a benchmark of the tree walk alone, which a backend's own work would blur).
  void setCountFill(bool on) { countFill_ = on; }
  const Rectangle& projectionRegion() const { return region_; }
  const Rectangle& projectionViewport() const { return viewport_; }

 private:
  std::vector<DrawCall> calls_;
  bool recordVertices_ = true;
  bool recordCalls_ = true;
  bool countFill_ = true;
  const TextureData* target_ = nullptr;
  std::optional<Rectangle> scissor_;
  Rectangle region_, viewport_;
  int deviceW_ = 0, deviceH_ = 0;
  FillCounter fill_;
};

}  // namespace platform
