/*
 * Shows the secret shop's grid, countdown, currencies and refresh buttons, and swaps in the
 * diamond or badge shop on a tab change. build creates the secret shop once, fills it from the
 * current models and then listens, so later changes arrive as events that redraw just the part
 * concerned. Buying and refreshing send requests through SecretShopCtrl, and the changed list
 * comes back through onShopList. swapContent fades between contents, and getLogV reports the
 * scroll position of the list on show so that drawList can restore it after a purchase.
 */
#include "shop/market/SecretShopView.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/controls/ListCollection.h"
#include "platform/controls/ListLayout.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/tween/Juggler.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "shell/events/GameDispatcher.h"
#include "shell/screens/CtrlRegistry.h"
#include "shop/data/ShopPartManager.h"
#include "shop/market/BadgeShopView.h"
#include "shop/market/DiamondShopView.h"
#include "shop/market/SecretShopCtrl.h"
#include "shop/market/SecretShopItem.h"
#include "tables/csv/CsvManager.h"
#include "tables/text/KeyWord.h"
#include "town/DidaModel.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;
namespace log = platform::log;

namespace {
constexpr double kCellGapX = 20, kCellGapY = 12;
// The first two are tween times; kHalf is the opacity at which contents are exchanged.
constexpr double kFadeOut = 0.2, kFadeIn = 0.5, kHalf = 0.5;

const Player* player() {
  // Checks for the singleton first so that drawing does not create it. A null result means no
  // player record, which drawCounters shows as zeros with the senior button disabled.
  return platform::Singleton<PlayerCtrl>::exists() ? &PlayerCtrl::getInstance().playerData : nullptr;
}

int32_t stonesHeld() {
  return ModenManager::getInstance().initItemPartModen().getItemNumById(SecretShopCtrl::REFRESH_STONE_ITEM);
}

std::shared_ptr<MyLabel> counter(platform::Sprite& parent, const std::string& icon, double x, double y) {
  if (auto i = ComponentsFactory::createCommonInstanceImg(icon, x, y, 30, 30)) parent.addChild(i);
  auto l = std::make_shared<MyLabel>("0", 110, 0xFFFFFF, "left", 30, 18);
  // The icon is 30 wide, so an offset of 36 leaves a gap of 6 before the number.
  l->setPosition(x + 36, y + 4);
  parent.addChild(l);
  return l;
}
}  // namespace

SecretShopView::SecretShopView() = default;

// The listeners are bound to this view's raw pointer and must be gone before it is. After a
// dispose the flag makes this second call do nothing.
SecretShopView::~SecretShopView() { unlisten(); }

std::string SecretShopView::countdownText(double ms) {
  // Whole seconds are split by division: 3725900 ms gives 3725 s and shows 01:02:05. Hours do not
  // wrap into days, so 90000 s shows 25:00:00, and a negative time shows 00:00:00.
  const int64_t total = ms > 0 ? static_cast<int64_t>(ms / 1000) : 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(total / 3600),
                static_cast<long long>(total / 60 % 60), static_cast<long long>(total % 60));
  return std::string("刷新时间：") + buf;
}

std::string SecretShopView::shortageText(int32_t missing) {
  return "{item}20801{/item}数量不足，缺少" + std::to_string(missing) + "个，是否购买？";
}

void SecretShopView::build() {
  // A repeated call must not stack a second set of controls and listeners on the first.
  if (built_) return;
  built_ = true;
  content_ = std::make_shared<platform::Sprite>();
  addChild(content_);
  secret_ = std::make_shared<platform::Sprite>();

  std::vector<platform::DataItem> labels{std::string("神秘商店")};
  tabs_ = ComponentsFactory::createTabBar(std::make_shared<platform::ListCollection>(labels), "shop.tab_up",
                                          "shop.tab_down", "", "shop.tab_down", {}, 4, 0);
  tabs_->setPosition(60, 96);
  secret_->addChild(tabs_);

  auto layout = std::make_shared<platform::TiledRowsLayout>();
  layout->setGaps(kCellGapX, kCellGapY);
  // Three cells of 250 with two gaps of 20 need a width of 790.
  layout->setRequestedColumnCount(3);
  layout->setPaging(platform::LayoutPaging::Vertical);
  layout->setUseVirtualLayout(false);
  grid_ = ComponentsFactory::createGridList(
      std::make_shared<platform::ListCollection>(), [] { return std::make_shared<SecretShopItem>(); }, GRID_W, GRID_H,
      kCellGapX, kCellGapY, {}, false, false, layout);
  grid_->setPosition(GRID_X, GRID_Y);
  secret_->addChild(grid_);

  countdown_ = std::make_shared<MyLabel>(countdownText(0), 260, 0xFFE070, "left", 30, 20);
  countdown_->setPosition(80, 500);
  secret_->addChild(countdown_);
  refresh_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "disabled_btn_skin", lan(1017),
                                             Listener::bind(this, &SecretShopView::onRefresh));
  refresh_->setPosition(560, 490);
  secret_->addChild(refresh_);
  senior_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "disabled_btn_skin", lan(1018),
                                            Listener::bind(this, &SecretShopView::onSenior));
  senior_->setPosition(730, 490);
  secret_->addChild(senior_);
  gold_ = counter(*secret_, "gold_icon", 80, 550);
  money_ = counter(*secret_, "stone_icon", 260, 550);
  stones_ = counter(*secret_, "shop.refreshStone", 440, 550);

  // Filled from the models now, because the listeners added below report just later changes.
  drawCounters();
  drawStones();
  drawList();
  if (countdown_) countdown_->setText(countdownText(ShopPartManager::getInstance().remainTime()));
  listen();
  // content_ is still empty here, so this takes the branch without a fade-out.
  swapContent(secret_);
}

void SecretShopView::listen() {
  // The flag pairs each registration with one removal, whichever of updataTabChange, dispose or
  // the destructor comes first.
  if (listening_) return;
  listening_ = true;
  auto& shop = ShopPartManager::getInstance();
  shop.addEventListener(ShopPartManager::UPDATE_SHOP_LIST, Listener::bind(this, &SecretShopView::onShopList));
  shop.addEventListener(ShopPartManager::UPDATE_REMAIN_TIME, Listener::bind(this, &SecretShopView::onRemainTime));
  auto& bus = GameDispatcher::getInstance();
  bus.addEventListener(PlayerCtrl::UPDATE_PLAYERDATA, Listener::bind(this, &SecretShopView::onPlayer));
  bus.addEventListener(ItemPartModen::ITEM_LIST_CHANGE, Listener::bind(this, &SecretShopView::onItems));
}

void SecretShopView::unlisten() {
  if (!listening_) return;
  listening_ = false;
  // Asks whether the singletons still exist, because getInstance during teardown could create them
  // anew.
  if (platform::Singleton<ShopPartManager>::exists()) {
    auto& shop = ShopPartManager::getInstance();
    // The listener is found by binding the same object and method again, so this list has to
    // mirror the one in listen.
    shop.removeEventListener(ShopPartManager::UPDATE_SHOP_LIST, Listener::bind(this, &SecretShopView::onShopList));
    shop.removeEventListener(ShopPartManager::UPDATE_REMAIN_TIME, Listener::bind(this, &SecretShopView::onRemainTime));
  }
  if (platform::Singleton<GameDispatcher>::exists()) {
    auto& bus = GameDispatcher::getInstance();
    bus.removeEventListener(PlayerCtrl::UPDATE_PLAYERDATA, Listener::bind(this, &SecretShopView::onPlayer));
    bus.removeEventListener(ItemPartModen::ITEM_LIST_CHANGE, Listener::bind(this, &SecretShopView::onItems));
  }
}

void SecretShopView::drawList() {
  if (!grid_) return;
  std::vector<platform::DataItem> items;
  for (const auto& slot : ShopPartManager::getInstance().shopList())
    if (slot) items.emplace_back(slot);
  grid_->setDataProvider(std::make_shared<platform::ListCollection>(std::move(items)));
  // Set after the new provider, since the position applies to the new content. Zeroing logV then
  // lets a redraw that follows no purchase start at the top.
  grid_->setVerticalScrollPosition(SecretShopCtrl::logV);
  SecretShopCtrl::logV = 0;
}

void SecretShopView::drawCounters() {
  const Player* p = player();
  if (gold_) gold_->setText(std::to_string(p ? int64_t(p->Player_Gold) : 0));
  if (money_) money_->setText(std::to_string(p ? int64_t(p->Player_Money) : 0));
  // The threshold is inclusive: a Player_Pay of 5000 enables the button and 4999 does not. Without
  // a player it stays disabled.
  if (senior_) senior_->setIsEnabled(p && p->Player_Pay >= SecretShopCtrl::SENIOR_REFRESH_PAY);
}

void SecretShopView::drawStones() {
  if (stones_) stones_->setText(std::to_string(stonesHeld()));
}

void SecretShopView::onShopList(platform::Event&) { drawList(); }

void SecretShopView::onRemainTime(platform::Event& e) {
  const double* ms = e.dataAs<double>();
  // An event that carries no double falls back to the time kept by the model.
  const double left = ms ? *ms : ShopPartManager::getInstance().remainTime();
  // The cast cuts off the fraction, so 999 ms already counts as run out while 1000 ms does not. At
  // that point a notice is stored and the next list is requested.
  if (static_cast<int64_t>(left / 1000) == 0) {
    DidaInfo notice;
    const double now = platform::App::exists() ? double(platform::App::instance().wallNow() / 1000) : 0;
    notice.setDate(DidaModel::DIDA_NEW_SHOP, NOTICE_TEXT, now);
    DidaModel::getInstance().memoryData(notice);
    SecretShopCtrl::getInstance().sendSecretShop();
  }
  if (countdown_) countdown_->setText(countdownText(left));
}

void SecretShopView::onPlayer(platform::Event&) { drawCounters(); }
void SecretShopView::onItems(platform::Event&) { drawStones(); }
void SecretShopView::onRefresh(platform::Event&) { refresh(ShopPartManager::Refresh_BY_Type); }

void SecretShopView::onSenior(platform::Event&) {
  // Ignores a trigger that still arrives while the button is disabled, so the pay threshold holds
  // here as well.
  if (senior_ && !senior_->isEnabled()) return;
  refresh(ShopPartManager::Refresh_BY_SeniorType);
}

void SecretShopView::refresh(int kind) {
  // Once the time has run out, onRemainTime requests the new list, so no stones are offered for a
  // refresh.
  if (ShopPartManager::getInstance().remainTime() <= 0) return;
  const int32_t cost = CsvManager::Instance().configCsv().configValueByName(
      kind == ShopPartManager::Refresh_BY_SeniorType ? "SecretShop_SuperFreshMoney" : "SecretShop_InitMoney");
  const std::string ask = "是否消耗" + std::to_string(cost) + "个{item}20801{/item}，刷新商店？";
  // The callbacks capture the cost and kind by value and not the view, so the dialog may outlive
  // it, and the cost asked for is the one checked.
  Alert::show(
      ask, "提示", 0,
      [cost, kind] {
        // Counted when the player confirms, because the number may have changed while the dialog
        // was open. With a cost of 5 and 2 held, the second dialog names 3 missing.
        const int32_t held = stonesHeld();
        if (held < cost) {
          Alert::show(
              shortageText(cost - held), "提示", 0,
              [] {
                // The detour comes back to the shop frame.
                CtrlRegistry::preScreen("ShortcutBuyCtrl", SecretShopCtrl::NAME);
                // The cast matters: the quick-buy entry accepts its kind just as an int32_t inside
                // the any, and another integer type would be ignored there.
                CtrlRegistry::open("ShortcutBuyCtrl", int32_t(ShopPartManager::REFRESH_STONE));
              },
              {}, lan(KeyWord::StrId_Common_Confirm), lan(KeyWord::StrId_Common_Cancel));
          return;
        }
        SecretShopCtrl::getInstance().sendRefSecretShop(1, kind);
      },
      {}, lan(KeyWord::StrId_Common_Confirm), lan(KeyWord::StrId_Common_Cancel));
}

// Replaces the secret shop with the view of the chosen tab; an index other than 1 or 2 changes
// nothing.
void SecretShopView::updataTabChange(int index) {
  if (index == 2) {
    auto badges = std::make_shared<BadgeShopView>();
    // hostedList does not own the list, which lives and dies with the badge view; getLogV locks it
    // before use.
    hostedList = badges->shopListBadge;
    hosted_ = badges;
    tab_ = 2;
    swapContent(badges);
    return;
  }
  if (index == 1) {
    // Comes before the request, so that its answer does not redraw the grid being left or use up
    // the saved scroll position.
    unlisten();
    SecretShopCtrl::getInstance().sendSecretShop();
    auto diamonds = std::make_shared<DiamondShopView>();
    hostedList.reset();
    hosted_ = diamonds;
    tab_ = 1;
    swapContent(diamonds);
  }
}

void SecretShopView::swapContent(platform::DisplayObjectPtr next) {
  if (!content_) return;
  auto& juggler = platform::Juggler::main();
  // Removing a running fade also drops its completion step, so after two quick changes the content
  // asked for last is the one shown.
  if (fade_) juggler.remove(fade_.get());
  // Keeps the next content alive until the fade-out ends, when nothing else may hold it.
  auto fadeIn = [this, next] {
    // The false leaves the removed children undisposed, so secret_, which this view still holds,
    // is not torn down.
    content_->removeChildren(0, -1, false);
    content_->addChild(next);
    fade_ = std::make_shared<platform::Tween>(content_, kFadeIn, platform::Ease::EaseOut);
    fade_->fadeTo(1);
    platform::Juggler::main().add(fade_);
  };
  // With nothing to fade out, the new content starts at half opacity and goes straight to the
  // fade-in.
  if (content_->numChildren() == 0) {
    content_->setAlpha(kHalf);
    fadeIn();
    return;
  }
  fade_ = std::make_shared<platform::Tween>(content_, kFadeOut, platform::Ease::EaseOut);
  fade_->fadeTo(kHalf);
  // The exchange waits for the old content to reach half opacity; the new one then rises from
  // there to full.
  fade_->onComplete = fadeIn;
  juggler.add(fade_);
}

// Tries the secret grid, then the diamond list, then the badge list. A list that is missing, has
// no provider or is empty is passed over, and 0 is returned when none is left.
double SecretShopView::getLogV() const {
  auto filled = [](const std::shared_ptr<platform::List>& l) {
    return l && l->dataProvider() && l->dataProvider()->length() > 0;
  };
  // The grid counts only while the secret shop shows; a hosted view has taken its place otherwise.
  if (!hosted_ && filled(grid_)) return grid_->verticalScrollPosition();
  if (auto diamonds = std::dynamic_pointer_cast<DiamondShopView>(hosted_); diamonds && filled(diamonds->shopList()))
    return diamonds->shopList()->verticalScrollPosition();
  if (auto l = hostedList.lock(); filled(l)) return l->verticalScrollPosition();
  return 0;
}

void SecretShopView::dispose() {
  unlisten();
  // The fade's completion step uses this view, so the juggler must drop it before the view goes.
  if (fade_) platform::Juggler::main().remove(fade_.get());
  fade_.reset();
  platform::Sprite::dispose();
}

}  // namespace game
