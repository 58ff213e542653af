#pragma once
#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "shell/resources/Assets.h"

namespace game {

// A registry picture at its own size, placed and passing touches through to the cell below.
inline std::shared_ptr<platform::Image> placedPicture(const std::string& name, double x, double y) {
  auto img = std::make_shared<platform::Image>(Assets::getTexture(name));
  if (img->texture()) img->readjustSize();
  img->setPosition(x, y);
  img->setTouchable(false);
  return img;
}

}  // namespace game
