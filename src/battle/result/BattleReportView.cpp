/*
 * Puts the result screen together and times its entrance. configUI shows a backdrop and asks for
 * the large picture; its arrival in onBg builds both panels at the sides, and open fills them and
 * slides them in. When the slide ends, onSlid starts the count-up, the stamp and the reward and
 * close timers. Callbacks that may come late test alive_, which dispose turns false, before they
 * touch the object.
 */
#include "battle/result/BattleReportView.h"

#include "battle/BattleRewardCtrl.h"
#include "battle/BattleSceneModel.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Tween.h"
#include "session/SessionHooks.h"
#include "session/models/ModenManager.h"
#include "session/records/PlayerCtrl.h"
#include "shell/audio/SoundManager.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/CacheMgr.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
constexpr int32_t LEVEL_UP_PLATFORM = 11;
std::shared_ptr<BattleRewardPacker> record() { return BattleRewardCtrl::getInstance().rewardPacker(); }
}  // namespace

BattleReportView::BattleReportView() = default;
BattleReportView::~BattleReportView() = default;

void BattleReportView::configUI() {
  auto backdrop = ComponentsFactory::skinImage("panel_bg");
  backdrop->setWidth(960);
  backdrop->setHeight(640);
  addChild(backdrop);
  requested_ = true;
  std::weak_ptr<bool> alive = alive_;
  CacheMgr::getInstance().requestAtlas(this, BG, GameConfig::CHACHE_BIG_IMG,
                                       [this, alive](const platform::TexturePtr& t, const std::any&) {
                                         // The weak pointer covers a view already destroyed, the
                                         // flag one disposed but still held; the picture may
                                         // arrive after either.
                                         if (auto a = alive.lock(); a && *a && !isDisposed()) onBg(t);
                                       });
  AModuleView::configUI();
}

void BattleReportView::onBg(const platform::TexturePtr& texture) {
  bg_ = std::make_shared<platform::Image>(texture);
  bg_->setWidth(BG_W);
  bg_->setHeight(BG_H);
  bg_->setPosition(BG_X, BG_Y);
  addChild(bg_);
  info_ = std::make_shared<BattleReportInfoView>();
  // The panels start at x -480 and 960, and open slides them from there to INFO_X and REWARD_X.
  info_->setPosition(-480, PANEL_Y);
  addChild(info_);
  reward_ = std::make_shared<BattleReportRewardView>();
  reward_->setPosition(960, PANEL_Y);
  addChild(reward_);
  open();
}

void BattleReportView::open() {
  const bool failed = ModenManager::getInstance().initBattleSceneModel().isFailed();
  SoundManager::getInstance().playUIEffectSound(failed ? "failed" : "victory");
  setupData();
  auto& j = platform::Juggler::main();
  auto slideInfo = std::make_shared<platform::Tween>(info_, SLIDE_SECONDS);
  slideInfo->animate("x", INFO_X);
  std::weak_ptr<bool> alive = alive_;
  // Both slides last SLIDE_SECONDS, so the end of this one stands for both.
  slideInfo->onComplete = [this, alive] {
    if (auto a = alive.lock(); a && *a) onSlid();
  };
  j.add(slideInfo);
  auto slideReward = std::make_shared<platform::Tween>(reward_, SLIDE_SECONDS);
  slideReward->animate("x", REWARD_X);
  j.add(slideReward);
}

void BattleReportView::setupData(std::any) {
  if (!info_ || !reward_) return;  // the panels take the record when they are built
  info_->setData(record());
  reward_->setData(record());
}

void BattleReportView::onSlid() {
  if (PlayerCtrl::getInstance().isUpLevel()) playLevelUp();
  info_->beginAnimate();
  reward_->beginAnimate();
  reward_->beginRewardTimer();
  reward_->beginCloseTimer();
}

void BattleReportView::playLevelUp() {
  if (GameConfig::Platform == LEVEL_UP_PLATFORM) {
    const auto& p = PlayerCtrl::getInstance().playerData;
    // A player without a name is reported with an empty text.
    SessionHooks::fire(SessionHooks::instance().setExtRoleData, std::string("levelUp"), p.Player_Name.value_or(""),
                       p.Player_Level, p.Player_Money);
  }
  upEffect2_ = std::make_shared<EffectObject>("rewardEff2.png");
  upEffect2_->setTouchable(false);
  addChild(upEffect2_);
  std::weak_ptr<bool> alive = alive_;
  // The effects play one after the other: upEffect1_ is made only when upEffect2_ has completed
  // and been taken down.
  upEffect2_->_completeCallback = [this, alive] {
    if (auto a = alive.lock(); !a || !*a) return;
    upEffect2_->removeFromParent();
    upEffect2_->dispose();
    upEffect1_ = std::make_shared<EffectObject>("rewardEff1.png");
    upEffect1_->setTouchable(false);
    addChild(upEffect1_);
    upEffect1_->play();
  };
  upEffect2_->play();
}

std::shared_ptr<platform::Button> BattleReportView::getCloseBtn() const {
  // Null until the picture has arrived and the panels are built.
  return reward_ ? reward_->getCloseBtn() : nullptr;
}

std::optional<platform::Rectangle> BattleReportView::getBoxsRect(platform::DisplayObject* parent) const {
  return reward_ ? reward_->getBoxsRect(parent) : std::nullopt;
}

void BattleReportView::dispose() {
  if (isDisposed()) return;
  *alive_ = false;
  // The alive flag is already down here, so a slide or effect callback set off during the teardown
  // returns without acting.
  if (requested_) CacheMgr::getInstance().cancelAtlas(this, BG);
  requested_ = false;
  for (const auto& fx : {upEffect2_, upEffect1_})
    if (fx) {
      fx->stop();
      fx->dispose();
    }
  // Both panels are still null if the view closes before the picture arrives.
  if (info_) info_->dispose();
  if (reward_) reward_->dispose();
  AModuleView::dispose();
}

}  // namespace game
