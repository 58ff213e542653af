#pragma once
// The backend interface: GlRenderer (OpenGL 3.3 core on an SDL window) or NullRenderer (records, draws nothing).
// Display code does not call it directly; it goes through RenderSupport, which batches quads and keeps the
// target, matrix, clip and blend stacks. A backend only sees finished batches.
//   NullRenderer r;  RenderSupport s(r);  s.beginFrame(...);  stage.render(s, 1);  s.endFrame();
//   r.stats().drawCalls;
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/media/Image.h"
#include "platform/render/Geom.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/TextureData.h"

namespace platform {

struct RenderStats {
  uint64_t drawCalls = 0;  // batches submitted
  uint64_t quads = 0;
  uint64_t targetSwitches = 0;
  uint64_t clears = 0;
  // Pixels the quads covered in their targets, overlaps counted each time (FillCounter); clears not included.
  double pixelsFilled = 0;
  void reset() { *this = {}; }
};

class Renderer {
 public:
  virtual ~Renderer();
  virtual const char* name() const = 0;

  // The renderer the running display uses (render textures draw through it). May be nullptr.
  static Renderer* current();
  static void setCurrent(Renderer* r);

  // Start of a frame on the back buffer of the given size in device pixels.
  virtual void beginFrame(int deviceWidth, int deviceHeight) = 0;
  virtual void endFrame() = 0;

  // Where the following draws go: nullptr is the back buffer, else a render-target texture.
  virtual void setTarget(TextureData* target) = 0;
  // Maps the logical rectangle `region` onto the pixel rectangle `viewport` of the current target.
  virtual void setProjection(const Rectangle& region, const Rectangle& viewport) = 0;
  // Clears the current target, or only `pixels` of it (the scissor in force is ignored).
  virtual void clear(Rgba color, const Rectangle* pixels = nullptr) = 0;
  // Clip in pixels of the current target; nullptr switches clipping off.
  virtual void setScissor(const Rectangle* pixels) = 0;
  virtual void drawQuads(const BatchState& state, const Vertex* vertices, size_t quadCount) = 0;
  // The pixels of a rectangle of the current target, rows top to bottom, straight alpha. nullopt when the
  // backend has no pixels (null backend) or the read fails.
  virtual std::optional<media::Image> readPixels(int x, int y, int width, int height) = 0;
  // Drops every GPU object; textures upload again from their pixels (or restorers) on next use.
  virtual void onContextLost() {}
  // Changes with every lost context: what was drawn into targets before is gone.
  virtual uint64_t contextGeneration() const { return 0; }
  // Largest texture side the backend accepts.
  virtual int maxTextureSize() const { return 4096; }

  RenderStats& stats() { return stats_; }
  const RenderStats& stats() const { return stats_; }

 protected:
  RenderStats stats_;
};

}  // namespace platform
