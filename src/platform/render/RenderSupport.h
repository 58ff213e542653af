#pragma once
// The drawing context a display object renders with. It keeps the model-view matrix, alpha and blend-mode
// stacks, the clip stack and the render-target stack, and batches quads: consecutive quads with the same
// texture, blend mode, smoothing and effect go to the backend as one draw call.
//
//   void MyThing::render(RenderSupport& s, float parentAlpha) {
//     QuadVertices q = ...;                      // local coordinates, straight colours
//     s.drawQuad(q, texture->root(), smoothing, parentAlpha * alpha());
//   }
//
// Containers push each child's transform with pushState()/popState() before calling the child's render.
#include <memory>
#include <vector>

#include "platform/render/Geom.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Renderer.h"

namespace platform {

class RenderSupport {
 public:
  explicit RenderSupport(Renderer& renderer);
  ~RenderSupport();
  RenderSupport(const RenderSupport&) = delete;
  RenderSupport& operator=(const RenderSupport&) = delete;

  Renderer& renderer() { return renderer_; }

  // A frame on the back buffer: the logical rectangle `region` (the stage) is drawn into `viewport`
  // (device pixels) of a back buffer of deviceWidth x deviceHeight, cleared to `clearColor` first.
  void beginFrame(int deviceWidth, int deviceHeight, const Rectangle& region, const Rectangle& viewport,
                  Rgba clearColor);
  void endFrame();
  // Switches the back-buffer projection (e.g. to device pixels for the native layer); flushes first.
  void setBackBufferProjection(const Rectangle& region, const Rectangle& viewport);

  // --- state stack -----------------------------------------------------------------------------------------
  const Matrix& modelViewMatrix() const { return states_.back().matrix; }
  BlendMode blendMode() const { return states_.back().blend; }
  // Prepends `local` to the current matrix; Auto keeps the current blend mode.
  void pushState(const Matrix& local, BlendMode blend = BlendMode::Auto) {
    const State& cur = states_.back();
    State next{local.then(cur.matrix), blend == BlendMode::Auto ? cur.blend : blend};
    states_.push_back(next);
  }
  void popState() {
    if (states_.size() > 1) states_.pop_back();
  }
  // Replaces the current matrix (filters draw their result in target space).
  void setModelViewMatrix(const Matrix& m) { states_.back().matrix = m; }

  // --- drawing ---------------------------------------------------------------------------------------------
  // Vertices in local space of the current matrix; every vertex alpha is multiplied by `alpha`.
  // texture nullptr draws flat colour. A disposed texture draws nothing.
  void drawQuad(const QuadVertices& quad, const TextureData* texture, bool smoothing, float alpha);
  // The common case in one call: the local rectangle (x0, y0)-(x1, y1) with per-corner texture coordinates
  // (u, v pairs in corner order) and colours. Cheaper than building a QuadVertices.
  void drawRect(float x0, float y0, float x1, float y1, const float* uv, const Rgba* colors, const TextureData* texture,
                bool smoothing, float alpha);
  // Vertices already in the current target's logical space (no matrix applied), for filter results.
  void drawQuadRaw(const QuadVertices& quad, const BatchState& state);
  void flush();

  // --- clipping --------------------------------------------------------------------------------------------
  // A rectangle in the current target's logical space; intersected with the enclosing clip.
  void pushClipRect(const Rectangle& rect);
  void popClipRect();
  // The current clip in logical space, or nullptr when nothing clips.
  const Rectangle* clipRect() const { return clips_.empty() ? nullptr : &clips_.back(); }

  // --- render targets --------------------------------------------------------------------------------------
  // Draws go into `target`, whose pixels show the logical rectangle `region`. The state, clip and matrix of
  // the caller are saved and restored by popRenderTarget; the new matrix is identity.
  void pushRenderTarget(TextureData* target, const Rectangle& region, bool clear = true,
                        Rgba clearColor = {0, 0, 0, 0});
  void popRenderTarget();
  bool inRenderTarget() const { return targets_.size() > 1; }
  // The logical rectangle the current target shows.
  const Rectangle& targetRegion() const { return targets_.back().region; }
  // Pixels per logical unit of the current target (filters size their passes with it).
  double targetScale() const;

  // Pooled scratch targets for filter passes (sizes rounded up; the pool keeps a few between frames).
  std::shared_ptr<TextureData> acquireTarget(int width, int height);
  void releaseTarget(std::shared_ptr<TextureData> target);

  // Quads and draws of the current frame so far (flushes are counted as they happen).
  uint64_t drawCount() const { return drawCount_; }
  uint64_t quadCount() const { return quadCount_; }

 private:
  struct State {
    Matrix matrix;
    BlendMode blend = BlendMode::Normal;
  };
  struct Target {
    TextureData* texture = nullptr;
    Rectangle region;
    Rectangle viewport;
    std::vector<State> states;
    std::vector<Rectangle> clips;
  };
  void applyScissor();
  void applyTarget(const Target& t);
  // Makes room for one more quad in the batch (flushing on a state change) and returns where it goes.
  Vertex* beginQuad(const TextureData* texture, bool smoothing);

  Renderer& renderer_;
  std::vector<State> states_;
  std::vector<Rectangle> clips_;
  std::vector<Target> targets_;
  BatchState batchState_;
  std::vector<Vertex> batch_;
  size_t batchQuads_ = 0;
  uint64_t drawCount_ = 0;
  uint64_t quadCount_ = 0;
  int deviceWidth_ = 0;
  int deviceHeight_ = 0;
  std::vector<std::shared_ptr<TextureData>> pool_;
};

}  // namespace platform
