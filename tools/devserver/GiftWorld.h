#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devserver/Accounts.h"
#include "devserver/SessionScript.h"

namespace devserver {

class GameSession;

// The gift screens' claims as the game server plays them. A role's gift states live with the role:
// the open gift claimable, one limited gift of each kind claimable with stock and an end ahead, week points at
// the second pack's price and the second present card unlocked. 644, 624, 628, 632, 741 and 421 are answered.
namespace giftworld {

constexpr const char* kDevCode = "DEV2026";
constexpr int32_t kOpenGift = 1049;

// Gives the role its gift states as they start, once (game entry does).
void grant(Role& role, int32_t now);

// The gift messages of game entry besides the shop's: 742, 743 and the player's gift attributes.
std::vector<Message> entry(const Role& role, int32_t now);

// The role's colourful states (643).
Message colourful(const Role& role, int32_t now);

// The role's limited and week gift states: 624, 627, 631.
std::vector<Message> states(const Role& role, int32_t now);

// 644, 624, 628, 632, 741 and 421 of the role in the game.
std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body, int32_t now);

// The text of a 421 body: uint16 byte count plus one, the bytes, a zero byte; nullopt when it does not fit.
std::optional<std::string> codeOf(const Bytes& body);

}  // namespace giftworld

}  // namespace devserver
