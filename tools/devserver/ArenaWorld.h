#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "devserver/Accounts.h"
#include "devserver/SessionScript.h"

namespace devserver {

class GameSession;

// The arena as the game server plays it: one ladder of twenty ranks, the role entering at rank 15 among ladder
// players of both camps (two leading quality-16 cards: the first and one the role loses to), five targets around the
// role's rank, two old fight records (one past 48 hours), the top ten, and no arena room held.
namespace arenaworld {

constexpr int32_t kRanks = 20;
constexpr int32_t kEntryRank = 15;
constexpr int32_t kTargets = 5;
constexpr int32_t kTopList = 10;
constexpr int32_t kFreeChallenges = 15;
constexpr int32_t kBuyPrice = 20;
constexpr int32_t kCdPrice = 10;
constexpr int32_t kCooldown = 300;
// The ladder player who leads the quality-16 card (a rank-12 player at the start).
constexpr int32_t kStrongPlayer = 12;
// The top of the ladder leads a quality-16 card too, so the top list shows its rush level.
constexpr int32_t kTopPlayer = 1;
constexpr int32_t kTopCard = 1207;
constexpr int32_t kFreeRoomChallenges = 5;

struct LadderPlayer {
  int32_t id = 0;  // 1 to 20: the rank it held at the start
  int32_t actorId = 0;
  std::string name;
  int32_t level = 0;
  int32_t camp = 0;
  int32_t cardId = 0;
  int32_t fightpower = 0;
};
LadderPlayer ladderPlayer(int32_t id);

// The role's ladder made on its first visit, with its two records.
void ensureLadder(Role& role, int32_t now);
// The role's rank, 0 before its first visit.
int32_t orderOf(const Role& role);
// The ranks of the targets offered, in the order 546 sends them.
std::vector<int32_t> targetRanks(const Role& role);

Message raceInfo(const Role& role, int32_t now);     // 545
Message raceTargets(const Role& role);               // 546
Message raceRecords(const Role& role, int32_t now);  // 547
Message topList(const Role& role);                   // 541

// The push "ladder": the lowest ladder player who is neither the role nor one of its targets beats the role's
// first target and takes its rank; the board announces it (548) and that target is replaced (549, index 0).
// Nothing, with a line, when nobody stands below the first target.
std::vector<Message> ladderNews(GameSession& session);

// 501, 541, 542, 543, 544, 550 and 551 of the role in the game; a fight's 149 answers the next 142.
std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body, int32_t now);

}  // namespace arenaworld

}  // namespace devserver
