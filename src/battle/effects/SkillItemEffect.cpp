/*
 * Loads a named clip, puts it into a container and runs it for a number of passes. play() asks
 * SkillItemManager for the atlas and show() builds and places the clip. A finite clip then has its
 * frame set by onFrame() from the time passed, while a looping one runs by itself. dispose() runs
 * the finished callback, which may release the owner's last reference, so show() and onFrame()
 * hold one themselves.
 */
#include "battle/effects/SkillItemEffect.h"

#include <cmath>

#include "battle/BattleSceneModel.h"
#include "battle/effects/SkillConfig.h"
#include "battle/effects/SkillItemManager.h"
#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/tween/Juggler.h"
#include "session/models/ModenManager.h"
#include "shell/config/GameConfig.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {

bool isBuffName(const std::string& name) { return name.rfind("Buff", 0) == 0 || name.rfind("buff", 0) == 0; }

int64_t wallNow() { return platform::App::instance().wallNow(); }

}  // namespace

SkillItemEffect::SkillItemEffect(int32_t x, int32_t offsetX, int32_t y, int32_t offsetY, int32_t, int32_t _delay,
                                 std::string mcName, bool, int32_t loopTimes, std::string, bool isAutoDispose, bool,
                                 std::function<void()> finishCall, double)
    : mcName_(std::move(mcName)),
      x_(x),
      y_(y),
      offsetX_(offsetX),
      offsetY_(offsetY),
      delay_(_delay),
      loopTimes_(loopTimes),
      looping_(loopTimes <= 0),
      isAutoDispose_(isAutoDispose),
      finishCall_(std::move(finishCall)) {}

SkillItemEffect::~SkillItemEffect() {
  // The listener is bound to this raw pointer and must go before the object does; the finished
  // callback is not run here.
  stopListening();
  if (!GameConfig::isTestSkill) dropClip();
}

void SkillItemEffect::play() {
  if (disposed_ || playing_) return;
  playing_ = true;
  // No clip to show counts as finished at once, so a chain built on the finished callback goes on.
  if (mcName_.empty() || mcName_ == "0") {
    dispose();
    return;
  }
  std::weak_ptr<SkillItemEffect> weak = weak_from_this();
  SkillItemManager::getIns().loadSkill(mcName_, [weak] {
    if (auto self = weak.lock()) self->show();
  });
}

void SkillItemEffect::show() {
  if (disposed_ || clip_) return;
  auto self = shared_from_this();  // the callbacks below may drop the owner's last reference
  if (isBuffName(mcName_)) {
    scale_ = 1;
    // A buff clip ignores the given offsets and is centred at its own size.
    offsetX_ = offsetY_ = 0;
  } else {
    scale_ = 2;
  }
  auto container = container_.lock();
  platform::MovieClipPtr clip;
  if (container) clip = ComponentsFactory::createSkillMC(mcName_);
  if (!clip || clip->numFrames() == 0) {
    platform::log::warn("effect clip '{}' {}", mcName_, container ? "has no frames" : "has no container");
    dispose();
    return;
  }
  clip_ = clip;
  if (offsetX_ == 0 && offsetY_ == 0) {
    clip->setPivotX(clip->width() / 2);
    clip->setPivotY(clip->height() / 2);
  } else {
    // Offsets count pixels at the shown size, the pivot those of the unscaled clip: 30 at scale 2
    // gives 15. One offset other than 0 is enough to get here, so (30, 0) puts the pivot on the
    // top edge.
    clip->setPivotX(static_cast<double>(offsetX_) / scale_);
    clip->setPivotY(static_cast<double>(offsetY_) / scale_);
  }
  clip->setTouchable(false);
  platform::Juggler::main().add(clip);
  container->addChild(clip);
  if (looping_) {
    // The frame value of a looping clip is milliseconds per frame; 0 takes the default frame time.
    const double frameMs = delay_ > 0 ? delay_ : BattleSceneModel::getNormalFrameTime(0);
    clip->setFps(1000.0 / frameMs);
    clip->setLoop(true);
    clip->play();
  } else {
    clip->pause();
    clip->setCurrentFrame(clip->numFrames() > 1 ? 1 : 0);
    startTime_ = wallNow();
    clip->addEventListener(platform::DisplayEvents::ENTER_FRAME,
                           platform::Listener::bind(this, &SkillItemEffect::onFrame));
    listening_ = true;
  }
  frameUpdate();
  if (loadFinished_) {
    auto f = loadFinished_;
    f();
  }
}

void SkillItemEffect::onFrame(platform::Event&) {
  if (!clip_) return;
  auto self = shared_from_this();
  const double t = static_cast<double>(std::max<int64_t>(0, wallNow() - startTime_));
  const int32_t level = std::max<int32_t>(1, ModenManager::getInstance().initBattleSceneModel().getCurSpeedMultiple());
  // Level 2 halves the period, so the clip runs twice as fast; the minimum of 1 keeps the divisor
  // from being 0.
  const double period = BattleSceneModel::getNormalFrameTime(delay_) / level;
  const double k = std::floor(t / period);
  const int64_t n = clip_->numFrames() > 0 ? clip_->numFrames() : SkillConfig::SKILL_MAX_FRAME;
  // With 8 frames, one pass and a period of 100 ms, k = 8 is still shown and the clip ends at k =
  // 9, after 900 ms.
  if (!disposed_ && k > static_cast<double>(n) * loopTimes_) {
    if (isAutoDispose_) {
      dispose();
    } else {
      // Here just the clip goes; the finished callback waits until dispose() is called.
      stopListening();
      dropClip();
    }
    return;
  }
  // In the skill-test mode a disposed clip keeps repeating its frames.
  int64_t r = static_cast<int64_t>(std::fmod(k, static_cast<double>(n)));
  // Of 8 frames, k = 1 shows index 0, and k = 8 leaves remainder 0, which becomes 8 and shows
  // index 7.
  if (r == 0) r = n;
  clip_->setCurrentFrame(static_cast<int>(r - 1));
}

void SkillItemEffect::frameUpdate() {
  if (!clip_) return;
  clip_->setPosition(x_, y_);
  clip_->setScaleX(scale_ * mirror_);
  clip_->setScaleY(scale_);
  clip_->setRotation(rotation_);
}

double SkillItemEffect::width() const { return clip_ ? clip_->width() : 0; }
double SkillItemEffect::height() const { return clip_ ? clip_->height() : 0; }

// Needs clip_ to remove the listener, so it has to run before dropClip().
void SkillItemEffect::stopListening() {
  if (!listening_) return;
  listening_ = false;
  if (clip_)
    clip_->removeEventListener(platform::DisplayEvents::ENTER_FRAME,
                               platform::Listener::bind(this, &SkillItemEffect::onFrame));
}

void SkillItemEffect::dropClip() {
  if (!clip_) return;
  auto clip = std::move(clip_);
  clip_.reset();
  clip->stop();
  platform::Juggler::main().remove(clip.get());
  clip->removeFromParent(true);
}

void SkillItemEffect::dispose() {
  if (disposed_) return;
  // Set before the callback runs, so a dispose() from inside it returns at once.
  disposed_ = true;
  if (!GameConfig::isTestSkill) {
    stopListening();
    dropClip();
  }
  if (needCallback_) {
    auto f = std::move(finishCall_);
    finishCall_ = nullptr;
    if (f) f();
  }
  finishCall_ = nullptr;
}

}  // namespace game
