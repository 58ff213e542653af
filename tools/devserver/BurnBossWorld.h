#pragma once
#include <cstdint>
#include <vector>

#include "devserver/SessionScript.h"

namespace devserver {

class GameSession;

// The cross-server boss as the game servers play it: one event shared by the home world and the cross world,
// opened by the push "burnboss". Entering on the home world moves the session to the cross world (124 with
// activity 1001) when one runs; both worlds answer the event's requests the same way.
namespace burnbossworld {

constexpr const char* kPush = "burnboss";
constexpr int32_t kActivity = 5;
constexpr int32_t kCrossActivity = 1001;
constexpr int32_t kBossHp = 5000000;
constexpr int32_t kDamage = 123456;
// Coins an attack pays, and the cooling that follows it.
constexpr int32_t kCoinsPerAttack = 12000;
constexpr int32_t kCoolingSeconds = 60;
constexpr int32_t kEventSeconds = 3600;
// The weapons' prices and currencies (0 diamonds, 1 gold) as coef.csv has them, and the cooling's end.
struct Weapon {
  int32_t price;
  int32_t currency;
};
constexpr Weapon kWeapons[] = {{20000, 1}, {50000, 1}, {20, 0}, {50, 0}};
constexpr int32_t kCleanCdPrice = 10;
constexpr int32_t kBossCard = 30004;
// Rows of the rankings and the feed besides the role's own (the feed is longer than the ten shown).
constexpr int32_t kOthers = 12;

// 118 type 5 state 1: the event opens now.
std::vector<Message> open(GameSession& session);
// The session's entry for 808, 809, 810 and 811.
std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body);
// The role's coins (tests).
int32_t coinsOf(const std::string& user);
// Forgets the event (tests).
void reset();

}  // namespace burnbossworld

}  // namespace devserver
