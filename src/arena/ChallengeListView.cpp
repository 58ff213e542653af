/*
 * Shows the ladder targets with the player among them and runs the challenge flow and its
 * cooldown. Events from the arena, battle and card layout models lead to a rebuilt list, a new
 * count or a countdown; a selection leads through the checks to a purchase of the cooldown or to
 * ArenaCtrl. The cooldown lives in remaining_ and is moved on by tick, which also keeps the
 * model's cooling flag that onSelection reads. Timer and listeners are bound to this object, so
 * dispose must release them.
 */
#include "arena/ChallengeListView.h"

#include <algorithm>
#include <cstdio>

#include "arena/AreanSelfInfo.h"
#include "arena/ArenaCtrl.h"
#include "arena/ArenaModel.h"
#include "arena/ChallengeItem.h"
#include "arena/ProtocalArenaInfo.h"
#include "battle/BattleSceneModel.h"
#include "campaign/BarrierCtrl.h"
#include "cards/CardLayoutModel.h"
#include "platform/controls/ListCollection.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "shell/timer/TimerManager.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/settings/SystemCtrl.h"

namespace game {

using platform::Listener;

namespace {
constexpr int32_t COUNT_TEXT = 1226;
constexpr int32_t COOL_TEXT = 1230;
constexpr int32_t CD_BUY_TEXT = 1231;
// From this rank on, the own entry is taken to stand first in the shown list.
constexpr int32_t OWN_FIRST_RANK = 6;

ArenaModel& model() { return ModenManager::getInstance().initArenaModel(); }

// 300 seconds give 05:00 and 75 give 01:15. Negative values are kept out by the caller.
std::string clockText(int32_t seconds) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60, seconds % 60);
  return buf;
}

bool isOwn(const HeroesInfo& h) {
  return h.actorId == static_cast<int32_t>(PlayerCtrl::getInstance().playerData.Player_ActorId);
}

// add, remove and hasTimer must all get the same binding, as it is what identifies this view's
// timer; hence one place that makes it.
TimerDriver::TimerFn tickFn(ChallengeListView* v) { return TimerDriver::TimerFn::bind(v, &ChallengeListView::tick); }
}  // namespace

ChallengeListView::ChallengeListView() {
  auto left = ComponentsFactory::skinImage("arena_arrowLeft");
  left->setPosition(-14, 108);
  // The arrows are mere decoration and must not take touches meant for the list.
  left->setTouchable(false);
  addChild(left);
  auto right = ComponentsFactory::skinImage("arena_arrowRight");
  right->setPosition(VISIBLE_CELLS * ChallengeItem::WIDTH - 11, 108);
  right->setTouchable(false);
  addChild(right);
  list_ = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(), [] { return std::make_shared<ChallengeItem>(); }, 0,
      Listener::bind(this, &ChallengeListView::onSelection), true, false, false);
  list_->setSize(VISIBLE_CELLS * ChallengeItem::WIDTH, ChallengeItem::HEIGHT);
  list_->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  addChild(list_);
  count_ = std::make_shared<MyLabel>("", 300, 0xFFE9B5, "left", 28, 20);
  count_->setPosition(40, ChallengeItem::HEIGHT + 12);
  addChild(count_);
  cool_ = std::make_shared<MyLabel>(lan(COOL_TEXT) + " 00:00", 260, 0xFFE9B5, "left", 28, 20);
  cool_->setPosition(620, ChallengeItem::HEIGHT + 12);
  addChild(cool_);
  // The labels and the list must exist by now, since these calls write into them. A cooldown
  // already known from an earlier message is picked up again.
  refreshCount();
  rebuildList();
  if (AreanSelfInfo::Instance().cdTime > 0) startCountdown(AreanSelfInfo::Instance().cdTime);
  listen(true);
}

ChallengeListView::~ChallengeListView() = default;

void ChallengeListView::listen(bool on) {
  // Keeps each handler from being registered twice and makes a repeated removal harmless.
  if (listening_ == on) return;
  listening_ = on;
  auto& m = model();
  auto& battle = ModenManager::getInstance().initBattleSceneModel();
  auto& layout = ModenManager::getInstance().initCardLayoutModel();
  // One table serves both directions, so whatever is added is also removed; a new event needs only
  // a new row.
  const std::pair<platform::EventDispatcher*, std::pair<const char*, void (ChallengeListView::*)(platform::Event&)>>
      table[] = {
          {&m, {ArenaModel::UPDATA_SELFINFO, &ChallengeListView::onSelfInfo}},
          {&m, {ArenaModel::CHALLENGELIST_CHANGE, &ChallengeListView::onListChange}},
          {&m, {ArenaModel::RESULT_BUYCD, &ChallengeListView::onBuyCd}},
          {&battle, {BattleSceneModel::UPDATE_REPORT_INFO, &ChallengeListView::onReport}},
          {&layout, {CardLayoutModel::FORMATION_UPDATE, &ChallengeListView::onFormation}},
      };
  for (const auto& [source, entry] : table) {
    if (on)
      source->addEventListener(entry.first, Listener::bind(this, entry.second));
    else
      source->removeEventListener(entry.first, Listener::bind(this, entry.second));
  }
}

void ChallengeListView::dispose() {
  if (isDisposed()) return;
  // Timer and listeners go first, so no beat or event reaches the view once its children are
  // disposed.
  stopTimer();
  listen(false);
  platform::Sprite::dispose();
}

bool ChallengeListView::counting() const {
  // With no timer driver there is no countdown, and asking must not be the reason to create one.
  // The const_cast only serves the binding; nothing is changed through it.
  return platform::Singleton<TimerDriver>::exists() &&
         TimerManager::getInstance().hasTimer(tickFn(const_cast<ChallengeListView*>(this)));
}

void ChallengeListView::refreshCount() { count_->setText(lan(COUNT_TEXT, ArenaModel::getArenaChallengCount())); }

void ChallengeListView::rebuildList() {
  const auto& targets = model().challengeList();
  // No target list has arrived yet, so the list stays as it is.
  if (!targets) return;
  // A copy of the pointers, so adding the own entry leaves the model's list alone.
  entries_ = *targets;
  entries_.push_back(ArenaModel::getSelfInfo());
  // Highest order number first: targets 12 and 9 with own rank 10 show as 12, 10, 9. Equal orders
  // keep their sequence, with the own entry behind the target.
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const HeroesInfoPtr& a, const HeroesInfoPtr& b) { return a->order > b->order; });
  std::vector<platform::DataItem> items(entries_.begin(), entries_.end());
  list_->setDataProvider(std::make_shared<platform::ListCollection>(std::move(items)));
}

// Turns a shown position into an index among the targets alone, by leaving out the own entry. p
// must be a valid position other than the own one.
int32_t ChallengeListView::targetIndex(const std::vector<HeroesInfoPtr>& entries, int p, int32_t own) {
  // Own rank 20 stands at position 0, so position 1 is target 0.
  if (own >= OWN_FIRST_RANK) return p - 1;
  // Own rank 3 among 6, 5, 4, 3, 2, 1: position 0 (rank 6) stays 0, while position 4 (rank 2) lies
  // behind the own entry and becomes 3.
  return entries[static_cast<size_t>(p)]->order < own ? p - 1 : p;
}

void ChallengeListView::onSelection(platform::Event&) {
  const int p = list_->selectedIndex();
  // Without a selection the index is -1; the second test keeps the access to entries_ in range.
  if (p < 0 || static_cast<size_t>(p) >= entries_.size()) return;
  auto& barrier = BarrierCtrl::getInstance();
  if (barrier.checkBag(ArenaCtrl::NAME, int32_t{0})) return;
  if (barrier.checkLead(1)) return;
  // Must come before targetIndex, which has no meaningful answer for the own entry.
  if (isOwn(*entries_[static_cast<size_t>(p)])) return;
  auto& m = model();
  // Stored before the cooldown branch, so the chosen target is already in the model whichever way
  // the flow goes on.
  m.currentKillIndex = targetIndex(entries_, p, AreanSelfInfo::Instance().order);
  if (m.cooling) {
    auto buy = [] { ProtocalArenaInfo::getInstance().send_BuyCD(); };
    // When no confirmation is wanted the purchase is sent at once, otherwise only after the player
    // agrees.
    if (!SystemCtrl::getInstance().detectionConsumerTips(CD_PRICE))
      buy();
    else
      Alert::show(lan(CD_BUY_TEXT, CD_PRICE), lan(364), 0, buy, {}, lan(440), lan(437));
    // Buying does not start the fight; the answer ends the countdown through onBuyCd, and the
    // player then chooses again.
    return;
  }
  ArenaCtrl::getInstance().arenaChallengingTimes();
}

void ChallengeListView::onSelfInfo(platform::Event&) {
  refreshCount();
  const int32_t cd = AreanSelfInfo::Instance().cdTime;
  // The message's value replaces whatever was left of a running countdown.
  if (cd > 0) startCountdown(cd);
}

void ChallengeListView::onListChange(platform::Event&) { rebuildList(); }

void ChallengeListView::onFormation(platform::Event& e) {
  const auto* update = std::any_cast<CardLayoutModel::FormationUpdate>(&e.data());
  // Only a change of formation type 0 matters here; the rebuild fetches the own entry anew.
  if (update && update->type == 0) rebuildList();
}

void ChallengeListView::onBuyCd(platform::Event& e) {
  const auto* code = std::any_cast<int32_t>(&e.data());
  if (!code || *code <= 0) return;
  // One beat from 1 reaches 0, so tick itself shows 00:00, stops the timer and clears cooling,
  // just as at a natural end.
  remaining_ = 1;
  tick();
}

void ChallengeListView::onReport(platform::Event&) {
  auto& battle = ModenManager::getInstance().initBattleSceneModel();
  // Only a lost fight of the player's own starts the cooldown: replays set isLook, a view off the
  // stage does not react, and a running countdown is not restarted.
  if (!battle.isFailed() || !stage() || model().isLook || counting()) return;
  startCountdown(TATAL_TIME);
}

void ChallengeListView::startCountdown(int32_t seconds) {
  // Removes an earlier timer, so two never count down the same field.
  stopTimer();
  // Capped at five minutes: 500 becomes 300, and the first beat shows 04:59.
  remaining_ = std::min(seconds, TATAL_TIME);
  TimerManager::getInstance().add(TICK_MS, tickFn(this), 0);
}

void ChallengeListView::stopTimer() {
  if (platform::Singleton<TimerDriver>::exists()) TimerManager::getInstance().remove(tickFn(this));
}

void ChallengeListView::tick() {
  --remaining_;
  // Clamped for display, so a beat at or below zero still shows 00:00.
  cool_->setText(lan(COOL_TEXT) + " " + clockText(std::max(remaining_, 0)));
  auto& m = model();
  m.cooling = true;
  if (remaining_ <= 0) {
    // The last beat removes its own timer and then opens the ladder for challenges again.
    stopTimer();
    m.cooling = false;
  }
}

}  // namespace game
