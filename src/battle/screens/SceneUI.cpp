/*
 * Builds the overlay once, on reaching the stage or at the first showPlayctrl call, whichever
 * comes first. Between waves the controller's side calls showPlayctrl(true), a finished touch on
 * the control goes to onNextTouch, and that asks the controller for the next report once per
 * showing. The pause state lives in BattleSceneModel: the pause button writes it, and the model's
 * change event brings the new label back. The controller is held as a plain pointer that this
 * class does not own and checks for null before use.
 */
#include "battle/screens/SceneUI.h"

#include "battle/BattleSceneModel.h"
#include "battle/play/BattleSceneCtrlBase.h"
#include "battle/screens/BattleTopUIBarrier.h"
#include "battle/screens/BattleTopUIPVP.h"
#include "platform/controls/Button.h"
#include "platform/core/Singleton.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Tween.h"
#include "session/models/ModenManager.h"
#include "shell/audio/SoundManager.h"
#include "shell/config/GameConfig.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

namespace {
constexpr double kControlW = 131, kControlH = 105;
// These two texts double as state: onPauseBtn compares the button's label with kPauseText to
// decide between pausing and resuming, so the label must be set from these constants.
constexpr const char* kPauseText = "暂停";
constexpr const char* kStartText = "开始";
}  // namespace

// Registers listeners and sets the size; the children wait for build(). Each removal elsewhere
// binds the same object and method again, so both sides must name the same pair.
SceneUI::SceneUI(BattleSceneCtrlBase* ctrl, int32_t showBout) : ctrl_(ctrl), showBout_(showBout) {
  setWidth(GameConfig::GAME_WIDTH);
  setHeight(GameConfig::GAME_HEIGHT);
  model().addEventListener(BattleSceneModel::PAUSE_STATE_CHANGE, Listener::bind(this, &SceneUI::onPause));
  addEventListener(platform::DisplayEvents::ADDED_TO_STAGE, Listener::bind(this, &SceneUI::onStage));
}

// model() goes through ModenManager, so the listener is removed only while that singleton exists;
// at shutdown it may already be gone.
SceneUI::~SceneUI() {
  stopPulse();
  if (platform::Singleton<ModenManager>::exists())
    model().removeEventListener(BattleSceneModel::PAUSE_STATE_CHANGE, Listener::bind(this, &SceneUI::onPause));
}

BattleSceneModel& SceneUI::model() const { return ModenManager::getInstance().initBattleSceneModel(); }

void SceneUI::onStage(platform::Event&) {
  removeEventListener(platform::DisplayEvents::ADDED_TO_STAGE, Listener::bind(this, &SceneUI::onStage));
  build();
}

void SceneUI::build() {
  // showPlayctrl can build the layer before it is on the stage; the later onStage call then
  // returns here instead of adding a second set of children.
  if (built_) return;
  built_ = true;
  if (GameConfig::isInNet()) {
    panel_ = std::make_shared<platform::Sprite>();
    panel_->setPosition(0, 68);
    // Handlers and labels are matched by index. Other methods rely on the order too: buttons_[1]
    // is pause and buttons_[3] is replay.
    const Listener handlers[] = {Listener::bind(this, &SceneUI::onSkip), Listener::bind(this, &SceneUI::onPauseBtn),
                                 Listener::bind(this, &SceneUI::onHide), Listener::bind(this, &SceneUI::onReplay)};
    const char* labels[] = {"跳过", kPauseText, "隐藏", "重播"};
    for (size_t i = 0; i < buttons_.size(); ++i) {
      buttons_[i] = ComponentsFactory::createButton("battle_speednormal", "battle_speednormal", "battle_speeddown",
                                                    labels[i], handlers[i]);
      buttons_[i]->setWidth(68);
      buttons_[i]->setHeight(40);
      buttons_[i]->setPosition(static_cast<double>(i) * 100, 0);
      panel_->addChild(buttons_[i]);
    }
    buttons_[3]->setVisible(false);
    addChild(panel_);
    // The battle may already be paused when the panel is built, so the label is read from the
    // model rather than left at its default.
    setPauseLabel();
  }

  if (showBout_ == BattleSceneModel::PVP_BOUT)
    topUI_ = std::make_shared<BattleTopUIPVP>();
  else
    topUI_ = std::make_shared<BattleTopUIBarrier>(showBout_);
  addChild(topUI_);

  // The control is prepared here but not added; showPlayctrl attaches and detaches it.
  playCtrl_ = std::make_shared<platform::Sprite>();
  // Centres a 131 by 105 box on whole pixels: at a screen width of 640, (640 - 131) / 2 = 254.5
  // becomes 254.
  playCtrl_->setPosition(static_cast<int>((GameConfig::GAME_WIDTH - kControlW) / 2),
                         static_cast<int>((GameConfig::GAME_HEIGHT - kControlH) / 2));
  nextBtn_ = ComponentsFactory::createButton("battle_nextbtn_normal", "battle_nextbtn_down");
  nextBtn_->setAlpha(0);
  playCtrl_->addChild(nextBtn_);
  // A fully transparent panel that enlarges the control's touch area far beyond the button. It is
  // a child of playCtrl_, so one listener there serves both.
  tapArea_ = ComponentsFactory::createCommonInstance9Img("scale9BgBox3", 540, 640, 0, -230);
  if (tapArea_) {
    tapArea_->setAlpha(0);
    playCtrl_->addChild(tapArea_);
  }
  playCtrl_->addEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &SceneUI::onNextTouch));
}

void SceneUI::showPlayctrl(bool show) {
  if (!built_) build();
  if (show) {
    // Each showing permits one new request; without this reset the control would stay dead after
    // the first wave.
    asked_ = false;
    addChild(playCtrl_);  // on top of the layer
    if (buttons_[3]) buttons_[3]->setVisible(true);
    startPulse();
  } else {
    if (playCtrl_->parent()) removeChild(playCtrl_.get());
    if (buttons_[3]) buttons_[3]->setVisible(false);
    stopPulse();
  }
}

void SceneUI::onNextTouch(platform::Event& e) {
  auto& te = static_cast<platform::TouchEvent&>(e);
  // The touch counts when it ends on the control; asked_ swallows further taps until the control
  // is shown again.
  if (!te.getTouch(playCtrl_.get(), platform::TouchPhase::Ended) || asked_) return;
  // Set before the controller is called, so that a showPlayctrl(true) made during the request can
  // clear it again without being overwritten.
  asked_ = true;
  SoundManager::getInstance().playUIEffectSound("button");
  stopPulse();
  if (ctrl_) ctrl_->requestNextReport();
}

void SceneUI::startPulse() {
  // Drops a running pulse first, so two tweens never fade the same button and none is left in the
  // juggler without an owner.
  stopPulse();
  if (!nextBtn_) return;
  nextBtn_->setAlpha(0);
  pulse_ = std::make_shared<platform::Tween>(std::static_pointer_cast<platform::TweenTarget>(nextBtn_), 0.4,
                                             platform::Ease::EaseInOut);
  pulse_->fadeTo(1).setRepeatCount(0).setReverse(true);
  platform::Juggler::main().add(pulse_);
}

void SceneUI::stopPulse() {
  if (pulse_ && platform::Singleton<platform::Juggler>::exists()) platform::Juggler::main().remove(pulse_.get());
  pulse_.reset();
}

void SceneUI::addGoods(int32_t goodstype) {
  if (topUI_) topUI_->addGoods(goodstype);
}

void SceneUI::onSkip(platform::Event&) {
  if (ctrl_) ctrl_->jumpReport();
}

void SceneUI::onPauseBtn(platform::Event&) {
  if (!buttons_[1]) return;
  if (buttons_[1]->label() == kPauseText) {
    model().setIsPauseState(true);
    return;
  }
  // The flag is cleared before the next action is asked for, so the controller already finds the
  // battle running.
  model().setIsPauseState(false);
  if (ctrl_) ctrl_->playNextSkillAction();
}

void SceneUI::onHide(platform::Event&) {
  if (panel_) panel_->setVisible(false);
}

void SceneUI::onReplay(platform::Event&) {
  if (ctrl_) ctrl_->replayReport();
}

void SceneUI::onPause(platform::Event&) { setPauseLabel(); }

void SceneUI::setPauseLabel() {
  if (buttons_[1]) buttons_[1]->setLabel(model().isPauseState() ? kStartText : kPauseText);
}

void SceneUI::dispose() {
  if (isDisposed()) return;
  model().removeEventListener(BattleSceneModel::PAUSE_STATE_CHANGE, Listener::bind(this, &SceneUI::onPause));
  if (playCtrl_)
    playCtrl_->removeEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &SceneUI::onNextTouch));
  for (auto& b : buttons_)
    if (b) b->removeEventListeners(platform::Button::TRIGGERED);
  stopPulse();
  if (topUI_) topUI_->dispose();
  topUI_.reset();
  // While detached, the control is not among this layer's children, so disposing the layer's tree
  // would not reach it.
  if (playCtrl_ && !playCtrl_->parent()) playCtrl_->dispose();
  FixedSizeSprite::dispose();
}

}  // namespace game
