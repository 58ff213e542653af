#pragma once
#include "platform/core/EventDispatcher.h"
#include "session/net/MessageConnection.h"

namespace game {

// The one message connection of the run: listens to the game connection's "receiveMessage" from its
// creation on, across reconnects and moves between servers.
class GameController : public MessageConnection {
 public:
  static GameController& getInstance();
  static bool exists();
  // A second instance throws "GameController is single instance".
  GameController();
  ~GameController() override;

 private:
  void onReceive(platform::Event& e);
};

}  // namespace game
