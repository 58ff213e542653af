/*
 * Runs one reward box from closed to turned over. A touch on either face goes through clickBox,
 * which locks the box, starts the effects and raises the event with the index. setData then looks
 * up the reward, fades both faces out, and onFaded brings the icon in. resetBox must come before
 * setData, because its flag decides which table the row is read from. Without a juggler the same
 * steps run at once, with no fades.
 */
#include "battle/result/BattleRewardBox.h"

#include "battle/result/ResultPicture.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/display/DisplayObject.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Tween.h"
#include "tables/info/RewardInfo.h"

namespace game {

namespace {
// Null when no main juggler exists; callers then skip tweens and set the end state directly.
platform::Juggler* juggler() {
  return platform::Singleton<platform::Juggler>::exists() ? &platform::Juggler::main() : nullptr;
}
std::shared_ptr<platform::Image> skin(const std::string& name) { return resultPicture(name); }
}  // namespace

BattleRewardBox::BattleRewardBox(int32_t index) : index_(index) {
  icon_ = std::make_shared<GoodsItem>();
  icon_->setScale(ICON_SCALE);
  icon_->setVisible(false);
  icon_->setAlpha(0);
  addChild(icon_);

  normal_ = std::make_shared<platform::Button>();
  normal_->setDefaultSkin(skin("reward.BoxNomral"));
  normal_->setHoverSkin(skin("reward.BoxHover"));
  normal_->setDownSkin(skin("reward.BoxPush"));
  normal_->addEventListener(platform::Button::TRIGGERED, platform::Listener::bind(this, &BattleRewardBox::onFace));
  addChild(normal_);

  perfectFace_ = std::make_shared<platform::Button>();
  perfectFace_->setDefaultSkin(skin("reward.perfectBox"));
  perfectFace_->setVisible(false);
  perfectFace_->addEventListener(platform::Button::TRIGGERED, platform::Listener::bind(this, &BattleRewardBox::onFace));
  addChild(perfectFace_);

  // The glow is built here but joins the display list only when the box is opened.
  glow_ = std::make_shared<EffectObject>("reward.RewardBoxSelectMC.png");
  glow_->setBlendMode(platform::BlendMode::Add);
  glow_->setLoopTimes(0);
  glow_->setPosition(EFFECT_OFFSET, EFFECT_OFFSET);
  glow_->setTouchable(false);
  frame_ = std::make_shared<EffectObject>("reward_box_effect.png");
  frame_->setPosition(EFFECT_OFFSET, EFFECT_OFFSET);
  // The frame lies above both faces, so it must let touches through to them.
  frame_->setTouchable(false);
  addChild(frame_);

  addEventListener(platform::DisplayEvents::REMOVED_FROM_STAGE,
                   platform::Listener::bind(this, &BattleRewardBox::onRemoved));
}

BattleRewardBox::~BattleRewardBox() = default;

void BattleRewardBox::onFace(platform::Event&) { clickBox(); }

void BattleRewardBox::clickBox() {
  // The normal face's enabled flag stands for the whole box, even when the perfect face is the one
  // shown, since setEnable switches both together.
  if (!normal_ || !normal_->isEnabled()) return;
  normal_->setIsEnabled(false);  // opened: neither face counts again
  glow_->play();
  frame_->play();
  // Index 0 puts the glow behind the icon and the faces; the parent test keeps it from being added
  // twice.
  if (glow_->parent() != this) addChildAt(glow_, 0);
  dispatchEventWith(CLICK_BOX, true, index_);
}

void BattleRewardBox::resetBox(bool isPerfect) {
  perfect_ = isPerfect;
  // Running fades are removed first, or they would go on changing the alphas set below.
  stopTweens();
  setEnable(true);
  perfectFace_->setVisible(isPerfect);
  normal_->setVisible(!isPerfect);
  normal_->setAlpha(1);
  perfectFace_->setAlpha(1);
  icon_->setVisible(false);
  icon_->setAlpha(0);
  frame_->stop();
  glow_->stop();
  glow_->removeFromParent();
}

void BattleRewardBox::setEnable(bool on) {
  normal_->setIsEnabled(on);
  perfectFace_->setIsEnabled(on);
}

void BattleRewardBox::setData(int32_t rewardIndex) {
  row_ = RewardInfo::getRecord(rewardIndex, perfect_);
  icon_->clear();
  if (row_) {
    int kind = static_cast<int>(row_->getInt("Csv_ObjType"));
    // A type of 0 in the row is shown as a card; other values pass through unchanged.
    if (kind == 0) kind = GoodsItem::IMG_CARD;
    icon_->setData(kind, row_->getInt32("Csv_ObjId"), static_cast<double>(row_->getInt("Csv_Num")));
  } else {
    // Turned over it would show nothing where a box stood: it stays closed.
    platform::log::warn("reward box {}: no {} row {}; it stays closed", index_,
                        perfect_ ? "secretboxPerfect" : "secretbox", rewardIndex);
    return;
  }
  auto* j = juggler();
  if (!j) {
    onFaded();
    return;
  }
  stopTweens();
  // Both faces fade, though just one is visible, so whichever ends first turns the box over.
  for (const auto& face : {normal_, perfectFace_}) {
    auto tw = std::make_shared<platform::Tween>(face, FADE_SECONDS);
    tw->fadeTo(0);
    tw->onComplete = [this] { onFaded(); };
    j->add(tw);
  }
}

// The icon's visibility marks the turn as done, which is why it is set here and cleared by
// resetBox.
void BattleRewardBox::onFaded() {
  if (isDisposed() || icon_->visible()) return;  // the second face's fade finds the icon on its way
  normal_->setVisible(false);
  perfectFace_->setVisible(false);
  icon_->setVisible(true);
  icon_->setAlpha(0);
  if (auto* j = juggler()) {
    auto tw = std::make_shared<platform::Tween>(icon_, FADE_SECONDS);
    tw->fadeTo(1);
    j->add(tw);
  } else {
    icon_->setAlpha(1);
  }
}

void BattleRewardBox::stopTweens() {
  auto* j = juggler();
  if (!j) return;
  for (const platform::DisplayObjectPtr& o :
       {platform::DisplayObjectPtr(normal_), platform::DisplayObjectPtr(perfectFace_),
        platform::DisplayObjectPtr(icon_)})
    if (o) j->removeTweens(o.get());
}

void BattleRewardBox::onRemoved(platform::Event&) {
  glow_->dispose();
  frame_->dispose();
}

void BattleRewardBox::dispose() {
  if (isDisposed()) return;
  stopTweens();
  // The glow may not be a child at this point, so the effects are disposed by hand.
  glow_->dispose();
  frame_->dispose();
  icon_->dispose();
  Sprite::dispose();
}

}  // namespace game
