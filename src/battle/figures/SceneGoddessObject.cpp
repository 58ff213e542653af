/*
 * Brings the goddess on for her skill and takes her off again. moveToAttack puts the effect and
 * herself into the container, sets the skill and fades the avatar in before calling back; back
 * shrinks the avatar towards srcPos_, and backCallback then takes both off. The battle speed
 * shortens both moves. reverseGodAvatar has to come before setSrcPos and moveToAttack, which read
 * reversed_.
 */
#include "battle/figures/SceneGoddessObject.h"

#include "battle/BattleSceneModel.h"
#include "battle/figures/GoddesAvatar.h"
#include "battle/figures/GoddesEffect.h"
#include "battle/play/AnimationUtils.h"
#include "battle/play/PosHelpTools.h"
#include "battle/report/BattleCardInfo.h"
#include "platform/core/Singleton.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/tween/Juggler.h"
#include "session/models/ModenManager.h"

namespace game {

namespace {
platform::Juggler* juggler() {
  return platform::Singleton<platform::Juggler>::exists() ? &platform::Juggler::main() : nullptr;
}
}  // namespace

SceneGoddessObject::SceneGoddessObject() {
  setWidth(GoddesAvatar::WIDTH);
  setHeight(GoddesAvatar::HEIGHT);
  setTouchable(false);
  effect_ = std::make_shared<GoddesEffect>();
  avatar_ = std::make_shared<GoddesAvatar>();
  addChild(avatar_);
}

SceneGoddessObject::~SceneGoddessObject() {
  *alive_ = false;
  if (auto* j = juggler(); j && avatar_) j->removeTweens(avatar_.get());
}

double SceneGoddessObject::speedLevel() const {
  const int32_t level = ModenManager::getInstance().initBattleSceneModel().getCurSpeedMultiple();
  // Kept at 1 or more because the times are divided by it: at level 2 the fade takes 0.5 s and the
  // leaving 0.25 s.
  return level > 0 ? level : 1;
}

void SceneGoddessObject::reverseGodAvatar() {
  reversed_ = true;
  avatar_->flip();
}

void SceneGoddessObject::setSrcPos(const platform::DisplayObject* srcObj) {
  if (!srcObj) return;
  auto p = PosHelpTools::transformPos(srcObj, this);
  if (!p) return;
  // An x of 100 becomes 435 when she is not reversed and stays 100 when she is.
  srcPos_ = {p->x + (reversed_ ? 0 : NOT_REVERSED_SHIFT), p->y};
}

void SceneGoddessObject::setCardData(std::shared_ptr<BattleCardInfo> cardInfo) {
  record_ = std::move(cardInfo);
  const auto row = record_ && record_->card ? record_->card->pCsv : nullptr;
  if (!row) {
    avatar_->clear();
    return;
  }
  avatar_->setData(row->getString("Csv_ResourceId"));
}

void SceneGoddessObject::moveToAttack(std::function<void()> callback, int32_t skillId) {
  auto container = container_.lock();
  if (container) {
    // The effect is a neighbour of hers in the container, not her child, and goes in first so that
    // she is drawn over it.
    if (!effect_->parent()) {
      effect_->setPosition(EFFECT_X, EFFECT_Y);
      container->addChild(effect_);
    }
    if (!parent()) container->addChild(handle());
  }
  effect_->setSkill(skillId, reversed_);
  auto* j = juggler();
  // Ends a fade or a leaving still running on the avatar, which would work against the values set
  // next.
  if (j) j->removeTweens(avatar_.get());
  avatar_->setPosition(desPos_.x, desPos_.y);
  avatar_->setScale(1);
  avatar_->setAlpha(0);
  // Without a juggler no fade can run, so the callback comes at once and the caller is not left
  // waiting.
  if (!j) {
    if (callback) callback();
    return;
  }
  auto fade = j->tween(avatar_, 1 / speedLevel(), {{"alpha", 1}});
  // The weak pointer expires with the goddess, so a tween that outlives her calls nothing.
  std::weak_ptr<bool> alive = alive_;
  fade->onComplete = [alive, callback] {
    if (alive.lock() && callback) callback();
  };
}

void SceneGoddessObject::back() {
  avatar_->setPosition(desPos_.x, desPos_.y);
  avatar_->setScale(1);
  const double t = 0.5 / speedLevel();
  std::weak_ptr<bool> alive = alive_;
  AnimationUtils::playScaleEffect(
      AnimationUtils::Scale_Dir_In, avatar_, t, desPos_, srcPos_,
      [this, alive] {
        if (alive.lock()) backCallback();
      },
      t);
}

void SceneGoddessObject::backCallback() {
  removeFromParent();
  effect_->removeFromParent();
  effect_->clear();
}

void SceneGoddessObject::dispose() {
  *alive_ = false;
  if (auto* j = juggler()) j->removeTweens(avatar_.get());
  removeFromParent();
  avatar_->removeFromParent(true);
  effect_->dispose();
  record_.reset();
  container_.reset();
  FixedSizeSprite::dispose();
}

}  // namespace game
