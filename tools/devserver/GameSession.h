#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "devserver/Accounts.h"
#include "devserver/DevLog.h"
#include "devserver/PackData.h"
#include "devserver/PushQueue.h"
#include "devserver/SessionScript.h"
#include "devserver/TowerFight.h"
#include "devserver/WaveFight.h"

namespace devserver {

// The game server's side of one connection: it asks for the login after its handshake, checks the login
// against the token checks of the web scripts, creates the role of a new account and plays the game entry.
// It never touches the socket: every call returns the messages to send.
class GameSession {
 public:
  using Clock = std::function<int32_t()>;  // seconds since the epoch

  GameSession(Accounts& accounts, const PackData& pack, DevLog& log, int number, Clock clock = {});

  // The handshake (seeding the client's guard values) and the switch to the login state.
  std::vector<Message> start(int32_t seed, int32_t versionCode);
  std::vector<Message> onMessage(int32_t id, const Bytes& body);

  bool inGame() const { return inGame_; }
  // When the world opened, in epoch seconds; game entry tells the client (0: it opened at this entry).
  void setWorldOpened(int32_t seconds) { worldOpened_ = seconds; }
  const std::string& user() const { return user_; }
  // The role of the connection while it is in the game.
  std::optional<Role> role() const;
  const PackData& pack() const { return pack_; }
  // Seconds since the epoch by the session's clock.
  int32_t now() const;
  void note(const std::string& text);

  // Where a handler queues messages for another role's connection (set by the game server).
  void setPushQueue(PushQueue* queue) { pushes_ = queue; }
  PushQueue* pushQueue() const { return pushes_; }
  // Runs at every game entry (the game server arms its scheduled pushes there).
  void setOnEntry(std::function<void(GameSession&)> onEntry) { onEntry_ = std::move(onEntry); }
  // The answer to the client's next 142 (a fight's playback has ended), set by whoever sent the fight.
  using FinishAnswer = std::function<std::vector<Message>(GameSession&)>;
  void answerFinishWith(FinishAnswer answer) { finish_ = std::move(answer); }
  // The campaign stage or tower floor the connection is fighting, wave by wave.
  WaveFight& waves() { return waves_; }
  // A fight request refused (153 with a code that only lets the client ask again), the reason logged.
  Message refuseFight(const std::string& why);
  // Stores a changed role of the connection (the feature worlds' answers change it).
  void storeRole(const Role& role) { accounts_.update(role); }
  // A connection of the cross world of that id (CrossWorld.h); 0 for the home world.
  void setCrossWorld(int32_t worldId) { crossWorld_ = worldId; }
  int32_t crossWorld() const { return crossWorld_; }
  // Where the home world sends its roles for a cross-server activity; port 0: no cross world.
  void setCrossAddress(std::string host, int port) {
    crossHost_ = std::move(host);
    crossPort_ = port;
  }
  const std::string& crossHost() const { return crossHost_; }
  int crossPort() const { return crossPort_; }
  Accounts& accounts() const { return accounts_; }

  // The texts of refused logins and role names (shown by the client in its dialog).
  static constexpr const char* kBadLogin = "账号验证失败，请重新登录";
  static constexpr const char* kWrongWorld = "服务器世界编号不符，请重新选择服务器";
  static constexpr const char* kNoServer = "服务器编号不正确";
  static constexpr const char* kNameShort = "角色名至少4个字";
  static constexpr const char* kNameLong = "角色名最多8个字";
  static constexpr const char* kNameBroken = "包含非法字符,请重新输入";
  static constexpr const char* kNameFiltered = "包含敏感字,请重新输入";
  static constexpr const char* kNameTaken = "该角色名已被使用,请重新输入";
  static constexpr int32_t kLoginRefused = 1;
  static constexpr int32_t kNameRefused = 2;

 private:
  std::vector<Message> onTimestamp(const Bytes& body);
  std::vector<Message> onLogin(const Bytes& body);
  std::vector<Message> onCreate(const Bytes& body);
  std::vector<Message> onInviteCheck(const Bytes& body);
  std::vector<Message> onStamina();
  std::vector<Message> onGuide(const Bytes& body);
  std::vector<Message> onCardLock(const Bytes& body);
  // A formation request of the role in the game: its answers, the role stored when there are any.
  std::vector<Message> onFormation(const Bytes& body,
                                   std::vector<Message> (*handle)(Role&, const Bytes&, std::string& problem));
  // 203 and 215: removes the role's unlocked cards named and answers 208; a sale also pays the gold.
  std::vector<Message> onCardRemoval(int32_t id, const Bytes& body);
  std::vector<Message> onFinished();
  std::vector<Message> enter(Role role);

  Accounts& accounts_;
  const PackData& pack_;
  DevLog& log_;
  int number_;
  Clock clock_;
  std::string user_;  // set by an accepted login
  bool inGame_ = false;
  int32_t worldOpened_ = 0;
  std::set<int32_t> unscripted_;
  std::function<void(GameSession&)> onEntry_;
  FinishAnswer finish_;
  PushQueue* pushes_ = nullptr;
  TowerFight tower_;
  WaveFight waves_;
  int32_t crossWorld_ = 0;
  int32_t crossOrigin_ = 0;  // the origin world the connection's first cross login named
  std::string crossHost_;
  int crossPort_ = 0;
};

}  // namespace devserver
