#pragma once
#include <memory>
#include <vector>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace game {

// A quest's difficulty: seven stars 30 pixels apart, the first n shown.
class AchieveStarBar : public platform::Sprite {
 public:
  static constexpr int MAX = 7;
  static constexpr double STEP = 30;

  AchieveStarBar();
  void setNum(int n);
  int shown() const;
  const std::vector<std::shared_ptr<platform::Image>>& stars() const { return stars_; }

 private:
  std::vector<std::shared_ptr<platform::Image>> stars_;
};

}  // namespace game
