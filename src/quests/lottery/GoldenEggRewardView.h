#pragma once
#include <cstdint>
#include <memory>

#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/display/Sprite.h"

namespace game {

// The prize showcase of one egg kind over the whole stage; its back button removes it.
class GoldenEggRewardView : public platform::Sprite {
 public:
  static constexpr const char* TITLE = "奖品展示";
  explicit GoldenEggRewardView(int32_t index);
  int32_t index() const { return index_; }
  const std::shared_ptr<platform::List>& grid() const { return grid_; }
  const std::shared_ptr<platform::Button>& backBtn() const { return back_; }

 private:
  int32_t index_;
  std::shared_ptr<platform::List> grid_;
  std::shared_ptr<platform::Button> back_;
};

}  // namespace game
