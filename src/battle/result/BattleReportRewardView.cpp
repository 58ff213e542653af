/*
 * Runs the right panel of the result screen: the stamped word, the four boxes, and the timers that
 * pick or close for an idle player. A tap, the reward timer or a close with a pick still open
 * leads to onClickBox, which fills the chosen box and later reveals the rest. OK, the close
 * countdown and the automatic countdown end in closeCallback, which makes the pick first if
 * canSelectBox_ still allows one. setData must come before the begin methods, which read its
 * record. The timers are bound to this object, so dispose takes them down first.
 */
#include "battle/result/BattleReportRewardView.h"

#include <string>

#include "battle/BattleHooks.h"
#include "battle/BattleRewardCtrl.h"
#include "battle/BattleSceneModel.h"
#include "battle/play/AnimationUtils.h"
#include "battle/result/ResultPicture.h"
#include "cards/CardsHooks.h"
#include "platform/core/Log.h"
#include "session/models/ModenManager.h"
#include "shell/audio/SoundManager.h"
#include "shell/resources/Assets.h"
#include "shell/timer/TimerManager.h"
#include "tables/info/RewardInfo.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/ObjectUtils.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
using Fn = TimerDriver::TimerFn;
constexpr const char* GROUP = "BattleReward";
constexpr int32_t PICK_BOX = 2;
constexpr double AUTO_LABEL_BELOW = 65;
BattleSceneModel& model() { return ModenManager::getInstance().initBattleSceneModel(); }
TimerDriver& timers() { return TimerManager::getInstance(); }
}  // namespace

const char* BattleReportRewardView::resultWord(bool failed, int32_t level) {
  switch (level) {
    case 1:
      return failed ? "reward.BigFail" : "reward.BigWin";
    case 2:
      return failed ? "reward.AllFail" : "reward.AllWin";
    default:
      return failed ? "reward.SmallFail" : "reward.SmallWin";
  }
}

BattleReportRewardView::BattleReportRewardView() {
  wordBg_ = resultPicture("rewardWinBg");
  Assets::positionDisplay(wordBg_.get(), GROUP, "resultWordBg");
  wordBg_->setVisible(false);
  addChild(wordBg_);
  light_ = std::make_shared<EffectObject>("E_jiesuan.png");
  light_->setLoopTimes(0);
  light_->setTouchable(false);
  Assets::positionDisplay(light_.get(), GROUP, "resultWordLight");
  addChild(light_);
  // Made but not added: the word joins the panel only when onStamp lands it, on top of what is
  // already there.
  word_ = resultPicture("reward.SmallWin");
  Assets::positionDisplay(word_.get(), GROUP, "resultWord");

  for (int32_t i = 0; i < 4; ++i) {
    auto box = std::make_shared<BattleRewardBox>(i);
    // With a gap of 85 the boxes stand at x 52, 137, 222 and 307.
    box->setPosition(BOX_X + BOX_GAP * i, BOX_Y);
    addChild(box);
    boxes_[static_cast<size_t>(i)] = box;
  }
  listenBoxes(true);

  ok_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "disabled_btn_skin", lan(440),
                                        platform::Listener::bind(this, &BattleReportRewardView::onOk));
  Assets::positionDisplay(ok_.get(), GROUP, "btn_close");
  addChild(ok_);

  const auto& autoOn = BattleHooks::instance().curFubenIsAuto;
  // Read once, so a later change of the automatic mode does not reach this panel. The automatic
  // countdown starts here, before a record is set.
  isAuto_ = autoOn && autoOn();
  if (isAuto_) {
    autoLabel_ = std::make_shared<MyLabel>(lan(1715, AUTO_TIME_NUM), 200, 0xFFFFFF, "center");
    autoLabel_->setPosition(ok_->x() + ok_->width() / 2 - 100, ok_->y() + AUTO_LABEL_BELOW);
    addChild(autoLabel_);
    timers().add(1000, Fn::bind(this, &BattleReportRewardView::onAutoTick), AUTO_TIME_NUM);
  }
}

BattleReportRewardView::~BattleReportRewardView() = default;

void BattleReportRewardView::listenBoxes(bool on) {
  for (const auto& box : boxes_) {
    const auto l = platform::Listener::bind(this, &BattleReportRewardView::onClickBox);
    if (on)
      box->addEventListener(BattleRewardBox::CLICK_BOX, l);
    else
      box->removeEventListener(BattleRewardBox::CLICK_BOX, l);
  }
}

void BattleReportRewardView::setData(const std::shared_ptr<BattleRewardPacker>& packer) {
  word_->removeFromParent();
  packer_ = packer;
  if (!packer) return;
  // Perfect needs a win at level 2 in a barrier or tower fight; other fight types never count.
  const bool perfect = !model().isFailed() && model().getResultLevel() == 2 &&
                       (model().reportType() == BattleSceneModel::REPORT_TYPE_BARRIER ||
                        model().reportType() == BattleSceneModel::REPORT_TYPE_TOWER);
  RewardInfo::isPerfect = perfect;
  // Boxes are the prize of a won fight: a lost one shows none, whatever the record holds.
  const bool offered = !model().isFailed();
  for (const auto& box : boxes_) {
    box->resetBox(perfect);
    box->setVisible(offered);
  }
  // With nothing to pick, clearing canSelectBox_ lets closeCallback close at once instead of
  // drawing a box and waiting.
  if (!offered || !packer->hasReward()) {
    for (const auto& box : boxes_) box->setEnable(false);
    canSelectBox_ = false;
  }
}

void BattleReportRewardView::beginAnimate() {
  if (!packer_) return;
  timers().add(SHOW_ANIMATE_DELAY, Fn::bind(this, &BattleReportRewardView::onStamp), 1);
}

void BattleReportRewardView::onStamp() {
  const bool failed = model().isFailed();
  const int32_t level = model().getResultLevel();
  if (level < 0 || level > 2) platform::log::warn("result level {} has no word; the small result's word shows", level);
  word_->setTexture(Assets::getTexture(resultWord(failed, level)));
  word_->readjustSize();
  wordBg_->setTexture(Assets::getTexture(failed ? "rewardFailBg" : "rewardWinBg"));
  wordBg_->readjustSize();
  if (failed)
    light_->stop();
  else
    light_->play();
  wordBg_->setVisible(true);
  addChild(word_);
  AnimationUtils::playStampEffect(word_);
}

void BattleReportRewardView::beginRewardTimer() {
  if (!packer_ || !packer_->hasReward() || model().isFailed()) return;
  _rewardTime = REWARD_TIME;
  timers().add(1000, Fn::bind(this, &BattleReportRewardView::onRewardTick));
}

void BattleReportRewardView::stopRewardTimer() {
  timers().remove(Fn::bind(this, &BattleReportRewardView::onRewardTick));
}

// The test comes before the decrement, so from 30 the ticks count down to 0 and the 31st makes the
// pick.
void BattleReportRewardView::onRewardTick() {
  if (_rewardTime <= 0) {
    stopRewardTimer();
    selectBox();
    return;
  }
  --_rewardTime;
}

void BattleReportRewardView::selectBox() {
  stopRewardTimer();
  // A draw of 0.6 gives 2.4, cut to box 2; the remainder would keep a draw of exactly 1 inside the
  // array.
  const auto index = static_cast<size_t>(ObjectUtils::random() * 4) % 4;
  boxes_[index]->clickBox();
}

void BattleReportRewardView::onClickBox(platform::Event& event) {
  const auto* index = std::any_cast<int32_t>(&event.data());
  if (!index || *index < 0 || *index > 3) return;
  // Listeners and idle timer go before anything is opened, so neither a second tap nor the timer
  // can open another box.
  listenBoxes(false);
  stopRewardTimer();
  if (!packer_) return;
  packer_->resetBox(*index);
  if (!packer_->boxList) return;
  openedIndex_ = *index;
  const auto& list = *packer_->boxList;
  // A list shorter than four gives 0 for the boxes it does not cover.
  auto entry = [&](size_t i) { return i < list.size() ? list[i] : 0; };
  boxes_[static_cast<size_t>(*index)]->setData(entry(static_cast<size_t>(*index)));
  for (size_t i = 0; i < boxes_.size(); ++i)
    if (static_cast<int32_t>(i) != *index) boxes_[i]->setEnable(false);
  timers().add(REVEAL_DELAY, Fn::bind(this, &BattleReportRewardView::onReveal), 1);
  canSelectBox_ = false;
  CardsHooks::fire(CardsHooks::instance().guideCheck, PICK_BOX);
}

// Fills the boxes that were not picked, REVEAL_DELAY after the pick, so the chosen one shows its
// content first.
void BattleReportRewardView::onReveal() {
  if (!packer_ || !packer_->boxList) return;
  const auto& list = *packer_->boxList;
  for (size_t i = 0; i < boxes_.size(); ++i)
    if (static_cast<int32_t>(i) != openedIndex_) boxes_[i]->setData(i < list.size() ? list[i] : 0);
}

// A null record or a countDown of 0 or less starts no timer, and the button keeps its plain label.
void BattleReportRewardView::beginCloseTimer() {
  _closeTimer = packer_ ? packer_->countDown : 0;
  if (_closeTimer <= 0) return;
  timers().add(1000, Fn::bind(this, &BattleReportRewardView::onCloseTick));
}

void BattleReportRewardView::onCloseTick() {
  // Counting comes before the test: from 5 the button shows 4, 3, 2, 1 and the fifth tick closes.
  --_closeTimer;
  if (_closeTimer > 0) {
    ok_->setLabel(lan(440) + "(" + std::to_string(_closeTimer) + ")");
    return;
  }
  closeCallback();
}

void BattleReportRewardView::onAutoTick() {
  --autoNum_;
  if (autoLabel_) autoLabel_->setText(lan(1715, autoNum_));
  if (autoNum_ <= 0) closeCallback();
}

void BattleReportRewardView::onOk(platform::Event&) { closeCallback(); }

// The common end of OK and both countdowns. A lost fight closes at once; a won one with the pick
// still open draws a box and waits CLOSE_DELAY, 2000 ms, which leaves room for the reveal at 500.
// Another call during that wait finds canSelectBox_ false and closes without waiting further.
void BattleReportRewardView::closeCallback() {
  ok_->setLabel(lan(440));
  timers().remove(Fn::bind(this, &BattleReportRewardView::onCloseTick));
  if (model().isFailed()) {
    BattleRewardCtrl::getInstance().closeBattleWnd(isAuto_);
    return;
  }
  if (canSelectBox_) {
    canSelectBox_ = false;
    selectBox();
    foucsDelayPending_ = true;
    timers().add(CLOSE_DELAY, Fn::bind(this, &BattleReportRewardView::foucsDelay), 1);
    return;
  }
  foucsDelay();
}

void BattleReportRewardView::foucsDelay() {
  // Drops the delayed call when another OK press got here first, so that it does not close the
  // window a second time.
  timers().remove(Fn::bind(this, &BattleReportRewardView::foucsDelay));
  foucsDelayPending_ = false;
  // Keep this panel alive through the close: the screen it sits on may be disposed by it.
  auto self = std::static_pointer_cast<BattleReportRewardView>(shared_from_this());
  BattleRewardCtrl::getInstance().closeBattleWnd(isAuto_);
  canSelectBox_ = true;
  if (isAuto_ && !isDisposed())
    if (auto* screen = parent()) screen->dispose();
}

std::optional<platform::Rectangle> BattleReportRewardView::getBoxsRect(platform::DisplayObject* parent) const {
  if (!parent) return std::nullopt;
  // The boxes stand in one row, so the first and last together span all four.
  return boxes_.front()->getBounds(parent).unite(boxes_.back()->getBounds(parent));
}

// Each callback this class hands to the timers has to be listed here; one left out could still
// fire on a disposed panel.
void BattleReportRewardView::removeTimers() {
  for (const auto& f :
       {Fn::bind(this, &BattleReportRewardView::onRewardTick), Fn::bind(this, &BattleReportRewardView::onStamp),
        Fn::bind(this, &BattleReportRewardView::onCloseTick), Fn::bind(this, &BattleReportRewardView::onAutoTick),
        Fn::bind(this, &BattleReportRewardView::onReveal), Fn::bind(this, &BattleReportRewardView::foucsDelay)})
    timers().remove(f);
}

void BattleReportRewardView::dispose() {
  if (isDisposed()) return;
  removeTimers();
  SoundManager::getInstance().playBgSound("background");
  light_->dispose();
  // Before the stamp the word has no parent, so disposing the sprite's children would not reach
  // it.
  if (!word_->parent()) word_->dispose();
  Sprite::dispose();
}

}  // namespace game
