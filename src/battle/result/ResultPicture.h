#pragma once
#include <memory>
#include <string>

#include "uikit/controls/ComponentsFactory.h"

namespace game {

// A picture of the result screen at its own size (empty when the pack lacks it).
inline std::shared_ptr<platform::Image> resultPicture(const std::string& name) {
  auto img = ComponentsFactory::skinImage(name);
  if (img->texture()) img->readjustSize();
  return img;
}

}  // namespace game
