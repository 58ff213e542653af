/*
 * Spells out a string as a row of images, one atlas texture per character, and returns the sprite
 * that holds them. The style number only picks the name prefix, and nothing is kept between calls,
 * so a changed number needs a new sprite.
 */
#include "uikit/widgets/BitmapNumberUtil.h"

#include "platform/core/Singleton.h"
#include "platform/display/Image.h"
#include "platform/text/Utf8.h"
#include "shell/resources/Assets.h"

namespace game {

BitmapNumberUtil& BitmapNumberUtil::getInstance() { return platform::Singleton<BitmapNumberUtil>::getInstance(); }

std::string BitmapNumberUtil::prefixOf(int type_num) {
  switch (type_num) {
    case RedBigNum:
      return "RedBigNum";
    case GreenBigNum:
      return "GreenBigNum";
    case RedSmallNum:
      return "RedSmallNum";
    case rewardNum:
      return "rewardNum";
    case ComNum:
      return "ComNum";
    case fullNum:
      return "fullwarNum";
    default:
      return "myellow";
  }
}

std::shared_ptr<platform::Sprite> BitmapNumberUtil::createOne(int type_num, const std::string& pnum, double space,
                                                              const std::string& fileName) const {
  auto box = std::make_shared<platform::Sprite>();
  auto atlas = Assets::getTextureAtlas(fileName);
  if (!atlas) return box;
  const std::string prefix = prefixOf(type_num) + "_";
  double x = 0;
  bool first = true;
  // Decoded to whole code points first, so that a character of several bytes still makes one
  // texture name.
  for (char32_t c : platform::text::decodeUtf8(pnum)) {
    auto img =
        std::make_shared<platform::Image>(atlas->getTexture(prefix + platform::text::encodeUtf8(std::u32string(1, c))));
    // The gap goes before each image except the first: with images 10 wide and a space of 2, "123"
    // lands at x 0, 12 and 24.
    if (!first) x += space;
    img->setX(x);
    x += img->width();
    first = false;
    box->addChild(img);
  }
  return box;
}

}  // namespace game
