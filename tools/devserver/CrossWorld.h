#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "devserver/Accounts.h"
#include "devserver/DevLog.h"
#include "devserver/PackData.h"

namespace devserver {

class GameServer;

// The cross-server world: a second game world of the dev server on a port of its own, where the home world's
// roles arrive after a cross-server switch (124) and log in again with their origin world id. It plays the
// same accounts and roles; its feature answers (the qualifying, and later the cross-server boss) are its own.
class CrossWorld {
 public:
  // The cross world's id: the home world's plus this.
  static constexpr int32_t kWorldOffset = 1000;

  CrossWorld(Accounts& accounts, const PackData& pack, DevLog& log);
  ~CrossWorld();
  CrossWorld(const CrossWorld&) = delete;
  CrossWorld& operator=(const CrossWorld&) = delete;

  // port 0 takes a free one; false with the reason when it cannot be had.
  bool start(const std::string& host, int port, int32_t worldOpened, std::string* error);
  void stop();
  int port() const;
  static int32_t worldIdOf(const PackData& pack) { return pack.worldId + kWorldOffset; }

  // Why a login (81) for world `worldId` from `fromWorldId` is refused by the cross world of `crossId`;
  // nothing when it is taken: the origin is the home world, the world the home world's or the cross world's.
  // The client logs in twice on each connection to the cross world: with the origin, then from its login state
  // with 0; `earlierOrigin` (0 for none) is the origin an earlier login of the connection named.
  static std::optional<std::string> refusal(const PackData& pack, int32_t crossId, int32_t worldId, int32_t fromWorldId,
                                            int32_t earlierOrigin);

 private:
  Accounts& accounts_;
  const PackData& pack_;
  DevLog& log_;
  std::unique_ptr<GameServer> server_;
};

}  // namespace devserver
