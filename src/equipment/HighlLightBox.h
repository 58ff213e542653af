#pragma once
#include <memory>

#include "platform/display/Sprite.h"

namespace platform {
class Scale9Image;
class Tween;
}  // namespace platform

namespace game {

// The pulsing frame that marks the box screen's charge and decompose modes; hidden until switched on.
class HighlLightBox : public platform::Sprite {
 public:
  static constexpr const char* FRAME = "high_light_bg";
  static constexpr double PULSE_SECONDS = 0.5;

  HighlLightBox(double width, double height, double x, double y);
  ~HighlLightBox() override;

  // On: shown, its opacity running to 0 and back for ever; off: hidden and still.
  void setIshighLight(bool on);
  bool pulsing() const { return tween_ != nullptr; }

  void dispose() override;

 private:
  void stop();

  std::shared_ptr<platform::DisplayObject> frame_;
  std::shared_ptr<platform::Tween> tween_;
};

}  // namespace game
