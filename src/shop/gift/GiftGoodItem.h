#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Sprite.h"
#include "tables/csv/CsvRow.h"
#include "uikit/icons/GoodsItem.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One reward as an icon with its count underneath: a card (type 0) or an item (currencies travel as items).
// The caller sets id, num and type, places the group, then calls init.
class GiftGoodItem : public platform::Sprite {
 public:
  struct Reward {
    int type = 1;  // 0 card, else item
    int32_t id = 0;
    double num = 0;
  };
  // Who lists a gift row: each takes its own item slots, currencies and order.
  enum class Use { ContentsPopup, FirstPay, OpenGift, SpendGift };

  // The rewards of a gift-table row as that user shows them; empty for no row.
  static std::vector<Reward> rewardsOf(const CsvRowPtr& gift, Use use);

  int32_t id = 0;
  double num = 0;
  int type = 1;

  void init(double x = 0, double y = 0);
  void dispose() override;

  const GoodsItemPtr& icon() const { return icon_; }
  const MyLabelPtr& countLabel() const { return count_; }

 private:
  GoodsItemPtr icon_;
  MyLabelPtr count_;
};

using GiftGoodItemPtr = std::shared_ptr<GiftGoodItem>;

}  // namespace game
