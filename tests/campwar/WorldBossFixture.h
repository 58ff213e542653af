/*
 * Writes the message bodies that the world boss tests feed to dispatch, and prepares the process
 * they run in. The builders put their fields down in the order the reader expects, and the row
 * structs carry defaults so that a test names only the values it cares about. SetUp adds the
 * battle and camp war wiring to the cards fixture, then loads the boss cards and sets the player.
 * Tests work on the shared model, follow its events through trace, and call connect first when
 * they need to see what the client sent.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleWiring.h"
#include "campwar/CampWarWiring.h"
#include "campwar/worldboss/ProtocalWorldBossInfo.h"
#include "campwar/worldboss/WorldBossModel.h"
#include "cards/CardsFixture.h"
#include "peer/GamePeer.h"
#include "session/records/PlayerCtrl.h"

namespace bosstest {

using peer::Body;
using peer::Bytes;

// Bodies as the server writes them.
inline Bytes startTime(int32_t startMs, int32_t leftMs) { return Body().i32(startMs).i32(leftMs); }
inline Bytes scene(int32_t s, int32_t boss) { return Body().i8(s).i32(boss); }
inline Bytes relive(int32_t ms) { return Body().i32(ms); }
inline Bytes bossInfo(int32_t id, int32_t hp, int32_t full) { return Body().i32(id).i32(hp).i32(full); }

// Rows are filled by position in the tests, so the order of the members here matters as much as
// the order in the builder.
struct Head {
  int32_t key = 0, actor = 0;
  std::string name = "敌人";
  int32_t card = 30001, state = 0, ms = 0;
};
// The row count and the key take one byte each; the notices below use four bytes for their count.
inline Bytes heads(const std::vector<Head>& rows) {
  Body b;
  b.i8(static_cast<int32_t>(rows.size()));
  for (const auto& h : rows) b.i8(h.key).i32(h.actor).str(h.name).i32(h.card).i8(h.state).i32(h.ms);
  return b;
}

struct Notice {
  int32_t camp = 1;
  std::string killer = "甲", victim = "乙";
  int32_t streak = 1;
};
inline Bytes notices(const std::vector<Notice>& rows) {
  Body b;
  b.i32(static_cast<int32_t>(rows.size()));
  for (const auto& n : rows) b.i8(n.camp).str(n.killer).str(n.victim).i32(n.streak);
  return b;
}

struct Hert {
  int32_t rank = 1, camp = 1;
  std::string name = "甲";
  int32_t damage = 0;
};
// No count is written: the rows simply run to the end of the body.
inline Bytes ranking(const std::vector<Hert>& rows) {
  Body b;
  for (const auto& r : rows) b.i32(r.rank).i8(r.camp).str(r.name).i32(r.damage);
  return b;
}

struct Reward {
  std::string name = "甲";
  int32_t damage = 0, exp = 0;
  // No count goes out for the cards, so a row needs exactly five entries to keep the fields behind
  // it in place.
  std::vector<int32_t> cards = {0, 0, 0, 0, 0};
};
// Of the last hit only name, experience and cards are written, and of the own reward only
// experience and cards; their other members are ignored.
inline Bytes rewards(const Reward& lastHit, int32_t ownRank, const Reward& own, const std::vector<Reward>& rows) {
  Body b;
  b.i8(0).i32(0).str(lastHit.name).i32(lastHit.exp);
  for (int32_t c : lastHit.cards) b.i32(c);
  b.i32(ownRank).i32(own.exp);
  for (int32_t c : own.cards) b.i32(c);
  b.i32(static_cast<int32_t>(rows.size()));
  for (const auto& r : rows) {
    b.i32(0).str(r.name).i32(r.damage).i32(r.exp);
    for (int32_t c : r.cards) b.i32(c);
  }
  return b;
}

// The card rows of the bosses and the reward cards.
inline const char* kBossCards =
    "Id,Name,Quality\nkey,nstr,i8\n30001,联盟首领,10\n30002,部落首领,10\n30003,共享首领,10\n30004,终极首领,10\n"
    "19082,奖卡一,16\n19052,奖卡二,10\n19032,奖卡三,5\n19012,奖卡四,3\n19001,奖卡五,2\n";

// A clean process with camp war wired, a level-20 alliance player and the boss cards loaded.
class WorldBossFixture : public cardstest::CardsFixture {
 protected:
  void SetUp() override {
    CardsFixture::SetUp();
    game::BattleWiring::install();
    game::CampWarWiring::install();
    loadTables({{"card", kBossCards}});
    setPlayer(20, 1);
  }
  static void setPlayer(int32_t level, uint32_t camp) {
    auto& p = game::PlayerCtrl::getInstance().playerData;
    p.Player_Level = level;
    p.Player_Camp = camp;
  }
  game::WorldBossModel& model() { return game::WorldBossModel::getInstance(); }
  // Events of the model by type, counted.
  std::vector<std::string>& trace(const std::vector<std::string>& types) {
    // The returned list is the live one and keeps growing after the call, so a test can hold the
    // reference and compare it at the end.
    for (const auto& t : types) model().addEventListener(t, [this, t](platform::Event&) { order.push_back(t); });
    return order;
  }
  // Connects to a scripted server so that what the client sends can be read there.
  void connect() { ASSERT_TRUE(cardstest::connectTo(server)); }
  std::vector<std::string> order;
  peer::GamePeer server;
};

}  // namespace bosstest
