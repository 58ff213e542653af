#pragma once
#include <memory>

#include "uikit/controls/ListItemRenderer.h"

namespace game {

class MyLabel;

// A row of the lucky list and of the grand-prize list: the winner, "获得了" and the prize.
class TurnEggListItem : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 260;
  const std::shared_ptr<MyLabel>& label() const { return label_; }

 protected:
  void initialize() override;
  void commitData() override;
  std::shared_ptr<MyLabel> label_;
};

// A row of the own list ("row id_place"): "你获得了" and the prize.
class TurnEggSelfList : public TurnEggListItem {
 protected:
  void commitData() override;
};

// A pool cell: the luckyEgg row's prize at 0.8 scale.
class TurnEggPrizeCell : public ListItemRenderer {
 protected:
  void initialize() override;
  void commitData() override;

 private:
  std::shared_ptr<class GoodsItem> icon_;
};

}  // namespace game
