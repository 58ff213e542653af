#pragma once
#include <cstdint>
#include <vector>

#include "devserver/SessionScript.h"

namespace devserver {

class GameSession;

// The world boss as the game server plays it: one event per dev world, opened by the push "worldboss". The
// shared boss falls after a few attacks and the camps go on to their own scenes; the fight after that brings
// the rewards (595) and the countdown (596), and the next entry to the battlefield the event's close.
namespace worldbossworld {

constexpr const char* kPush = "worldboss";
constexpr int32_t kSharedBoss = 30003;
constexpr int32_t kAllianceBoss = 30001;
constexpr int32_t kTribeBoss = 30002;
constexpr int32_t kBossHp = 100000;
constexpr int32_t kDamage = 12345;
// The attack that fells the shared boss; the one after it closes the event.
constexpr int32_t kFellingAttack = 1;
// Long enough to outlast the result screen, so that the next battlefield shows the relive button.
constexpr int32_t kReliveMs = 10000;
constexpr int32_t kEventMs = 1800000;
constexpr int32_t kReliveCost = 50;
constexpr int32_t kInspireCost = 30;
constexpr int32_t kGoldInspireCost = 10000;
// Enemy players shown as heads: actor id, name, head card.
struct Enemy {
  int32_t actorId;
  const char* name;
  int32_t cardId;
};
constexpr Enemy kEnemies[] = {{880001, "暗影刺客", 1101}, {880002, "烈焰法师", 1201}, {880003, "铁壁守卫", 1104}};

// 118 type 1 state 1: the event of the session's world opens now.
std::vector<Message> open(GameSession& session);
// The session's entry for 581, 582, 583, 588, 590 and 597.
std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body);
// Forgets every world's event (tests).
void reset();

}  // namespace worldbossworld

}  // namespace devserver
