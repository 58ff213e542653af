/*
 * Passes server texts through two queues: held_ for those that cannot be shown yet, and showing_
 * for those waiting for a dialog. Entering the main scene starts a delayed retry of held_, and
 * closing a dialog brings up the next text of showing_. A text that has reached showing_ is not
 * checked against the screen again.
 */
#include "uikit/notify/MessageAlert.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "shell/events/EventName.h"
#include "shell/events/GameDispatcher.h"
#include "shell/timer/TimerManager.h"
#include "uikit/UiKitHooks.h"
#include "uikit/alert/Alert.h"

namespace game {

namespace {
std::string wrap(const std::string& text, const std::string& color) {
  return "<font color='#" + color + "'>" + text + "</font>";
}
}  // namespace

MessageAlert::MessageAlert() {
  GameDispatcher::getInstance().addEventListener(EventName::INTOSCENE_IMMEDIATELY,
                                                 platform::Listener::bind(this, &MessageAlert::onIntoMainScene));
}

// Both registrations are bound to this object and have to go with it. The exists checks keep the
// destructor from calling on a singleton that is already gone at shutdown.
MessageAlert::~MessageAlert() {
  if (platform::Singleton<GameDispatcher>::exists())
    GameDispatcher::getInstance().removeEventListener(EventName::INTOSCENE_IMMEDIATELY,
                                                      platform::Listener::bind(this, &MessageAlert::onIntoMainScene));
  if (platform::Singleton<TimerDriver>::exists())
    TimerManager::getInstance().remove(TimerDriver::TimerFn::bind(this, &MessageAlert::offerHeld));
}

void MessageAlert::addAlert(const std::string& richText, const std::any& alertParam, const std::string& colorStr) {
  Entry e{wrap(richText, colorStr), alertParam, 0};
  if (canShow()) {
    offer(std::move(e));
  } else {
    hold(std::move(e));
  }
}

void MessageAlert::onIntoMainScene(platform::Event&) {
  started_ = true;
  if (held_.empty()) return;
  TimerManager::getInstance().add(OFFER_DELAY_MS, TimerDriver::TimerFn::bind(this, &MessageAlert::offerHeld), 1);
}

void MessageAlert::offerHeld() {
  // The batch is taken out first because offer can put entries back into held_ during the loop.
  auto batch = std::move(held_);
  held_.clear();
  for (auto& e : batch) offer(std::move(e));
}

// Only tries made here count, not the first hold by addAlert. Entries failing their first and
// second offers are held again; the third failure brings offers to 3 and hold drops them.
void MessageAlert::offer(Entry entry) {
  ++entry.offers;
  if (!canShow()) {
    hold(std::move(entry));
    return;
  }
  showing_.push_back(wrap(entry.text, "ffff00"));
  // With a dialog open the text just waits; the closing callback fetches it.
  if (!dialogOpen_) showNext();
}

void MessageAlert::hold(Entry entry) {
  if (entry.offers >= OFFER_LIMIT) {
    platform::log::info("server alert dropped after {} offers off the main screen", entry.offers);
    return;
  }
  if (held_.size() >= HOLD_LIMIT) {
    platform::log::info("server alert dropped: {} are held already", HOLD_LIMIT);
    held_.pop_front();
  }
  held_.push_back(std::move(entry));
}

bool MessageAlert::canShow() const {
  if (!started_) return false;
  // The hook may be unset, which counts as not being on the main screen.
  auto& hooks = UiKitHooks::instance();
  return hooks.activeScreenID && hooks.activeScreenID() == MAIN_SCREEN;
}

void MessageAlert::showNext() {
  if (showing_.empty()) {
    dialogOpen_ = false;
    return;
  }
  dialogOpen_ = true;
  const std::string text = std::move(showing_.front());
  showing_.pop_front();
  Alert::show(text, "提示", -1, [this] { showNext(); });
}

}  // namespace game
