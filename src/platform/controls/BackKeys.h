#pragma once
// The back key (Escape on the desktop, which the display runtime delivers as Keyboard::BACK) closes the newest
// open thing that asked for it: a dialog, a list panel, a pop-up, a callout. One press closes one, so a dialog
// over a list closes first and the list on the next press.
// When none is open, the press goes to the close or cancel button of what shows on top: of the buttons marked
// with answerWith, the topmost one on the stage that a tap at its centre would reach (shown, enabled, not under
// a modal ground or another panel). So a panel answers the key by its own close button, and only the one on top.
//   backToken_ = BackKeys::add([this] { close(); });   // when it opens
//   BackKeys::remove(backToken_);                      // when it closes, by the key or otherwise
//   BackKeys::answerWith(closeButton);                 // once, when the button is made
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Button;
class Event;
class Stage;

class BackKeys {
 public:
  using Closer = std::function<void()>;

  // Listens to the current stage from the first add on. 0 for an empty closer (nothing is added).
  static int add(Closer close);
  // Forgets the entry; unknown tokens and 0 are ignored.
  static void remove(int token);
  // Lets the button answer the back key whenever it is the topmost reachable one (held weakly; for its life).
  static void answerWith(const std::shared_ptr<Button>& button);
  static bool answers(const Button* button);
  // The button a press would go to now, or nullptr.
  static std::shared_ptr<Button> answeringButton();
  // Runs the newest closer (after taking it off), else presses the answering button; false when nothing is
  // open.
  static bool press();
  // Open closers.
  static size_t count();

  BackKeys() = default;
  ~BackKeys();

 private:
  struct Entry {
    int token;
    Closer close;
  };
  static BackKeys& instance();
  void listen();
  void onKey(Event& e);

  std::vector<Entry> entries_;
  std::vector<std::weak_ptr<Button>> answers_;
  int next_ = 1;
  std::weak_ptr<Stage> stage_;
};

}  // namespace platform
