#pragma once
#include <cstdint>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "session/net/IProtocal.h"

namespace game {

// The session's login messages: the login request (81), the server's switch of the session state (83), the
// login answer (84), the clock sync (86), the disconnect notice (4, answered by 5), the reset notice (117),
// the moves to a cross-server world and back (124, 125) and the switch to gold prices (128).
class ProtocalLoginState : public IProtocal {
 public:
  // Login answers from this code up are retried without a word (a few times, then shown).
  static constexpr int32_t HIDDEN_STRING = 1000;
  static constexpr int32_t MAX_HIDDEN_RETRIES = 5;
  static constexpr int64_t LOGIN_RETRY_MS = 300;
  static constexpr int32_t CAMPWAR_ACTIVITY = 1000;
  static constexpr int32_t BURNBOSS_ACTIVITY = 1001;
  static constexpr int32_t QUALIFY_ACTIVITY = 2000;
  static constexpr int64_t ACTIVITY_ENTRY_MS = 1000;
  static constexpr int64_t CHANGE_BACK_CLOSE_MS = 300;
  static constexpr int64_t CHANGE_BACK_CONNECT_MS = 2500;

  static ProtocalLoginState& getInstance();
  ProtocalLoginState();
  ~ProtocalLoginState() override;

  void init(MsgMap& map) override;

  // Message 81, the twelve login fields.
  void requestLoginServerWithServer(int32_t type, const std::string& user, int32_t time, const std::string& hash,
                                    int32_t pid, const std::string& source, const std::string& sid, int32_t regdate,
                                    int32_t non_kid, int32_t worldid, int32_t fromWorldId, int32_t serverId);
  // Message 86 with the device clock in whole seconds.
  void synchronizationTimer();

  // 0 on the home server, else the origin world id of the current cross-server stay.
  int32_t fromWorldId() const { return _fromWorldId; }
  int32_t activityId() const { return _activityId; }
  const std::string& crossHost() const { return crossHost_; }
  int32_t crossPort() const { return crossPort_; }
  bool moveListening() const { return listening_; }

  void backSwitchState(Order& body);
  void backLoginResponse(Order& body);
  void backTimestamp(Order& body);
  void backNotifyDisconnect(Order& body);
  void backReset(Order& body);
  void backChangeToCross(Order& body);
  void backChangeBack(Order& body);
  void backRandomlyConsume(Order& body);

 private:
  void listenMove();
  void unlistenMove();
  void onMoveSuccess(platform::Event& e);
  void onMoveFaild(platform::Event& e);
  void retryLogin();
  void enterBurnBoss();
  void enterCampWar();
  void enterQualify();
  void closeForReturn();
  void connectHome();

  int32_t _fromWorldId = 0;
  int32_t _activityId = 0;
  std::string crossHost_;
  int32_t crossPort_ = 0;
  bool listening_ = false;
  int32_t hiddenRetries_ = 0;
};

}  // namespace game
