/*
 * Plays one skill as a chain of clip stages: the caster's clip, the stages a subclass supplies
 * through nextStage(), the struck clips and then dispose(). Target positions are measured once, in
 * the constructor. A clip's end comes back through onClipEnd(), which picks the next stage.
 * Outside callbacks may dispose the effect, so disposed_ is tested again before a new stage is
 * built. dispose() clears the clips of all stages, runs the final callback and takes the effect
 * out of the manager.
 */
#include "battle/effects/SkillObject.h"

#include <cmath>

#include "battle/BattleSceneModel.h"
#include "battle/figures/IActiveObject.h"
#include "battle/play/PosHelpTools.h"
#include "platform/core/App.h"
#include "platform/display/Stage.h"
#include "session/models/ModenManager.h"
#include "shell/audio/SoundManager.h"
#include "shell/root/GameLayerMgr.h"
#include "shell/startup/StageManager.h"

namespace game {

namespace {

double distance(platform::Point a, platform::Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

SkillObject::SkillObject(int32_t skillId, IActiveObject* src, std::vector<IActiveObject*> desArray,
                         std::function<void()> callback)
    : skillId_(skillId), row_(SkillManager::getInstance().getSkillInfoById(skillId)), src_(src) {
  if (!src_) {
    // Nothing to show: the step goes on at once.
    if (callback) callback();
    return;
  }
  callback_ = std::move(callback);
  if (row_) {
    myEffect_ = row_->getString("Csv_MyEffect");
    middleEffect_ = row_->getString("Csv_MiddleEffect");
    struckEffect_ = row_->getString("Csv_StruckEffect");
  }
  srcPos_ = src_->getPos();
  // Any caster that is not an IGoddessObject counts as a card.
  srcIsCard_ = dynamic_cast<IGoddessObject*>(src_) == nullptr;
  // When no centre can be found, the caster counts as standing at (0, 0).
  srcCenter_ = centreOf(src_).value_or(platform::Point{});
  platform::Point previous = srcCenter_;
  // dis and angle are measured from the caster, chainDis and chainAngle from the previous target
  // kept. With the caster at (0, 0) and targets at (3, 4) and (3, 10), the second has chainDis 6
  // but dis about 10.4. A target without a centre is skipped and does not move the chain on.
  for (IActiveObject* des : desArray) {
    auto centre = des ? centreOf(des) : std::nullopt;
    if (!centre) continue;
    Target t;
    t.centre = *centre;
    t.dis = distance(srcCenter_, t.centre);
    t.angle = PosHelpTools::calcuAngleWithPos(srcCenter_, t.centre);
    t.chainDis = distance(previous, t.centre);
    t.chainAngle = PosHelpTools::calcuAngleWithPos(previous, t.centre);
    previous = t.centre;
    targets_.push_back(t);
  }
}

// The stage listener is bound to a raw this and must not outlive the object. Destruction runs no
// callback; that is left to dispose().
SkillObject::~SkillObject() { stopFrameCheck(); }

std::optional<platform::Point> SkillObject::centreOf(IActiveObject* figure) const {
  platform::DisplayObject* obj = figure ? figure->asDisplayObject() : nullptr;
  if (!obj) return std::nullopt;
  auto pos = PosHelpTools::transformPos(obj, GameLayerMgr::skillEffectLayer.get());
  if (!pos) return std::nullopt;
  return platform::Point{pos->x + obj->width() / 2, pos->y + obj->height() / 2};
}

void SkillObject::setCenterDes(IActiveObject* figure) { centerPoint_ = figure ? centreOf(figure) : std::nullopt; }

// A speed of 2.7 counts as 2, so a time of 600 becomes 300; a speed below 1 is raised to 1, which
// also keeps the divisor from being 0.
double SkillObject::middleTime() const {
  const double s = std::trunc(ModenManager::getInstance().initBattleSceneModel().getCurScaleSpeedMultiple());
  return number("Csv_MiddleEffectTime") / std::max(1.0, s);
}

std::string SkillObject::text(const char* column) const { return row_ ? row_->getString(column) : std::string(); }
int32_t SkillObject::number(const char* column) const { return row_ ? static_cast<int32_t>(row_->getInt(column)) : 0; }
IntPoint SkillObject::offsets(const char* column) const { return row_ ? row_->getPoint(column) : IntPoint{}; }
int64_t SkillObject::now() const { return platform::App::instance().wallNow(); }

void SkillObject::playSound(const std::string& name) {
  if (!name.empty()) SoundManager::getInstance().playSkillEffectSound(name);
}

void SkillObject::playStruckSounds() {
  const std::string name = text("Csv_StruckSound");
  if (!name.empty() && !targets_.empty())
    SoundManager::getInstance().playMulSkillEffectSound(name, static_cast<int>(targets_.size()));
}

void SkillObject::play() {
  if (disposed_) return;
  if (!src_) {
    // Its finished callback has run already; the manager listed it after it was made.
    disposed_ = true;
    SkillManager::getInstance().popSkillCache(this);
    return;
  }
  myEffectRun();
}

SkillItemEffectPtr SkillObject::makeClip(const std::string& name, platform::Point at, IntPoint offsets, int32_t delay,
                                         int32_t passes, bool flip, Then then) {
  auto clip = std::make_shared<SkillItemEffect>(static_cast<int32_t>(at.x), offsets.x, static_cast<int32_t>(at.y),
                                                offsets.y, 0, delay, name, true, passes, "skill", true);
  clip->setContainer(GameLayerMgr::skillEffectLayer);
  if (flip) clip->flipX();
  if (then != Then::Nothing) {
    // The effect holds the clip and the clip holds this callback, so a strong pointer would make a
    // cycle. The effect must already be owned by a shared_ptr at this point, or the clip's end
    // starts nothing.
    std::weak_ptr<SkillObject> weak = weak_from_this();
    clip->setFinishedCallback([weak, then] {
      if (auto self = weak.lock()) self->onClipEnd(then);
    });
  }
  return clip;
}

void SkillObject::onClipEnd(Then then) {
  if (disposed_) return;
  switch (then) {
    case Then::NextStage:
      onMyEffectEnd();
      break;
    case Then::Struck:
      structEffectRun();
      break;
    case Then::StruckComplete:
      structCompleteCallback();
      break;
    case Then::Nothing:
      break;
  }
}

void SkillObject::myEffectRun() {
  disposeMyEffect();
  if (isEffectNull(myEffect_)) {
    onMyEffectEnd();
    return;
  }
  // A pass count of 0 would loop and hold the fight: it plays one pass.
  const int32_t passes = std::max(1, number("Csv_MyEffectTimes"));
  myEffectItem_ = makeClip(myEffect_, srcCenter_, offsets("Skill_MyEffectOffset"), number("MyEffectDelay"), passes,
                           flipsMyEffect() && needFlipEffect_, Then::NextStage);
  playSound(text("Csv_MySound"));
  // The clip may end inside play(), and its callback then resets the member; this copy keeps the
  // clip alive until play() returns.
  auto clip = myEffectItem_;
  clip->play();
}

void SkillObject::onMyEffectEnd() {
  if (disposed_) return;
  if (!hasCourse()) {
    // Nothing to strike: the three moments in their order, without struck clips or sounds.
    runMyEffectCallback();
    disposeMyEffect();
    runStructCallback();
    dispose();
    return;
  }
  nextStage();
}

void SkillObject::makeStruckClips(bool flip, bool soundPerClip) {
  const int32_t passes = std::max(1, number("Csv_StruckEffectTimes"));
  const IntPoint off = offsets("Skill_StruckEffectOffset");
  const int32_t delay = number("StruckEffectDelay");
  // A clip that ends inside play() would otherwise dispose the effect in the middle of this loop;
  // while the flag is set, structCompleteCallback() only notes the end.
  inStruck_ = true;
  for (const Target& t : targets_) {
    if (disposed_) break;
    auto clip = makeClip(struckEffect_, t.centre, off, delay, passes, flip, Then::StruckComplete);
    struckItems_.push_back(clip);
    if (soundPerClip) playSound(text("Csv_StruckSound"));
    clip->play();
  }
  inStruck_ = false;
}

void SkillObject::endIfPending() {
  if (endPending_ && !disposed_) dispose();
}

void SkillObject::structEffectRun() { struckStage(false, false); }

void SkillObject::struckStage(bool flip, bool soundPerClip) {
  disposeMyEffect();
  disposeMiddleEffect();
  disposeStruckEffect();
  disposeRangeEffect();
  // The callback may dispose the effect, hence the test after it; without that, struck clips would
  // be made for an effect already ended.
  runStructCallback();
  if (disposed_) return;
  if (isEffectNull(struckEffect_)) {
    dispose();
    return;
  }
  makeStruckClips(flip, soundPerClip);
  playStruckSounds();
  endIfPending();
}

void SkillObject::structCompleteCallback() {
  if (inStruck_) {
    endPending_ = true;
    return;
  }
  dispose();
}

void SkillObject::runStructCallback() {
  // Taken out before the call, so that a callback that leads back here cannot run twice. The
  // member is cleared by hand because a moved-from std::function has an unspecified value.
  auto f = std::move(structCallback_);
  structCallback_ = nullptr;
  if (f) f();
}

void SkillObject::runMyEffectCallback() {
  auto f = std::move(myEffectCallback_);
  myEffectCallback_ = nullptr;
  if (f) f();
}

bool SkillObject::enterMiddleStage() {
  runMyEffectCallback();
  if (disposed_) return false;
  disposeMyEffect();
  disposeMiddleEffect();
  if (isEffectNull(middleEffect_)) {
    structEffectRun();
    return false;
  }
  return true;
}

void SkillObject::startFrameCheck() {
  // Without a stage the flag stays false, so a later call can still register.
  if (listening_ || !StageManager::gpuStage) return;
  listening_ = true;
  StageManager::gpuStage->addEventListener(platform::DisplayEvents::ENTER_FRAME,
                                           platform::Listener::bind(this, &SkillObject::onStageFrame));
}

void SkillObject::stopFrameCheck() {
  if (!listening_) return;
  listening_ = false;
  if (StageManager::gpuStage)
    StageManager::gpuStage->removeEventListener(platform::DisplayEvents::ENTER_FRAME,
                                                platform::Listener::bind(this, &SkillObject::onStageFrame));
}

void SkillObject::onStageFrame(platform::Event&) {
  // frameCallback() may dispose the effect and drop the manager's reference; this one keeps the
  // object alive until the call returns.
  auto self = shared_from_this();
  if (!disposed_) frameCallback();
}

namespace {
// A clip cut short starts no later stage: its callback is silenced before it goes.
void end(const SkillItemEffectPtr& clip) {
  if (!clip) return;
  clip->setNeedCallback(false);
  clip->dispose();
}
}  // namespace

void SkillObject::disposeMyEffect() {
  auto clip = std::move(myEffectItem_);
  myEffectItem_.reset();
  end(clip);
}

void SkillObject::disposeMiddleEffect() {
  // The lists are emptied before any clip is disposed, so a nested call finds nothing to dispose a
  // second time.
  auto items = std::move(middleItems_);
  auto lists = std::move(middleLists_);
  middleItems_.clear();
  middleLists_.clear();
  for (auto& c : items) end(c);
  for (auto& l : lists) {
    l->setNeedCallback(false);
    l->dispose();
  }
}

void SkillObject::disposeStruckEffect() {
  auto items = std::move(struckItems_);
  struckItems_.clear();
  for (auto& c : items) end(c);
}

void SkillObject::disposeRangeEffect() {
  auto clip = std::move(rangeItem_);
  rangeItem_.reset();
  end(clip);
}

void SkillObject::dispose() {
  if (disposed_) return;
  auto self = weak_from_this().lock();  // the manager may hold the last reference
  // Set before anything is torn down, so that a nested dispose(), a late clip end or a frame event
  // does nothing and the final callback runs at most once.
  disposed_ = true;
  stopFrameCheck();
  disposeMyEffect();
  disposeMiddleEffect();
  disposeStruckEffect();
  disposeRangeEffect();
  if (needCallback_) {
    auto f = std::move(callback_);
    callback_ = nullptr;
    if (f) f();
  }
  SkillManager::getInstance().popSkillCache(this);
}

}  // namespace game
