#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devserver/Accounts.h"
#include "devserver/PackData.h"
#include "peer/PeerFrames.h"

namespace devserver {

using peer::Bytes;

// One server message before framing.
struct Message {
  int32_t id = 0;
  Bytes payload;
};

// Reads a client body field by field; every read checks the bytes left and reports false when they run out.
class BodyReader {
 public:
  explicit BodyReader(const Bytes& body) : body_(body) {}
  bool i8(int32_t& out);
  bool i32(int32_t& out);
  // An outgoing text of the client: uint16 of the byte count plus one, the bytes, a zero byte. The text
  // ends at the first zero byte.
  bool text(std::string& out);
  size_t remaining() const { return body_.size() - at_; }

 private:
  const Bytes& body_;
  size_t at_ = 0;
};

// The server's side of the session messages, built from a role and the pack's tables.
namespace script {

Message handshake(int32_t seed, int32_t worldId, int32_t versionCode);
Message switchState(int32_t state);
Message loginResponse(int32_t code, const std::string& text);
// The server's clock first, then the client's clock as it came.
Message timestamp(int32_t serverSeconds, int32_t clientSeconds);
Message inviteCheck(bool valid);
// The player's creation (181): every player attribute.
Message createPlayer(const Role& role, const PackData& pack);
// One card in the full attribute-mask form of the card messages; stats are the values it carries (cardStats).
Bytes cardBlock(const OwnedCard& card, const CardStats& stats);
// A role's card's values at its level and rush level; its current and maximum HP also hold the HP of what it
// wears, as the client's own sums add it. Nothing for a card without a row.
std::optional<CardStats> cardStats(const Role& role, const OwnedCard& card, const PackData& pack);
// An entity update (188) of a card: its id, level, exp, rush level and the values of cardStats.
Message cardUpdate(const Role& role, const OwnedCard& card, const PackData& pack);
// The whole card collection (207): one full card block per owned card.
Message cardList(const Role& role, const PackData& pack);
// Formation 0 (304) with the cards placed in it, the captain first.
Message formation(const Role& role);
// An entity update (188) of the player carrying the given attributes only.
struct PlayerValue {
  int32_t attr = 0;
  int64_t number = 0;
  std::string text;
};
Message playerUpdate(const Role& role, const std::vector<PlayerValue>& values);
// When the world opened and the server's time now (90), both in epoch seconds.
Message serverOpenTime(int32_t opened, int32_t now);
// Build, the player, the cards, the owned card ids and formation 0, the campaign-info lists and the tower progress,
// the login time, when the world opened (unless worldOpened is 0), then game entry (state 6).
std::vector<Message> gameEntry(const Role& role, const PackData& pack, int32_t now, int32_t worldOpened = 0);

// The attribute values a role's records carry.
int32_t cardFightPower(const CardStats& stats);
// The player's fight power: the sum of the cards standing in formation 0.
int32_t fightPowerOf(const Role& role, const PackData& pack);
int32_t leadership();

}  // namespace script

}  // namespace devserver
