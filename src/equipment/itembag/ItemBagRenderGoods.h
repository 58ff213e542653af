#pragma once
#include <memory>

#include "platform/display/Image.h"
#include "uikit/icons/GoodsItem.h"

namespace game {

// One item of a suit row: the item with the owned count, a notice dot when it can be compounded, its tip
// after a press of 500 ms, and "select_item_event" with the cell on a tap that neither showed a tip nor moved.
class ItemBagRenderGoods : public GoodsItem {
 public:
  static constexpr const char* SELECT_ITEM_EVENT = "select_item_event";
  static constexpr const char* NOTICE_DOT = "iconRedPoint";
  static constexpr double SIZE = 90;

  ItemBagRenderGoods();
  ~ItemBagRenderGoods() override;

  // The dot shows when the bag holds the item and its row has a compound formula.
  void showFull();
  const std::shared_ptr<platform::Image>& noticeDot() const { return dot_; }
  void dispose() override;

 private:
  void onTouch(platform::Event& event);

  std::shared_ptr<platform::Image> dot_;
};

using ItemBagRenderGoodsPtr = std::shared_ptr<ItemBagRenderGoods>;

}  // namespace game
