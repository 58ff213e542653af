/*
 * Shows the bag's suits in a scrolling list and opens a detail popup for a tapped item. configUI
 * builds the list and subscribes to two global events: a cell selection replaces the popup, and an
 * item list change rebuilds the list. Rebuilding reuses the suits BankModel already holds, so
 * counts change but the set of suits does not. The scroll offset lives in ItemBagCtrl.
 */
#include "equipment/itembag/ItemBagScreen.h"

#include "equipment/itembag/BankModel.h"
#include "equipment/itembag/ItemBagCtrl.h"
#include "equipment/itembag/ItemBagRender.h"
#include "equipment/itembag/ItemBagRenderGoods.h"
#include "equipment/itembag/ItemInfoView.h"
#include "platform/core/Singleton.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "shell/events/GameDispatcher.h"
#include "shell/resources/Assets.h"
#include "shell/screens/CtrlRegistry.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

ItemBagScreen::ItemBagScreen() = default;
ItemBagScreen::~ItemBagScreen() = default;

void ItemBagScreen::configUI() {
  // A second call would subscribe both handlers again.
  if (built_) return;
  built_ = true;
  initPanel4([this] { onReturn(); });
  setCloseBtn(false);
  setReturnBtn(true);
  setTopView(true);
  buildList();
  auto& bus = GameDispatcher::getInstance();
  bus.addEventListener(ItemBagRenderGoods::SELECT_ITEM_EVENT, Listener::bind(this, &ItemBagScreen::onSelectItem));
  bus.addEventListener(ItemPartModen::ITEM_LIST_CHANGE, Listener::bind(this, &ItemBagScreen::onItemList));
  listening_ = true;
  BaseModuleView::configUI();
}

void ItemBagScreen::buildList() {
  if (list_) {
    removeChild(list_.get(), true);
    list_.reset();
  }
  std::vector<platform::DataItem> rows;
  // Each row carries the shared Suit itself, which ItemBagRender reads back in commitData.
  for (const auto& suit : *ModenManager::getInstance().initBankModel().getSuitList()) rows.emplace_back(suit);
  list_ = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(std::move(rows)), [] { return std::make_shared<ItemBagRender>(); }, 0,
      Listener::bind(this, &ItemBagScreen::onRowChange), true, false);
  list_->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  list_->setPosition(60, 125);
  list_->setSize(ItemBagRender::WIDTH, 470);
  Assets::positionDisplay(list_.get(), LAYOUT, LIST_POS);
  // Below the popup, when one is open.
  if (info_ && info_->parent() == this)
    addChildAt(list_, getChildIndex(info_.get()));
  else
    addChild(list_);
  // Lays the list out first, so the scroll calls work with the new rows' sizes.
  list_->validate();
  if (lastSelected_ > 0) list_->scrollToDisplayIndex(lastSelected_ - 1);
  list_->setVerticalScrollPosition(ItemBagCtrl::getInstance().logV);
}

void ItemBagScreen::onRowChange(platform::Event&) {
  if (list_) lastSelected_ = list_->selectedIndex();
}

void ItemBagScreen::onItemList(platform::Event&) { buildList(); }

void ItemBagScreen::onSelectItem(platform::Event& event) {
  const auto* cell = event.dataAs<std::shared_ptr<ItemBagRenderGoods>>();
  if (!cell || !*cell) return;
  // Only one detail popup is kept, so the previous one goes before the new one is made.
  closeInfo();
  info_ = std::make_shared<ItemInfoView>(**cell);
  addChild(info_);
}

void ItemBagScreen::closeInfo() {
  if (!info_) return;
  info_->dispose();
  info_.reset();
}

void ItemBagScreen::saveLogV() {
  if (list_) ItemBagCtrl::getInstance().logV = list_->verticalScrollPosition();
}

std::string ItemBagScreen::returnTarget() const {
  // The pointer form of any_cast yields null instead of throwing when the open data is empty or
  // not a std::string; both cases, like an empty name, lead to MainUICtrl.
  const auto* opener = std::any_cast<std::string>(&m_CtrlTransData);
  return opener && !opener->empty() ? *opener : std::string(ItemBagCtrl::MAIN_CTRL);
}

void ItemBagScreen::onReturn() { CtrlRegistry::open(returnTarget()); }

void ItemBagScreen::dispose() {
  if (isDisposed()) return;
  // Makes the next opening start at the top unless its opener sets an offset.
  ItemBagCtrl::getInstance().logV = 0;
  // The bindings repeat those of configUI so the dispatcher can match them; a handler left behind
  // would be called on a disposed screen.
  if (listening_) {
    auto& bus = GameDispatcher::getInstance();
    bus.removeEventListener(ItemBagRenderGoods::SELECT_ITEM_EVENT, Listener::bind(this, &ItemBagScreen::onSelectItem));
    bus.removeEventListener(ItemPartModen::ITEM_LIST_CHANGE, Listener::bind(this, &ItemBagScreen::onItemList));
    listening_ = false;
  }
  closeInfo();
  BaseModuleView::dispose();
}

}  // namespace game
