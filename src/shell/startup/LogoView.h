#pragma once
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/render/Geom.h"

namespace game {

// The studio logo on the native layer, scaled like the stage and centred in the viewport; it takes no touches.
class LogoView : public platform::Sprite {
 public:
  static constexpr const char* LOGO_NAME = "tessikLogo";
  static constexpr double FADE_SECONDS = 1.0;

  LogoView(std::shared_ptr<platform::DisplayObjectContainer> nativeStage, const platform::Rectangle& viewport);

  void addToStage();
  // Fades out over one second, then releases its picture and leaves the native layer.
  void removeFromStage();

  // The logo picture at its size on the 960 x 640 stage.
  static platform::TexturePtr logoTexture();
  const std::shared_ptr<platform::Image>& bitmap() const { return bitmap_; }

 private:
  void onFaded();
  std::weak_ptr<platform::DisplayObjectContainer> nativeStage_;
  platform::Rectangle viewport_;
  std::shared_ptr<platform::Image> bitmap_;
};

}  // namespace game
