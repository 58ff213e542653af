#pragma once
#include <cstdint>
#include <vector>

#include "devserver/Accounts.h"
#include "devserver/SessionScript.h"

namespace devserver {

class GameSession;

// The egg lottery, the gold-tree prayer and the capsule machines as the game server plays them. Roles from
// level 20 get a few hammers of each kind once (fewer than ten, so the ten-hammer smash is refused by the
// client); the lucky lists name the friends' cast; every tenth prayer and every third between is critical.
namespace lotteryworld {

constexpr int32_t kHammer = 10100;
constexpr int32_t kCapsuleHammer = 20901;
constexpr int32_t kHammersGiven = 7;
constexpr int32_t kOpenLevel = 20;

// The hammers of a role that has reached the lottery's level and never had them.
void grant(Role& role);

// 701, 703, 1022, 253, 1041 and 1042 of the role in the game.
std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body, int32_t now);

}  // namespace lotteryworld

}  // namespace devserver
