/*
 * Plays queued texts as rising toasts, using a pool of labels and a repeating timer. The timer's
 * presence is itself the playing state: addMassage shows a text at once when no timer runs, and
 * otherwise leaves it to the next tick. A tick that finds the queue empty removes the timer. The
 * box joins its layer when a toast plays and leaves it after the last label has come back.
 */
#include "uikit/notify/MessageBox.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/display/DisplayRuntime.h"
#include "shell/events/EventName.h"
#include "shell/events/GameDispatcher.h"
#include "shell/timer/TimerManager.h"
#include "uikit/UiKitHooks.h"

namespace game {

namespace {
constexpr size_t kShownKept = 64;
}

MessageBox::MessageBox() {
  setWidth(960);
  setHeight(200);
  // The box spans the middle of the screen, so it must not take touches meant for what lies below.
  setTouchable(false);
  GameDispatcher::getInstance().addEventListener(EventName::INTOSCENE_IMMEDIATELY,
                                                 platform::Listener::bind(this, &MessageBox::onIntoMainScene));
}

// Clearing the flag turns effect callbacks that arrive later into no-ops.
MessageBox::~MessageBox() {
  *alive_ = false;
  if (platform::Singleton<GameDispatcher>::exists())
    GameDispatcher::getInstance().removeEventListener(EventName::INTOSCENE_IMMEDIATELY,
                                                      platform::Listener::bind(this, &MessageBox::onIntoMainScene));
  if (platform::Singleton<TimerDriver>::exists())
    TimerManager::getInstance().remove(TimerDriver::TimerFn::bind(this, &MessageBox::onTick));
}

void MessageBox::addMassage(const std::string& text) {
  // A 22nd text pushes out the oldest one waiting.
  if (queue_.size() >= QUEUE_LIMIT) queue_.pop_front();
  queue_.push_back(text);
  if (!started_) return;
  if (!ticking()) {
    showNext();
    schedule();
  }
}

// The const_cast serves only to build the same binding that schedule registered; nothing is
// changed.
bool MessageBox::ticking() const {
  return platform::Singleton<TimerDriver>::exists() && TimerManager::getInstance().hasTimer(TimerDriver::TimerFn::bind(
                                                           const_cast<MessageBox*>(this), &MessageBox::onTick));
}

// Counts labels whose effect has not reported back yet; busy_[i] belongs to pool_[i].
size_t MessageBox::rising() const {
  size_t n = 0;
  for (bool b : busy_) n += b ? 1 : 0;
  return n;
}

void MessageBox::schedule() {
  auto& timers = TimerManager::getInstance();
  const auto tick = TimerDriver::TimerFn::bind(this, &MessageBox::onTick);
  // Dropping an earlier tick first keeps a single timer running.
  timers.remove(tick);
  // A timer of its own, so the first tick comes a full period after this.
  timers.addTimer(TICK_MS, tick, 0, true, 2);
}

void MessageBox::onTick() { showNext(); }

void MessageBox::showNext() {
  // The timer outlives the last toast by one period. If that toast came at 0 ms, a text added at
  // 100 ms waits for the tick at 340 ms, which keeps the spacing.
  if (queue_.empty()) {
    TimerManager::getInstance().remove(TimerDriver::TimerFn::bind(this, &MessageBox::onTick));
    return;
  }
  size_t free = pool_.size();
  for (size_t i = 0; i < pool_.size(); ++i)
    if (!busy_[i]) {
      free = i;
      break;
    }
  // With all ten labels rising the text stays queued and a later tick tries again.
  if (free == pool_.size()) return;
  if (auto* target = layer(); target && parent() != target) target->addChild(shared_from_this());
  auto label = pool_[free];
  // The label is marked and the text taken off the queue before the effect starts, because
  // onLabelBack reads both.
  busy_[free] = true;
  label->setHtmltext(queue_.front());
  shown_.push_back(queue_.front());
  if (shown_.size() > kShownKept) shown_.pop_front();
  queue_.pop_front();
  addChild(label);
  std::weak_ptr<bool> alive = alive_;
  UiKitHooks::instance().playMiddleMessageEffect(label, {0, 180}, RISE,
                                                 [this, alive](const platform::DisplayObjectPtr& back) {
                                                   if (auto a = alive.lock(); a && *a) onLabelBack(back);
                                                 });
}

void MessageBox::onLabelBack(const platform::DisplayObjectPtr& label) {
  for (size_t i = 0; i < pool_.size(); ++i)
    if (pool_[i] == label) busy_[i] = false;
  // Both tests are needed: no label may be rising while texts still wait for their tick.
  if (rising() == 0 && queue_.empty()) removeFromParent();
}

void MessageBox::onIntoMainScene(platform::Event&) { start(); }

void MessageBox::start() {
  // A second run would add another ten labels to the pool.
  if (started_) return;
  GameDispatcher::getInstance().removeEventListener(EventName::INTOSCENE_IMMEDIATELY,
                                                    platform::Listener::bind(this, &MessageBox::onIntoMainScene));
  for (size_t i = 0; i < POOL_SIZE; ++i) {
    auto label = std::make_shared<MyLabel>("", 960, 0xFFFFFF, "center", 30, 22);
    label->Glow();
    pool_.push_back(std::move(label));
    busy_.push_back(false);
  }
  started_ = true;
  // Only the timer is started, so the first queued text appears one period later, not at once.
  if (!queue_.empty()) schedule();
}

// Prefers the container that was set while it still lives, then the stage. With null, showNext
// leaves the box where it is.
platform::DisplayObjectContainer* MessageBox::layer() const {
  if (auto c = container.lock()) return c.get();
  if (auto* rt = platform::DisplayRuntime::current()) return rt->stage().get();
  return nullptr;
}

}  // namespace game
