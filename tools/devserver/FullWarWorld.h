#pragma once
#include <cstdint>
#include <vector>

#include "devserver/SessionScript.h"

namespace devserver {

class GameSession;

// The full war as the game server plays it, one day kept per dev world and role: five current opponents of the
// other camp (one an NPC barrier, one already lost against), two met and three to come; three of them are
// stronger than the role, who loses to them. A won attack moves its opponent to the met and brings the next one
// in; a lost one leaves its opponent in the row as a failure. The attack and its 4 stamina are counted when the
// playback ends (142), a win with the day's honour and gold.
namespace fullwarworld {

constexpr int32_t kBaseLimit = 30;
constexpr int32_t kStamina = 4;
constexpr int32_t kPriceBase = 10;  // the coef row "War_UseMoneyBuyTimes": Param1 + Param2 per attack above 30
constexpr int32_t kPriceStep = 2;
constexpr int32_t kNpcBarrier = 10901;
constexpr int32_t kMetNpcBarrier = 10902;
constexpr int32_t kHonourGain = 20;
constexpr int32_t kGoldGain = 500;

// The session's entry for 470, 481, 482, 485, 486, 489 and 490.
std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body);
// Forgets every world's day (tests).
void reset();
// The push "warreplace": the current opponents lost against are replaced by the next ones (483 with their count,
// then the lists, 481, with the renewals counted).
std::vector<Message> replace(GameSession& session);
// The push "warwatch": 484, which carries nothing.
std::vector<Message> watch(GameSession& session);

}  // namespace fullwarworld

}  // namespace devserver
