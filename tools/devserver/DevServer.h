#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devserver/Accounts.h"
#include "devserver/DevLog.h"
#include "devserver/GameServer.h"
#include "devserver/PackData.h"

namespace devserver {

// The local dev servers in one object: the resource web server over the dev pack with the publisher's
// scripts, and the game server with its policy port. The executable and the tests start it alike.
class DevServer {
 public:
  struct Options {
    std::filesystem::path pack;
    std::string host = "127.0.0.1";
    int webPort = 7080;  // 0 for any of the three ports takes a free one
    int gamePort = 7001;
    int policyPort = 7843;
    int crossPort = 0;                   // the cross world's game port (0: a free one)
    int32_t versionCode = 100;           // the lowest client version the handshake asks for
    bool traffic = false;                // one line per message and request
    bool writePackPorts = false;         // point the pack's config.xml and serverlist.xml at the ports bound
    int worldAgeDays = 0;                // the world opened this many days before the server started
    int32_t roleLevel = 1;               // the level of new roles
    std::optional<int32_t> roleStamina;  // the stamina of new roles (unset: the pack's level-1 stamina)
    std::optional<int32_t> roleCamp;     // the camp of new roles (unset: by their level)
    int32_t roleCleared = 0;             // normal stages new roles start with won perfectly, from the first
    bool roleFullBag = false;            // new roles' bags full of fodder
    bool roleEvolvable = false;          // a white card of new roles ready to evolve
    bool bagFull = false;                // every mail claim refused
    bool goldMode = false;               // 128 at game entry: diamond prices become gold prices
    std::string guideProgress;           // Player_Guide of new roles ("allDone" skips the tutorial)
    std::vector<ScheduledPush> pushes;   // events pushed that long after each game entry or start message (--push)
    DevLog::Sink sink;                   // empty: standard error
  };

  explicit DevServer(Options options);
  ~DevServer();
  DevServer(const DevServer&) = delete;
  DevServer& operator=(const DevServer&) = delete;

  // Reads the pack and opens every port; false with the reason (nothing is left listening then).
  bool start(std::string* error);
  void stop();

  int webPort() const;
  int gamePort() const;
  int policyPort() const;
  int crossPort() const;
  std::string readyLine() const;

  Accounts& accounts() { return accounts_; }
  const PackData& pack() const { return pack_; }
  GameServer::Stats gameStats() const;
  // Messages for a role's live connection, from any thread; null before start().
  PushQueue* pushes();
  DevLog& log() { return log_; }

  struct Impl;

 private:
  Options options_;
  DevLog log_;
  Accounts accounts_;
  PackData pack_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace devserver
