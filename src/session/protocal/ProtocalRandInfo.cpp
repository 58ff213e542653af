/*
 * Reads the handshake, decides whether this client's version is new enough and passes the seed to
 * the connection. The verdict and the world id are left in GameConfig for the rest of the program.
 */
#include "session/protocal/ProtocalRandInfo.h"

#include <charconv>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "shell/config/GameConfig.h"

namespace game {

namespace {

// The number written by the leading digits of the text; none when it starts with no digit.
std::optional<int64_t> leadingNumber(std::string_view s) {
  int64_t v = 0;
  // A number too large for int64 also ends as none, through the error code.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p == s.data()) return std::nullopt;
  return v;
}

}  // namespace

ProtocalRandInfo& ProtocalRandInfo::getInstance() { return platform::Singleton<ProtocalRandInfo>::getInstance(); }

void ProtocalRandInfo::init(MsgMap& map) {
  map[MsgKey::MsgId_Gateway_Handshake] = [this](Order& o) { backHandshake(o); };
}

// A four-digit code splits two and two, a shorter one gives one digit to the major part: 1205 is
// 12.5, 112 is 1.12 and 45 is 4.0. Parts compare as numbers, so for code 112 a client "1.5" is
// refused and "1.12.3" accepted.
bool ProtocalRandInfo::versionAccepted(int32_t requiredCode, std::string_view clientVersion) {
  std::string code = std::to_string(requiredCode);
  std::optional<int64_t> major, minor;
  if (code.size() == 4) {
    major = leadingNumber(std::string_view(code).substr(0, 2));
    minor = leadingNumber(std::string_view(code).substr(2, 2));
  } else {
    major = leadingNumber(std::string_view(code).substr(0, 1));
    minor = code.size() >= 3 ? leadingNumber(std::string_view(code).substr(1, 2)) : std::optional<int64_t>(0);
  }
  size_t dot = clientVersion.find('.');
  std::optional<int64_t> clientMajor = leadingNumber(clientVersion.substr(0, dot));
  std::optional<int64_t> clientMinor;
  // Without a dot the client has no minor part, so an equal major part is enough.
  if (dot != std::string_view::npos) {
    std::string_view rest = clientVersion.substr(dot + 1);
    clientMinor = leadingNumber(rest.substr(0, rest.find('.')));
  }
  // A part that is no number compares as neither greater nor equal.
  if (major && clientMajor && *major > *clientMajor) return false;
  if (major && clientMajor && *major == *clientMajor && minor && clientMinor && *minor > *clientMinor) return false;
  return true;
}

void ProtocalRandInfo::backHandshake(Order& body) {
  int32_t seed = body.readInt();
  int32_t worldId = body.readInt();
  GameConfig::worldId = worldId;
  int32_t code = DEFAULT_VERSION_CODE;
  // The version code is optional. With none, or with one to three stray bytes, the default 100
  // applies, which asks for 1.0.
  if (body.bytesAvailable() >= 4) {
    code = body.readInt();
  } else if (body.bytesAvailable() > 0) {
    platform::log::warn("handshake: {} trailing bytes are no version code; {} assumed", body.bytesAvailable(),
                        DEFAULT_VERSION_CODE);
  }
  // Despite its name, lowestVersion takes the yes or no of the check, not a version.
  GameConfig::lowestVersion = versionAccepted(code, GameConfig::version);
  Connection::getInstance().setHoldRand(seed);
}

}  // namespace game
