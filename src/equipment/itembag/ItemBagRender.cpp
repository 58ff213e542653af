/*
 * Draws one suit of the bag as a row. initialize creates the widgets once, and commitData fills
 * them from the row's Suit and the bag's counts, choosing which button shows. The click handlers
 * use the complete_ and refreshKind_ values that the last commitData left behind, and save the
 * scroll offset before anything else.
 */
#include "equipment/itembag/ItemBagRender.h"

#include <algorithm>

#include "equipment/itembag/BankModel.h"
#include "equipment/itembag/ItemBagCtrl.h"
#include "equipment/itembag/ProtocalItemInfo.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

using platform::Listener;

ItemBagRender::ItemBagRender() = default;
ItemBagRender::~ItemBagRender() = default;

void ItemBagRender::initialize() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
  if ((bg_ = ComponentsFactory::createCommonInstance9Img("panel_bg5", WIDTH, HEIGHT - 6))) {
    bg_->setTouchable(false);
    addChild(bg_);
  }
  title_ = std::make_shared<MyLabel>("", 130, 0xFFE38A, "center", 30, 20, true);
  title_->setPosition(10, (HEIGHT - 30) / 2);
  addChild(title_);
  for (size_t i = 0; i < cells_.size(); ++i) {
    cells_[i] = std::make_shared<ItemBagRenderGoods>();
    // Cells start at 150, 260, 370, 480 and 590, each 90 wide, so the last ends at 680 within the
    // row's 820.
    cells_[i]->setPosition(CELLS_X + static_cast<double>(i) * CELL_GAP, (HEIGHT - ItemBagRenderGoods::SIZE) / 2);
    cells_[i]->setVisible(false);
    addChild(cells_[i]);
  }
  exchange_ = ComponentsFactory::createButton("cardBtn_up", "cardBtn_down", "", "兑换",
                                              Listener::bind(this, &ItemBagRender::converClick));
  refresh_ = ComponentsFactory::createButton("cardBtn_up", "cardBtn_down", "", "刷新",
                                             Listener::bind(this, &ItemBagRender::refreshCallback));
  // Both buttons share one spot; commitData shows at most one, since a suit's name matches at most
  // one of the button suits.
  for (auto& b : {exchange_, refresh_}) {
    b->setPosition(22, 64);
    addChild(b);
  }
}

void ItemBagRender::commitData() {
  auto suit = data().object<BankModel::Suit>();
  const auto& bag = ModenManager::getInstance().initItemPartModen();
  const std::string name = suit ? suit->name() : std::string();
  title_->setText(name);
  // Without a suit nothing is shown; a suit with more ids than cells is cut to the first five.
  const size_t shown = suit ? std::min(suit->suitItem.size(), cells_.size()) : 0;
  complete_ = true;
  for (size_t i = 0; i < cells_.size(); ++i) {
    auto& cell = cells_[i];
    // A recycled row may still show cells of a longer suit, so the surplus ones are hidden.
    if (i >= shown) {
      cell->setVisible(false);
      cell->showFull();
      continue;
    }
    const int32_t id = suit->suitItem[i];
    auto item = bag.getItemById(id);
    const int32_t count = item ? item->Item_ItemNum : 0;
    cell->setVisible(true);
    // The id must be set before showFull, which looks up the bag item by the cell's id.
    cell->setData(GoodsItem::IMG_GOODS, id, count);
    cell->setFilter(count == 0 ? DisplayFilters::gray() : nullptr);
    // One cell with a count of 0 makes the whole suit incomplete, and converClick then refuses the
    // exchange.
    complete_ = complete_ && count > 0;
    cell->showFull();
  }
  const bool exchange = name == BankModel::EXCHANGE_SUIT;
  // 1 and 2 are the kinds sendRefreshItem takes; 0 means this suit has no re-roll.
  refreshKind_ = name == BankModel::GOLDEN_SUIT ? 1 : name == BankModel::PURPLE_SUIT ? 2 : 0;
  exchange_->setVisible(exchange);
  exchange_->setTouchable(exchange);
  refresh_->setVisible(refreshKind_ != 0);
  refresh_->setTouchable(refreshKind_ != 0);
  // The title moves up to 14 to leave room for the button at 64; alone it is centred, at (115 -
  // 30) / 2 = 42.5.
  title_->setY(exchange || refreshKind_ != 0 ? 14 : (HEIGHT - 30) / 2);
}

void ItemBagRender::converClick(platform::Event&) {
  // A new item list makes the screen rebuild its rows, and the rebuild scrolls to this saved
  // offset.
  ItemBagCtrl::getInstance().saveLogV();
  if (!complete_) {
    MessageCtrl::getInstance().showMessage(lan(1284));
    return;
  }
  ProtocalItemInfo::getInstance().send_Item_ExChange(1);
}

void ItemBagRender::refreshCallback(platform::Event&) {
  auto& ctrl = ItemBagCtrl::getInstance();
  ctrl.saveLogV();
  if (refreshKind_ != 0) ctrl.sendRefreshItem(refreshKind_);
}

void ItemBagRender::dispose() {
  if (isDisposed()) return;
  for (auto& c : cells_)
    if (c) c->dispose();
  ListItemRenderer::dispose();
}

}  // namespace game
