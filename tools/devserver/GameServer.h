#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "devserver/Accounts.h"
#include "devserver/DevLog.h"
#include "devserver/PackData.h"
#include "devserver/PushEvents.h"
#include "devserver/PushQueue.h"

namespace devserver {

// The socket side of the game server, on a thread of its own: the policy port (which sends the policy text
// to every connection unasked, so a reconnection that writes no request is not left waiting) and the game
// port, which frames the messages of one GameSession per connection and checks the client's guard values. Pushes
// queued from any thread are sent from this thread too.
class GameServer {
 public:
  struct Options {
    std::string host = "127.0.0.1";
    int gamePort = 7001;    // 0 takes a free port
    int policyPort = 7843;  // 0 takes a free port
    int32_t versionCode = 100;
    int32_t worldOpened = 0;            // epoch seconds the world opened; 0: when the server starts
    std::vector<ScheduledPush> pushes;  // events pushed that long after each game entry (or its start message)
    int32_t crossWorldId = 0;           // non-zero: this server is the cross world of that id
    std::string crossHost;              // the home world's cross world, named in its cross-server switches
    int crossPort = 0;
    int connectionBase = 0;  // connections are numbered from this + 1
  };
  struct Stats {
    int policyAccepts = 0;
    int policyRequests = 0;
    int gameAccepts = 0;
    int framesIn = 0;
    int guardErrors = 0;
    int badFrames = 0;
  };

  GameServer(Accounts& accounts, const PackData& pack, DevLog& log, Options options);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // Binds both ports and starts serving; false with the reason when a port cannot be had.
  bool start(std::string* error);
  void stop();
  int gamePort() const;
  int policyPort() const;
  Stats stats() const;
  // Messages for a role's live connection, from any thread.
  PushQueue& pushes();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace devserver
