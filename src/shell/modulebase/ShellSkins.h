#pragma once
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Scale9Image.h"

namespace game {

// The shell's own small builders of skinned parts, from pictures of the resource registry. A missing picture
// gives an image without a texture (it draws nothing) and a log line.
class ShellSkins {
 public:
  ShellSkins() = delete;
  static std::shared_ptr<platform::Image> image(const std::string& name);
  // A nine-slice picture stretching a one-pixel grid at its centre, never smaller than the picture itself.
  static std::shared_ptr<platform::Scale9Image> nineSlice(const std::string& name, double width, double height);
  static platform::Rectangle centreGrid(const platform::Texture* texture);
  // A button with up, down and (when named) disabled skins and the theme's label formats.
  static std::shared_ptr<platform::Button> button(const std::string& up, const std::string& down,
                                                  const std::string& disabled = "");
};

}  // namespace game
