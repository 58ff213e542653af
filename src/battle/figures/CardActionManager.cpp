/*
 * Turns an action request into tweens on the shared juggler. Poses 1 to 7 and the walk animate the
 * target itself, while the two moves carry its parent figure to a point, with fading copies behind
 * it on request. The constructor records the target's transform, and reset() returns to it. Tweens
 * reach display objects through weak pointers, and completions that use the manager test the
 * alive_ token first, so dispose() may come while they run.
 */
#include "battle/figures/CardActionManager.h"

#include <cmath>
#include <numbers>
#include <string>

#include "battle/BattleSceneModel.h"
#include "battle/figures/Card2D.h"
#include "battle/figures/SceneCardObject.h"
#include "platform/core/Singleton.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/tween/DelayedCall.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Tween.h"
#include "session/models/ModenManager.h"
#include "tables/utils/ObjectUtils.h"

namespace game {

namespace {

constexpr double kDeg = std::numbers::pi / 180;
constexpr int kShadowCount = 4;
constexpr double kShadowGap = 0.08;
constexpr double kShadowTravel = 0.3;
constexpr double kShadowFade = 0.05;
constexpr double kMoveTime = 0.3;

// Null when no juggler exists; the callers then skip the animation or the removal.
platform::Juggler* juggler() {
  return platform::Singleton<platform::Juggler>::exists() ? &platform::Juggler::main() : nullptr;
}

// A property of a display object by name, written through the object's own property hook (so a figure's x and
// y setters keep seeing every write); a rotation is stored within one turn, so a whole turn reads as upright.
void setProp(platform::DisplayObject& o, std::string_view name, double v) {
  if (name == "rotation") {
    o.setRotation(v);
  } else {
    o.setTweenProperty(name, v);
  }
}
double getProp(const platform::DisplayObject& o, std::string_view name) {
  double v = 0;
  o.getTweenProperty(name, v);
  return v;
}

}  // namespace

// One step of a pose: property targets ("x" an offset from the pivot point, "rotation" in degrees), its base
// duration, and whether it plays forward and back.
struct CardActionManager::Step {
  std::vector<std::pair<std::string, double>> props;
  double seconds = 0;
  bool andBack = false;
};

std::unique_ptr<CardActionManager> CardActionManager::create(platform::DisplayObject* target) {
  return std::make_unique<CardActionManager>(target);
}

CardActionManager::CardActionManager(platform::DisplayObject* target) : target_(target) {
  if (!target_) return;
  // reset(true) writes these values back, so a position given to the target after construction is
  // lost at the next pose.
  _beginX = target_->x();
  _beginY = target_->y();
  _beginWidth = target_->width();
  _beginHeight = target_->height();
  _beginPivotX = target_->pivotX();
  _beginPivotY = target_->pivotY();
  _beginRotation = target_->rotation();
  _beginScaleX = target_->scaleX();
  _beginScaleY = target_->scaleY();
  _beginAlpha = target_->alpha();
}

// Resets the target through its raw pointer, so the target must still exist here unless dispose()
// was called before.
CardActionManager::~CardActionManager() { dispose(); }

double CardActionManager::poseWidth() const {
  // Only an unmeasured (NaN) begin size makes the live width count; otherwise the pivot is taken
  // from BASE_WIDTH, whatever the target's width is.
  if (std::isnan(_beginWidth)) return target_ ? target_->width() : 0;
  return BASE_WIDTH;
}

double CardActionManager::poseHeight() const {
  if (std::isnan(_beginHeight)) return target_ ? target_->height() : 0;
  return BASE_HEIGHT;
}

void CardActionManager::runAction(const ActionParam& param) {
  // Read anew for each action: mul_ divides the pose, walk and move times, mul1_ those of the
  // shadow copies. Tweens already running keep their durations.
  const int32_t level = ModenManager::getInstance().initBattleSceneModel().getCurSpeedMultiple();
  switch (level) {
    case 2:
      mul_ = SPEED2x;
      mul1_ = 1.8;
      break;
    case 3:
      mul_ = SPEED3x;
      mul1_ = SPEED3x * 0.82;
      break;
    default:
      mul_ = SPEED;
      mul1_ = SPEED * 1.6;
      break;
  }
  if (!target_) return;
  const int32_t id = param.actionID;
  if (id >= 1 && id <= 7) {
    runPose(id, param.isLeft);
  } else if (id == CARD_ACTION_WALK) {
    runWalk(param.isLeft);
  } else if (id == CARD_ACTION_MOVE || id == CARD_ACTION_MOVE_BACK) {
    moveOrShadow(param);
  }
}

void CardActionManager::runPose(int32_t id, bool isLeft) {
  // s mirrors a pose between the sides: an x of -18 * s is 18 on the left and -18 on the right.
  const double s = isLeft ? -1 : 1;
  double fx = 0.5, fy = 0.5;
  int cycles = 1;
  std::vector<Step> steps;
  switch (id) {
    case 1:
      steps = {{{{"rotation", -360 * s}, {"scale", 1.5}}, 0.3}, {{{"rotation", -23 * s}, {"scale", 1.2}}, 0.05}};
      break;
    case 2:
      steps = {{{{"rotation", 0}, {"scale", 1.3}}, 0.05},
               {{{"rotation", -85 * s}, {"scale", 1.1}}, 0.2},
               {{{"rotation", -49 * s}, {"scale", 0.8}}, 0.05}};
      break;
    case 3:
      cycles = 2;
      steps = {{{{"scale", 1.3}}, 0.15, true}};
      break;
    case 4:
      // Poses 4 and 5 hinge a left figure on its left edge and a right one on its middle.
      if (isLeft) fx = 0;
      steps = {{{{"x", 0}, {"scaleX", 0.4}}, 0.2},
               {{{"x", -18 * s}, {"scaleX", 1.3}}, 0.15},
               {{{"x", 8 * s}, {"scaleX", 1}}, 0.05}};
      break;
    case 5:
      if (isLeft) fx = 0;
      steps = {{{{"x", 0}, {"scaleX", 0.4}}, 0}, {{{"x", 0}, {"scaleX", 0.6}}, 0.1}, {{{"x", 0}, {"scaleX", 1}}, 0.15}};
      break;
    case 6:
      cycles = 2;
      steps = {{{{"scaleX", 1}}, 0.1}, {{{"scaleX", -1}}, 0.1}};
      break;
    case 7:
      fx = isLeft ? 0 : 1;
      fy = 1;
      steps = {{{{"scaleX", 0.6}, {"scaleY", 1.1}}, 0.1, true}};
      break;
    default:
      return;
  }

  reset(true);
  auto& t = *target_;
  t.setPivotX(fx * poseWidth());
  t.setPivotY(fy * poseHeight());
  // Moving the pivot shifts the drawing by as much, so the pivot is added to the position. With a
  // begin pivot of 0 and a begin scale of 1 the picture stays where it was, and only the centre of
  // turning and scaling changes.
  t.setX(_beginX + t.pivotX());
  t.setY(_beginY + t.pivotY());
  t.setScaleX(_beginScaleX);
  t.setScaleY(_beginScaleY);
  if (id == 1 || id == 2) t.setRotation(_beginRotation);
  auto* j = juggler();
  auto handle = t.handle();
  if (!j || !handle) return;

  // The steps as one chain of tweens keyed by this manager (so a dispose ends them and a stopAction, which
  // ends the avatar's own tweens, does not); the last one restores the begin pose.
  std::weak_ptr<platform::DisplayObject> weak = handle;
  const double originX = _beginX + t.pivotX();
  std::shared_ptr<platform::Tween> first, last;
  for (int c = 0; c < cycles; ++c) {
    for (const auto& step : steps) {
      auto tw = std::make_shared<platform::Tween>(step.seconds / mul_, this);
      for (const auto& [name, value] : step.props) {
        std::vector<std::string> names;
        double end = value;
        if (name == "scale") {
          names = {"scaleX", "scaleY"};
        } else if (name == "x") {
          names = {"x"};
          end = originX + value;
        } else if (name == "rotation") {
          names = {"rotation"};
          end = value * kDeg;
        } else {
          names = {name};
        }
        for (const auto& n : names) {
          tw->animate(
              [weak, n] {
                auto o = weak.lock();
                return o ? getProp(*o, n) : 0.0;
              },
              [weak, n](double v) {
                if (auto o = weak.lock()) setProp(*o, n, v);
              },
              end);
        }
      }
      // The second pass runs backward, so such a step takes twice its seconds: pose 3, with two
      // cycles of 0.15 forward and back, lasts 0.6 over mul_.
      if (step.andBack) tw->setReverse(true).setRepeatCount(2);
      if (!first) {
        first = tw;
      } else {
        // Only the first tween is handed to the juggler; the others follow through nextTween. Pose
        // 6 makes four of them, two steps in two cycles.
        last->nextTween = tw;
      }
      last = tw;
    }
  }
  std::weak_ptr<bool> alive = alive_;
  last->onComplete = [this, alive] {
    if (alive.lock()) reset(true);
  };
  j->add(first);
}

void CardActionManager::runWalk(bool) {
  reset(true);
  auto& t = *target_;
  t.setPivotX(0.5 * poseWidth());
  t.setPivotY(0.5 * poseHeight());
  t.setX(_beginX + t.pivotX());
  t.setY(_beginY + t.pivotY());
  t.setScaleX(_beginScaleX);
  t.setScaleY(_beginScaleY);
  walkCycle();
}

void CardActionManager::walkCycle() {
  auto* j = juggler();
  auto handle = target_ ? target_->handle() : nullptr;
  if (!j || !handle) return;
  // The random wait is not divided by the speed multiple; the pulse is.
  walk_ = std::make_shared<platform::Tween>(handle, 0.2 / mul_);
  walk_->scaleTo(1.1).setReverse(true).setRepeatCount(2).setDelay(ObjectUtils::random(0.01, 0.2));
  std::weak_ptr<bool> alive = alive_;
  // Each pulse starts the next with a fresh random wait. stopWalk() empties walk_, which breaks
  // the chain here.
  walk_->onComplete = [this, alive] {
    if (alive.lock() && walk_) walkCycle();
  };
  j->add(walk_);
}

void CardActionManager::stopWalk() {
  if (!walk_) return;
  if (auto* j = juggler()) j->remove(walk_.get());
  walk_.reset();
}

void CardActionManager::moveOrShadow(const ActionParam& param) {
  const bool back = param.actionID == CARD_ACTION_MOVE_BACK;
  // The pointer form of any_cast gives null for another type, so a destination that is not a
  // platform::Point counts as missing.
  const auto* dest = param.args.empty() ? nullptr : std::any_cast<platform::Point>(&param.args[0]);
  const auto* copiesArg = param.args.size() > 1 ? std::any_cast<bool>(&param.args[1]) : nullptr;
  const bool copies = copiesArg && *copiesArg && !back;
  const platform::Point d = dest ? *dest : platform::Point{};

  auto* figure = target_->parent();
  auto* j = juggler();
  std::weak_ptr<bool> alive = alive_;
  auto callback = param.callback;
  if (!figure || !dest || !j) {
    // Nothing to place: the callback and the avatar's reset only.
    if (callback) callback();
    if (alive.lock()) reset(back);
    return;
  }
  const double x0 = figure->x(), y0 = figure->y();
  const double w = figure->width(), h = figure->height();
  const double sx = figure->scaleX(), sy = figure->scaleY(), rot = figure->rotation();
  // The pivot is kept as a share of the size and set to 0 for the trip, so the destination is
  // where the figure's own origin lands: 30 of 60 is kept as 0.5 and gives 30 again at the end.
  // The test avoids dividing by a width of 0.
  const double fx = w > 0 ? figure->pivotX() / w : 0;
  const double fy = h > 0 ? figure->pivotY() / h : 0;
  figure->setPivotX(0);
  figure->setPivotY(0);
  setProp(*figure, "x", x0);
  setProp(*figure, "y", y0);

  std::weak_ptr<platform::DisplayObject> weakFigure = figure->handle();
  auto tw = std::make_shared<platform::Tween>(kMoveTime / mul_, this);
  // The inner lambdas keep the bare name pointer long after this call, so only string literals may
  // be passed.
  auto prop = [&](const char* name, double end) {
    tw->animate(
        [weakFigure, name] {
          auto o = weakFigure.lock();
          return o ? getProp(*o, name) : 0.0;
        },
        [weakFigure, name](double v) {
          if (auto o = weakFigure.lock()) setProp(*o, name, v);
        },
        end);
  };
  prop("x", d.x);
  prop("y", d.y);
  prop("rotation", 0);
  prop("scaleX", 1);
  prop("scaleY", 1);

  // The callback runs before the pivot, scale and rotation are restored, and may dispose this
  // manager, hence the second test. With a destination x of 200 and a restored pivot of 30 the
  // figure's x becomes 230, so at scale 1 its left edge stays at 200.
  auto finish = [this, alive, weakFigure, callback, back, d, fx, fy, w, h, sx, sy, rot] {
    if (!alive.lock()) return;
    if (callback) callback();
    if (!alive.lock()) return;
    if (auto f = weakFigure.lock()) {
      f->setPivotX(fx * (w > 0 ? w : 0));
      f->setPivotY(fy * (h > 0 ? h : 0));
      setProp(*f, "x", d.x + f->pivotX());
      setProp(*f, "y", d.y + f->pivotY());
      f->setScaleX(sx);
      f->setScaleY(sy);
      f->setRotation(rot);
    }
    // A move out leaves the target's own position and pivot alone; a move back restores them too.
    reset(back);
  };
  tw->onComplete = [this, alive, copies, finish] {
    if (!alive.lock()) return;
    stopWalk();
    // With copies the finish waits 4 * 0.08 = 0.32 s, not divided by the speed, before the
    // callback.
    if (auto* jj = juggler()) jj->delayedCall(finish, copies ? kShadowCount * kShadowGap : 0, this);
  };
  j->add(tw);
  if (copies) showShadow(figure, {x0, y0}, sx, sy, rot, d);
}

void CardActionManager::showShadow(platform::DisplayObject* figure, platform::Point from, double scaleX, double scaleY,
                                   double rotation, platform::Point to) {
  auto* card = dynamic_cast<SceneCardObject*>(figure);
  auto* container = figure->parent();
  auto* j = juggler();
  // The move itself goes on without copies when one of these is absent.
  if (!target_->stage() || !card || !container || !j) return;
  // Copies run from k = 4 to 1 with alpha 0.8 down to 0.2 and delays of 0.08 up to 0.32 over
  // mul1_. Each is inserted at index 0, below the one before, so the faintest and latest lies
  // lowest.
  for (int k = kShadowCount; k >= 1; --k) {
    auto copy = card->createShadowCard();
    if (!copy) continue;
    container->addChildAt(copy, 0);
    copy->setPivotX(0);
    copy->setPivotY(0);
    copy->setPosition(from.x, from.y);
    copy->setScaleX(scaleX);
    copy->setScaleY(scaleY);
    copy->setRotation(rotation);
    copy->setAlpha(k / 5.0);
    std::weak_ptr<platform::DisplayObject> weak = copy;
    auto travel = std::make_shared<platform::Tween>(kShadowTravel / mul1_, this);
    auto prop = [&](const std::shared_ptr<platform::Tween>& t, const char* name, double end) {
      t->animate(
          [weak, name] {
            auto o = weak.lock();
            return o ? getProp(*o, name) : 0.0;
          },
          [weak, name](double v) {
            if (auto o = weak.lock()) setProp(*o, name, v);
          },
          end);
    };
    prop(travel, "x", to.x);
    prop(travel, "y", to.y);
    prop(travel, "rotation", 0);
    prop(travel, "scaleX", 1);
    prop(travel, "scaleY", 1);
    travel->setDelay(kShadowGap * (kShadowCount + 1 - k) / mul1_);
    auto fade = std::make_shared<platform::Tween>(kShadowFade / mul1_, this);
    prop(fade, "alpha", 0);
    fade->onComplete = [weak] {
      if (auto o = weak.lock()) o->removeFromParent(true);
    };
    travel->nextTween = fade;
    j->add(travel);
  }
}

void CardActionManager::reset(bool isComplete) {
  if (!target_) return;
  auto& t = *target_;
  if (isComplete) {
    t.setX(_beginX);
    t.setY(_beginY);
    t.setPivotX(_beginPivotX);
    t.setPivotY(_beginPivotY);
  }
  t.setRotation(_beginRotation);
  t.setScaleX(_beginScaleX);
  t.setScaleY(_beginScaleY);
  t.setAlpha(_beginAlpha);
  stopWalk();
}

void CardActionManager::stopAction() {
  if (!target_) return;
  reset(true);
  if (auto* j = juggler()) j->removeTweens(target_);
}

void CardActionManager::dispose() {
  stopAction();
  // Ends the pose, move and shadow tweens, which are keyed by this manager and which stopAction()
  // leaves running.
  if (auto* j = juggler()) j->removeTweens(this);
  *alive_ = false;
  // The callbacks hold weak pointers to the old token; replacing it expires them, so their lock()
  // fails. target_ is cleared last because stopAction() still needs it, and a later runAction()
  // then returns early.
  alive_ = std::make_shared<bool>(true);
  target_ = nullptr;
}

}  // namespace game
