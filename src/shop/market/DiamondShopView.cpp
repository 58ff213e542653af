/*
 * Shows one list at a time, either the diamond purchases or the gift packs of one kind, and builds
 * a new one on each change. Construction, tab clicks and player updates all end in rebuild, which
 * reads the chosen tab from the tab bar, asks ShopPartManager for the rows and hands them to a
 * list with the matching cell type. At most one of purchases_ and gifts_ is set after a rebuild,
 * and shopList relies on that. The scroll place is carried across a rebuild in
 * SecretShopCtrl::logV.
 */
#include "shop/market/DiamondShopView.h"

#include <algorithm>
#include <vector>

#include "platform/controls/ListCollection.h"
#include "platform/core/Singleton.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/events/GameDispatcher.h"
#include "shell/resources/Assets.h"
#include "shop/data/ShopPartManager.h"
#include "shop/market/BadgeShopCtrl.h"
#include "shop/market/DiamondShopItem.h"
#include "shop/market/GiftShopItem.h"
#include "shop/market/SecretShopCtrl.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

namespace {
constexpr const char* kTabs[DiamondShopView::TABS] = {"钻石商店", "普通礼包", "每日礼包", "每周礼包"};
constexpr double kRowGap = 6;
}  // namespace

DiamondShopView::DiamondShopView() {
  std::vector<platform::DataItem> labels;
  for (const char* t : kTabs) labels.emplace_back(std::string(t));
  tabs_ = ComponentsFactory::createTabBar(std::make_shared<platform::ListCollection>(labels), "shop.tab_up",
                                          "shop.tab_down", "", "shop.tab_down",
                                          Listener::bind(this, &DiamondShopView::clickBadgeTab), 4, 0);
  auto pos = Assets::getPosition(GameConfig::COMP_POS_KEY, "horizontalTopTab");
  tabs_->setPosition(pos ? pos->x : 60, pos ? pos->y : 96);
  addChild(tabs_);
  empty_ = std::make_shared<MyLabel>(EMPTY_TEXT, LIST_W, 0xCCCCCC, "center", 30, 22);
  empty_->setPosition(LIST_X, LIST_Y + LIST_H / 2 - 15);
  empty_->setVisible(false);
  addChild(empty_);
  auto counter = [this](const char* icon, double x) {
    if (auto i = ComponentsFactory::createCommonInstanceImg(icon, x, 560, 30, 30)) addChild(i);
    auto l = std::make_shared<MyLabel>("0", 140, 0xFFFFFF, "left", 30, 18);
    l->setPosition(x + 36, 564);
    addChild(l);
    return l;
  };
  gold_ = counter("gold_icon", 120);
  money_ = counter("stone_icon", 320);
  drawCounters();
  GameDispatcher::getInstance().addEventListener(PlayerCtrl::UPDATE_PLAYERDATA,
                                                 Listener::bind(this, &DiamondShopView::onPlayer));
  listening_ = true;
  // Comes last because rebuild uses empty_ without a null check and needs the tab bar for the
  // chosen index.
  rebuild();
}

DiamondShopView::~DiamondShopView() { unlisten(); }

// gifts_ is asked first, so a pack list left over from an earlier tab would hide the purchase
// list; dropLists clears both before a new one is made.
std::shared_ptr<platform::List> DiamondShopView::shopList() const { return gifts_ ? gifts_ : purchases_; }

void DiamondShopView::clickBadgeTab(platform::Event&) { rebuild(); }

void DiamondShopView::onPlayer(platform::Event&) {
  drawCounters();
  rebuild();
}

void DiamondShopView::drawCounters() {
  const bool has = platform::Singleton<PlayerCtrl>::exists();
  const Player* p = has ? &PlayerCtrl::getInstance().playerData : nullptr;
  if (gold_) gold_->setText(std::to_string(p ? int64_t(p->Player_Gold) : 0));
  if (money_) money_->setText(std::to_string(p ? int64_t(p->Player_Money) : 0));
}

void DiamondShopView::dropLists() {
  for (auto* l : {&purchases_, &gifts_})
    if (*l) {
      (*l)->removeFromParent(true);
      l->reset();
    }
}

void DiamondShopView::rebuild() {
  if (!tabs_) return;
  dropLists();
  // Keeps the index in 0 to 3 even if the bar reports no selection, since tab - 1 is an index into
  // GIFT below.
  const int tab = std::clamp(tabs_->selectedIndex(), 0, TABS - 1);
  auto& shop = ShopPartManager::getInstance();
  std::shared_ptr<platform::List> list;
  size_t rows = 0;
  if (tab == 0) {
    // Fetched anew: gold mode decides now which rows exist.
    std::vector<platform::DataItem> items;
    // Each row is copied into a shared object of its own, so the list's items do not depend on how
    // long the fetched rows live.
    for (const auto& row : shop.diamondShopList().diamondInfo)
      items.emplace_back(std::make_shared<ShopPartManager::DiamondRow>(row));
    rows = items.size();
    purchases_ = ComponentsFactory::createList(
        std::make_shared<platform::ListCollection>(std::move(items)),
        [] { return std::make_shared<DiamondShopItem>(); }, kRowGap, {}, false);
    list = purchases_;
  } else {
    const int kind = ShopPartManager::GIFT[tab - 1];
    // Sent on every rebuild of such a tab, player updates included, not just when the tab is
    // opened.
    if (kind != ShopPartManager::GIFTSHOP_ALWAYSGIFT) BadgeShopCtrl::getInstance().sendSalesCount();
    std::vector<platform::DataItem> items;
    for (const auto& row : shop.getGiftList(kind)) items.emplace_back(row);
    rows = items.size();
    gifts_ = ComponentsFactory::createList(
        std::make_shared<platform::ListCollection>(std::move(items)), [] { return std::make_shared<GiftShopItem>(); },
        kRowGap, {}, false);
    list = gifts_;
  }
  // The notice belongs to the gift tabs; the purchase tab does not show it even with no rows.
  empty_->setVisible(tab != 0 && rows == 0);
  list->setPosition(LIST_X, LIST_Y);
  list->setWidth(LIST_W);
  list->setHeight(LIST_H);
  addChild(list);
  // Back to the place saved before the last purchase, once.
  list->setVerticalScrollPosition(SecretShopCtrl::logV);
  // Cleared so that the next rebuild, such as a tab change, starts at the top instead of at a
  // place saved for another list.
  SecretShopCtrl::logV = 0;
}

void DiamondShopView::unlisten() {
  if (!listening_) return;
  listening_ = false;
  if (platform::Singleton<GameDispatcher>::exists())
    GameDispatcher::getInstance().removeEventListener(PlayerCtrl::UPDATE_PLAYERDATA,
                                                      Listener::bind(this, &DiamondShopView::onPlayer));
}

void DiamondShopView::dispose() {
  unlisten();
  dropLists();
  if (tabs_) tabs_->removeFromParent(true);
  // Without a tab bar any later rebuild returns at once, so no list can be made after this point.
  tabs_.reset();
  platform::Sprite::dispose();
}

}  // namespace game
