#pragma once
#include <memory>
#include <vector>

#include "platform/display/Sprite.h"
#include "quests/activi/RankViewItem.h"

namespace game {

// The three rank cells of the category shown.
class ActiviRankView : public platform::Sprite {
 public:
  static constexpr double GAP = 14;

  ActiviRankView();
  const std::vector<std::shared_ptr<RankViewItem>>& cells() const { return cells_; }
  void draw();

 private:
  std::vector<std::shared_ptr<RankViewItem>> cells_;
};

}  // namespace game
