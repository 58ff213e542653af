#pragma once

namespace game {

class GameDispatcher;
class GameController;

// Base of every controller of the game.
class Controller {
 public:
  Controller();
  virtual ~Controller() = default;

  // The global bus, taken when the controller is built.
  GameDispatcher& dispatcher;

  virtual void registerEvents() {}
  virtual void initialize() {}

  // The game's message connection stores itself here when it is built.
  static void setMsgConn(GameController* connection) { msgConn_ = connection; }

 protected:
  static GameController* msgConn() { return msgConn_; }

 private:
  static inline GameController* msgConn_ = nullptr;
};

}  // namespace game
