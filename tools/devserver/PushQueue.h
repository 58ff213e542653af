#pragma once
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "devserver/SessionScript.h"

namespace devserver {

class GameSession;

// Messages for a role's live connection. Any thread queues them (a timer, another session, a web script); the game
// thread takes them and sends them on the connection of that role that is in the game, or drops them with a line
// when there is none.
class PushQueue {
 public:
  // Runs on the game thread with the session of the role's connection and gives what to send.
  using Deed = std::function<std::vector<Message>(GameSession&)>;
  struct Push {
    std::string user;
    std::string what;  // for the log
    Deed deed;
  };

  void push(std::string user, std::string what, std::vector<Message> messages);
  void push(std::string user, std::string what, Deed deed);
  std::vector<Push> take();
  // The game thread's wake-up, called after each push on the pushing thread (outside the lock).
  void setWake(std::function<void()> wake);

 private:
  std::mutex mutex_;
  std::deque<Push> queue_;
  std::function<void()> wake_;
};

}  // namespace devserver
