/*
 * Keeps a current page within a maximum and lets two buttons or a sideways swipe change it. Both
 * ways go through turn, which checks the limits and the time since the last turn, updates the
 * buttons and raises the event, while the setters only refresh. Swipes are read from the touches
 * of the stage, so that listener has to follow the control on and off the stage.
 */
#include "uikit/widgets/CustomPages.h"

#include <cmath>

#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "shell/timer/TimerManager.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"

namespace game {

using platform::Event;
using platform::Listener;

CustomPages::CustomPages(int32_t max, int32_t, int32_t, double width) : max_(max), page_(max == 0 ? 0 : 1) {
  prev_ = ComponentsFactory::createButton("turnLeft_1", "turnLeft_2", "turnLeft_3", "",
                                          Listener::bind(this, &CustomPages::onPrev));
  next_ = ComponentsFactory::createButton("turnRight_1", "turnRight_2", "turnRight_3", "",
                                          Listener::bind(this, &CustomPages::onNext));
  next_->setX(prev_->x() + 100);
  label_ = std::make_shared<MyLabel>("", 250, 0xA7A7A7, "center", 30, 20, false, "top");
  label_->setPosition(15, 5);
  label_->Glow(0x371F14, 1, 2, 2, 60);
  label_->setHtmltext("");
  if (width != 0) {
    prev_->setX(0);
    next_->setX(width - 24);
    // The label is 250 wide, so 125 is its half: at width 300 it starts at 45 and is centred on x
    // 170.
    label_->setX(20 + width / 2 - 125);
  }
  addChild(prev_);
  addChild(next_);
  addChild(label_);
  addEventListener(platform::DisplayEvents::ADDED_TO_STAGE, Listener::bind(this, &CustomPages::onAdded));
  addEventListener(platform::DisplayEvents::REMOVED_FROM_STAGE, Listener::bind(this, &CustomPages::onRemoved));
}

CustomPages::~CustomPages() { watchStage(false); }

void CustomPages::setThisPage(int32_t page) {
  if (page != page_) page_ = page > max_ ? max_ : page;
  refresh();
}

void CustomPages::set_maxPage(int32_t max) {
  max_ = max;
  refresh();
}

void CustomPages::setText(const std::string& markup) { label_->setHtmltext(markup); }
void CustomPages::setTextColor(uint32_t color) { label_->setColor(color); }

void CustomPages::supportTouchMove(bool on) {
  swipe_ = on;
  watchStage(on && stage() != nullptr);
}

void CustomPages::onPrev(Event&) { turn(-1); }
void CustomPages::onNext(Event&) { turn(1); }

void CustomPages::turn(int delta) {
  if (delta > 0 && page_ >= max_) return;
  if (delta < 0 && page_ <= 1) return;
  const double now = getTimer2();
  if (now - lastTurn_ < MIN_TURN_MS) return;
  page_ += delta;
  refresh();
  dispatchEventWith(PAGES_CHANGE, true);
  lastTurn_ = now;
}

// Also pulls the page down to a lowered maximum: on page 5 a new maximum of 3 gives page 3 with
// next greyed. With a single page both buttons are grey.
void CustomPages::refresh() {
  if (page_ >= max_) {
    page_ = max_;
    next_->setIsEnabled(false);
    next_->setFilter(DisplayFilters::gray());
  } else {
    next_->setIsEnabled(true);
    next_->setFilter(nullptr);
  }
  if (page_ <= 1) {
    prev_->setIsEnabled(false);
    prev_->setFilter(DisplayFilters::gray());
  } else {
    prev_->setIsEnabled(true);
    prev_->setFilter(nullptr);
  }
}

void CustomPages::onAdded(Event&) {
  if (swipe_) watchStage(true);
}

void CustomPages::onRemoved(Event&) { watchStage(false); }

// Takes the old listener off before adding one, so repeated calls never leave two. The removal
// goes to the remembered stage, not to whatever stage() returns by now.
void CustomPages::watchStage(bool on) {
  const auto handler = Listener::bind(this, &CustomPages::onStageTouch);
  if (watched_) {
    watched_->removeEventListener(platform::TouchEvent::TOUCH, handler);
    watched_ = nullptr;
  }
  // Forgets a press in progress, so its release cannot count as a swipe once listening resumes.
  swipeTouch_ = -1;
  if (!on) return;
  watched_ = stage();
  if (watched_) watched_->addEventListener(platform::TouchEvent::TOUCH, handler);
}

void CustomPages::onStageTouch(Event& e) {
  auto* te = dynamic_cast<platform::TouchEvent*>(&e);
  if (!te) return;
  for (const auto& t : te->touches()) {
    // The first finger down is followed until it lifts; further fingers are ignored meanwhile.
    if (t->phase == platform::TouchPhase::Began && swipeTouch_ < 0) {
      swipeTouch_ = t->id;
      swipeX_ = t->globalX;
      swipeY_ = t->globalY;
    } else if (t->phase == platform::TouchPhase::Ended && t->id == swipeTouch_) {
      swipeTouch_ = -1;
      const double dx = t->globalX - swipeX_;
      const double dy = t->globalY - swipeY_;
      // A drag from x 500 to 250 gives dx -250 and turns forward, unless it also moved 200 or more
      // up or down.
      if (std::abs(dx) > SWIPE_DISTANCE && std::abs(dy) < SWIPE_DISTANCE) turn(dx > 0 ? -1 : 1);
    }
  }
}

void CustomPages::dispose() {
  if (prev_) prev_->setFilter(nullptr);
  if (next_) next_->setFilter(nullptr);
  watchStage(false);
  // Cleared so that being added to a stage later does not start listening again.
  swipe_ = false;
  platform::Sprite::dispose();
}

}  // namespace game
