#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// What the developer tools share: number fields, their text inputs and their buttons.
class DevFields {
 public:
  DevFields() = delete;

  static constexpr const char* BUTTON_UP = "test_default_btn";
  static constexpr const char* BUTTON_DOWN = "test_down_btn";
  static constexpr const char* INPUT_LINE = "login_lgtxtbg";

  // The field's text as an integer: text that is no number (or empty) counts as 0.
  static int32_t toInt(const std::string& text);
  // As toInt, keeping a fraction.
  static double toNumber(const std::string& text);
  // A one-line input over the background picture, width x height.
  static std::shared_ptr<platform::TextInput> input(const std::string& text, double width, double height, int maxChars,
                                                    float fontSize, const std::string& font,
                                                    const std::string& background);
  // A button on the test tool's skins with its caption, scaled.
  static std::shared_ptr<platform::Button> button(const std::string& caption, platform::Listener onPress,
                                                  double scale = 1);
};

}  // namespace game
