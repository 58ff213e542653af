/*
 * Drives repeating callbacks from the frame events of display objects, with a singleton table
 * holding one ticker per object address. attachTimer creates the ticker, which listens to its
 * target until detachTimer or its own destruction disposes it.
 */
#include "uikit/tips/TimeIntervalMgr.h"

#include "platform/core/App.h"
#include "platform/core/Singleton.h"

namespace game {

namespace {
struct Table {
  std::map<const platform::DisplayObject*, std::unique_ptr<TimeIntervalMgr::Ticker>> tickers;
};
Table& table() { return platform::Singleton<Table>::getInstance(); }
int64_t nowMs() { return platform::App::instance().now(); }
}  // namespace

// An interval of zero or less becomes 1, which keeps the division in onFrame valid. shared_
// records whether a shared_ptr owns the target; if none does, weak_ is empty from the start and
// says nothing about the target's life.
TimeIntervalMgr::Ticker::Ticker(platform::DisplayObject* target, Callback callback, int64_t interval)
    : target_(target), callback_(std::move(callback)), interval_(interval > 0 ? interval : 1), last_(nowMs()) {
  weak_ = target->weak_from_this();
  shared_ = !weak_.expired();
  target_->addEventListener(platform::DisplayEvents::ENTER_FRAME, platform::Listener::bind(this, &Ticker::onFrame));
}

TimeIntervalMgr::Ticker::~Ticker() { dispose(); }

void TimeIntervalMgr::Ticker::dispose() {
  *alive_ = false;
  callback_ = nullptr;
  if (target_ && !expired())
    target_->removeEventListener(platform::DisplayEvents::ENTER_FRAME,
                                 platform::Listener::bind(this, &Ticker::onFrame));
  target_ = nullptr;
}

bool TimeIntervalMgr::Ticker::expired() const { return shared_ && weak_.expired(); }

void TimeIntervalMgr::Ticker::onFrame(platform::Event&) {
  const int64_t now = nowMs();
  const int64_t elapsed = remainder_ + now - last_;
  // last_ is left alone here, so short frames add up. With interval 10 and 25 ms elapsed, the
  // callback runs twice and 5 ms carry over.
  if (elapsed < interval_) return;
  const int64_t times = elapsed / interval_;
  remainder_ = elapsed - times * interval_;
  last_ = now;
  // The callback may destroy this ticker. The local flag is tested before callback_ is read again,
  // and the copy in cb keeps the running function alive when dispose clears callback_.
  auto alive = alive_;
  for (int64_t i = 0; i < times && *alive; ++i) {
    Callback cb = callback_;
    if (cb) cb();
  }
}

void TimeIntervalMgr::attachTimer(platform::DisplayObject* target, Callback callback, int64_t timeInterval) {
  if (!target) return;
  auto& t = table().tickers;
  if (auto it = t.find(target); it != t.end()) {
    // A ticker left behind by an object that has gone does not count.
    if (!it->second->expired()) return;
    it->second->dispose();
    t.erase(it);
  }
  t[target] = std::make_unique<Ticker>(target, std::move(callback), timeInterval);
}

void TimeIntervalMgr::detachTimer(platform::DisplayObject* target, const Callback&) {
  // The exists() test avoids creating the table only to find it empty.
  if (!target || !platform::Singleton<Table>::exists()) return;
  auto& t = table().tickers;
  auto it = t.find(target);
  if (it == t.end()) return;
  auto ticker = std::move(it->second);
  t.erase(it);
  ticker->dispose();
}

bool TimeIntervalMgr::hasTimer(const platform::DisplayObject* target) {
  return platform::Singleton<Table>::exists() && table().tickers.count(target) != 0;
}

}  // namespace game
