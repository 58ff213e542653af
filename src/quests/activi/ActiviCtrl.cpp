/*
 * Runs the ranking event's clock, its season switches and its two server messages. Message 621
 * stores the phase in ActiviModel, rebuilds the tabs, works out the time left, starts a minute
 * timer and, from phase 2 on, asks for the rankings; 622 then fills the model's ranks and redraws
 * the first category. The screen is held weakly, so the readers also work with no screen open, and
 * openView later applies the stored phase. 621 has to come before the first opening, because phase
 * 0 counts as a finished event.
 */
#include "quests/activi/ActiviCtrl.h"

#include "platform/core/ByteArray.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "quests/activi/ActiviInfo.h"
#include "quests/activi/ActiviModel.h"
#include "quests/activi/ActiviView.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/net/Order.h"
#include "session/net/TextLimits.h"
#include "shell/screens/ScreenManager.h"
#include "shell/timer/TimerManager.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

namespace log = platform::log;

ActiviCtrl& ActiviCtrl::getInstance() { return platform::Singleton<ActiviCtrl>::getInstance(); }

ActiviCtrl::ActiviCtrl() { m_moduleName = ScreenManager::GAME_TALENT_SCREEN; }

// The season is set here again because setNewTabList skips the model while no screen is open, so a
// 621 read earlier may not have chosen it yet.
void ActiviCtrl::openView(std::any data) {
  auto& model = ActiviModel::getInstance();
  if (model.activiState == 0) {
    dispose();
    MessageCtrl::getInstance().showMessage(OVER_TEXT);
    return;
  }
  model.setNewData(model.activiState);
  AModuleCtrl::openView(std::move(data));
  goOpenTimes();
}

void ActiviCtrl::moduleViewInitSucceed() { screen_ = std::dynamic_pointer_cast<ActiviView>(m_moduleview); }

void ActiviCtrl::dispose() {
  removeOpenTimes();
  AModuleCtrl::dispose();
  screen_.reset();
}

// Removing the timer first lets openView and every 621 call this without stacking countdowns. The
// timer is added before setTime, since setTime takes it off again when endTime is already zero or
// less.
void ActiviCtrl::goOpenTimes() {
  auto& timers = TimerManager::getInstance();
  const auto fn = TimerDriver::TimerFn::bind(this, &ActiviCtrl::tick);
  timers.remove(fn);
  timers.add(TICK_MS, fn);
  if (auto s = screen()) s->setTime();
}

void ActiviCtrl::removeOpenTimes() {
  // Without a timer driver nothing can be registered, so there is nothing to take off.
  if (!platform::Singleton<TimerDriver>::exists()) return;
  TimerManager::getInstance().remove(TimerDriver::TimerFn::bind(this, &ActiviCtrl::tick));
}

bool ActiviCtrl::counting() const {
  return TimerManager::getInstance().hasTimer(
      TimerDriver::TimerFn::bind(const_cast<ActiviCtrl*>(this), &ActiviCtrl::tick));
}

// Time left is counted down locally in steps of 60000 ms; the next 621 replaces it with a value
// from the server's clock.
void ActiviCtrl::tick() {
  auto& model = ActiviModel::getInstance();
  model.endTime -= static_cast<int32_t>(TICK_MS);
  if (model.endTime <= 0) {
    removeOpenTimes();
    return;
  }
  if (auto s = screen()) s->setTime();
}

void ActiviCtrl::changeViewTab(int32_t tabid) {
  if (auto s = screen()) s->changeTab(tabid);
}

void ActiviCtrl::setNewTabList(int32_t phase) {
  auto s = screen();
  if (!s) return;
  // The model must change before rebuildTabs, which copies its labels from tabList. Phase 0 or an
  // unknown phase leaves the season as it was.
  ActiviModel::getInstance().setNewData(phase);
  s->rebuildTabs();
}

// The season bar keeps its own selection: nothing on the screen follows the phase's season.
void ActiviCtrl::setNewTallyList(int32_t) {}
void ActiviCtrl::setTallyState() {}

void ActiviCtrl::addSingleGood(const platform::DisplayObjectPtr& item) {
  if (auto s = screen(); s && item) s->addChild(item);
}

void ActiviCtrl::getActiviTime(Order& body) {
  const int32_t phase = body.readByte();
  const uint32_t opened = body.readUnsignedInt();
  const uint32_t now = body.readUnsignedInt();
  auto& model = ActiviModel::getInstance();
  // Stored ahead of the checks below, so the phase is known to openView and RankViewItem even when
  // this returns early.
  model.openTimes = opened;
  model.activiState = phase;
  if (opened < ActiviInfo::NEW_OPENSYSTEM_TIME && (phase == 3 || phase == 4)) {
    removeOpenTimes();
    return;
  }
  setNewTabList(phase);
  setNewTallyList(phase);
  if (phase == 0) {
    removeOpenTimes();
    return;
  }
  if (phase < 1 || phase > 4) {
    log::warn("ranking event: 621 names phase {}; kept, nothing more", phase);
    return;
  }
  // Phases 1 and 2 both belong to the first season, phase 3 to the second and phase 4 to the
  // third. The range check above keeps the index within the table.
  static constexpr int32_t kSeason[] = {0, 0, 1, 2};
  model.tallyIndex = kSeason[phase - 1];
  setTallyState();
  // Seconds until the phase ends, turned into milliseconds. In phase 2, eight days after opening:
  // 1209600 - 691200 = 518400 s, or 518400000 ms, which is six days. The sum is done in 64 bits
  // because the product with 1000 can pass 32 bits.
  const int64_t left = (PHASE_SECONDS * phase + static_cast<int64_t>(opened) - static_cast<int64_t>(now)) * 1000;
  model.endTime = static_cast<int32_t>(static_cast<uint32_t>(left));
  goOpenTimes();
  if (phase >= 2) {
    // A 622 body is read without a phase of its own, so the phase is queued here and taken off in
    // the same order as the replies come.
    asked_.push_back(phase);
    Connection::getInstance().sendOrder(MsgKey::MsgId_ServerStart_RankingInfo, Order());
  }
}

void ActiviCtrl::getActiviList(Order& body) {
  auto& model = ActiviModel::getInstance();
  int32_t phase = model.activiState;
  if (!asked_.empty()) {
    phase = asked_.front();
    asked_.pop_front();
  }
  const int32_t categories = ActiviModel::categoryCount(phase);
  try {
    for (int32_t k = 0; k < categories; ++k) {
      const uint32_t n = body.readUnsignedInt();
      ActiviModel::Category* ranks = model.category(k);
      for (uint32_t j = 0; j < n; ++j) {
        // Each entry is read whole into a temporary first, so a body that ends in the middle of
        // one leaves the stored rank intact. giftid is not part of the message and stays as the
        // model set it.
        ActiviModel::RankEntry read;
        read.name = body.readUTF(TextLimits::NAME);
        read.cardid = static_cast<int32_t>(body.readUnsignedInt());
        read.data = body.readUnsignedInt();
        read.data1 = body.readUnsignedInt();
        // The model holds three ranks a category; later entries are read past.
        if (!ranks || j >= ranks->size()) continue;
        auto& entry = (*ranks)[j];
        entry.name = std::move(read.name);
        entry.cardid = read.cardid;
        entry.data = read.data;
        entry.data1 = read.data1;
      }
    }
  } catch (const platform::EofError&) {
    log::warn("ranking event: 622 ends before its {} categories; the rankings it lacks stay", categories);
  }
  changeViewTab(0);
}

}  // namespace game
