/*
 * Runs one scroll strip as two views, fed by the barrier model and remembered in the battle model.
 * A tab change goes through showTab() to prepareBigList() and prepareSmallList(), which fill the
 * row caches and selected indices; showBigList() or showSmallList() then lays out cells from those
 * caches. Both go through fadeOut(), which clears the placed cells and then runs the follow-up
 * that places the new ones. Taps on cells come back as events on the game bus, so the handlers
 * work only while listen() is on.
 */
#include "campaign/map/BarrierScreen2.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleRewardCtrl.h"
#include "battle/BattleSceneModel.h"
#include "campaign/BarrierCtrl.h"
#include "campaign/BarrierModel.h"
#include "platform/controls/ListCollection.h"
#include "platform/core/App.h"
#include "platform/core/Singleton.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Tween.h"
#include "session/models/ModenManager.h"
#include "shell/events/GameDispatcher.h"
#include "shell/screens/ScreenManager.h"
#include "tables/info/BattlePerfectBox.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

namespace {

// Indexed by tab: the position in this array is the tab index that showTab() receives.
constexpr int kDifficulty[] = {BarrierModel::Fuben_Type_Common, BarrierModel::Fuben_Type_Special,
                               BarrierModel::Fuben_Type_Hell};
constexpr double kFadeSeconds = 0.15, kStaggerSeconds = 0.075, kFadeDrop = 50;
constexpr int kStaggerCells = 7;

BarrierModel& model() { return ModenManager::getInstance().initBarrierModel(); }
BattleSceneModel& battle() { return ModenManager::getInstance().initBattleSceneModel(); }

// An event without a row gives null, which positionOf() then reports as -1 and the handlers can
// turn away.
CsvRowPtr rowOf(platform::Event& event) {
  const auto* r = event.dataAs<CsvRowPtr>();
  return r ? *r : nullptr;
}

// Matches the row pointer itself, not its columns, so the row must come from the same cached list
// that filled the cells.
int32_t positionOf(const std::vector<CsvRowPtr>& list, const CsvRowPtr& row) {
  const auto it = std::find(list.begin(), list.end(), row);
  return it == list.end() ? -1 : static_cast<int32_t>(it - list.begin());
}

// The name of a normal dungeon by its position in the normal list (its stages' Csv_Name).
std::string normalDungeonName(size_t position) {
  const auto normal = model().getFubenListByDifficultyType(BarrierModel::Fuben_Type_Common);
  return position < normal.size() ? normal[position]->getString("Csv_Name") : std::string();
}

// A null control becomes an empty target, so a hook does not hand out a pair with nothing to point
// at.
GuideTarget targetOf(const platform::DisplayObjectPtr& control, platform::DisplayObjectPtr screen) {
  if (!control) return std::nullopt;
  return std::make_pair(control, std::move(screen));
}

}  // namespace

BarrierScreen2::BarrierScreen2() = default;
BarrierScreen2::~BarrierScreen2() {
  // Covers a screen destroyed without dispose(): the timer's callback holds a bare this. After
  // dispose() the id is 0 and listen(false) returns at once.
  if (friendOffer_ && platform::Singleton<platform::App>::exists())
    platform::App::instance().timers().clear(friendOffer_);
  listen(false);
}

void BarrierScreen2::configUI() {
  // The pointer form of any_cast gives null when the data is empty or of another type, so an
  // ordinary opening ends with an empty type.
  const auto* text = std::any_cast<std::string>(&m_CtrlTransData);
  type = text && *text == OPEN_FRAOM_BATTLE ? OPEN_FRAOM_BATTLE : "";

  setTopView(false);
  setCloseBtn(false);
  setReturnBtn(true);
  initPanel4([this] { onBack(); }, 952, 558, 2, 68);
  setViewBg("barrier_screen_bg", 960, 640);
  battle().removeRequestReportState();

  std::vector<platform::DataItem> labels{lan(669), lan(667), lan(1643)};
  tabs_ = ComponentsFactory::createTabBar(std::make_shared<platform::ListCollection>(labels),
                                          "horizontal_tab_default_skin", "horizontal_tab_select_skin", "",
                                          "horizontal_tab_select_skin", {}, 5, battle().FuBenTabIndex, 0, -10);
  tabs_->setDirection(platform::Direction::Horizontal);
  tabs_->setPosition(98, 11);
  addChild(tabs_);

  _rewardsBox = std::make_shared<BarrierRewardsBox>();
  _rewardsBox->setParent(this);

  strip_ = std::make_shared<platform::ScrollContainer>();
  strip_->setPosition(CNT_X, CNT_Y);
  strip_->setSize(CNT_WIDTH, CNT_HEIGHT);
  strip_->setHorizontalScrollPolicy(platform::ScrollPolicy::On);
  strip_->setVerticalScrollPolicy(platform::ScrollPolicy::Off);
  strip_->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  strip_->setHasElasticEdges(true);
  strip_->setHorizontalScrollStep(0);
  addChild(strip_);
  listen(true);

  if (BattleRewardCtrl::getInstance().needAddFriend) {
    friendOffer_ = platform::App::instance().timers().setTimeout(
        [this] {
          // Zeroed once the timer has fired, so that dispose() does not clear an id that is
          // already spent.
          friendOffer_ = 0;
          BattleRewardCtrl::getInstance().addFriend();
        },
        300);
  }

  BaseModuleView::configUI();
  // The first layout's change builds the first list; the listener comes after it so it is not built twice.
  selectTab(std::clamp(battle().FuBenTabIndex, 0, 2));
  tabs_->addEventListener(platform::TabBar::CHANGE, platform::Listener::bind(this, &BarrierScreen2::onTabChange));
}

// Adds or removes the whole set of listeners in one place, so the two lists cannot drift apart.
// Repeating the current state does nothing, which lets both dispose() and the destructor call it.
void BarrierScreen2::listen(bool on) {
  if (on == listening_) return;
  // With the manager gone there is no model left to unsubscribe from, so the flag is dropped
  // before model() would ask for it.
  if (!on && !platform::Singleton<ModenManager>::exists()) {
    listening_ = false;
    return;
  }
  listening_ = on;
  auto& bus = GameDispatcher::getInstance();
  auto& m = model();
  // Removal passes a newly bound listener, so it relies on two binds of the same object and method
  // comparing equal.
  const auto box = platform::Listener::bind(this, &BarrierScreen2::onBoxChange);
  const std::pair<const char*, platform::Listener> global[] = {
      {BarrierBigItem::BIG_ITEM_SELECT_EVENT, platform::Listener::bind(this, &BarrierScreen2::onBigSelect)},
      {BarrierBigItem::BIG_ITEM_SHOW_REWARDS, platform::Listener::bind(this, &BarrierScreen2::onShowRewards)},
      {BarrierSmallItem::SMALL_ITEM_SELECT_EVENT, platform::Listener::bind(this, &BarrierScreen2::onSmallSelect)},
      {BarrierSmallItem::SMALL_ITEM_OPT_EVENT, platform::Listener::bind(this, &BarrierScreen2::onSmallOpt)}};
  for (const auto& [name, fn] : global) {
    if (on)
      bus.addEventListener(name, fn);
    else
      bus.removeEventListener(name, fn);
  }
  for (const char* name : {BarrierModel::Select_Box_Change, BarrierModel::MISSION_INFO_UPDATE}) {
    if (on)
      m.addEventListener(name, box);
    else
      m.removeEventListener(name, box);
  }
}

// --- tabs ------------------------------------------------------------------------------------------------------

void BarrierScreen2::selectTab(int index) {
  if (tabs_) tabs_->setSelectedIndex(index);
  showTab(index);
}

void BarrierScreen2::onTabChange(platform::Event&) {
  if (tabs_) showTab(tabs_->selectedIndex());
}

void BarrierScreen2::showTab(int i) {
  // Also ends the echo of a refused tab: putting the bar back on _tabIndexLog may raise another
  // change, which stops here.
  if (i == _tabIndexLog || i < 0 || i > 2) return;
  const int32_t d = kDifficulty[i];
  _barrierDataList = BarrierCtrl::getInstance().getFilterList(model().getFubenListByDifficultyType(d), d);
  // A tab with no dungeons is refused before the model, the battle memory or _tabIndexLog change,
  // so the list on show stays valid. The message names the normal dungeon to clear: the first for
  // tab 1, the tenth (position 9) for tab 2.
  if (_barrierDataList.empty()) {
    tabs_->setSelectedIndex(_tabIndexLog);
    if (i == 1) MessageCtrl::getInstance().showMessage(ELITE_TOAST_HEAD + normalDungeonName(0) + ELITE_TOAST_TAIL);
    if (i == 2) MessageCtrl::getInstance().showMessage(lan(1644) + normalDungeonName(9) + HELL_TOAST_TAIL);
    return;
  }
  model().curFubenType = d;
  _tabIndexLog = i;
  battle().FuBenTabIndex = i;
  // Has to run while type is still set, since prepareSmallList() reads it to pick the last stage.
  // Clearing type below makes the return from a fight count once; later tabs open on their
  // dungeons.
  prepareBigList();
  if (type == OPEN_FRAOM_BATTLE) {
    showSmallList();
    type.clear();
  } else {
    showBigList();
  }
}

// --- the selection rule ----------------------------------------------------------------------------------------

void BarrierScreen2::prepareBigList() {
  _bigListDataCache = _barrierDataList;
  _bigSelectIndexLog = 0;
  auto& fb = battle().fbIndex;
  const int64_t difficulty = _bigListDataCache.front()->getInt("Csv_Difficulty");
  // Pointers, because the length and index of the chosen difficulty are read here and the length
  // is written back below.
  int32_t* length = &fb.fb1;
  int32_t* remembered = &fb.index1;
  if (difficulty == BarrierModel::Fuben_Type_Special) length = &fb.fb2, remembered = &fb.index2;
  if (difficulty == BarrierModel::Fuben_Type_Hell) length = &fb.fb3, remembered = &fb.index3;
  const auto count = static_cast<int32_t>(_bigListDataCache.size());
  // Compared before the stored length is overwritten; afterwards the two would be equal.
  const bool changed = count != *length;
  *length = count;
  battle().itemIndex = *remembered;
  const auto s = BattleSceneModel::getBarrierSelect(_bigListDataCache);
  int32_t k = s.index - 1;
  // The remembered dungeon wins unless it is negative, or the list has changed length and the pick
  // reports news. With 2 remembered and a pick of 5, a list grown from 4 to 5 opens on k = 4,
  // while an unchanged list opens on 2.
  if (!(s.news && changed) && battle().itemIndex >= 0) k = battle().itemIndex;
  prepareSmallList(k);
}

// Makes dungeon k the selected one and loads its stages. An index outside the list leaves the
// stage list empty and returns before the battle memory or the model is touched, though
// _bigSelectIndexLog keeps k, so readers check its range again.
void BarrierScreen2::prepareSmallList(int32_t k) {
  _smallListDataCache.clear();
  _smallSelectIndexLog = 0;
  _bigSelectIndexLog = k;
  if (k < 0 || k >= static_cast<int32_t>(_bigListDataCache.size())) return;
  const CsvRowPtr entry = _bigListDataCache[static_cast<size_t>(k)];
  auto& fb = battle().fbIndex;
  const int64_t difficulty = entry->getInt("Csv_Difficulty");
  (difficulty == BarrierModel::Fuben_Type_Special ? fb.index2
   : difficulty == BarrierModel::Fuben_Type_Hell  ? fb.index3
                                                  : fb.index1) = k;
  model().setSelectFuben(entry);
  _smallListDataCache = model().getBarrierListByFubenId(static_cast<int32_t>(entry->getInt("Csv_InstanceId")));
  // No break, so the last stage not yet passed wins: passed, passed, not passed selects 2. If none
  // is open the index stays 0.
  for (size_t i = 0; i < _smallListDataCache.size(); ++i)
    if (_smallListDataCache[i]->getInt(BarrierModel::BARRIER_IS_PASS) == BarrierModel::NO_PASS)
      _smallSelectIndexLog = static_cast<int32_t>(i);
  // Coming back from a fight overrides that choice with the last stage in the list.
  if (type == OPEN_FRAOM_BATTLE && !_smallListDataCache.empty())
    _smallSelectIndexLog = static_cast<int32_t>(_smallListDataCache.size()) - 1;
}

// --- the strip -------------------------------------------------------------------------------------------------

template <class Cell>
std::shared_ptr<Cell> BarrierScreen2::freeCell(std::vector<std::shared_ptr<Cell>>& pool) {
  // A cell without a parent counts as free. The caller must add it to the strip before asking for
  // another, or it would get the same cell twice.
  for (const auto& cell : pool)
    if (!cell->parent()) return cell;
  pool.push_back(std::make_shared<Cell>());
  return pool.back();
}

// The gate changes at once, while the old cells are still fading; the follow-up reads the caches
// when it runs, so they must be ready by then.
void BarrierScreen2::showBigList() {
  _logGate = GATE_BIG;
  fadeOut([this] {
    const auto count = static_cast<int32_t>(_bigListDataCache.size());
    // First cell in view once scrollTo() has run: with index 7 selected, (8 * 153 - 918) / 153 =
    // 2. Cells from there are staggered, up to seven; those outside that window start without
    // delay.
    const int32_t first =
        static_cast<int32_t>(std::floor(std::max(0.0, (_bigSelectIndexLog + 1) * ITEM_WIDTH - CNT_WIDTH) / ITEM_WIDTH));
    const int32_t end = std::min(first + kStaggerCells, count);
    double x = 0;
    for (int32_t i = 0; i < count; ++i) {
      auto cell = freeCell(_bigListItemPool);
      cell->setRow(_bigListDataCache[static_cast<size_t>(i)]);
      cell->setPosition(x, 0);
      strip_->content()->addChild(cell);
      _listItemCache.push_back(cell);
      x += cell->xlWidth();
      fadeIn(cell, i >= first && i < end ? i - first : 0);
    }
    // Set before scrollTo(), which needs the new extent, and at least as wide as the viewport.
    strip_->setContentSize(std::max(CNT_WIDTH, x), CNT_HEIGHT);
    scrollTo(_bigSelectIndexLog);
  });
}

void BarrierScreen2::showSmallList() {
  _logGate = GATE_SMALL;
  fadeOut([this] {
    double x = 0;
    for (size_t i = 0; i < _smallListDataCache.size(); ++i) {
      auto cell = freeCell(_smallListItemPool);
      cell->setRow(_smallListDataCache[i]);
      cell->setPosition(x, 0);
      strip_->content()->addChild(cell);
      _listItemCache.push_back(cell);
      x += cell->xlWidth();
      fadeIn(cell, static_cast<int>(i));
    }
    // Leaves room for one opened detail: cells adding up to 918 give 918 + 165 = 1083, while a
    // shorter row keeps the viewport's width.
    strip_->setContentSize(x < CNT_WIDTH ? CNT_WIDTH : x + ITEM_DETAIL_WIDTH, CNT_HEIGHT);
    scrollTo(_smallSelectIndexLog);
  });
}

void BarrierScreen2::scrollTo(int32_t n) {
  // Puts cell n at the right edge of the view: n = 7 gives 1224 - 918 = 306. Cells 0 to 5 fit
  // without scrolling, and -1 also ends at 0.
  const double target = std::max(0.0, (n + 1) * ITEM_WIDTH - CNT_WIDTH);
  strip_->validate();
  if (strip_->horizontalScrollPosition() != target) strip_->setHorizontalScrollPosition(target);
}

void BarrierScreen2::fadeIn(const std::shared_ptr<ListItemRenderer>& cell, int j) {
  _animating = true;
  // A pooled cell may still carry an older tween, which would fight this one over alpha and y.
  platform::Juggler::main().removeTweens(cell.get());
  cell->setAlpha(0);
  cell->setY(kFadeDrop);
  auto tween = std::make_shared<platform::Tween>(cell, kFadeSeconds);
  tween->fadeTo(1).animate("y", 0);
  tween->setDelay(j * kStaggerSeconds);
  tween->onComplete = [this] { _animating = false; };
  platform::Juggler::main().add(tween);
}

void BarrierScreen2::stopCellTweens() {
  for (const auto& cell : _listItemCache) platform::Juggler::main().removeTweens(cell.get());
}

// Fades the placed cells out, then runs the follow-up once. With nothing placed it runs at once,
// inside the call, so callers must have their state ready beforehand.
void BarrierScreen2::fadeOut(std::function<void()> then) {
  // A fade-out still running is dropped with its follow-up: the view asked for last is the one that shows.
  stopCellTweens();
  if (_listItemCache.empty()) {
    then();
    return;
  }
  _animating = true;
  const auto count = static_cast<int32_t>(_listItemCache.size());
  // Capped at the last cell, so the window holds at least one cell and a carrier exists even when
  // the strip is scrolled past the end.
  const int32_t first =
      std::min(static_cast<int32_t>(std::floor(strip_->horizontalScrollPosition() / ITEM_WIDTH)), count - 1);
  const int32_t end = std::min(first + kStaggerCells, count);
  auto follow = std::make_shared<std::function<void()>>(std::move(then));
  for (int32_t i = 0; i < count; ++i) {
    const auto cell = _listItemCache[static_cast<size_t>(i)];
    cell->setAlpha(1);
    cell->setY(0);
    auto tween = std::make_shared<platform::Tween>(cell, kFadeSeconds);
    tween->fadeTo(0).animate("y", kFadeDrop);
    tween->setDelay(i >= first && i < end ? (i - first) * kStaggerSeconds : 0);
    // The last cell of the window has the longest delay, so it carries the follow-up. Scrolled to
    // 306 with 12 cells, first is 2, end is 9 and cell 8 starts after 6 * 0.075 = 0.45 s, ending
    // at 0.6 s.
    const bool carrier = i == end - 1;
    std::weak_ptr<ListItemRenderer> weak = cell;
    tween->onComplete = [this, weak, carrier, follow] {
      _animating = false;
      if (auto c = weak.lock()) {
        c->removeFromParent();
        c->setY(0);
        c->setAlpha(1);
      }
      if (!carrier) return;
      // Empties the placed list before the follow-up appends to it; otherwise old and new cells
      // would share the list.
      clearPlaced();
      (*follow)();
    };
    platform::Juggler::main().add(tween);
  }
}

void BarrierScreen2::clearPlaced() {
  // Tweens go first, or they would keep moving cells that are already back in the pool. Resetting
  // y and alpha undoes a fade cut short.
  stopCellTweens();
  for (const auto& cell : _listItemCache) {
    cell->removeFromParent();
    cell->setY(0);
    cell->setAlpha(1);
  }
  _listItemCache.clear();
}

// --- handlers --------------------------------------------------------------------------------------------------

void BarrierScreen2::onBack() {
  if (_logGate == GATE_SMALL) {
    showBigList();
    return;
  }
  _logGate = GATE_BIG;
  fadeOut([] { ScreenManager::getInstance().gotoMainScene(); });
}

// A row that is not in the current dungeon list is ignored. The stages are loaded before
// showSmallList() because its follow-up may run at once.
void BarrierScreen2::onBigSelect(platform::Event& event) {
  if (_bigListDataCache.empty()) return;
  const int32_t k = positionOf(_bigListDataCache, rowOf(event));
  if (k < 0) return;
  prepareSmallList(k);
  showSmallList();
}

void BarrierScreen2::onShowRewards(platform::Event& event) {
  const CsvRowPtr dungeon = rowOf(event);
  if (!dungeon) return;
  const int64_t id = dungeon->getInt("Csv_InstanceId");
  // The box state is stored under the dungeon id less 1000, so dungeon 1003 reads entry 3. State 0
  // is not active yet, 1 can be claimed and 2 is taken; other values do nothing.
  const int32_t state = model().entryAt(BarrierModel::PERFECT_BOX, id - 1000);
  if (state == 0) {
    MessageCtrl::getInstance().showMessage(BOX_INACTIVE_TOAST);
  } else if (state == 1) {
    _rewardsBox->show(dungeon, BattlePerfectBox::getRecord(CsvKey(id)));
  } else if (state == 2) {
    MessageCtrl::getInstance().showMessage(BOX_TAKEN_TOAST);
  }
}

void BarrierScreen2::onBoxChange(platform::Event&) {
  if (_logGate != GATE_BIG) return;
  // The gate turns to dungeons before the stage cells have faded out, so the list can still hold
  // cells of the other kind; the cast skips them.
  for (const auto& cell : _listItemCache)
    if (auto big = std::dynamic_pointer_cast<BarrierBigItem>(cell)) big->updateBox();
}

// Opens the detail of the tapped stage, closes the others and lays the row out again, since an
// opened cell changes the positions after it.
void BarrierScreen2::onSmallSelect(platform::Event& event) {
  const CsvRowPtr row = rowOf(event);
  _smallSelectIndexLog = positionOf(_smallListDataCache, row);
  const double p = strip_->horizontalScrollPosition();
  double x = 0, t = 0;
  for (const auto& placed : _listItemCache) {
    auto cell = std::dynamic_pointer_cast<BarrierSmallItem>(placed);
    if (!cell) continue;
    cell->setPosition(x, 0);
    if (cell->row() == row) {
      t = x;
      cell->showDetail(true);
    } else {
      cell->showDetail(false);
    }
    // Read after showDetail(), so the next cell starts where this one ends in its new state.
    x += cell->xlWidth();
  }
  double shift = 0;
  // Brings the opened cell into view. With p = 306 and t = 153 the strip moves back by 153; with p
  // = 0 and t = 612 the cell would end at 930, past 918, so it moves on by one detail width, 165.
  if (t < p) shift = t - p;
  if (t + ITEM_WIDTH + ITEM_DETAIL_WIDTH - p > CNT_WIDTH) shift = ITEM_DETAIL_WIDTH;
  if (shift != 0) {
    strip_->validate();
    strip_->setHorizontalScrollPosition(p + shift);
  }
}

void BarrierScreen2::onSmallOpt(platform::Event& event) {
  const CsvRowPtr row = rowOf(event);
  if (positionOf(_smallListDataCache, row) < 0) return;
  fadeOut([this, row] {
    // The screen may be disposed during setSelectBarrier(), so it is held across the call and
    // asked afterwards; showSmallList() needs strip_, which dispose() resets.
    auto keep = handle();
    model().setSelectBarrier(row);
    // A start the entry checks stopped leaves the player on the map: the stage list comes back under the
    // check's dialog, whichever answer it gets.
    if (!isDisposed() && BarrierCtrl::exists() && BarrierCtrl::getInstance().startRefused()) showSmallList();
  });
}

// --- tutorial hooks --------------------------------------------------------------------------------------------

int32_t BarrierScreen2::getCurTabIndex() { return tabs_ ? tabs_->selectedIndex() : -1; }

// Gives 0 unless the stage view is the current one and its dungeon index is in range.
int32_t BarrierScreen2::getCurMissionID() {
  if (_logGate != GATE_SMALL || _bigSelectIndexLog < 0 ||
      _bigSelectIndexLog >= static_cast<int32_t>(_bigListDataCache.size()))
    return 0;
  return static_cast<int32_t>(_bigListDataCache[static_cast<size_t>(_bigSelectIndexLog)]->getInt("Csv_InstanceId"));
}

GuideTarget BarrierScreen2::getTabBtn(int32_t index) {
  if (!tabs_ || index < 0 || index >= tabs_->numTabs()) return std::nullopt;
  return targetOf(tabs_->tabAt(index), shared_from_this());
}

GuideTarget BarrierScreen2::getMissionItem(int32_t missionId) {
  if (animatingOrNot(GATE_BIG)) return std::nullopt;
  for (const auto& cell : _listItemCache)
    if (auto big = std::dynamic_pointer_cast<BarrierBigItem>(cell);
        big && big->row() && big->row()->getInt("Csv_InstanceId") == missionId)
      return targetOf(big, shared_from_this());
  return std::nullopt;
}

GuideTarget BarrierScreen2::getSceneItem(int32_t index) {
  if (animatingOrNot(GATE_SMALL)) return std::nullopt;
  for (const auto& cell : _listItemCache)
    if (auto small = std::dynamic_pointer_cast<BarrierSmallItem>(cell);
        small && small->row() && small->row()->getInt("Csv_Index") == index)
      return targetOf(small, shared_from_this());
  return std::nullopt;
}

// Takes the last placed cell, that is the last dungeon of the list, and on the first tab alone.
GuideTarget BarrierScreen2::getNewMissionItem() {
  if (animatingOrNot(GATE_BIG) || getCurTabIndex() != 0 || _listItemCache.empty()) return std::nullopt;
  return targetOf(_listItemCache.back(), shared_from_this());
}

// Gives the first stage in strip order that is not yet passed.
GuideTarget BarrierScreen2::getNewSceneItem() {
  if (animatingOrNot(GATE_SMALL) || getCurTabIndex() != 0) return std::nullopt;
  for (const auto& cell : _listItemCache)
    if (auto small = std::dynamic_pointer_cast<BarrierSmallItem>(cell);
        small && small->row() && small->row()->getInt(BarrierModel::BARRIER_IS_PASS) == BarrierModel::NO_PASS)
      return targetOf(small, shared_from_this());
  return std::nullopt;
}

// --- dispose ---------------------------------------------------------------------------------------------------

void BarrierScreen2::dispose() {
  if (friendOffer_ && platform::Singleton<platform::App>::exists())
    platform::App::instance().timers().clear(friendOffer_);
  friendOffer_ = 0;
  listen(false);
  // Runs while the placed list still names the cells, so tweens whose callbacks hold this are off
  // the juggler before the members go.
  clearPlaced();
  BaseModuleView::dispose();
  // Pooled cells were detached above, so the base's dispose() does not reach them as children;
  // they are disposed here by hand.
  for (auto& cell : _bigListItemPool) cell->dispose();
  for (auto& cell : _smallListItemPool) cell->dispose();
  _bigListItemPool.clear();
  _smallListItemPool.clear();
  if (_rewardsBox) _rewardsBox->dispose();
  _rewardsBox.reset();
  if (tabs_) tabs_->dispose();
  tabs_.reset();
  strip_.reset();
}

}  // namespace game
