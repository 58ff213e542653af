#pragma once
#include <cstdint>
#include <functional>

#include "session/state/BasePlayerState.h"

namespace game {

// State 9, the connect step: the connection through the policy port, the loading screen's callback, and the
// reaction to every connection failure of the run (silent retries, the retry dialog, the no-network dialog).
class StateConnectServer : public BasePlayerState {
 public:
  using ConnectCallback = std::function<void()>;

  StateConnectServer();
  ~StateConnectServer() override;

  // args[0], when given, is the connect callback (a ConnectCallback).
  void onEnter(const Args& args) override;

  int32_t policyPort() const;
  bool policyWritten() const { return policyWritten_; }
  int32_t failCount() const { return failCount_; }
  bool hasCallback() const { return static_cast<bool>(callback_); }

  // Back to the login screen from the loading screen, else a new connect (state 9 without a callback).
  static void retry();

 private:
  void onConnSuccess(platform::Event& e);
  void onConnFaild(platform::Event& e);

  bool policyWritten_ = false;
  ConnectCallback callback_;
  int32_t failCount_ = 1;
};

}  // namespace game
