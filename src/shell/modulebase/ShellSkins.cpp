/*
 * Builds images, nine-slice pictures and buttons from names looked up in the Assets registry. Each
 * call makes a new display object. When a lookup finds nothing, a null texture is passed on, so
 * the caller gets an object either way.
 */
#include "shell/modulebase/ShellSkins.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "shell/resources/Assets.h"
#include "shell/root/Theme.h"

namespace game {

std::shared_ptr<platform::Image> ShellSkins::image(const std::string& name) {
  auto t = name.empty() ? nullptr : Assets::getTexture(name);
  if (!t && !name.empty()) platform::log::warn("picture '{}' is missing", name);
  return std::make_shared<platform::Image>(t);
}

platform::Rectangle ShellSkins::centreGrid(const platform::Texture* t) {
  if (!t) return {0, 0, 1, 1};
  // Rounded down to whole pixels: a 25 by 40 picture gives {12, 20, 1, 1}.
  return {std::floor(t->width() / 2), std::floor(t->height() / 2), 1, 1};
}

std::shared_ptr<platform::Scale9Image> ShellSkins::nineSlice(const std::string& name, double width, double height) {
  auto t = name.empty() ? nullptr : Assets::getTexture(name);
  if (!t) platform::log::warn("nine-slice picture '{}' is missing", name);
  auto img = std::make_shared<platform::Scale9Image>(t, centreGrid(t.get()));
  // Asking for 20 by 90 from a 32 by 32 picture gives 32 by 90; without a picture the request
  // stands as it is.
  const double w = t ? std::max(width, t->width()) : width;
  const double h = t ? std::max(height, t->height()) : height;
  img->setSize(w, h);
  return img;
}

std::shared_ptr<platform::Button> ShellSkins::button(const std::string& up, const std::string& down,
                                                     const std::string& disabled) {
  auto b = std::make_shared<platform::Button>();
  b->setDefaultSkin(image(up));
  b->setDownSkin(image(down));
  if (!disabled.empty()) b->setDisabledSkin(image(disabled));
  b->setDefaultLabelFormat(Theme::DEFAULTTF);
  b->setDownLabelFormat(Theme::DOWNTF);
  b->setDisabledLabelFormat(Theme::DISABLETF);
  return b;
}

}  // namespace game
