#pragma once
// The back key (Escape on the desktop, which the display runtime delivers as Keyboard::BACK) closes the newest
// open thing that asked for it: a dialog, a list panel, a pop-up. One press closes one, so a dialog over a
// list closes first and the list on the next press.
//   backToken_ = BackKeys::add([this] { close(); });   // when it opens
//   BackKeys::remove(backToken_);                      // when it closes, by the key or otherwise
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Event;
class Stage;

class BackKeys {
 public:
  using Closer = std::function<void()>;

  // Listens to the current stage from the first add on. 0 for an empty closer (nothing is added).
  static int add(Closer close);
  // Forgets the entry; unknown tokens and 0 are ignored.
  static void remove(int token);
  // Runs the newest closer (after taking it off); false when nothing is open.
  static bool press();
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
  int next_ = 1;
  std::weak_ptr<Stage> stage_;
};

}  // namespace platform
