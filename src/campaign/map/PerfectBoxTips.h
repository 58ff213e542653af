#pragma once
#include <memory>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "tables/csv/CsvRow.h"
#include "uikit/icons/GoodsItem.h"

namespace game {

// The tip of a perfect-clear box (tip kind 5): a heading and the box's contents in one row.
class PerfectBoxTips : public platform::Sprite {
 public:
  static constexpr int PERFECTBOX_TIPS = 5;
  // type 0: the heading of a box; type 1: the heading of a dungeon still to clear; obj the box row.
  struct Data {
    int type = 0;
    CsvRowPtr obj;
  };
  PerfectBoxTips();
  // Any other type leaves the panel empty.
  void setData(const Data& data);
  const std::shared_ptr<platform::TextField>& heading() const { return heading_; }
  const std::vector<std::shared_ptr<GoodsItem>>& icons() const { return icons_; }

 private:
  std::shared_ptr<platform::TextField> heading_;
  std::vector<std::shared_ptr<GoodsItem>> icons_;
};

// The tip of a stage's drops (tip kind 9): the heading, the drops in one row and the stamina the stage costs.
class BarrierRewardTips : public platform::Sprite {
 public:
  static constexpr int BARRIER_TIPS = 9;
  static constexpr int32_t DEFAULT_STAMINA = 6;
  BarrierRewardTips();
  void setBarrierTips(int32_t stageId);
  const std::shared_ptr<platform::TextField>& staminaNote() const { return note_; }
  const std::vector<std::shared_ptr<GoodsItem>>& icons() const { return icons_; }
  double panelWidth() const { return width_; }
  double panelHeight() const { return height_; }

 private:
  std::shared_ptr<platform::TextField> heading_, note_;
  std::vector<std::shared_ptr<GoodsItem>> icons_;
  double width_ = 0, height_ = 0;
};

}  // namespace game
