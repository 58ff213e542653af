#pragma once
#include <memory>
#include <string>

#include "uikit/controls/FixedSizeSprite.h"

namespace platform {
class Image;
}

namespace game {

// A goddess's large portrait in a fixed 516 x 438 box; only the inner layer is mirrored.
class GoddesAvatar : public FixedSizeSprite {
 public:
  static constexpr double WIDTH = 516;
  static constexpr double HEIGHT = 438;

  GoddesAvatar();
  void flip();
  // The picture "god_<resId>_di" when such a texture is loaded.
  void setData(const std::string& resId);
  void clear();
  void dispose() override;

  const std::shared_ptr<platform::Sprite>& inner() const { return inner_; }
  const std::shared_ptr<platform::Image>& picture() const { return picture_; }

 private:
  std::shared_ptr<platform::Sprite> inner_;
  std::shared_ptr<platform::Image> picture_;
};

}  // namespace game
