#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace game {

// The frame that the halo editor and the skill choice share: a transparent cover over the whole screen that
// keeps touches from the goddess screen below, the window picture "buffSkillDi" (498 x 581) requested from the
// large-picture cache and centred, a title picture near its top and the close button at its top-right corner.
namespace goddesswindow {

constexpr const char* WINDOW = "buffSkillDi";
constexpr double WIDTH = 498, HEIGHT = 581;
double left();
double top();

struct Frame {
  std::shared_ptr<platform::Image> window;
  std::shared_ptr<platform::Button> close;
};
// The window picture is requested for `requester`; give it back with cancelAtlas(requester, WINDOW).
Frame build(platform::Sprite& owner, const void* requester, const std::string& title, std::function<void()> onClose);

}  // namespace goddesswindow

}  // namespace game
