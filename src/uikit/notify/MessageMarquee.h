#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"
#include "uikit/controls/FixedSizeSprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One marquee line: its rich text, how often it is still to be shown and its base colour.
struct MsgInfo {
  std::string text;
  int count = 1;
  uint32_t color = 0xFFFFFF;
};

// The bar near the top of the screen whose lines scroll upwards, for server announcements. Until the first
// entry into the main screen it only queues (at most 100; further texts are dropped).
class MessageMarquee : public FixedSizeSprite {
 public:
  static constexpr double MARQUEE_WIDTH = 725;
  static constexpr double MARUQEE_HEIGHT = 30;
  static constexpr size_t MARQUEE_MSG_LIMIT = 100;
  static constexpr double FADE_SECONDS = 0.4;
  static constexpr double SLIDE_SECONDS = 0.3;
  static constexpr double FIRST_DELAY = 0.4;
  static constexpr double LINE_DELAY = 4;

  MessageMarquee();
  ~MessageMarquee() override;

  void addMassage(const std::string& text);
  // Stops waiting for the main screen and plays what is queued; once.
  void start();

  bool started() const { return started_; }
  bool playing() const { return playing_; }
  size_t waiting() const { return queue_.size(); }
  const std::optional<MsgInfo>& current() const { return current_; }
  const std::shared_ptr<MyLabel>& label() const { return label_; }
  const platform::DisplayObjectPtr& background() const { return bg_; }
  const std::shared_ptr<platform::Sprite>& window() const { return window_; }

 private:
  void onIntoMainScene(platform::Event&);
  void startPlaying();
  void showCurrent();
  void entryDone();

  std::deque<MsgInfo> queue_;
  std::optional<MsgInfo> current_;
  platform::DisplayObjectPtr bg_;
  std::shared_ptr<platform::Sprite> window_;
  std::shared_ptr<MyLabel> label_;
  bool started_ = false;
  bool playing_ = false;
};

}  // namespace game
