#pragma once
#include <array>
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace game {

// The tower's body behind the climb: one picture twice, stacked.
class TowerBody : public platform::Sprite {
 public:
  static constexpr const char* DEFAULT_PICTURE = "towe.towerbody1";
  static constexpr const char* TRIAL_PICTURE = "tower_body";
  static constexpr double SECOND_Y = 531;

  TowerBody();
  // Type 0 (trial) takes the trial picture; any other keeps the default one.
  void setData(int32_t type);
  const std::array<std::shared_ptr<platform::Image>, 2>& copies() const { return copies_; }
  // The name of the picture the copies show.
  const std::string& picture() const { return picture_; }

 private:
  std::array<std::shared_ptr<platform::Image>, 2> copies_;
  std::string picture_ = DEFAULT_PICTURE;
};

}  // namespace game
