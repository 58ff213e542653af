/*
 * Runs the battle's visual effects as tweens on the main juggler: wave banners, card entrances,
 * rising HP words, skill names, drops, shakes and slides. Banner phases are functions that take
 * the time left over by the phase before and pass their own on, while simpler effects link tweens
 * through nextTween and add only the first. Targets are mostly held weakly, so an effect whose
 * picture is freed stops without its callback. Banner letters live in a shared WordCache and are
 * reused until clearWordObjArr drops them. The battle's speed is read when an effect starts, so a
 * change shows from the next one on.
 */
#include "battle/play/AnimationUtils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "battle/BattleSceneModel.h"
#include "battle/figures/IActiveObject.h"
#include "battle/play/PosHelpTools.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Tween.h"
#include "session/models/ModenManager.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/Assets.h"
#include "shell/resources/CacheMgr.h"
#include "shell/root/GameLayerMgr.h"
#include "uikit/icons/EffectObject.h"
#include "uikit/icons/GoodsItem.h"

namespace game {

namespace {

using platform::DisplayObject;
using platform::DisplayObjectPtr;
using platform::Point;
using platform::Tween;
using TweenPtr = std::shared_ptr<Tween>;
using ContainerPtr = AnimationUtils::ContainerPtr;

// The middle of a 960 by 640 field.
constexpr Point kScreenCentre{480, 320};

platform::Juggler& juggler() { return platform::Juggler::main(); }

// Read afresh for every effect: the player may change the speed between two of them.
double speedLevel() { return ModenManager::getInstance().initBattleSceneModel().getCurSpeedMultiple(); }
// A separate multiple from speedLevel; here it sets only how fast a skill name grows.
double scaleSpeed() { return ModenManager::getInstance().initBattleSceneModel().getCurScaleSpeedMultiple(); }

// May be null when no layer is set, so callers test it or run without a parent.
ContainerPtr effectLayer() { return GameLayerMgr::skillEffectLayer; }

// Cuts towards zero, 10.7 to 10 and -10.7 to -10, so pictures come to rest on whole pixels.
double whole(double v) { return std::trunc(v); }

// Starts a step of a sequence with the time the step before it left over, so a sequence lasts the sum of its
// steps whatever the frame length.
void start(const TweenPtr& t, double carry) {
  // A carry longer than the tween completes it inside advanceTime, and its completion may start
  // the next step before this call returns. With 0.05 s carried into letters of 0.02 s, two finish
  // at once and the third starts 0.01 s in.
  juggler().add(t);
  if (carry > 0) t->advanceTime(carry);
}

// A phase's end, with the time it left over for the phase after it.
using Then = std::function<void(double carry)>;

// fn gets the time the tween left over when it completes. A tween whose target went ends without it.
void then(const TweenPtr& t, Then fn) {
  // The tween stores this handler, so a strong pointer to itself would keep it alive for ever.
  std::weak_ptr<Tween> self = t;
  t->onComplete = [self, fn = std::move(fn)] {
    auto s = self.lock();
    fn(s ? s->leftoverTime() : 0);
  };
}

void call(const AnimationUtils::Callback& fn) {
  if (fn) fn();
}

// Fits a plain callback to the end of a phase chain, where the time left over is no longer needed.
Then calling(AnimationUtils::Callback fn) {
  return [fn = std::move(fn)](double) { call(fn); };
}

// Returns null after logging when the picture is missing, so a caller that must not show an empty
// image has to test the result.
platform::TexturePtr texture(const std::string& name) {
  auto tex = Assets::getTexture(name);
  if (!tex) platform::log::warn("battle effect picture {} is missing", name);
  return tex;
}

DisplayObjectPtr picture(const std::string& name) { return std::make_shared<platform::Image>(texture(name)); }

// The banner pictures, made on first use and kept for every wave and battle until clearWordObjArr.
struct WordCache {
  std::vector<DisplayObjectPtr> roundObjArr;
  std::vector<DisplayObjectPtr> readyObjArr;
  DisplayObjectPtr round1, round2, round3;
  DisplayObjectPtr gObj, oObj;
  // Weak, because the box belongs to the run of the banner; it is kept only so that clearing can
  // find a box still on screen.
  std::weak_ptr<platform::Sprite> goBox;

  static WordCache& get() { return platform::Singleton<WordCache>::getInstance(); }

  // One picture for each character: prefix "battle.Round" with "ROUND" gives battle.RoundR,
  // battle.RoundO and so on, in reading order.
  static std::vector<DisplayObjectPtr> letters(const std::string& prefix, const char* chars) {
    std::vector<DisplayObjectPtr> out;
    for (const char* c = chars; *c; ++c) out.push_back(picture(prefix + *c));
    return out;
  }
  const std::vector<DisplayObjectPtr>& round() {
    if (roundObjArr.empty()) roundObjArr = letters("battle.Round", "ROUND");
    return roundObjArr;
  }
  const std::vector<DisplayObjectPtr>& ready() {
    if (readyObjArr.empty()) readyObjArr = letters("battle.Ready", "READY");
    return readyObjArr;
  }
  // Null for a number outside 1 to 3 and for a missing texture, in which case the slot stays empty
  // and the next call tries again. roundBanner then goes on without a number.
  DisplayObjectPtr number(int n) {
    if (n < 1 || n > 3) return nullptr;
    DisplayObjectPtr& slot = n == 1 ? round1 : n == 2 ? round2 : round3;
    if (!slot) {
      auto tex = texture("battle.Round" + std::to_string(n));
      if (tex) slot = std::make_shared<platform::Image>(tex);
    }
    return slot;
  }
  void goHalves() {
    if (!gObj) gObj = picture("battle.GoG");
    if (!oObj) oObj = picture("battle.GoO");
  }
};

// The tweens go first, so that the juggler no longer drives a picture that is being disposed; the
// slot is empty afterwards and is refilled on next use.
void forget(DisplayObjectPtr& obj) {
  if (!obj) return;
  juggler().removeTweens(obj.get());
  obj->removeFromParent(true);
  obj.reset();
}

// One running letter cascade. Letters and container are held weakly: a cascade whose letters or container are
// freed stops without its completion.
struct Piano {
  int type = 0;
  std::vector<std::weak_ptr<DisplayObject>> letters;
  // Tells an entry that was empty from the start, which is skipped, from a letter freed later,
  // which ends the cascade; both lock to null.
  std::vector<bool> present;
  std::weak_ptr<platform::DisplayObjectContainer> container;
  bool unparented = false;  // no container and no effect layer: the letters run on their own
  // The path of the current letter. Both points are shifted after each letter, which is what lays
  // the word out.
  Point begin, end;
  double dx = 0, dy = 0;
  double perTime = 0;
  Then done;
  size_t index = 0;

  // Plays one letter and calls itself from that letter's completion. The tween's closure holds the
  // Piano, so it lives exactly as long as a step is pending.
  static void step(const std::shared_ptr<Piano>& self, double carry) {
    auto& p = *self;
    if (p.index >= p.letters.size()) {
      p.done(carry);
      return;
    }
    auto box = p.container.lock();
    // Without this test, a container that was freed would look the same as a cascade that never
    // had one.
    if (!box && !p.unparented) return;
    if (!p.present[p.index]) {
      // An empty entry takes no room and no time.
      ++p.index;
      step(self, carry);
      return;
    }
    auto letter = p.letters[p.index].lock();
    if (!letter) return;
    const bool entering = p.type == AnimationUtils::PianoType_YEnter || p.type == AnimationUtils::PianoType_XEnter;
    letter->setPosition(p.begin.x, p.begin.y);
    if (box) box->addChild(letter);
    // The letters are cached and reused, so a tween left from an earlier banner would pull against
    // the new one.
    juggler().removeTweens(letter.get());
    letter->setAlpha(entering ? 0 : 1);
    auto t = std::make_shared<Tween>(letter, p.perTime);
    t->moveTo(p.end.x, p.end.y).fadeTo(entering ? 1 : 0);
    std::weak_ptr<DisplayObject> weak = letter;
    then(t, [self, weak, entering](double left) {
      auto& q = *self;
      if (!entering)
        if (auto l = weak.lock()) l->removeFromParent();
      switch (q.type) {
        case AnimationUtils::PianoType_YEnter:
          // Dropping in: each start point lies one letter further right and one letter height
          // lower, while the resting line stays the same. With a dx of 60 from x 303 the letters
          // rest at 303, 363 and 423.
          q.begin.x += q.dx;
          q.begin.y += q.dy;
          q.end.x += q.dx;
          break;
        case AnimationUtils::PianoType_YLeave:
          // Falling out: starts follow the resting places, and each letter ends one letter height
          // above the one before.
          q.begin.x += q.dx;
          q.end.x += q.dx;
          q.end.y -= q.dy;
          break;
        case AnimationUtils::PianoType_XEnter:
          // Sliding in: the letters share one start point and only the resting place moves right.
          q.end.x += q.dx;
          break;
        case AnimationUtils::PianoType_XLeave:
          // Sliding out: the start follows the resting places while the end moves left by the same
          // step.
          q.begin.x += q.dx;
          q.end.x -= q.dx;
          break;
        default:
          break;
      }
      ++q.index;
      step(self, left);
    });
    start(t, carry);
  }
};

// One running pound entrance over a formation.
struct Pound {
  struct Entry {
    int32_t pos = 0;
    std::weak_ptr<IActiveObject> figure;
  };
  std::vector<Entry> entries;
  // The last position that may land, itself included.
  int32_t endPos = 0;
  AnimationUtils::Callback callBack;

  // False once a figure of the formation has been freed: the screen is gone and so is the entrance.
  bool lockAll(std::vector<std::shared_ptr<IActiveObject>>& out) const {
    for (const auto& e : entries) {
      auto f = e.figure.lock();
      if (!f) return false;
      out.push_back(std::move(f));
    }
    return true;
  }

  // Looks for the next position up to endPos that holds a card, lands that card and leaves the
  // rest to a delayed call with pos + 1. Positions without a figure, card data or node are skipped
  // and cost no time.
  static void step(const std::shared_ptr<Pound>& self, int32_t pos) {
    auto& p = *self;
    std::vector<std::shared_ptr<IActiveObject>> figures;
    if (!p.lockAll(figures)) return;
    for (; pos <= p.endPos; ++pos) {
      IActiveObject* figure = nullptr;
      for (size_t i = 0; i < p.entries.size(); ++i)
        if (p.entries[i].pos == pos) figure = figures[i].get();
      if (!figure || !figure->getCardData()) continue;
      auto* node = figure->asDisplayObject();
      auto handle = node ? node->handle() : nullptr;
      if (!handle) continue;
      // The callback owns the Pound, which nothing else keeps alive between two cards.
      AnimationUtils::playPoundEffect(handle, [self, pos] { step(self, pos + 1); });
      return;
    }
    // playPoundEffectEx hid the whole formation, so the figures that never landed, such as empty
    // places and those outside the range, are shown here.
    for (auto& f : figures)
      if (auto* node = f->asDisplayObject()) node->setVisible(true);
    call(p.callBack);
  }
};

// The position where a shake started, so that a shake started during another one returns home too.
struct ShakeHome {
  Point home;
  std::weak_ptr<Tween> tween;
};
constexpr const char* kShakeHome = "AnimationUtils.shakeHome";

// A skill-name picture's reference in the picture cache, given back when the flight ends or its picture goes.
struct CachedName {
  // Used only as the key of the request and never dereferenced, so it may outlive the image it
  // names.
  const void* requester = nullptr;
  std::string name;
  bool held = true;
  void release() {
    if (!held) return;
    // Cleared before the cancel, so an explicit release followed by the destructor gives the
    // reference back once.
    held = false;
    // At shutdown the cache may already be gone, and then there is nothing left to give back.
    if (platform::Singleton<CacheMgr>::exists()) CacheMgr::getInstance().cancelAtlas(requester, name);
  }
  ~CachedName() { release(); }
};
constexpr const char* kCachedName = "AnimationUtils.cachedName";

}  // namespace

namespace {

// The banner's phases follow one another with the time each leaves over, so that a banner lasts the sum of its
// phases whatever the frame length.

void piano(int type, const std::vector<DisplayObjectPtr>& arr, ContainerPtr container, Point beginPos, Point endPos,
           Then done, double delay, double perTime, double carry) {
  if (arr.empty()) {
    done(carry);
    return;
  }
  const bool entering = type == AnimationUtils::PianoType_YEnter || type == AnimationUtils::PianoType_XEnter;
  // Letters still on screen from an earlier run would stand at their old places until their turn
  // came, so they are taken off first.
  if (entering)
    for (const auto& l : arr)
      if (l) l->removeFromParent();
  if (!container) container = effectLayer();
  auto p = std::make_shared<Piano>();
  p->type = type;
  for (const auto& l : arr) {
    p->letters.push_back(l);
    p->present.push_back(l != nullptr);
  }
  p->container = container;
  // Recorded now, because later a null lock could also mean that the container was freed.
  p->unparented = !container;
  p->begin = beginPos;
  p->end = endPos;
  if (arr.front()) {
    // Spacing comes from the first letter alone and lets neighbours overlap by 5: a letter 65 wide
    // gives a step of 60. With an empty first entry both steps stay 0.
    p->dx = arr.front()->width() - 5;
    p->dy = arr.front()->height();
  }
  p->perTime = perTime;
  p->done = std::move(done);
  // Time carried in counts towards the delay: a delay of 0.08 with 0.03 carried waits 0.05. When
  // the carry covers the delay, only the rest reaches the first letter.
  if (delay > carry && arr.front()) {
    // Keyed by the first letter, so that clearing the banner drops the wait too.
    juggler().delayedCall([p] { Piano::step(p, 0); }, delay - carry, arr.front().get());
    return;
  }
  Piano::step(p, carry - std::max(0.0, delay));
}

// Blows the target up and lets it shrink back onto its place. The size is measured before scaling,
// so the target has to come in at scale 1. For a null target done is not called.
void stamp(const DisplayObjectPtr& target, double time, Then done, double bigScale, double carry) {
  if (!target) return;
  const double x = target->x(), y = target->y();
  const double w = target->width(), h = target->height();
  target->setScale(bigScale);
  // Shifts by half the extra size to keep the centre still: 100 wide at x 200 with scale 2 starts
  // at x 150 and spans 150 to 350, centred on 250 as before.
  target->setPosition(x - w * (bigScale - 1) / 2, y - h * (bigScale - 1) / 2);
  auto t = std::make_shared<Tween>(target, time);
  t->scaleTo(1).moveTo(whole(x), whole(y));
  then(t, std::move(done));
  start(t, carry);
}

// Two halves fly in from 500 to either side, meet, and then the box holding them shrinks away.
// Without both halves and a container nothing runs and done is not called.
void impact(const DisplayObjectPtr& leftObj, const DisplayObjectPtr& rightObj, const ContainerPtr& container, Then done,
            double moveTime, double shrinkTime, double carry) {
  if (!leftObj || !rightObj || !container) return;
  const Point leftEnd{10, 0};
  const Point rightEnd{rightObj->width() - 10, 0};
  for (const auto& obj : {leftObj, rightObj}) juggler().removeTweens(obj.get());
  leftObj->setPosition(leftEnd.x - 500, leftEnd.y);
  rightObj->setPosition(rightEnd.x + 500, rightEnd.y);
  auto right = std::make_shared<Tween>(rightObj, moveTime);
  right->moveTo(rightEnd.x, rightEnd.y).fadeTo(1);
  // The right half starts before the left because only the left one carries the completion: if the
  // carry covers the whole flight, the shrink begins inside the left one's start, with the right
  // one already under way.
  start(right, carry);
  auto left = std::make_shared<Tween>(leftObj, moveTime);
  left->moveTo(leftEnd.x, leftEnd.y).fadeTo(1);
  std::weak_ptr<platform::DisplayObjectContainer> weakBox = container;
  then(left, [weakBox, shrinkTime, done = std::move(done)](double left) {
    auto box = weakBox.lock();
    if (!box) return;
    juggler().removeTweens(box.get());
    auto shrink = std::make_shared<Tween>(box, shrinkTime, platform::Ease::EaseInBack);
    // The box moves while it scales, so that it vanishes at the screen centre instead of at its
    // own corner.
    shrink->scaleTo(0).fadeTo(0).moveTo(kScreenCentre.x, kScreenCentre.y);
    then(shrink, [weakBox, done](double rest) {
      if (auto b = weakBox.lock()) b->removeFromParent();
      done(rest);
    });
    start(shrink, left);
  });
  start(left, carry);
}

void go(Then done, double carry) {
  const double level = speedLevel();
  auto& cache = WordCache::get();
  cache.goHalves();
  // A new box for each run: the last one ended at scale 0 and alpha 0, while the cached halves
  // inside it kept their own scale.
  auto box = std::make_shared<platform::Sprite>();
  if (auto layer = effectLayer()) layer->addChild(box);
  // Placed by a fixed 280 by 130, since the box is still empty and has no size of its own.
  PosHelpTools::centerObj(box.get(), 280, 130);
  box->addChild(cache.gObj);
  box->addChild(cache.oObj);
  cache.goBox = box;
  impact(cache.gObj, cache.oObj, box, std::move(done), 0.2 / level, 0.4 / level, carry);
}

// Letters drop in, the number is stamped, held and faded, and the letters fall out. The phases are
// written last to first because each captures the one after it. At level 1 this takes 0.1 + 0.08 +
// 0.3 + 0.2 + 0.1 = 0.78 s, at level 2 half of that.
void roundBanner(int n, Then done) {
  const double level = speedLevel();
  const double letter = 0.02 / level;
  auto leave = [letter, done = std::move(done)](double carry) {
    piano(AnimationUtils::PianoType_YLeave, WordCache::get().round(), nullptr, {303, 290}, {303, 600}, done, 0, letter,
          carry);
  };
  auto shown = [n, level, leave = std::move(leave)](double carry) {
    auto num = WordCache::get().number(n);
    auto layer = effectLayer();
    // Without a number picture or a layer to put it on, the banner goes straight to the letters
    // leaving, so done is still reached.
    if (!num || !layer) {
      leave(carry);
      return;
    }
    // The picture is cached, and its last run faded it to 0.
    num->setAlpha(1);
    layer->addChild(num);
    PosHelpTools::centerObj(num.get(), 105, 83);
    std::weak_ptr<DisplayObject> weak = num;
    stamp(
        num, 0.08 / level,
        [weak, level, leave](double left) {
          auto obj = weak.lock();
          if (!obj) return;
          auto fade = std::make_shared<Tween>(obj, 0.2 / level);
          fade->fadeTo(0).setDelay(0.3 / level);
          then(fade, [weak, leave](double rest) {
            // Taken off without being disposed, since the cache will hand it out again.
            if (auto o = weak.lock()) o->removeFromParent();
            leave(rest);
          });
          start(fade, left);
        },
        2, carry);
  };
  piano(AnimationUtils::PianoType_YEnter, WordCache::get().round(), nullptr, {303, -100}, {303, 290}, std::move(shown),
        0, letter, 0);
}

// Letters slide in from the right, wait and slide out to the left: 0.1 + 0.08 + 0.1 = 0.28 s at
// level 1.
void readyBanner(Then done) {
  const double level = speedLevel();
  const double letter = 0.02 / level;
  piano(
      AnimationUtils::PianoType_XEnter, WordCache::get().ready(), nullptr, {674, 286.5}, {261.5, 286.5},
      [level, letter, done = std::move(done)](double carry) {
        piano(AnimationUtils::PianoType_XLeave, WordCache::get().ready(), nullptr, {261.5, 286.5}, {-326, 286.5}, done,
              0.08 / level, letter, carry);
      },
      0, letter, 0);
}

}  // namespace

// The go banner picks up the time left over by the round banner; together they last 0.78 + 0.6 =
// 1.38 s at level 1, and then the callback comes.
void AnimationUtils::playPVEBarrierWord(int n, Callback callBack) {
  roundBanner(n, [done = calling(std::move(callBack))](double carry) { go(done, carry); });
}

void AnimationUtils::playPVPBarrierWord(Callback callBack) {
  readyBanner([done = calling(std::move(callBack))](double carry) { go(done, carry); });
}

void AnimationUtils::playRoundEffect(int n, Callback callBack) { roundBanner(n, calling(std::move(callBack))); }

void AnimationUtils::playReadyEffect(Callback callBack) { readyBanner(calling(std::move(callBack))); }

void AnimationUtils::playGOEffect(Callback callBack) { go(calling(std::move(callBack)), 0); }

void AnimationUtils::playPianoEffect(int type, const std::vector<DisplayObjectPtr>& arr, ContainerPtr container,
                                     Point beginPos, Point endPos, Callback callBack, double delay, double perTime) {
  piano(type, arr, std::move(container), beginPos, endPos, calling(std::move(callBack)), delay, perTime, 0);
}

void AnimationUtils::playImpactEffect(const DisplayObjectPtr& leftObj, const DisplayObjectPtr& rightObj,
                                      const ContainerPtr& container, Callback callBack, double moveTime,
                                      double shrinkTime) {
  impact(leftObj, rightObj, container, calling(std::move(callBack)), moveTime, shrinkTime, 0);
}

void AnimationUtils::playStampEffect(const DisplayObjectPtr& target, double time, Callback callBack, double bigScale) {
  stamp(target, time, calling(std::move(callBack)), bigScale, 0);
}

// Lands the cards of a formation one after another, from beginPos to endPos. The figures are
// hidden up front, also those outside the range. An empty dictionary calls back at once, a null
// one never.
void AnimationUtils::playPoundEffectEx(const FigureDict* dict, int32_t beginPos, int32_t endPos, Callback callBack) {
  if (!dict) return;
  auto p = std::make_shared<Pound>();
  for (const auto& [pos, figure] : *dict) {
    if (!figure) continue;
    // The figure is kept weakly: if one is freed during the entrance, the run stops without its
    // callback.
    p->entries.push_back({pos, figure});
    if (auto* node = figure->asDisplayObject()) node->setVisible(false);
  }
  p->endPos = endPos;
  p->callBack = std::move(callBack);
  Pound::step(p, beginPos);
}

void AnimationUtils::playPoundEffect(const DisplayObjectPtr& card, Callback next) {
  if (!card) {
    call(next);
    return;
  }
  // Read before the stamp enlarges and shifts the card; the burst belongs at the resting place.
  const auto at = PosHelpTools::transformPos(card.get(), effectLayer().get()).value_or(Point{card->x(), card->y()});
  card->setVisible(true);
  playStampEffect(
      card, 0.25,
      [at] {
        auto layer = effectLayer();
        if (!layer) return;
        auto fx = std::make_shared<EffectObject>(POUND_SHEET);
        fx->setEffectScale(2);
        fx->setPosition(at.x - 197, at.y - 177);
        std::weak_ptr<EffectObject> weak = fx;
        // The effect owns this callback, so a strong pointer here would be a cycle and the effect
        // would never be freed.
        fx->_completeCallback = [weak] {
          if (auto f = weak.lock()) f->removeFromParent(true);
        };
        layer->addChild(fx);
        fx->play();
      },
      3);
  if (!next) return;
  std::weak_ptr<DisplayObject> weak = card;
  // Keyed by the card, so removing the card's tweens also cancels the rest of the formation's
  // entrance.
  juggler().delayedCall(
      [weak, next = std::move(next)] {
        if (weak.lock()) next();
      },
      0.1, card.get());
}

void AnimationUtils::playWordArrEffect(const std::vector<DisplayObjectPtr>& arr, const DisplayObjectPtr& source) {
  if (arr.empty()) return;
  // The first offset depends on how many words there are, with 90 for more than the table covers.
  // Each word shown then sits 30 higher: 90, 60, 30 and so on. Null entries take no room.
  double offset = arr.size() <= std::size(WordEffectOffset) ? WordEffectOffset[arr.size() - 1] : 90;
  for (const auto& word : arr) {
    if (!word) continue;
    playWordEffect(word, source, 0, offset);
    offset -= 30;
  }
}

// Pops a word up at the middle of the source, lets it settle, then raises and fades it. The word
// is disposed at the end, so it cannot be played twice.
void AnimationUtils::playWordEffect(const DisplayObjectPtr& obj, const DisplayObjectPtr& source, double offsetX,
                                    double offsetY, double scaleTime, double riseTime) {
  auto layer = effectLayer();
  if (!obj || !layer) return;
  // Without a source the layer itself serves, which puts the word at its middle.
  DisplayObjectPtr from = source ? source : DisplayObjectPtr(layer);
  const auto at = PosHelpTools::transformPos(from.get(), layer.get()).value_or(Point{from->x(), from->y()});
  const Point p{at.x + from->width() / 2 + offsetX, at.y + from->height() / 2 + offsetY};
  const double w = obj->width(), h = obj->height();
  juggler().removeTweens(obj.get());
  layer->addChild(obj);
  obj->setScale(0.5);
  // The position is worked out anew for each scale to hold the centre still: a word 100 wide sits
  // 25 left of the centre at scale 0.5, 70 at 1.4 and 50 at 1.
  obj->setPosition(p.x - w * 0.5 / 2, p.y - h * 0.5 / 2);
  const double level = speedLevel();
  scaleTime /= level;
  riseTime /= level;
  auto grow = std::make_shared<Tween>(obj, scaleTime);
  grow->scaleTo(1.4).moveTo(whole(p.x - w * 1.4 / 2), whole(p.y - h * 1.4 / 2));
  auto shrink = std::make_shared<Tween>(obj, scaleTime);
  const double restY = whole(p.y - h / 2);
  shrink->scaleTo(1).moveTo(whole(p.x - w / 2), restY);
  auto rise = std::make_shared<Tween>(obj, riseTime);
  // The wait of 0.4 s before the rise is the same at each speed; only growing and rising are
  // divided by the level.
  rise->animate("y", restY - 60).fadeTo(0).setDelay(0.4);
  std::weak_ptr<DisplayObject> weak = obj;
  rise->onComplete = [weak] {
    if (auto o = weak.lock()) o->removeFromParent(true);
  };
  grow->nextTween = shrink;
  shrink->nextTween = rise;
  // Only the head of the chain is added; nextTween brings in the other two.
  juggler().add(grow);
}

void AnimationUtils::playSkillNameFlyEffect(const std::string& picName, const DisplayObjectPtr& source, double offsetX,
                                            double offsetY, double growTime) {
  // The picture becomes a child of the figure and moves along with it, so a source has to be a
  // container. Without a source it goes on the effect layer.
  ContainerPtr host = source ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(source) : effectLayer();
  if (!host) {
    if (source) platform::log::warn("skill name {}: its figure holds no pictures", picName);
    return;
  }
  // Half the host's size in the host's own coordinates, so no conversion between layers is needed.
  const Point p{host->width() / 2 + offsetX, host->height() / 2 + offsetY};
  const double growSeconds = growTime / scaleSpeed();
  auto image = std::make_shared<platform::Image>();
  auto ref = std::make_shared<CachedName>();
  ref->requester = image.get();
  ref->name = picName;
  // Stored on the image, so that the cache reference is given back also when the image is freed
  // before its flight ends.
  image->props()[kCachedName] = ref;
  std::weak_ptr<platform::DisplayObjectContainer> weakHost = host;
  // The request keeps the picture until it arrives; a figure gone by then shows nothing.
  CacheMgr::getInstance().requestAtlas(
      image.get(), picName, GameConfig::CHACHE_SKILLTEXT_IMG,
      [image, weakHost, p, growSeconds, picName](const platform::TexturePtr& tex, const std::any&) {
        auto host = weakHost.lock();
        if (!tex || !host) {
          if (!tex) platform::log::warn("skill name picture {} is missing", picName);
          image->props().erase(kCachedName);
          return;
        }
        image->setTexture(tex);
        image->readjustSize();
        // Read before the size is set to 1: the setter below divides by these to turn a wanted
        // size into a scale.
        const double naturalW = image->width(), naturalH = image->height();
        image->setPosition(p.x - 80, p.y - 50);
        image->setWidth(1);
        image->setHeight(1);
        image->setAlpha(0);
        host->addChild(image);
        // The back ease dips below the start: below no size the picture would turn over (mirrored words, and
        // a name growing upwards out of the field), so the size stops at nothing there.
        std::weak_ptr<platform::Image> sized = image;
        auto growth = std::make_shared<double>(0);
        auto grow = std::make_shared<Tween>(image, growSeconds, platform::Ease::EaseInOutBack);
        // Drives one factor k from 0 to 1 and derives both sides from it. The width runs from 1 to
        // 1.3 * 196 = 254.8 and the height to 135.2; at k = -0.1 the width would be about -24 and
        // is held at 0.
        grow->animate([growth] { return *growth; },
                      [growth, sized, naturalW, naturalH](double k) {
                        *growth = k;
                        auto img = sized.lock();
                        if (!img || naturalW <= 0 || naturalH <= 0) return;
                        img->setScaleX(std::max(0.0, 1 + (1.3 * 196 - 1) * k) / naturalW);
                        img->setScaleY(std::max(0.0, 1 + (1.3 * 104 - 1) * k) / naturalH);
                      },
                      1.0)
            .fadeTo(1);
        const double x = p.x - 80, y = p.y - 50;
        auto drift = std::make_shared<Tween>(image, 0.4);
        drift->bezierTo(platform::BezierPath::Type::Through, {{x + 25, y - 25}, {x + 50, y - 30}, {x + 75, y - 15}})
            .fadeTo(0)
            .scaleTo(0.8)
            .setDelay(0.4);
        std::weak_ptr<platform::Image> weak = image;
        drift->onComplete = [weak] {
          auto img = weak.lock();
          if (!img) return;
          // Dropping the property releases the cached picture through CachedName.
          img->props().erase(kCachedName);
          img->removeFromParent(true);
        };
        grow->nextTween = drift;
        juggler().add(grow);
      });
}

// Fades a goods icon in at the middle of the source, then flies it in a curve to the target's
// position while it shrinks to half size. It needs the goods layer and both ends, otherwise
// nothing is shown.
void AnimationUtils::playDropGoodEffect(int32_t dropType, int32_t id, const DisplayObjectPtr& from,
                                        const DisplayObjectPtr& to) {
  auto layer = GameLayerMgr::accessGoodsLayer;
  if (!layer || !from || !to) return;
  auto icon = std::make_shared<GoodsItem>(GoodsItem::METALS_GRID);
  // Anything but a card drop is drawn as goods.
  icon->setData(dropType == BattleSceneModel::Drop_Card ? GoodsItem::IMG_CARD : GoodsItem::IMG_GOODS, id);
  const auto fromAt = PosHelpTools::transformPos(from.get(), layer.get()).value_or(Point{from->x(), from->y()});
  const Point begin{fromAt.x + from->width() / 2, fromAt.y + from->height() / 2};
  const Point end = PosHelpTools::transformPos(to.get(), layer.get()).value_or(Point{to->x(), to->y()});
  icon->setPosition(begin.x, begin.y);
  icon->setAlpha(0);
  layer->addChild(icon);
  auto fadeIn = std::make_shared<Tween>(icon, 0.4);
  fadeIn->fadeTo(1);
  // The control point lies near the target across and near the start in height. From (100, 300) to
  // (500, 60) it is (400, 260), so the icon first runs sideways and then climbs steeply.
  const Point via{end.x + (begin.x - end.x) / 4, end.y + (begin.y - end.y) / 1.2};
  auto fly = std::make_shared<Tween>(icon, 0.8);
  fly->bezierTo(platform::BezierPath::Type::Quadratic, {{via.x, via.y}, {end.x, end.y}}).scaleTo(0.5).setDelay(0.6);
  std::weak_ptr<DisplayObject> weak = icon;
  fly->onComplete = [weak] {
    if (auto o = weak.lock()) o->removeFromParent(true);
  };
  fadeIn->nextTween = fly;
  juggler().add(fadeIn);
}

void AnimationUtils::playShakeEffect(const DisplayObjectPtr& obj, Callback callBack, double xRange, double yRange,
                                     double time) {
  if (!obj) return;
  Point home{obj->x(), obj->y()};
  // A shake that starts while another runs returns to where the first one started, not to a point mid-bounce.
  auto& props = obj->props();
  if (auto it = props.find(kShakeHome); it != props.end())
    if (auto* prev = std::any_cast<ShakeHome>(&it->second)) {
      auto running = prev->tween.lock();
      // The stored home counts only while its tween is still running. Otherwise it is out of date,
      // because the object may have been moved since, and the present position is the home.
      if (running && !running->isComplete() && juggler().contains(running.get())) home = prev->home;
    }
  // The object jumps to the offset at once; the bounce on its way back is what looks like shaking.
  obj->setPosition(home.x - xRange, home.y - yRange);
  auto t = std::make_shared<Tween>(obj, time, platform::Ease::EaseOutBounce);
  t->moveTo(home.x, home.y);
  // With home (0, 0) and a range of 10, a second shake that starts at (-4, -4) stores and returns
  // to (0, 0).
  props[kShakeHome] = ShakeHome{home, t};
  then(t, [callBack = std::move(callBack)](double) { call(callBack); });
  juggler().add(t);
}

void AnimationUtils::playSlideEffect(const DisplayObjectPtr& obj, const std::vector<SlidePoint>& points,
                                     const std::vector<double>& times, const ContainerPtr& layer, Callback) {
  // The first point is only the starting place, so at least two points and one time are needed.
  if (!obj || !layer || points.size() < 2 || times.empty()) return;
  const double level = speedLevel();
  juggler().removeTweens(obj.get());
  obj->setPosition(points[0].x, points[0].y);
  obj->setAlpha(points[0].alpha);
  layer->addChild(obj);
  TweenPtr first, last;
  for (size_t k = 1; k < points.size(); ++k) {
    // A point past the times is reached at once.
    const double seconds = k - 1 < times.size() ? times[k - 1] / level : 0;
    auto t = std::make_shared<Tween>(obj, seconds);
    t->moveTo(points[k].x, points[k].y).fadeTo(points[k].alpha);
    if (last)
      last->nextTween = t;
    else
      first = t;
    last = t;
  }
  std::weak_ptr<DisplayObject> weak = obj;
  // Set on the last leg only, and the object is taken off without being disposed, so its owner can
  // use it again.
  last->onComplete = [weak] {
    if (auto o = weak.lock()) o->removeFromParent();
  };
  juggler().add(first);
}

// Scale_Dir_Out grows and fades the object in from nothing; another direction shrinks and fades it
// out. An end that is not given is the screen centre.
void AnimationUtils::playScaleEffect(int dir, const DisplayObjectPtr& obj, double time, std::optional<Point> from,
                                     std::optional<Point> to, Callback callBack, double delay) {
  if (!obj) return;
  juggler().removeTweens(obj.get());
  const Point a = from.value_or(kScreenCentre), b = to.value_or(kScreenCentre);
  obj->setPosition(a.x, a.y);
  const bool out = dir == Scale_Dir_Out;
  obj->setScale(out ? 0 : 1);
  obj->setAlpha(out ? 0 : 1);
  auto t = std::make_shared<Tween>(obj, time);
  t->scaleTo(out ? 1 : 0).fadeTo(out ? 1 : 0).moveTo(b.x, b.y).setDelay(delay);
  then(t, [callBack = std::move(callBack)](double) { call(callBack); });
  juggler().add(t);
}

// Shows a line that fades in, stays and fades out while it rises by dis. Two tracks run side by
// side and last the same: 0.3 + 1.2 + 0.5 = 2.0 s for the fading and 2.0 s for the rise.
void AnimationUtils::playMiddleMessageEffect(const DisplayObjectPtr& target, Point beginPos, double dis,
                                             std::function<void(const DisplayObjectPtr&)> callBack) {
  if (!target) return;
  juggler().removeTweens(target.get());
  target->setPosition(beginPos.x, beginPos.y);
  target->setAlpha(0);
  auto show = std::make_shared<Tween>(target, 0.3);
  show->fadeTo(1);
  auto hide = std::make_shared<Tween>(target, 0.5);
  hide->fadeTo(0).setDelay(1.2);
  show->nextTween = hide;
  juggler().add(show);
  auto rise = std::make_shared<Tween>(target, 2.0);
  rise->animate("y", beginPos.y - dis);
  std::weak_ptr<DisplayObject> weak = target;
  rise->onComplete = [weak, callBack = std::move(callBack)] {
    auto line = weak.lock();
    if (!line) return;
    // The fading track may still have a frame to go when the rise ends; it must not touch a line
    // that callBack is about to receive for reuse.
    juggler().removeTweens(line.get());
    line->removeFromParent();
    if (callBack) callBack(line);
  };
  juggler().add(rise);
}

// Drops the cached banner pictures and stops a banner that is running. Its tweens and waits go
// with the pictures, so that banner's callback does not come.
void AnimationUtils::clearWordObjArr() {
  // Tested first, so that clearing does not create the cache just to empty it.
  if (!platform::Singleton<WordCache>::exists()) return;
  auto& cache = WordCache::get();
  for (auto* arr : {&cache.roundObjArr, &cache.readyObjArr}) {
    for (auto& obj : *arr) forget(obj);
    arr->clear();
  }
  for (auto* obj : {&cache.round1, &cache.round2, &cache.round3, &cache.gObj, &cache.oObj}) forget(*obj);
  if (auto box = cache.goBox.lock()) {
    // The shrinking at the end of the go banner is a tween on the box, not on its halves, so it
    // has to be removed separately.
    juggler().removeTweens(box.get());
    box->removeFromParent();
  }
  cache.goBox.reset();
}

}  // namespace game
