/*
 * Builds the capsule screen once, then keeps it in step with TurnEggModel. Handlers pull their
 * data from the model and ignore the event itself, so configUI can call the same handlers directly
 * for the first fill before it subscribes. A machine tab leads through the level check to
 * showMachine, which sets machine_ and refills the pool and the grand prize. A draw button leads
 * through the stock check and a confirmation to TurnEggCtrl, with the buttons locked from then on.
 * The model's end flag or a timeout unlocks them, and dispose undoes the subscriptions, the timer
 * and the animation.
 */
#include "quests/capsule/TurnEggView.h"

#include <algorithm>

#include "platform/controls/ListCollection.h"
#include "platform/controls/ListLayout.h"
#include "platform/core/App.h"
#include "platform/core/Singleton.h"
#include "platform/tween/Juggler.h"
#include "quests/capsule/LuckyEggInfo.h"
#include "quests/capsule/TurnEggCtrl.h"
#include "quests/capsule/TurnEggListItem.h"
#include "quests/capsule/TurnEggMachineView.h"
#include "quests/capsule/TurnEggModel.h"
#include "quests/lottery/LotteryText.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/events/GameDispatcher.h"
#include "shell/screens/ScreenManager.h"
#include "tables/info/CoefInfo.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/icons/GoodsItem.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/tips/TipsBag.h"
#include "uikit/tips/TipsManager.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

using platform::Listener;

namespace {

// Number of draws behind an option, read from the "LuckyEggType" row. The option is clamped to
// 0..2 before it indexes COLS, so -1 reads Csv_Param1 and 7 reads Csv_Param3. A missing row gives
// 0.
int32_t draws(int32_t option) {
  auto row = CoefInfo::getRecord("LuckyEggType");
  static constexpr const char* COLS[] = {"Csv_Param1", "Csv_Param2", "Csv_Param3"};
  return row ? static_cast<int32_t>(row->getInt(COLS[std::clamp(option, 0, 2)])) : 0;
}

// Asks the item model at each call instead of caching, so the stock check and the label both see
// the count of that moment.
int32_t hammersOwned() {
  return ModenManager::getInstance().initItemPartModen().getItemNumById(TurnEggModel::getInstance().ID);
}

// Shared recipe for the text-like lists: it starts with an empty provider, and the factory decides
// which renderer draws a row. Content arrives later through fill.
std::shared_ptr<platform::List> rows(platform::List::ItemRendererFactory f, double x, double y, double w, double h) {
  auto list = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(std::vector<platform::DataItem>{}), std::move(f), 4, {}, false);
  list->setPosition(x, y);
  list->setSize(w, h);
  return list;
}

// Replaces the whole provider instead of editing it, then returns to the top so that a shorter
// list is not left scrolled past its end. The items are copied, so the caller's vector may go
// away. A list that is not built yet is skipped.
template <class T>
void fill(const std::shared_ptr<platform::List>& list, const std::vector<T>& items) {
  if (!list) return;
  std::vector<platform::DataItem> data(items.begin(), items.end());
  list->setDataProvider(std::make_shared<platform::ListCollection>(std::move(data)));
  list->scrollToPosition(0, 0);
}

}  // namespace

TurnEggView::TurnEggView() = default;
TurnEggView::~TurnEggView() = default;

// Cost of an option in hammers: draws times CAST. With 10 in Csv_Param2 and a CAST of 3, option 1
// costs 30. The cost labels, the confirmation and the stock check all use this one calculation, so
// they agree.
int32_t TurnEggView::price(int32_t option) { return draws(option) * TurnEggModel::getInstance().CAST; }

std::string TurnEggView::confirmText(int32_t option) {
  return "扭蛋需要消耗" + std::to_string(price(option)) + "个碎蛋者，确定吗？";
}

// Runs once, guarded by built_. The widgets must exist before the handlers near the end are
// called, because those skip null widgets and the first fill would be lost. Subscribing comes
// after that fill.
void TurnEggView::configUI() {
  if (built_) return;
  built_ = true;
  auto& model = TurnEggModel::getInstance();
  setTopView(false);
  setReturnBtn(false);
  setCloseBtn(true);
  initPanel4([] { ScreenManager::getInstance().gotoMainScene(); });
  setViewPanleBg(false);
  setViewBg("turneggBackGround", GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT);

  std::vector<platform::DataItem> tabItems;
  // Machines count from 1, as do the icon names, while tab indexes count from 0: tab 0 is machine
  // 1 and uses "no1_1" and "no1_2".
  for (int32_t i = 1; i <= model.tabNum; ++i) {
    platform::TabBar::Item item;
    item.defaultIcon = ComponentsFactory::createCommonInstanceImg("no" + std::to_string(i) + "_1");
    item.downIcon = ComponentsFactory::createCommonInstanceImg("no" + std::to_string(i) + "_2");
    item.defaultSelectedIcon = ComponentsFactory::createCommonInstanceImg("no" + std::to_string(i) + "_2");
    tabItems.emplace_back(item);
  }
  tabs_ = ComponentsFactory::createTabBar(std::make_shared<platform::ListCollection>(std::move(tabItems)), "", "", "",
                                          "", Listener::bind(this, &TurnEggView::onTab), 4, 0);
  tabs_->setPosition(60, 90);
  addChild(tabs_);

  // The button index k is also the option passed to turnEggHandel. Buttons stand 160 apart at x
  // 290, 450 and 610, and each price label sits 60 to the right of its button's x.
  for (int32_t k = 0; k < 3; ++k) {
    draws_[k] = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "down_btn_skin",
                                                "扭" + std::to_string(draws(k)) + "次",
                                                [this, k](platform::Event&) { turnEggHandel(k); });
    draws_[k]->setPosition(290 + 160.0 * k, 540);
    addChild(draws_[k]);
    auto cost = std::make_shared<MyLabel>(std::to_string(price(k)), 60, 0xFFFFFF, "left", 24, 16);
    cost->setPosition(350 + 160.0 * k, 600);
    addChild(cost);
  }
  count_ = std::make_shared<MyLabel>("", 240, 0xFFFF00, "left", 30, 18);
  count_->setPosition(380, 512);
  addChild(count_);
  hammers_ = std::make_shared<MyLabel>("", 100, 0xFFFFFF, "left", 30, 18);
  hammers_->setPosition(620, 100);
  addChild(hammers_);

  auto help = ComponentsFactory::createButton("helpIcon01", "helpIcon02");
  help->setPosition(880, 90);
  auto bag = TipsBag::ensure(help.get());
  bag->set(TipsManager::PROP_TYPE, TipsManager::TEXT_TIPS);
  bag->set(TipsManager::PROP_DATA, TextTipData(lan(1797), 450, 30));
  bag->set(TipsManager::PROP_TRIGGER_MODE, TipsManager::MODE_ENDED);
  bag->set(TipsManager::PROP_DELAY, 0);
  TipsManager::getIns().setUpTips(help, "right");
  addChild(help);

  std::vector<platform::DataItem> listTabs;
  for (const char* icon : {"personage_button", "luck_button"}) {
    platform::TabBar::Item item;
    item.defaultIcon = ComponentsFactory::createCommonInstanceImg(std::string(icon) + "1");
    item.downIcon = ComponentsFactory::createCommonInstanceImg(std::string(icon) + "2");
    item.defaultSelectedIcon = ComponentsFactory::createCommonInstanceImg(std::string(icon) + "2");
    listTabs.emplace_back(item);
  }
  listTabs_ = ComponentsFactory::createTabBar(std::make_shared<platform::ListCollection>(std::move(listTabs)), "", "",
                                              "", "", [this](platform::Event&) {
                                                // A selected index of -1, meaning no selection, is
                                                // raised to 0 and so shows the player's own list.
                                                // The null check covers a change reported before
                                                // listTabs_ has been assigned.
                                                if (listTabs_) showListTab(std::max(0, listTabs_->selectedIndex()));
                                              });
  listTabs_->setPosition(660, 140);
  addChild(listTabs_);
  // Both lists occupy the same rectangle; showListTab keeps just one of them visible.
  self_ = rows([] { return std::make_shared<TurnEggSelfList>(); }, 660, 190, 260, 380);
  luck_ = rows([] { return std::make_shared<TurnEggListItem>(); }, 660, 190, 260, 380);
  addChild(self_);
  addChild(luck_);

  pool_ = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(std::vector<platform::DataItem>{}),
      [] { return std::make_shared<TurnEggPrizeCell>(); }, 4, {}, false);
  auto tiles = std::make_shared<platform::TiledRowsLayout>();
  tiles->setGaps(4, 4);
  pool_->setLayout(tiles);
  pool_->setPosition(40, 200);
  pool_->setSize(240, 300);
  addChild(pool_);
  // Shares its position with pool_, so toggle must show one and hide the other. The grand prize
  // icon and the prize list are children of this sprite and are hidden along with it.
  grandView_ = std::make_shared<platform::Sprite>();
  grandView_->setPosition(40, 200);
  if (auto di = ComponentsFactory::createCommonInstanceImg("prize_di")) grandView_->addChild(di);
  grandView_->addChild(ComponentsFactory::createCommonInstanceImg("last_prize_title", 0, -40));
  grandView_->addChild(ComponentsFactory::createCommonInstanceImg("prizeTitles", 0, 100));
  grand_ = std::make_shared<GoodsItem>();
  grand_->setPosition(80, 20);
  grandView_->addChild(grand_);
  prizes_ = rows([] { return std::make_shared<TurnEggListItem>(); }, 0, 140, 240, 160);
  grandView_->addChild(prizes_);
  addChild(grandView_);
  addChild(ComponentsFactory::createCommonInstanceImg("local_title", 40, 160));
  toggle_ = ComponentsFactory::createButton("turnegg_button_other", "turnegg_button_other", "turnegg_button_other",
                                            POOL_LABEL, [this](platform::Event&) { toggle(); });
  toggle_->setPosition(60, 520);
  addChild(toggle_);

  machineView_ = std::make_shared<TurnEggMachineView>();
  machineView_->setPosition(330, 150);
  addChild(machineView_);

  // An empty event is enough here, since the handlers called with it never read their argument.
  platform::Event none("");
  onItems(none);
  // The first switch of the toggle shows the pool; its highlight only at the first opening of a run.
  toggle();
  // The toggle above has already raised downNum by one. A counter that stood at 0 is now 1 and
  // gets the highlight, while one that stood at 1 or more does not.
  if (model.downNum < 2) {
    highlight_ = ComponentsFactory::createMC("prizeEffect");
    if (highlight_) {
      highlight_->setLoop(true);
      highlight_->setTouchable(false);
      highlight_->setPosition(toggle_->x(), toggle_->y());
      addChild(highlight_);
      platform::Juggler::main().add(highlight_);
    }
  }
  showMachine(1);
  showListTab(0);
  fill(self_, std::vector<std::string>{});
  onSelf(none);
  onLists(none);
  onCount(none);
  listen(true);
  BaseModuleView::configUI();
}

// Adds or removes the whole set of subscriptions in one place, so the two sides cannot drift
// apart. Both directions bind the same object and method for a given event. The listening_ flag
// makes a repeated call with the same value do nothing, which prevents double registration.
void TurnEggView::listen(bool on) {
  if (listening_ == on) return;
  listening_ = on;
  auto& m = TurnEggModel::getInstance();
  auto bind = [&](const char* type, void (TurnEggView::*fn)(platform::Event&)) {
    if (on)
      m.addEventListener(type, Listener::bind(this, fn));
    else
      m.removeEventListener(type, Listener::bind(this, fn));
  };
  bind(TurnEggModel::UPDATE_SELF_LIST, &TurnEggView::onSelf);
  bind(TurnEggModel::UPDATE_LUCKLY_LIST, &TurnEggView::onLists);
  bind(TurnEggModel::UPDATE_PRIZE_LIST, &TurnEggView::onLists);
  bind(TurnEggModel::UPDATE_CURCOUNT, &TurnEggView::onCount);
  bind(TurnEggModel::UPDATE_BIGPRIZEARR, &TurnEggView::onBigPrize);
  bind(TurnEggModel::UPDATE_ISEND, &TurnEggView::onIsEnd);
  if (on)
    GameDispatcher::getInstance().addEventListener(ItemPartModen::ITEM_LIST_CHANGE,
                                                   Listener::bind(this, &TurnEggView::onItems));
  else
    GameDispatcher::getInstance().removeEventListener(ItemPartModen::ITEM_LIST_CHANGE,
                                                      Listener::bind(this, &TurnEggView::onItems));
}

// Ignores the change that tabChangeHandler itself causes when it puts the old tab back.
void TurnEggView::onTab(platform::Event&) {
  if (!reverting_ && tabs_) tabChangeHandler(tabs_->selectedIndex());
}

// Switches to the machine of a tab if the player's level allows it. Index -1 becomes machine 0 and
// is ignored.
void TurnEggView::tabChangeHandler(int32_t index) {
  const int32_t machine = index + 1;
  if (machine < 1) return;
  auto& m = TurnEggModel::getInstance();
  // Level limits are looked up for machines 1 to 5, with machine 3 reading limitArr[2]. A higher
  // machine number gets limit 0 and never indexes the array.
  const int32_t limit = machine <= 5 ? m.limitArr[static_cast<size_t>(machine - 1)] : 0;
  if (PlayerCtrl::getInstance().playerData.Player_Level < limit) {
    MessageCtrl::getInstance().showMessage(lan(1434), 1);
    // machine_ has not changed yet, so it still names the tab to return to. The flag must be up
    // around setSelectedIndex, or a change event from it would run this handler again.
    reverting_ = true;
    if (tabs_) tabs_->setSelectedIndex(machine_ - 1);
    reverting_ = false;
    return;
  }
  showMachine(machine);
}

// machine_ must be set first because showGrand reads it. getData takes the machine number counted
// from 1, whereas getPrizeInfo in showGrand takes it counted from 0.
void TurnEggView::showMachine(int32_t machine) {
  machine_ = machine;
  auto rowsOf = TurnEggModel::getInstance().getData(machine);
  std::vector<platform::DataItem> items(rowsOf.begin(), rowsOf.end());
  if (pool_) pool_->setDataProvider(std::make_shared<platform::ListCollection>(std::move(items)));
  showGrand();
}

// Without a prize row the icon keeps what it showed before.
void TurnEggView::showGrand() {
  if (auto row = TurnEggModel::getInstance().getPrizeInfo(machine_ - 1); row && grand_)
    lottery::showPrize(*grand_, row);
}

// Swaps the pool and the grand prize view. The button names the view that the next press leads to,
// not the one on screen. configUI calls this too, so downNum counts openings as well as presses.
void TurnEggView::toggle() {
  poolShown_ = !poolShown_;
  auto& m = TurnEggModel::getInstance();
  ++m.downNum;
  if (pool_) pool_->setVisible(poolShown_);
  if (grandView_) grandView_->setVisible(!poolShown_);
  if (toggle_) toggle_->setLabel(poolShown_ ? POOL_LABEL : GRAND_LABEL);
  // With the counter at 1 after opening, the first press makes it 2 and the highlight stays; the
  // second makes it 3 and removes it. The clip leaves the juggler before it is released.
  if (highlight_ && m.downNum > 2) {
    if (platform::Singleton<platform::Juggler>::exists()) platform::Juggler::main().remove(highlight_.get());
    highlight_->removeFromParent(true);
    highlight_.reset();
  }
}

void TurnEggView::showListTab(int32_t tab) {
  if (self_) self_->setVisible(tab == 0);
  if (luck_) luck_->setVisible(tab != 0);
}

// Starts a draw: the stock is checked before the question is asked, and nothing is locked or sent
// until the player confirms.
void TurnEggView::turnEggHandel(int32_t option) {
  const int32_t cost = price(option);
  if (hammersOwned() < cost) {
    MessageCtrl::getInstance().showMessage(SHORT_TEXT, 1);
    return;
  }
  // The dialog and the timer can outlast this view, so their callbacks hold a weak pointer and
  // test it before touching the raw this. shared_from_this requires the view to be owned by a
  // shared_ptr.
  std::weak_ptr<platform::DisplayObject> alive = shared_from_this();
  // The machine is fixed at the moment of the question, so a tab change while the dialog is open
  // does not redirect the draw.
  const int32_t machine = machine_;
  Alert::show(
      confirmText(option), "提示", 1,
      [this, alive, machine, option] {
        if (!alive.lock()) return;
        // One draw at a time: locked until its result is shown, or until the wait runs out.
        setDrawsEnabled(false);
        auto& timers = platform::App::instance().timers();
        // A wait left from an earlier draw is cancelled first; otherwise it could unlock the
        // buttons in the middle of this one.
        timers.clear(waitTimer_);
        waitTimer_ = timers.setTimeout(
            [this, alive] {
              if (!alive.lock()) return;
              waitTimer_ = 0;
              setDrawsEnabled(true);
            },
            DRAW_WAIT_MS);
        // Sent last, so that an answer arriving during the call already finds the lock and the
        // timer in place.
        TurnEggCtrl::getInstance().useLuckyEgg(machine, option);
      },
      {}, lan(440), lan(437));
}

void TurnEggView::setDrawsEnabled(bool on) {
  for (auto& b : draws_)
    if (b) b->setIsEnabled(on);
}

// The model's end flag decides the lock. When it turns false a result is being shown, so the
// timeout is cancelled, as it would otherwise free the buttons halfway through. When it turns true
// the buttons are enabled again.
void TurnEggView::onIsEnd(platform::Event&) {
  const bool end = TurnEggModel::getInstance().isEnd();
  if (end && waitTimer_) {
    platform::App::instance().timers().clear(waitTimer_);
    waitTimer_ = 0;
  }
  // A result on its way keeps the buttons locked; the end of its display frees them.
  if (!end && waitTimer_) {
    platform::App::instance().timers().clear(waitTimer_);
    waitTimer_ = 0;
  }
  setDrawsEnabled(end);
}

// Packs each value with its position as "value_index": the list 7, 7, 9 becomes "7_0", "7_1",
// "9_2". The suffix keeps repeated values distinct. An unset list clears the rows.
void TurnEggView::onSelf(platform::Event&) {
  std::vector<std::string> entries;
  if (const auto& own = TurnEggModel::getInstance().selfList())
    for (size_t i = 0; i < own->size(); ++i) entries.push_back(std::to_string((*own)[i]) + "_" + std::to_string(i));
  fill(self_, entries);
}

// Serves two events and refills both lists on either of them, which also returns both to the top.
void TurnEggView::onLists(platform::Event&) {
  auto& m = TurnEggModel::getInstance();
  fill(luck_, m.luckList());
  fill(prizes_, m.prizeList());
}

void TurnEggView::onCount(platform::Event&) {
  if (count_) count_->setText(lan(1794, TurnEggModel::getInstance().curCount()));
}

void TurnEggView::onBigPrize(platform::Event&) { showGrand(); }

void TurnEggView::onItems(platform::Event&) {
  if (hammers_) hammers_->setText("X" + std::to_string(hammersOwned()));
}

// Subscriptions go first, so no model event reaches a view that is half taken down. The timer and
// juggler are touched only while their owners exist, because the view may be disposed during
// shutdown. The base class runs last.
void TurnEggView::dispose() {
  if (isDisposed()) return;
  listen(false);
  if (waitTimer_ && platform::App::exists()) platform::App::instance().timers().clear(waitTimer_);
  waitTimer_ = 0;
  if (highlight_ && platform::Singleton<platform::Juggler>::exists())
    platform::Juggler::main().remove(highlight_.get());
  highlight_.reset();
  machineView_.reset();
  BaseModuleView::dispose();
}

}  // namespace game
