#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/DisplayObjectContainer.h"
#include "uikit/controls/FixedSizeSprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The centre toasts: rich texts that rise through the middle of the screen one every 340 ms, on a pool of ten
// labels. Until the first entry into the main screen they only queue (at most 21, the oldest dropped).
class MessageBox : public FixedSizeSprite {
 public:
  static constexpr size_t QUEUE_LIMIT = 21;
  static constexpr size_t POOL_SIZE = 10;
  static constexpr int64_t TICK_MS = 340;
  static constexpr double RISE = 120;

  MessageBox();
  ~MessageBox() override;

  // The layer the box puts itself on while toasts play.
  std::weak_ptr<platform::DisplayObjectContainer> container;

  void addMassage(const std::string& text);
  // Stops waiting for the main screen and plays what is queued; once.
  void start();

  bool started() const { return started_; }
  size_t waiting() const { return queue_.size(); }
  const std::deque<std::string>& queue() const { return queue_; }
  size_t rising() const;
  bool ticking() const;
  // The texts shown so far, in order (the last 64), for tests and the debug overlay.
  const std::deque<std::string>& shown() const { return shown_; }

 private:
  void onIntoMainScene(platform::Event&);
  void onTick();
  void showNext();
  void schedule();
  void onLabelBack(const platform::DisplayObjectPtr& label);
  platform::DisplayObjectContainer* layer() const;

  std::deque<std::string> queue_;
  std::deque<std::string> shown_;
  std::vector<std::shared_ptr<MyLabel>> pool_;
  std::vector<bool> busy_;
  bool started_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
