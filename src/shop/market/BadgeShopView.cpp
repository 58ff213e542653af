/*
 * Builds the badge exchange and keeps it current: the tab picks which cards fill the grid, and the
 * bag supplies the four counts. Tabs, icons and counters share one index, 0 to 3, into
 * ShopPartManager::CARD, so their orders must match. A tab change swaps the grid's data provider
 * and keeps the list object, while a bag change redraws only the counts. The bag listener is added
 * in the constructor and removed in dispose or the destructor, whichever comes first.
 */
#include "shop/market/BadgeShopView.h"

#include <vector>

#include "platform/controls/ListCollection.h"
#include "platform/controls/ListLayout.h"
#include "platform/core/Singleton.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "shell/config/GameConfig.h"
#include "shell/events/GameDispatcher.h"
#include "shell/resources/Assets.h"
#include "shop/data/ShopPartManager.h"
#include "shop/market/TseriesItem.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

namespace {
constexpr int kTabTexts[BadgeShopView::TABS] = {1066, 991, 982, 994};
constexpr double kGap = 20;
}  // namespace

BadgeShopView::BadgeShopView() {
  std::vector<platform::DataItem> labels;
  for (int id : kTabTexts) labels.emplace_back(lan(id));
  tabs_ = ComponentsFactory::createTabBar(std::make_shared<platform::ListCollection>(labels), "shop.tab_up",
                                          "shop.tab_down", "", "shop.tab_down",
                                          Listener::bind(this, &BadgeShopView::clickBadgeTab), 4, 0);
  auto pos = Assets::getPosition(GameConfig::COMP_POS_KEY, "horizontalTopTab");
  tabs_->setPosition(pos ? pos->x : 60, pos ? pos->y : 96);
  addChild(tabs_);
  auto layout = std::make_shared<platform::TiledRowsLayout>();
  layout->setGaps(kGap, 12);
  layout->setRequestedColumnCount(3);
  layout->setPaging(platform::LayoutPaging::Vertical);
  layout->setUseVirtualLayout(false);
  shopListBadge = ComponentsFactory::createGridList(
      std::make_shared<platform::ListCollection>(), [] { return std::make_shared<TseriesItem>(); }, 800, 330, kGap, 12,
      {}, false, false, layout);
  shopListBadge->setPosition(60, 150);
  addChild(shopListBadge);
  for (int i = 0; i < TABS; ++i) {
    // Columns lie 180 apart: icons at x 80, 260, 440 and 620, each count 36 to the right of its
    // icon. If an icon can't be made, its count is still added.
    if (auto icon = ComponentsFactory::createCommonInstanceImg("HuiZhang_" + std::to_string(i + 1), 80.0 + 180 * i, 550,
                                                               30, 30))
      addChild(icon);
    counters_[i] = std::make_shared<MyLabel>("0", 110, 0xFFFFFF, "left", 30, 18);
    counters_[i]->setPosition(116.0 + 180 * i, 554);
    addChild(counters_[i]);
  }
  GameDispatcher::getInstance().addEventListener(ItemPartModen::ITEM_LIST_CHANGE,
                                                 Listener::bind(this, &BadgeShopView::onItems));
  listening_ = true;
  updateBadgeShop();
  platform::Event first(platform::TabBar::CHANGE);
  // The handler reads the selected tab from the bar and ignores the event, so a made-up event is
  // enough to fill the grid the first time.
  clickBadgeTab(first);
}

BadgeShopView::~BadgeShopView() { unlisten(); }

void BadgeShopView::clickBadgeTab(platform::Event&) {
  if (!tabs_ || !shopListBadge) return;
  // Keeps the index inside CARD: a selected index of -1 would give tab 0.
  const int tab = std::clamp(tabs_->selectedIndex(), 0, TABS - 1);
  std::vector<platform::DataItem> rows;
  for (const auto& e : ShopPartManager::getInstance().getBadgeList(ShopPartManager::CARD[tab])) rows.emplace_back(e);
  shopListBadge->setDataProvider(std::make_shared<platform::ListCollection>(std::move(rows)));
}

void BadgeShopView::updateBadgeShop() {
  auto& bag = ModenManager::getInstance().initItemPartModen();
  for (int i = 0; i < TABS; ++i)
    if (counters_[i]) counters_[i]->setText(std::to_string(bag.getItemNumById(ShopPartManager::CARD[i])));
}

void BadgeShopView::onItems(platform::Event&) { updateBadgeShop(); }

platform::DisplayObjectPtr BadgeShopView::getBadgeFirstBuyBtn() {
  if (!shopListBadge || !shopListBadge->dataProvider() || shopListBadge->dataProvider()->length() == 0) return nullptr;
  // Back to the top first, so that the first row is in view when its cell is handed out.
  shopListBadge->setVerticalScrollPosition(0);
  return shopListBadge->itemRendererAt(0);
}

void BadgeShopView::unlisten() {
  // The flag makes a second call do nothing, as when the destructor runs after dispose.
  if (!listening_) return;
  listening_ = false;
  // At shutdown the dispatcher may already be gone; it is not asked for again just to remove a
  // listener.
  if (platform::Singleton<GameDispatcher>::exists())
    GameDispatcher::getInstance().removeEventListener(ItemPartModen::ITEM_LIST_CHANGE,
                                                      Listener::bind(this, &BadgeShopView::onItems));
}

void BadgeShopView::dispose() {
  unlisten();
  platform::Sprite::dispose();
}

}  // namespace game
