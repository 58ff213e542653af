/*
 * Turns touches on registered objects into tips, one source and one callout at a time.
 * button_triggeredHandler splits a touch event into press, release and move; the press reads the
 * source's bag and arms the conditions, which a per-millisecond timer and the moves then update.
 * triggerEndCallback opens the tip through calloutShow once no armed condition objects.
 * calloutClose is the common way back: it drops the callout, the watch on the source, the timer
 * and the conditions together. The check switches override the bags and are shared by the static
 * and instance methods.
 */
#include "uikit/tips/TipsManager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/device/Device.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Stage.h"
#include "shell/resources/Assets.h"
#include "uikit/tips/BuffTips.h"
#include "uikit/tips/CardTipsView.h"
#include "uikit/tips/GoodsTipsView.h"
#include "uikit/tips/TimeIntervalMgr.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

using platform::DisplayObject;
using platform::DisplayObjectPtr;
using platform::Touch;
using platform::TouchEvent;
using platform::TouchPhase;

namespace {

// The first two name listeners, so that they can be removed without keeping the lambda; the third
// is a key in the object's property map.
const char* const kTouchKey = "tips.touch";
const char* const kLeftKey = "tips.left";
const char* const kDirectionKey = "tips.direction";

// Empty until initCheck fills it from the constructor; before that, each switch reads as off.
std::map<std::string, bool>& switches() {
  static std::map<std::string, bool> table;
  return table;
}

bool on(const char* name) {
  auto& t = switches();
  auto it = t.find(name);
  return it != t.end() && it->second;
}

// Types must match before values are compared, so an int 1 does not equal true. Types not listed
// here never compare equal.
bool sameValue(const std::any& a, const std::any& b) {
  if (a.type() != b.type()) return false;
  if (const auto* x = std::any_cast<bool>(&a)) return *x == *std::any_cast<bool>(&b);
  if (const auto* x = std::any_cast<std::string>(&a)) return *x == *std::any_cast<std::string>(&b);
  if (const auto* x = std::any_cast<int>(&a)) return *x == *std::any_cast<int>(&b);
  if (const auto* x = std::any_cast<double>(&a)) return *x == *std::any_cast<double>(&b);
  return false;
}

// Yields an int in every case, which the callers' any_cast relies on. Anything that is not a
// number, and NaN, becomes 0; 2.7 becomes 2 and -5 becomes 0.
std::any clampWhole(const std::any& v, int max) {
  auto n = TipsBag::number(v);
  double d = n ? *n : 0;
  if (std::isnan(d)) d = 0;
  return static_cast<int>(std::trunc(std::clamp(d, 0.0, static_cast<double>(max))));
}

platform::CalloutDirection directionFrom(const std::string& d) {
  if (d == "top") return platform::CalloutDirection::Up;
  if (d == "bottom") return platform::CalloutDirection::Down;
  if (d == "left") return platform::CalloutDirection::Left;
  if (d == "right") return platform::CalloutDirection::Right;
  return platform::CalloutDirection::Any;
}

// Data of another type gives no view, and calloutShow then opens nothing. An alignment that does
// not parse keeps the label's left and centre.
DisplayObjectPtr textTip(const std::any& data) {
  const auto* rec = std::any_cast<TextTipData>(&data);
  if (!rec) return nullptr;
  auto label =
      std::make_shared<MyLabel>("", rec->w, 0xFFFFFF, "left", rec->h, 20, false, "center", "SourceSansPro", "vertical");
  label->setWordWrap(true);
  if (auto h = platform::parseHAlign(rec->hAlign)) label->setHAlign(*h);
  if (auto v = platform::parseVAlign(rec->vAlign)) label->setVAlign(*v);
  label->setHtmltext(rec->text);
  return label;
}

}  // namespace

TipsManager& TipsManager::getIns() { return platform::Singleton<TipsManager>::getInstance(); }

// The switches return to their defaults and the built-in views are registered. A factory may
// return null to refuse its data, as the goods one does when the id is not a number; registerView
// can replace any of them later.
TipsManager::TipsManager() {
  initCheck();
  registerView(GOODS_TIPS, [](const std::any& data) -> DisplayObjectPtr {
    auto n = TipsBag::number(data);
    if (!n) return nullptr;
    auto view = std::make_shared<GoodsTipsView>();
    view->setData(static_cast<int32_t>(*n));
    return view;
  });
  registerView(CARD_TIPS, [](const std::any& data) -> DisplayObjectPtr {
    auto view = std::make_shared<CardTipsView>();
    view->setData(data);
    return view;
  });
  registerView(TEXT_TIPS, &textTip);
  registerView(BUFF_TIPS, [](const std::any& data) -> DisplayObjectPtr {
    auto view = std::make_shared<BuffTips>();
    const auto* row = std::any_cast<CsvRowPtr>(&data);
    view->setData(row ? *row : nullptr);
    return view;
  });
}

TipsManager::~TipsManager() {
  *alive_ = false;
  // The listeners go before the callout is closed, so that the closing cannot call back into an
  // object being destroyed.
  unwatchSource();
  if (callout_) {
    callout_->removeEventListener(platform::Callout::CLOSE,
                                  platform::Listener::bind(this, &TipsManager::targetCalloutCloseHandler));
    if (!callout_->isDisposed()) callout_->close(true);
    callout_.reset();
  }
  if (auto* s = src()) TimeIntervalMgr::detachTimer(s);
}

// --- registration ----------------------------------------------------------------------------------------------

void TipsManager::setUpTips(const DisplayObjectPtr& target, const std::string& direction) {
  if (!target) return;
  target->setTouchable(true);
  target->props()[kDirectionKey] = direction;
  std::weak_ptr<bool> alive = alive_;
  target->addEventListener(TouchEvent::TOUCH,
                           platform::Listener::keyed(this, kTouchKey, [this, alive](platform::Event& e) {
                             // The target can outlive this service. The flag is tested before the
                             // captured this is used, so a late touch does nothing.
                             if (auto a = alive.lock(); a && *a) button_triggeredHandler(e);
                           }));
}

void TipsManager::removeEvent(const DisplayObjectPtr& target) { removeEvent(target.get()); }

// The open tip closes whichever object it belongs to, and also when target is null; a press still
// waiting for its tip is dropped with it.
void TipsManager::removeEvent(DisplayObject* target) {
  if (target) target->removeEventListener(TouchEvent::TOUCH, platform::CallbackId::keyed(this, kTouchKey));
  calloutClose();
}

std::string TipsManager::directionOf(const DisplayObject* target) const {
  if (!target) return "any";
  auto it = target->props().find(kDirectionKey);
  if (it == target->props().end()) return "any";
  const auto* d = std::any_cast<std::string>(&it->second);
  return d ? *d : "any";
}

// An empty factory removes the type, after which calloutShow opens nothing for it.
void TipsManager::registerView(int type, ViewFactory factory) {
  if (factory) {
    views_[type] = std::move(factory);
  } else {
    views_.erase(type);
  }
}

// --- flags and switches ----------------------------------------------------------------------------------------

bool TipsManager::isTipsStopBubble(const DisplayObject* target) {
  // The first mark is set by stopEventBubble when a press was used for a tip, the second by
  // triggerMove when the touch moved too far. Both hold until resetStopBubble, at the latest on
  // the next handled press.
  auto bag = TipsBag::of(target);
  if (!bag) return false;
  return bag->boolOr(PROP_DELAY_STOP_BUBBLE, false) || bag->boolOr(PROP_MOVE_STOP_BUBBLE, false);
}

void TipsManager::resetStopBubble(DisplayObject* target) {
  auto bag = TipsBag::of(target);
  if (!bag) return;
  bag->set(PROP_DELAY_STOP_BUBBLE, false);
  bag->set(PROP_MOVE_STOP_BUBBLE, false);
}

void TipsManager::initCheck() {
  switches() = {{CHECK_NORMAL, true},
                {CHECK_ONLY_DOWN, false},
                {CHECK_ONLY_UP, false},
                {CHECK_IG_SOURCEREOPEN, false},
                {CHECK_IG_STOPEVENTBUBBLE, false},
                {CHECK_IG_STOPEVENTBUBBLE2, false},
                {CHECK_IG_TIME, false},
                {CHECK_IG_MOVE, false}};
}

bool TipsManager::getCheckType(const std::string& type) {
  auto& t = switches();
  auto it = t.find(type);
  return it != t.end() && it->second;
}

// Flips the switch and returns its new state, so two calls restore it. An unknown name also
// returns false, and no entry is added for it.
bool TipsManager::setCheckType(const std::string& type) {
  auto& t = switches();
  auto it = t.find(type);
  if (it == t.end()) return false;
  it->second = !it->second;
  return it->second;
}

// --- reading the bag -------------------------------------------------------------------------------------------

std::any TipsManager::getPropValue(const TipsBag* tipsData, const std::string& propIndex,
                                   const std::vector<std::any>& propLimitList,
                                   const std::function<std::any(const std::any&)>& propLimitCheck) {
  // The first entry of the list serves both as the default for an absent key and as the
  // replacement for a value not allowed.
  std::any result = propLimitList.empty() ? std::any() : propLimitList.front();
  if (!tipsData) return result;
  const std::any* v = tipsData->get(propIndex);
  // An absent key returns before propLimitCheck runs. With an empty list the result is then an
  // empty any, which is why delayOf and timeoutOf test has() before they cast.
  if (!v) return result;
  result = *v;
  if (!propLimitList.empty()) {
    const bool allowed = std::any_of(propLimitList.begin(), propLimitList.end(),
                                     [&](const std::any& a) { return sameValue(a, result); });
    if (!allowed) result = propLimitList.front();
  }
  if (propLimitCheck) result = propLimitCheck(result);
  return result;
}

std::string TipsManager::triggerModeOf(const TipsBag* bag) {
  // The entries are made std::string because sameValue compares types and the cast below needs
  // that type. A mode outside the list, or one that is not a text, becomes MODE_ENDED.
  auto v =
      getPropValue(bag, PROP_TRIGGER_MODE, {std::string(MODE_ENDED), std::string(MODE_BEGAN), std::string(MODE_MOVED)});
  return std::any_cast<std::string>(v);
}

int TipsManager::delayOf(const TipsBag* bag) {
  if (!bag || !bag->has(PROP_DELAY)) return 0;
  return std::any_cast<int>(
      getPropValue(bag, PROP_DELAY, {}, [](const std::any& v) { return clampWhole(v, DELAY_MAX); }));
}

// An absent key gives the default, while a stored 0 stays 0 and triggerBegan then arms no timeout.
int TipsManager::timeoutOf(const TipsBag* bag) {
  if (!bag || !bag->has(PROP_TIMEOUT)) return PROP_TIMEOUT_DEFAULT;
  return std::any_cast<int>(
      getPropValue(bag, PROP_TIMEOUT, {}, [](const std::any& v) { return clampWhole(v, TIMEOUT_MAX); }));
}

// The order of the list carries the default, so a value that is not a bool, such as an int 1, also
// ends up as the default for its key.
bool TipsManager::flagOf(const TipsBag* bag, const std::string& key) {
  // true-first lists for the keys whose default is true.
  const bool defaultTrue = key == PROP_MOVE_TO_BREAK || key == PROP_MOVE_TO_CLOSE || key == PROP_MASK_CLICK_PASS;
  const std::vector<std::any> list =
      defaultTrue ? std::vector<std::any>{true, false} : std::vector<std::any>{false, true};
  return std::any_cast<bool>(getPropValue(bag, key, list));
}

// With both switches on, release wins because it is tested last; triggerBegan tests them in the
// same order.
std::string TipsManager::effectiveMode(const TipsBag* bag) const {
  std::string mode = triggerModeOf(bag);
  if (on(CHECK_ONLY_DOWN)) mode = MODE_BEGAN;
  if (on(CHECK_ONLY_UP)) mode = MODE_ENDED;
  return mode;
}

// --- presses ---------------------------------------------------------------------------------------------------

bool TipsManager::isTipOpen() const { return callout_ && callout_->isOpen(); }

void TipsManager::button_triggeredHandler(platform::Event& e) {
  auto* te = dynamic_cast<TouchEvent*>(&e);
  auto* target = dynamic_cast<DisplayObject*>(e.currentTarget());
  if (!te || !target) return;
  if (!TipsBag::of(target)) return;
  // The handlers below can close tips and run foreign listeners; the handle keeps the target alive
  // through all three.
  auto keep = target->handle();
  const Touch* began = te->getTouch(target, TouchPhase::Began);
  const Touch* ended = te->getTouch(target, TouchPhase::Ended);
  const Touch* moved = te->getTouch(target, TouchPhase::Moved);
  if (began) triggerBegan(target, *began, *te);
  if (ended) triggerEnd(target, *te);
  if (moved) triggerMove(target, *moved);
}

void TipsManager::triggerBegan(DisplayObject* target, const Touch& touch, TouchEvent& event) {
  // Marks of the previous press are cleared first, because the reopen check on the next line may
  // set a new one that has to last.
  resetStopBubble(target);
  if (checkTargetSourceReopen(target, event)) return;
  resetConditions();
  sourceRaw_ = target;
  source_ = target->weak_from_this();

  auto bag = TipsBag::of(target);
  std::string mode = triggerModeOf(bag.get());
  const int delay = delayOf(bag.get());
  const int timeout = timeoutOf(bag.get());
  const bool moveBreak = flagOf(bag.get(), PROP_MOVE_TO_BREAK);

  // An armed condition blocks the tip while its status is false. The delay starts false and turns
  // true with time; the move and timeout conditions start true and can only turn false. With delay
  // 30 and timeout 90 in release mode, letting go after 20 ms opens nothing, after 50 ms opens the
  // tip, and after 100 ms is too late.
  if (mode == MODE_ENDED || mode == MODE_BEGAN) {
    if (delay > 0 && !on(CHECK_IG_TIME)) {
      delay_.time = delay;
      delay_.status = false;
      delay_.callback = [this] { return triggerEndCallback(); };
      armed_.push_back(&delay_);
    }
    // A tip that opens at once on the press leaves no time for a move to break it, so the
    // condition is armed only for a delay or for release mode.
    if ((delay > 0 || mode == MODE_ENDED) && !on(CHECK_IG_MOVE) && moveBreak) {
      move_.status = true;
      armed_.push_back(&move_);
    }
    if (mode == MODE_ENDED && timeout > 0 && !on(CHECK_IG_TIME)) {
      timeout_.time = timeout;
      timeout_.status = true;
      armed_.push_back(&timeout_);
    }
    if (isArmed(&delay_) || isArmed(&timeout_)) timerStart(target);
  }
  // These switches discard what was just armed, so the tip depends on neither time nor movement.
  // timerStart has already declined to run for the same reason.
  if (on(CHECK_ONLY_DOWN)) {
    resetConditions();
    mode = MODE_BEGAN;
  }
  if (on(CHECK_ONLY_UP)) {
    resetConditions();
    mode = MODE_ENDED;
  }
  // Stored after the resets above, since resetConditions resets move_ as well. triggerMove does
  // not update this point, so it measures the distance from the press, not from the last move.
  move_.lastX = touch.globalX;
  move_.lastY = touch.globalY;
  if (mode == MODE_ENDED) {
    // In this mode the delay only marks that the press lasted long enough.
    delay_.callback = nullptr;
  } else if (mode == MODE_BEGAN) {
    // With a delay armed this returns false, as delay_.status is still false, and onDelayTimer
    // makes the call again when the time is up. Without one the tip opens now.
    triggerEndCallback();
  }
}

// Returns true when the press was spent on closing the source's own open tip. The source is then
// cleared, so the release that follows finds none in triggerEndCallback and does not open the tip
// again.
bool TipsManager::checkTargetSourceReopen(DisplayObject* target, TouchEvent& event) {
  if (!isTipOpen() || src() != target) return false;
  if (flagOf(TipsBag::of(target).get(), PROP_TRIGGER_SOURCE_REOPEN) || on(CHECK_IG_SOURCEREOPEN)) return false;
  // Closing comes first because it can clear the source's marks, including the one set on the next
  // line.
  calloutClose();
  stopEventBubble(&event, target);
  return true;
}

void TipsManager::triggerEnd(DisplayObject* target, TouchEvent& event) {
  // Stops the count at release: a press shorter than its delay never reaches the delayed opening.
  timerStop(src());
  auto bag = TipsBag::of(target);
  const std::string mode = effectiveMode(bag.get());
  if (mode == MODE_ENDED) {
    if (triggerEndCallback()) stopEventBubble(&event, src());
  } else if (mode == MODE_BEGAN) {
    // The mark is set before the closing below. It survives that closing, because
    // resetStopBubbleCheck leaves the marks alone when the bag asks to close on release.
    if (isTipOpen()) stopEventBubble(&event, src());
    if (flagOf(bag.get(), PROP_PHASE_ENDED_TO_CLOSE)) calloutClose();
  }
}

void TipsManager::triggerMove(DisplayObject* target, const Touch& touch) {
  if (on(CHECK_IG_MOVE)) return;
  // Each axis is compared on its own and fractions are dropped, so a shift of 4.9 counts as 4.
  const double dx = std::trunc(touch.globalX - move_.lastX);
  const double dy = std::trunc(touch.globalY - move_.lastY);
  const bool moved = std::abs(dx) >= MOVE_DISTANCE || std::abs(dy) >= MOVE_DISTANCE;
  auto bag = TipsBag::of(target);
  if (moved && bag) bag->set(PROP_MOVE_STOP_BUBBLE, true);
  // Only a new press sets this back to true; returning the finger to where it started does not
  // help.
  if (moved && isArmed(&move_) && move_.status) move_.status = false;
  if (moved && isTipOpen() && flagOf(bag.get(), PROP_MOVE_TO_CLOSE)) calloutClose();
}

void TipsManager::resetConditions() {
  armed_.clear();
  delay_.reset();
  move_.reset();
  timeout_.reset();
}

// Compares addresses: armed_ points at the three condition members of this object, not at copies.
bool TipsManager::isArmed(const TipTriggerCondition* c) const {
  return std::find(armed_.begin(), armed_.end(), c) != armed_.end();
}

void TipsManager::timerStart(DisplayObject* target) {
  if (on(CHECK_ONLY_DOWN) || on(CHECK_ONLY_UP) || on(CHECK_IG_TIME)) return;
  // attachTimer keeps a ticker that already exists, so the old one has to go for the count to
  // start anew.
  timerStop(target);
  std::weak_ptr<bool> alive = alive_;
  TimeIntervalMgr::attachTimer(
      target,
      [this, alive] {
        if (auto a = alive.lock(); a && *a) onDelayTimer();
      },
      1);
}

void TipsManager::timerStop(DisplayObject* target) {
  if (target) TimeIntervalMgr::detachTimer(target);
}

void TipsManager::onDelayTimer() {
  if (armed_.empty()) return;
  if (isArmed(&delay_) && !delay_.status) {
    // The timer has an interval of 1 ms, so calls count milliseconds: with a time of 3, the third
    // call sets the status. Several calls can come within one frame.
    if (++delay_.timeCount >= delay_.time) {
      delay_.status = true;
      if (delay_.callback) {
        // Moved out before it runs, because the callback leads to resetConditions, which resets
        // delay_ while the function is still executing.
        auto callback = std::move(delay_.callback);
        delay_.callback = nullptr;
        stopEventBubble(nullptr, src());
        callback();
      }
    }
  }
  if (isArmed(&timeout_) && timeout_.status) {
    if (++timeout_.timeCount >= timeout_.time) timeout_.status = false;
  }
}

// True means that a source was present and no condition objected, not that a tip is visible:
// calloutShow may still find no type or view. An empty armed_ blocks nothing.
bool TipsManager::triggerEndCallback() {
  DisplayObject* source = src();
  if (!source) return false;
  for (const auto* c : armed_)
    if (!c->status) return false;
  resetConditions();
  calloutShow(source->handle());
  return true;
}

// Has two separate effects, each with its own switch: it stops the event itself, only where the
// manufacturer name contains "Windows", and it marks the bag for isTipsStopBubble. The delay timer
// passes no event and so only marks.
void TipsManager::stopEventBubble(TouchEvent* event, DisplayObject* marked) {
  if (event && !on(CHECK_IG_STOPEVENTBUBBLE) &&
      platform::device::Device::getInstance().manufacturer().find("Windows") != std::string::npos)
    event->stopImmediatePropagation();
  if (on(CHECK_IG_STOPEVENTBUBBLE2) || !marked) return;
  if (auto bag = TipsBag::of(marked)) bag->set(PROP_DELAY_STOP_BUBBLE, true);
}

// --- the tip ---------------------------------------------------------------------------------------------------

DisplayObjectPtr TipsManager::buildView(int type, const std::any& data) const {
  auto it = views_.find(type);
  if (it == views_.end()) return nullptr;
  return it->second(data);
}

void TipsManager::calloutShow(const DisplayObjectPtr& source) {
  if (!source || !source->stage()) {
    calloutClose();
    return;
  }
  auto bag = TipsBag::of(source.get());
  const std::any* typeValue = bag ? bag->get(PROP_TYPE) : nullptr;
  auto type = typeValue ? TipsBag::number(*typeValue) : std::nullopt;
  // A bag without a numeric type leaves a tip that is already open in place. So does a failed view
  // below, because the new view is built before the old callout is closed.
  if (!type) return;
  const std::any* data = bag->get(PROP_DATA);
  auto view = buildView(static_cast<int>(*type), data ? *data : std::any());
  if (!view) return;

  if (callout_) {
    auto old = std::move(callout_);
    // The source is already the new one here. Were the handler still attached, closing the old tip
    // would clear the new source's marks.
    old->removeEventListener(platform::Callout::CLOSE,
                             platform::Listener::bind(this, &TipsManager::targetCalloutCloseHandler));
    old->close(true);
  }
  // Clicks pass the mask unless the bag says false, so a tip is not modal by default.
  const bool modal = !flagOf(bag.get(), PROP_MASK_CLICK_PASS);
  callout_ = platform::Callout::show(view, source, directionFrom(directionOf(source.get())), modal,
                                     &TipsCallout::defaultCalloutFactory);
  // The callout gets a bag of its own with just this key, which TipsCallout::onStageTouch reads;
  // the source's bag is not shared with it.
  auto calloutBag = TipsBag::ensure(callout_.get());
  if (const std::any* pass = bag->get(PROP_CALLOUT_CLICK_PASS)) {
    calloutBag->set(PROP_CALLOUT_CLICK_PASS, *pass);
  } else {
    calloutBag->erase(PROP_CALLOUT_CLICK_PASS);
  }
  if (auto texture = Assets::getTexture("newtips")) {
    callout_->setBackgroundSkin(std::make_shared<platform::Scale9Image>(texture, platform::Rectangle{30, 30, 10, 10}));
  } else {
    callout_->setBackgroundSkin(nullptr);
  }
  callout_->setTopArrowSkin(nullptr);
  callout_->setRightArrowSkin(nullptr);
  callout_->setBottomArrowSkin(nullptr);
  callout_->setLeftArrowSkin(nullptr);
  double paddings = PADDINGS_DEFAULT;
  // A padding that is not a number keeps the default.
  if (const std::any* p = bag->get(PROP_PADDINGS))
    if (auto n = TipsBag::number(*p)) paddings = *n;
  callout_->setPadding(paddings);
  callout_->addEventListener(platform::Callout::CLOSE,
                             platform::Listener::bind(this, &TipsManager::targetCalloutCloseHandler));
  const bool clickPass = calloutBag->boolOr(PROP_CALLOUT_CLICK_PASS, false);
  // With click pass on, the tip takes no touches itself, so they can reach what lies beneath.
  callout_->setTouchable(!clickPass);
  watchSource(source.get());
}

// A tip is about its source: when the source leaves the stage (its screen, panel or cell goes, a new wave
// rebuilds the field) the tip goes with it instead of staying over what comes next.
void TipsManager::watchSource(DisplayObject* source) {
  // Only one source is watched at a time, so the listener on the former one goes first.
  unwatchSource();
  if (!source) return;
  watched_ = source->weak_from_this();
  std::weak_ptr<bool> alive = alive_;
  source->addEventListener(platform::DisplayEvents::REMOVED_FROM_STAGE,
                           platform::Listener::keyed(this, kLeftKey, [this, alive](platform::Event&) {
                             if (auto a = alive.lock(); a && *a) calloutClose();
                           }));
}

void TipsManager::unwatchSource() {
  // If the lock fails the object has gone, and its listeners with it.
  if (auto w = watched_.lock())
    w->removeEventListener(platform::DisplayEvents::REMOVED_FROM_STAGE, platform::CallbackId::keyed(this, kLeftKey));
  watched_.reset();
}

// Serves closings that the callout starts itself, such as an outside touch or a key; the service's
// own closings remove this listener beforehand. The source stays recorded, and its marks are
// cleared unless the bag closes on release.
void TipsManager::targetCalloutCloseHandler(platform::Event& e) {
  if (auto* d = e.currentTarget())
    d->removeEventListener(platform::Callout::CLOSE,
                           platform::Listener::bind(this, &TipsManager::targetCalloutCloseHandler));
  // Only the current callout is released, so an event from another one cannot drop it.
  if (callout_ && static_cast<platform::EventDispatcher*>(callout_.get()) == e.currentTarget()) callout_.reset();
  resetStopBubbleCheck(src());
}

void TipsManager::resetStopBubbleCheck(DisplayObject* target) {
  if (!target) return;
  auto sourceBag = TipsBag::of(src());
  // Here the release itself closed the tip, so the marks stay readable until the next press clears
  // them.
  if (flagOf(sourceBag.get(), PROP_PHASE_ENDED_TO_CLOSE)) return;
  resetStopBubble(target);
}

void TipsManager::calloutClose() {
  if (callout_) {
    // callout_ is emptied before close runs, so a nested call finds no tip to close twice.
    auto c = std::move(callout_);
    c->removeEventListener(platform::Callout::CLOSE,
                           platform::Listener::bind(this, &TipsManager::targetCalloutCloseHandler));
    c->close(true);
  }
  // Runs even when no tip is open, which is how a press still waiting is cancelled.
  resetTips();
}

void TipsManager::resetTips() {
  unwatchSource();
  // The timer and the marks are reached through src(), so both steps must come before the source
  // is cleared.
  timerStop(src());
  resetStopBubbleCheck(src());
  sourceRaw_ = nullptr;
  source_.reset();
  resetConditions();
}

}  // namespace game
