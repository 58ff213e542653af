#pragma once
#include <cstdint>
#include <string_view>

#include "session/net/IProtocal.h"

namespace game {

// The gateway handshake (message 1): the seed of the guard values, the world id and the client version that
// the server requires.
class ProtocalRandInfo : public IProtocal {
 public:
  static constexpr int32_t DEFAULT_VERSION_CODE = 100;

  static ProtocalRandInfo& getInstance();
  void init(MsgMap& map) override;

  void backHandshake(Order& body);

  // Whether a client of that dotted version is accepted by a server asking for the version code.
  static bool versionAccepted(int32_t requiredCode, std::string_view clientVersion);
};

}  // namespace game
