#include "devserver/CrossWorld.h"

#include "devserver/GameServer.h"

namespace devserver {

namespace {
// Its connections are numbered apart from the home world's, so the log tells them apart.
constexpr int kConnectionBase = 1000;
}  // namespace

CrossWorld::CrossWorld(Accounts& accounts, const PackData& pack, DevLog& log)
    : accounts_(accounts), pack_(pack), log_(log) {}

CrossWorld::~CrossWorld() { stop(); }

bool CrossWorld::start(const std::string& host, int port, int32_t worldOpened, std::string* error) {
  if (server_) return true;
  GameServer::Options o;
  o.host = host;
  o.gamePort = port;
  o.policyPort = 0;  // the client asks the home world's policy port
  o.worldOpened = worldOpened;
  o.crossWorldId = worldIdOf(pack_);
  o.connectionBase = kConnectionBase;
  auto server = std::make_unique<GameServer>(accounts_, pack_, log_, o);
  if (!server->start(error)) {
    if (error) *error += " (cross world)";
    return false;
  }
  server_ = std::move(server);
  return true;
}

void CrossWorld::stop() {
  if (server_) server_->stop();
  server_.reset();
}

int CrossWorld::port() const { return server_ ? server_->gamePort() : 0; }

std::optional<std::string> CrossWorld::refusal(const PackData& pack, int32_t crossId, int32_t worldId,
                                               int32_t fromWorldId, int32_t earlierOrigin) {
  if (fromWorldId == 0) fromWorldId = earlierOrigin;
  // The client's login keeps the world it chose at sign-in; the origin names where it comes from.
  if (worldId != pack.worldId && worldId != crossId)
    return "login for world " + std::to_string(worldId) + " at the cross world " + std::to_string(crossId);
  if (fromWorldId != pack.worldId)
    return "login from world " + std::to_string(fromWorldId) + ", the cross world takes roles of world " +
           std::to_string(pack.worldId);
  return std::nullopt;
}

}  // namespace devserver
