/*
 * Links the server's fight reports to the controllers that play them. A request records its kind
 * and parameter and goes to that kind's controller; the answer enters through
 * backReportFromServer, which fills the model, and the model's UPDATE_REPORT_INFO event leads to
 * onReportInfo, where the controller is picked from the report itself. Reports that come too early
 * wait in the model's queue until a screen transition ends outside battle.
 */
#include "battle/BattleSceneCtrl.h"

#include "battle/BattleSceneModel.h"
#include "battle/ProtocalBattleReport.h"
#include "cards/ProtocalCardInfo.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "shell/config/GameConfig.h"
#include "shell/screens/ScreenManager.h"
#include "shell/startup/Global.h"

namespace game {

namespace {
// A separate singleton, so kinds can be registered without building the router, whose constructor
// already needs the battle model.
struct KindTable {
  std::map<int32_t, BattleSceneCtrl::KindFactory> factories;
};
BattleSceneModel& model() { return ModenManager::getInstance().initBattleSceneModel(); }
// Null when there is no navigator yet or it is of another type; callers check for it.
platform::ScreenNavigator* nav() { return dynamic_cast<platform::ScreenNavigator*>(Global::navigator.get()); }
}  // namespace

BattleSceneCtrl& BattleSceneCtrl::getInstance() { return platform::Singleton<BattleSceneCtrl>::getInstance(); }

BattleSceneCtrl::BattleSceneCtrl() {
  model().addEventListener(BattleSceneModel::UPDATE_REPORT_INFO,
                           platform::Listener::bind(this, &BattleSceneCtrl::onReportInfo));
  subscribe();
}

BattleSceneCtrl::~BattleSceneCtrl() = default;

std::map<int32_t, BattleSceneCtrl::KindFactory>& BattleSceneCtrl::table() {
  return platform::Singleton<KindTable>::getInstance().factories;
}

void BattleSceneCtrl::registerKind(int32_t kind, KindFactory factory) { table()[kind] = std::move(factory); }

void BattleSceneCtrl::subscribe() {
  // The navigator may be built after the router; the first call that finds it subscribes for the run.
  if (onNavigator_) return;
  if (auto* n = nav()) {
    n->addEventListener(platform::ScreenNavigator::TRANSITION_COMPLETE,
                        platform::Listener::bind(this, &BattleSceneCtrl::onTransitionComplete));
    onNavigator_ = true;
  }
}

// A missing factory or a null controller is not stored, so a later call tries again. Once made, a
// controller stays in use even if its kind is registered anew.
IBattleKindCtrl* BattleSceneCtrl::ctrlOf(int32_t kind) {
  auto it = ctrls_.find(kind);
  if (it != ctrls_.end()) return it->second.get();
  auto f = table().find(kind);
  if (f == table().end() || !f->second) return nullptr;
  auto ctrl = f->second();
  if (!ctrl) return nullptr;
  return (ctrls_[kind] = std::move(ctrl)).get();
}

void BattleSceneCtrl::requestReport(std::any param, int32_t kind) {
  subscribe();
  // -1 stands for the kind of the report now held, which is the campaign kind when there is none.
  if (kind == -1) kind = model().reportType();
  kind_ = kind;
  param_ = param;
  if (auto* ctrl = ctrlOf(kind)) ctrl->requestReport(param);
}

void BattleSceneCtrl::backReportFromServer(Order order) {
  subscribe();
  auto& m = model();
  // Kinds without waves count as ended from the start, so during such a fight a new report is
  // queued at once.
  if (isEnter() && m.isBattleBarrierEnd()) {
    m.cacheReportMsg(std::move(order));
    return;
  }
  // A replay copy on screen is never read over.
  auto report = m.battleReport();
  if (report == m.battleReportBack()) report = std::make_shared<BattleReportInfo>();
  order.setPosition(0);
  if (!report->readFromProtocal(order)) return;
  const auto& layout = *report->battleLayoutInfo;
  // Set before the report, whose event makes listeners read the model.
  m.setBattleSkillDes(layout.myCaptain, layout.myFriend, layout.otherCaptain);
  m.setBattleReport(report);
  if (GameConfig::isInNet()) {
    auto back = m.battleReportBack() ? m.battleReportBack() : std::make_shared<BattleReportInfo>();
    back->clone(*report);
    m.setBattleReportBack(back);
  }
}

void BattleSceneCtrl::onReportInfo(platform::Event&) {
  auto& m = model();
  auto& head = *m.battleReport()->reportHead;
  // A watched fight carries the id of its own kind. Overwriting it by the last requested kind
  // makes reportType() below give the watching kind, so this must come before that call.
  if (kind_ == BattleSceneModel::REPORT_TYPE_LOOKARENA) head.barrierId = 8888;
  if (kind_ == BattleSceneModel::REPORT_TYPE_LOOKWAR) head.barrierId = 8887;
  m.resetBout();
  m.nextBattleBarrier();
  const int32_t kind = m.reportType();
  if (auto* ctrl = ctrlOf(kind)) {
    ctrl->handlerReport();
  } else {
    platform::log::info("battle report of kind {} (stage id {}) held; no controller plays it", kind, head.barrierId);
  }
}

void BattleSceneCtrl::onTransitionComplete(platform::Event&) {
  auto& m = model();
  if (isEnter() || !m.hasCacheReport()) return;
  // One report for each transition, oldest first. isEnter() is false here, so it is read and not
  // queued again.
  if (auto next = m.popCacheReportMsg()) backReportFromServer(std::move(*next));
}

void BattleSceneCtrl::requestReLayout(int32_t pos, double guid, int32_t type, int32_t isAssist) {
  ProtocalCardInfo::getInstance().SetLayout(pos, guid, type, isAssist);
}

void BattleSceneCtrl::requestBattleRevive(int32_t type, int32_t cardId, int32_t pos) {
  ProtocalBattleReport::getInstance().sendCardRelive(type, cardId, pos);
}

std::shared_ptr<platform::DisplayObject> BattleSceneCtrl::getBattleView() const {
  auto* n = nav();
  if (!n || !ScreenManager::isBattle(n->activeScreenID())) return nullptr;
  if (n->activeScreenID() == "SCREEN_BATTLE_REPORT") return nullptr;  // the result screen is no battle view
  return n->activeScreen();
}

bool BattleSceneCtrl::isEnter() const {
  auto* n = nav();
  return n && ScreenManager::isBattle(n->activeScreenID());
}

}  // namespace game
