#pragma once
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "session/net/MsgKey.h"
#include "session/state/BasePlayerState.h"

namespace game {

class StateConnectServer;
class StateLogin;

// The session state machine: one state object per state id 0 to 9, one of them current. The server moves it
// with message 83; the client itself enters only state 9, to connect.
class StateManager {
 public:
  static constexpr int32_t STATE_COUNT = 10;

  static StateManager& Instance();
  StateManager();
  ~StateManager();

  // Leaves the current state and enters the given one with the extra arguments (re-entering the current one
  // leaves and enters it again). An id without a state is logged and ignored.
  void GotoState(int32_t state, BasePlayerState::Args args = {});
  // 0 before the first entry.
  int32_t getCurState() const { return curState_; }
  // Closes the connection if it is open, then raises the connection failure ("closeError") in any case.
  void CloseCon();

  BasePlayerState& state(int32_t id) { return *states_.at(static_cast<size_t>(id)); }
  StateConnectServer& connectState();
  StateLogin& loginState();

 private:
  std::array<std::unique_ptr<BasePlayerState>, STATE_COUNT> states_;
  int32_t curState_ = 0;
  BasePlayerState* current_ = nullptr;
};

}  // namespace game
