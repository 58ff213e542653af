/*
 * Plays one battle report at a time, from opening the screen to reporting completion.
 * handlerReport resets the state in init and opens or reuses the view, whose entrance leads to
 * startPrepare; the word banners end in startBattle, which runs the model's current action. From
 * then on playNextSkillAction moves the model forward and either runs the next action at once or
 * leaves it to the per-frame check in onFrame. All endings go through handlerComplete, which works
 * once per report because of completed_. Callbacks handed to animations are wrapped by guarded, so
 * they lapse when the controller dies or, by default, when report_ changes.
 */
#include "battle/play/BattleSceneCtrlBase.h"

#include <algorithm>

#include "battle/BattleRewardCtrl.h"
#include "battle/BattleSceneModel.h"
#include "battle/ProtocalBattleReport.h"
#include "battle/figures/GoddesSkillEffect.h"
#include "battle/play/ActionMananger.h"
#include "battle/play/AnimationUtils.h"
#include "battle/play/IBattleSceneView.h"
#include "battle/play/SkillManager.h"
#include "cards/CardLayoutCtrl.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/display/Stage.h"
#include "session/models/ModenManager.h"
#include "shell/modulebase/AModuleView.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/screens/ScreenManager.h"
#include "shell/settings/CookiesManager.h"
#include "shell/startup/StageManager.h"
#include "tables/utils/ObjectUtils.h"

namespace game {

using platform::Listener;

BattleSceneCtrlBase::BattleSceneCtrlBase()
    : _sceneModel(ModenManager::getInstance().initBattleSceneModel()),
      _protocalBattle(ProtocalBattleReport::getInstance()),
      _parseInfo(ActionMananger::getInstance()),
      _skillMgr(SkillManager::getInstance()),
      battleCtrl(BattleSceneCtrl::getInstance()) {
  m_moduleName = ScreenManager::SCREEN_BATTLE_BARRIER;
}

BattleSceneCtrlBase::~BattleSceneCtrlBase() {
  *alive_ = false;
  // The frame listener is bound to this object, so it has to come off before the object goes.
  unsubscribeCheck();
  // The pointer is cleared only while it still names this controller, since another one may have
  // taken over in init.
  if (platform::Singleton<ActionMananger>::exists() && _parseInfo.sceneCtrl() == this) _parseInfo.setSceneCtrl(nullptr);
}

// Wraps fn so that it does nothing once the controller is destroyed or another report has begun. A
// banner started while report_ is 4 finds 5 after the next init and no longer calls startBattle.
// With forAnyReport only the lifetime check remains.
std::function<void()> BattleSceneCtrlBase::guarded(std::function<void()> fn, bool forAnyReport) {
  std::weak_ptr<bool> alive = alive_;
  const uint64_t report = report_;
  return [this, alive, report, forAnyReport, fn = std::move(fn)] {
    if (auto a = alive.lock(); !a || !*a || !fn) return;
    if (forAnyReport || report == report_) fn();
  };
}

// Null both when there is no screen and when the screen is of another type, so callers test the
// result before use.
IBattleSceneView* BattleSceneCtrlBase::battleView() const {
  return dynamic_cast<IBattleSceneView*>(m_moduleview.get());
}

void BattleSceneCtrlBase::init() {
  // A report of another kind read mid-fight takes the model over: the controller that was playing it stops, or it
  // would step the new report and send a completion of its own.
  if (auto* playing = _parseInfo.sceneCtrl(); playing && playing != this) playing->halt();
  _parseInfo.setSceneCtrl(this);
  _sceneModel.setCurPlayAction(0);
  completed_ = false;
  resting_ = false;
  // Makes callbacks still pending from the previous report lapse.
  ++report_;
  unsubscribeCheck();
}

// Stops playback without sending a completion: with completed_ set, startBattle,
// playNextSkillAction and handlerComplete all return early until the next init.
void BattleSceneCtrlBase::halt() {
  completed_ = true;
  resting_ = false;
  ++report_;
  unsubscribeCheck();
}

void BattleSceneCtrlBase::handlerReport() {
  init();
  if (m_moduleview) {
    handlerReportCallback();
    return;
  }
  if (_isTranslating) return;  // the screen being built starts the opening
  openView();
}

void BattleSceneCtrlBase::moduleViewInitSucceed() {
  if (!battleView()) platform::log::warn("screen {} is no battle screen; the fight is not played", m_moduleName);
  handlerReportCallback();
}

void BattleSceneCtrlBase::handlerReportCallback() {
  auto* view = battleView();
  if (!view) return;
  view->initFormation();
  view->showPlayCtrlBtn(false);
  view->isLock(true);
  view->move(guarded([this] { startPrepare(); }));
}

void BattleSceneCtrlBase::startPrepare() {
  auto* view = battleView();
  if (!view) return;
  view->setWalkState(false);
  view->showEnemyFormation();
}

// Does nothing at this level, so requestNextReport has no effect unless this is overridden.
void BattleSceneCtrlBase::requestReport(const std::any&) {}

void BattleSceneCtrlBase::startBattle() {
  if (completed_) return;
  // A report with no action left to play completes straight away.
  if (_sceneModel.isPlayActionEnd()) {
    handlerComplete();
    return;
  }
  runCurrent();
}

void BattleSceneCtrlBase::runCurrent() { _parseInfo.runAction(_sceneModel.getCurActionInfo()); }

void BattleSceneCtrlBase::handlerComplete() {
  if (completed_) return;
  // Set before the calls below, so that a nested call to handlerComplete returns at once.
  completed_ = true;
  _sceneModel.removeRequestReportState();
  unsubscribeCheck();
  requestComplete();
  _skillMgr.removeAllBuff();
  _skillMgr.removeAllEffect(false);
  if (auto* view = battleView()) {
    view->removeAllBuff();
    view->setDeath();
    if (_sceneModel.isFailed()) view->isLock(true);
  }
  handlerCompleteKind();
}

void BattleSceneCtrlBase::requestComplete() { _protocalBattle.sendBattleComplete(); }

void BattleSceneCtrlBase::requestNextReport() { requestReport(std::any{}); }

void BattleSceneCtrlBase::replayReport() {
  // The copy is kept only in the internal test setting; without one there is nothing to replay.
  if (!_sceneModel.battleReportBack()) return;
  _sceneModel.recoverBattleReport();
}

// Skips to the end of the fight. If the actions have already run out it does nothing, and onFrame
// still completes the fight after the drop animation.
void BattleSceneCtrlBase::jumpReport() {
  if (_sceneModel.isPlayActionEnd()) return;
  _sceneModel.setPlayActionEnd();
  _sceneModel.setIsPauseState(false);
  _sceneModel.cardBackFinished = true;
  handlerComplete();
}

void BattleSceneCtrlBase::dispose() {
  AModuleCtrl::dispose();
  shaking_ = false;  // a shake cut short with its screen never ends by itself
  if (GameLayerMgr::accessGoodsLayer) ObjectUtils::disposeAllChildren(GameLayerMgr::accessGoodsLayer);
  GoddesSkillEffect::dispose();
  AnimationUtils::clearWordObjArr();
}

void BattleSceneCtrlBase::shakeScene() {
  auto* view = battleView();
  if (shutShakeScreen() || shaking_ || !view) return;
  auto* node = view->asDisplayObject();
  // The view hands out a raw pointer; the effect needs a shared one, and a node without a shared
  // owner is not shaken.
  auto target = node ? node->weak_from_this().lock() : nullptr;
  if (!target) return;
  shaking_ = true;
  // Passes true because the flag must clear even if a new report starts during the shake;
  // otherwise later shakes would be refused.
  AnimationUtils::playShakeEffect(target, guarded([this] { shaking_ = false; }, true));
}

bool BattleSceneCtrlBase::shutShakeScreen() {
  auto stored = CookiesManager::getInstance().getObject(SHUT_SHAKE);
  // A missing or non-boolean setting leaves the last known value in place.
  if (stored && stored->isBool()) shutShakeScreen_ = stored->asBool();
  return shutShakeScreen_;
}

void BattleSceneCtrlBase::playNextSkillAction(bool needDelay) {
  if (_sceneModel.isPauseState() || completed_) return;
  _sceneModel.nextPlaySkllAction();
  // The end of the report takes the frame check even without a delay, because completion has to
  // wait for the drop animation.
  if (!needDelay && !_sceneModel.isPlayActionEnd()) {
    runCurrent();
    return;
  }
  startTime_ = static_cast<double>(platform::App::instance().now());
  subscribeCheck();
}

void BattleSceneCtrlBase::subscribeCheck() {
  // Keeps at most one frame listener registered, however often this is called.
  unsubscribeCheck();
  auto handler = Listener::bind(this, &BattleSceneCtrlBase::onFrame);
  if (auto stage = StageManager::gpuStage) {
    checkStage_ = stage;
    stage->addEventListener(platform::DisplayEvents::ENTER_FRAME, handler);
  } else {
    onRuntime_ = true;
    platform::App::instance().runtime().addEventListener(platform::App::ENTER_FRAME, handler);
  }
}

// Can be called when nothing is subscribed. It removes the listener from the source recorded by
// subscribeCheck, the stage or the runtime, and skips a stage that no longer exists.
void BattleSceneCtrlBase::unsubscribeCheck() {
  auto handler = Listener::bind(this, &BattleSceneCtrlBase::onFrame);
  if (auto stage = checkStage_.lock()) stage->removeEventListener(platform::DisplayEvents::ENTER_FRAME, handler);
  checkStage_.reset();
  if (onRuntime_ && platform::App::exists())
    platform::App::instance().runtime().removeEventListener(platform::App::ENTER_FRAME, handler);
  onRuntime_ = false;
}

void BattleSceneCtrlBase::onFrame(platform::Event&) {
  if (_sceneModel.isPlayActionEnd()) {
    if (auto* view = battleView(); view && !view->isFinishedDropAnimate()) return;
    unsubscribeCheck();
    handlerComplete();
    return;
  }
  const int32_t level = _sceneModel.getCurSpeedMultiple();
  // Speed level 2 halves the wait; a level of 0 or less counts as 1, which also avoids dividing by
  // zero.
  const double gap = NEXT_ACTION_DELAY / (level > 0 ? level : 1);
  if (static_cast<double>(platform::App::instance().now()) - startTime_ < gap || !_sceneModel.cardBackFinished) return;
  // Must come before runCurrent: an action that finishes immediately may subscribe again through
  // playNextSkillAction, and a later removal would drop that new listener.
  unsubscribeCheck();
  runCurrent();
}

void BattleSceneCtrlBase::playPVEWord() {
  // The model counts waves from 0 and the banner from 1, so barrier 0 shows 1; values above
  // MAX_BARRIER show MAX_BARRIER + 1.
  const int32_t wave = std::min(_sceneModel.getCurBattleBarrier(), BattleSceneModel::MAX_BARRIER) + 1;
  AnimationUtils::playPVEBarrierWord(wave, guarded([this] { startBattle(); }));
}

void BattleSceneCtrlBase::playPVPWord() {
  AnimationUtils::playPVPBarrierWord(guarded([this] { startBattle(); }));
}

// Skips the view's move and startPrepare, going directly to the banner that starts the battle.
void BattleSceneCtrlBase::openWithoutEntrance() {
  auto* view = battleView();
  if (!view) return;
  view->initFormation();
  view->showPlayCtrlBtn(false);
  view->isLock(true);
  playPVPWord();
}

void BattleSceneCtrlBase::waveDecision(bool autoFight) {
  if (_sceneModel.isFailed()) return;  // the loot message brings the result screen
  auto* view = battleView();
  if (view) view->clearEnemyFormation();
  const bool last = _sceneModel.isBattleBarrierEnd();
  // With a recess and no auto fight the next report is not requested here. The screen is unlocked
  // and its buttons shown only if the formation may be changed.
  if (CardLayoutCtrl::getInstance().isrecess && !autoFight) {
    const bool may = _sceneModel.canRelayout();
    resting_ = may;
    if (view) {
      view->showPlayCtrlBtn(may);
      view->isLock(!may);
    }
    return;
  }
  if (!last) requestNextReport();
}

void BattleSceneCtrlBase::openRewardWnd() { BattleRewardCtrl::getInstance().openRewardWnd(_sceneModel.isFailed(), 2); }

void BattleSceneCtrlBase::addDrop(int32_t type) {
  if (auto* view = battleView()) view->addDrop(type);
}

IActiveObject* BattleSceneCtrlBase::getCardObjByPos(int32_t pos) const {
  auto* view = battleView();
  return view ? view->getCardObjByPos(pos) : nullptr;
}

IActiveObject* BattleSceneCtrlBase::getCenterObj(int32_t pos, bool isSelf) const {
  auto* view = battleView();
  if (!view) return nullptr;
  return isSelf ? view->getSelfCenterObj(pos) : view->getOtherCenterObj(pos);
}

}  // namespace game
