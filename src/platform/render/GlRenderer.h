#pragma once
// OpenGL 3.3 core backend (through libepoxy). Needs a current GL context (Window makes one). Textures upload
// from their CPU pixels on first use (premultiplied on upload); render targets are framebuffer objects.
// Each effect mode has its own small program. Shaders are written for "#version 330 core" and also compile as GLSL
// ES 3.0 ("#version 300 es").
//   GlRenderer::Options o;  o.programCache = storageDir / "gl_programs.bin";
//   auto gl = GlRenderer::create(o, &error);
#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/Renderer.h"

namespace platform {

class GlRenderer : public Renderer {
 public:
  struct Options {
    // A file that keeps the linked programs between runs, where the driver hands them out: a later start loads
    // them and skips the shader compiler. Keyed by the driver and the shader sources; empty: none kept.
    std::filesystem::path programCache;
  };
  // nullptr with a reason when the context is not usable (no 3.3, shaders fail).
  static std::shared_ptr<GlRenderer> create(std::string* error = nullptr);
  static std::shared_ptr<GlRenderer> create(const Options& options, std::string* error = nullptr);
  ~GlRenderer() override;

  const char* name() const override { return "gl"; }
  void beginFrame(int deviceWidth, int deviceHeight) override;
  void endFrame() override;
  void setTarget(TextureData* target) override;
  void setProjection(const Rectangle& region, const Rectangle& viewport) override;
  void clear(Rgba color, const Rectangle* pixels = nullptr) override;
  void setScissor(const Rectangle* pixels) override;
  void drawQuads(const BatchState& state, const Vertex* vertices, size_t quadCount) override;
  std::optional<media::Image> readPixels(int x, int y, int width, int height) override;
  void onContextLost() override;
  uint64_t contextGeneration() const override;
  int maxTextureSize() const override;

 private:
  GlRenderer();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
