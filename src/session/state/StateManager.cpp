/*
 * Owns the ten session states and switches between them. The constructor builds all of them up
 * front, so their listeners are active before any state is entered; GotoState then only moves a
 * raw pointer within states_. Other code reaches the connect and login states through typed
 * accessors.
 */
#include "session/state/StateManager.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/net/Connection.h"
#include "session/net/GameController.h"
#include "session/state/StateBuild.h"
#include "session/state/StateConnectServer.h"
#include "session/state/StateCreateRole.h"
#include "session/state/StateGameInIt.h"
#include "session/state/StateLogin.h"

namespace game {

StateManager& StateManager::Instance() { return platform::Singleton<StateManager>::getInstance(); }

StateManager::StateManager() {
  // Normally made at start-up with the player controller; without it no message would reach a handler.
  GameController::getInstance();
  // Every id from 0 to 9 needs an object here, because GotoState checks the range but not for an
  // empty slot.
  states_[MsgKey::State_LoadingConfig] = std::make_unique<StateLoadingConfig>();
  states_[MsgKey::State_Login] = std::make_unique<StateLogin>();
  states_[MsgKey::State_CreateRole] = std::make_unique<StateCreateRole>();
  states_[MsgKey::State_ConnectStateType_Queue] = std::make_unique<StateQueue>();
  states_[MsgKey::State_ConnectStateType_Wait] = std::make_unique<StateWait>();
  states_[MsgKey::State_ConnectStateType_Build] = std::make_unique<StateBuild>();
  states_[MsgKey::State_GameInIt] = std::make_unique<StateGameInIt>();
  states_[MsgKey::State_ConnectStateType_Logout] = std::make_unique<StateLogout>();
  states_[MsgKey::State_ResourceLoading] = std::make_unique<StateResourceLoading>();
  states_[MsgKey::State_ConnectServer] = std::make_unique<StateConnectServer>();
}

StateManager::~StateManager() = default;

StateConnectServer& StateManager::connectState() {
  // The unchecked cast relies on the type the constructor puts in this slot.
  return static_cast<StateConnectServer&>(*states_[MsgKey::State_ConnectServer]);
}

StateLogin& StateManager::loginState() { return static_cast<StateLogin&>(*states_[MsgKey::State_Login]); }

void StateManager::GotoState(int32_t state, BasePlayerState::Args args) {
  if (state < 0 || state >= STATE_COUNT) {
    platform::log::warn("session state {} does not exist; ignored", state);
    return;
  }
  if (current_) current_->onLeave();
  // State and pointer are set before onEnter, so getCurState already gives the new id there.
  // Nothing follows onEnter, so if it calls GotoState itself, the nested state stays current.
  curState_ = state;
  current_ = states_[static_cast<size_t>(state)].get();
  current_->onEnter(args);
}

void StateManager::CloseCon() {
  auto& conn = Connection::getInstance();
  conn.close();
  conn.dispathFaildEvent(ConnectionEvent::CLOSE_ERROR);
}

}  // namespace game
