/*
 * Feeds each message the game connection receives into dispatchMessageData(). The constructor
 * registers the listener and makes this object the message connection that Controller uses; the
 * destructor undoes both.
 */
#include "session/net/GameController.h"

#include <stdexcept>

#include "platform/core/Singleton.h"
#include "session/net/Connection.h"

namespace game {

namespace {
int liveControllers = 0;
}

GameController& GameController::getInstance() { return platform::Singleton<GameController>::getInstance(); }
bool GameController::exists() { return platform::Singleton<GameController>::exists(); }

GameController::GameController() {
  // Checked before counting: a constructor that throws gets no destructor call, so the count stays
  // right.
  if (liveControllers > 0) throw std::logic_error("GameController is single instance");
  ++liveControllers;
  Controller::setMsgConn(this);
  Connection::getInstance().addEventListener(ConnectionEvent::RECEIVE_MESSAGE,
                                             platform::Listener::bind(this, &GameController::onReceive));
}

GameController::~GameController() {
  --liveControllers;
  Controller::setMsgConn(nullptr);
  // At shutdown the connection may already be destroyed, and then there is no listener to remove.
  if (platform::Singleton<Connection>::exists())
    Connection::getInstance().removeEventListener(ConnectionEvent::RECEIVE_MESSAGE,
                                                  platform::Listener::bind(this, &GameController::onReceive));
}

void GameController::onReceive(platform::Event& e) {
  auto* ev = dynamic_cast<ConnectionEvent*>(&e);
  if (ev && ev->msg) dispatchMessageData(*ev->msg);
}

}  // namespace game
