#pragma once
#include <memory>

#include "uikit/controls/ListItemRenderer.h"
#include "uikit/icons/GoodsItem.h"

namespace game {

// One loot line of a fight as an 80 x 80 list cell: the goods icon of the card, item or equipment with its
// count. Data that is not a loot line leaves the cell as it was.
class BattleRewardItem : public ListItemRenderer {
 public:
  static constexpr double SIZE = 80;
  static constexpr double ICON_SCALE = 0.8;

  BattleRewardItem();
  ~BattleRewardItem() override;

  const GoodsItemPtr& icon() const { return icon_; }
  // The goods icon kind of a loot type: 0 card, 1 item, 2 equipment.
  static int iconKind(int32_t rewardType);

  void dispose() override;

 protected:
  void commitData() override;

 private:
  void dropIcon();
  GoodsItemPtr icon_;
};

}  // namespace game
