#pragma once
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace game {

// Numbers written with picture digits: one image per character, the texture "<prefix>_<character>" of an atlas.
class BitmapNumberUtil {
 public:
  static constexpr int RedBigNum = 2;
  static constexpr int GreenBigNum = 3;
  static constexpr int RedSmallNum = 4;
  static constexpr int rewardNum = 5;
  static constexpr int ComNum = 6;
  static constexpr int myellowNum = 7;
  static constexpr int fullNum = 8;

  static BitmapNumberUtil& getInstance();

  // The texture prefix of a style; "myellow" for an unknown one.
  static std::string prefixOf(int type_num);
  // Left to right, each image starting `space` after the previous one's end. An unknown atlas gives an empty
  // container; a character without a texture gives an image without one.
  std::shared_ptr<platform::Sprite> createOne(int type_num, const std::string& pnum, double space = 0,
                                              const std::string& fileName = "head1") const;
};

}  // namespace game
