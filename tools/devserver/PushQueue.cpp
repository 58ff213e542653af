/*
 * Passes deeds from whichever thread pushes to the one that calls take(), with one mutex over both
 * the queue and the wake-up callback.
 */
#include "devserver/PushQueue.h"

namespace devserver {

void PushQueue::push(std::string user, std::string what, std::vector<Message> messages) {
  push(std::move(user), std::move(what), [messages = std::move(messages)](GameSession&) { return messages; });
}

void PushQueue::push(std::string user, std::string what, Deed deed) {
  // An empty deed is dropped here without a wake-up.
  if (!deed) return;
  std::function<void()> wake;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back({std::move(user), std::move(what), std::move(deed)});
    // Copied under the lock and called after its release, so a callback that pushes or takes does
    // not deadlock.
    wake = wake_;
  }
  if (wake) wake();
}

std::vector<PushQueue::Push> PushQueue::take() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<Push> out(std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
  queue_.clear();
  return out;
}

void PushQueue::setWake(std::function<void()> wake) {
  std::lock_guard<std::mutex> lock(mutex_);
  wake_ = std::move(wake);
}

}  // namespace devserver
