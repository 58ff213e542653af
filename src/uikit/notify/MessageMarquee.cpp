/*
 * Plays queued lines one after another in a clipped window, driven by tween callbacks.
 * addMassage() fills the queue, and start(), run by the main-scene event or by a direct call,
 * builds the display and begins playing. From there startPlaying() fades the bar in, showCurrent()
 * scrolls one entry, and entryDone() takes the next or fades the bar out. playing_ stays true
 * until that fade-out has ended.
 */
#include "uikit/notify/MessageMarquee.h"

#include "platform/core/Singleton.h"
#include "platform/tween/Juggler.h"
#include "shell/events/EventName.h"
#include "shell/events/GameDispatcher.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Juggler;

MessageMarquee::MessageMarquee() {
  setWidth(MARQUEE_WIDTH);
  setHeight(MARUQEE_HEIGHT);
  GameDispatcher::getInstance().addEventListener(EventName::INTOSCENE_IMMEDIATELY,
                                                 platform::Listener::bind(this, &MessageMarquee::onIntoMainScene));
}

MessageMarquee::~MessageMarquee() {
  if (platform::Singleton<GameDispatcher>::exists())
    GameDispatcher::getInstance().removeEventListener(EventName::INTOSCENE_IMMEDIATELY,
                                                      platform::Listener::bind(this, &MessageMarquee::onIntoMainScene));
  // The completion callbacks hold a bare this, so their tweens must leave the juggler before the
  // object goes.
  if (platform::Singleton<Juggler>::exists()) {
    if (label_) Juggler::main().removeTweens(label_.get());
    if (bg_) Juggler::main().removeTweens(bg_.get());
  }
}

void MessageMarquee::addMassage(const std::string& text) {
  // Counts waiting entries; the one on show has already left the queue.
  if (queue_.size() >= MARQUEE_MSG_LIMIT) return;
  queue_.push_back(MsgInfo{text});
  // Before start() there is no label_ to play on; during a run entryDone() picks the new line up.
  if (started_ && !playing_) startPlaying();
}

void MessageMarquee::onIntoMainScene(platform::Event&) { start(); }

void MessageMarquee::start() {
  // A second pass would add a second set of children.
  if (started_) return;
  GameDispatcher::getInstance().removeEventListener(EventName::INTOSCENE_IMMEDIATELY,
                                                    platform::Listener::bind(this, &MessageMarquee::onIntoMainScene));
  setTouchable(false);
  if (auto bg =
          ComponentsFactory::createCommonInstance9Img("messageMarqueeBg", MARQUEE_WIDTH, MARUQEE_HEIGHT, -6, -6)) {
    bg_ = bg;
  } else {
    // Without its picture the bar is only its text.
    bg_ = std::make_shared<platform::Sprite>();
  }
  bg_->setVisible(false);
  addChild(bg_);
  window_ = std::make_shared<platform::Sprite>();
  window_->setX(30);
  window_->setClipRect(platform::Rectangle{0, 0, 620, 25});
  addChild(window_);
  label_ = std::make_shared<MyLabel>("", 625, 0xFFFFFF, "left", 30, 20, false, "top", "SourceSansPro", "vertical");
  label_->setVisible(false);
  label_->setY(25);
  window_->addChild(label_);
  // Set once the children exist, because it lets addMassage() reach startPlaying(), which uses
  // label_ and bg_.
  started_ = true;
  if (!queue_.empty()) startPlaying();
}

// The queue must not be empty here, as front() and pop_front() need an element; both callers of
// this method check first.
void MessageMarquee::startPlaying() {
  playing_ = true;
  label_->setVisible(true);
  current_ = queue_.front();
  queue_.pop_front();
  bg_->setVisible(true);
  bg_->setAlpha(0);
  Juggler::main().removeTweens(bg_.get());
  Juggler::main().tween(bg_, FADE_SECONDS, {{"alpha", 1}});
  showCurrent();
}

void MessageMarquee::showCurrent() {
  if (!current_ || current_->count <= 0) {
    entryDone();
    return;
  }
  label_->setColor(current_->color);
  label_->setHtmltext(current_->text);
  label_->setY(25);
  --current_->count;
  auto& juggler = Juggler::main();
  juggler.removeTweens(label_.get());
  // Each line stays in the window for LINE_DELAY seconds; a taller text shows its further lines in turn.
  std::vector<std::pair<double, double>> slides = {{FIRST_DELAY, 0}, {LINE_DELAY, -25}};
  // A height of 28 gives stops at 0 and -25, 50 adds -50, and 70 adds -75 as well. The shortest
  // run takes 0.4 + 0.3 + 4 + 0.3 = 5 seconds.
  const double h = label_->height();
  if (h > 30) slides.push_back({LINE_DELAY, -50});
  if (h > 60) slides.push_back({LINE_DELAY, -75});
  std::shared_ptr<platform::Tween> first, last;
  for (const auto& [delay, y] : slides) {
    auto t = std::make_shared<platform::Tween>(label_, SLIDE_SECONDS);
    t->animate("y", y).setDelay(delay);
    if (last) {
      last->nextTween = t;
    } else {
      first = t;
    }
    last = t;
  }
  // Comes back here after the last slide: with count used up the entry ends, otherwise it scrolls
  // again.
  last->onComplete = [this] { showCurrent(); };
  juggler.add(first);
}

void MessageMarquee::entryDone() {
  current_.reset();
  label_->setText("");
  label_->setVisible(false);
  label_->setY(25);
  if (!queue_.empty()) {
    current_ = queue_.front();
    queue_.pop_front();
    label_->setVisible(true);
    showCurrent();
    return;
  }
  auto fade = Juggler::main().tween(bg_, FADE_SECONDS, {{"alpha", 0}});
  fade->onComplete = [this] {
    bg_->setVisible(false);
    playing_ = false;
    // Lines that arrived during the fade-out were held back by playing_, so they are started now.
    if (!queue_.empty()) startPlaying();
  };
}

}  // namespace game
