#pragma once
#include <any>
#include <cstdint>
#include <deque>
#include <string>

#include "platform/core/EventDispatcher.h"

namespace game {

// Alert texts of the server (the message-box position of its tip message). They are held until the player is
// on the main screen and then shown one after another in OK-only dialogs. What is held is bounded: at most
// HOLD_LIMIT texts (the oldest dropped) and each offered at most OFFER_LIMIT times.
class MessageAlert {
 public:
  static constexpr size_t HOLD_LIMIT = 10;
  static constexpr int OFFER_LIMIT = 3;
  static constexpr int64_t OFFER_DELAY_MS = 2000;
  static constexpr const char* MAIN_SCREEN = "MAINUI_SCREEN";

  struct Entry {
    std::string text;
    std::any param;
    int offers = 0;
  };

  MessageAlert();
  ~MessageAlert();

  void addAlert(const std::string& richText, const std::any& alertParam, const std::string& colorStr);

  bool started() const { return started_; }
  const std::deque<Entry>& held() const { return held_; }
  // Texts waiting for the OK of the dialog in front of them.
  size_t showing() const { return showing_.size(); }

 private:
  void onIntoMainScene(platform::Event&);
  void offerHeld();
  void offer(Entry entry);
  void hold(Entry entry);
  bool canShow() const;
  void showNext();

  std::deque<Entry> held_;
  std::deque<std::string> showing_;
  bool dialogOpen_ = false;
  bool started_ = false;
};

}  // namespace game
