#pragma once
// A texture that display objects are drawn into. Draws go through the current renderer
// (Renderer::current(), set by the display runtime); with none, they are dropped with a log line.
//   auto rt = RenderTexture::create(256, 256);
//   rt->draw(*sprite);  rt->draw(*icon, &matrix, 0.5);  auto img = std::make_shared<Image>(rt);
#include <functional>
#include <memory>

#include "platform/display/Texture.h"

namespace platform {

class DisplayObject;

class RenderTexture : public Texture {
 public:
  static std::shared_ptr<RenderTexture> create(int width, int height, std::string name = {});

  // Draws the object with its own transformation (or `matrix` in its place) over the current content.
  void draw(DisplayObject& object, const Matrix* matrix = nullptr, double alpha = 1);
  // Several draws in one target switch.
  void drawBundled(const std::function<void(const std::function<void(DisplayObject&, const Matrix*, double)>&)>& fn);
  void clear(uint32_t rgb = 0, double alpha = 0);
  // Reads the content back (nullopt on the null backend).
  std::optional<media::Image> readPixels();

 private:
  RenderTexture() = default;
  bool cleared_ = false;
};

}  // namespace platform
