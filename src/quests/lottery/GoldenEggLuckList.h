#pragma once
#include <memory>

#include "uikit/controls/ListItemRenderer.h"

namespace game {

class MyLabel;

// A lucky-list row: the winner's name, "获得了" and the prize; no text without a prize row.
class GoldenEggLuckList : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 250, HEIGHT = 50;
  const std::shared_ptr<MyLabel>& label() const { return label_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  std::shared_ptr<MyLabel> label_;
};

// A showcase cell: the prize row's icon on its frame.
class GoldenRewarItem : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 142, HEIGHT = 150;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  std::shared_ptr<class GoodsItem> icon_;
};

}  // namespace game
