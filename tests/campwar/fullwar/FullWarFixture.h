/*
 * Builds the bodies of the full war's server messages and gives its tests a battlefield ready to
 * receive them. A test describes opponents as plain values, a builder packs them into bytes, and
 * dispatching those drives the model, whose events listenOn() records. The order of the writes is
 * the order the readers expect, so a change to a message has to be made on both sides. Opponents
 * and the own record go through node(), which keeps their layout the same.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../BattlefieldFixture.h"
#include "arena/ArenaWiring.h"
#include "campaign/CampaignWiring.h"
#include "campwar/fullwar/FullWarModel.h"
#include "campwar/fullwar/FullWarView.h"
#include "shell/settings/CookiesManager.h"
#include "shell/settings/CookiesType.h"

namespace fullwartest {

using peer::Body;
using peer::Bytes;

// One opponent as the server writes it: an NPC barrier when barrier is not 0.
struct Node {
  int32_t barrier = 0;
  int32_t actor = 0;
  std::string name;
  int32_t level = 30, camp = 2, rank = 5, card = 1101, power = 12000, kills = 0, defences = 0;
};
// An NPC is just a 1 and its barrier id; a player is a 0 followed by eleven fields, two of them
// fixed zeros. Returning the body lets calls be chained.
inline Body& node(Body& b, const Node& n) {
  if (n.barrier != 0) return b.i32(1).i32(n.barrier);
  return b.i32(0)
      .i32(n.actor)
      .str(n.name)
      .i32(n.level)
      .i32(0)
      .i32(n.camp)
      .i32(n.rank)
      .i32(0)
      .i32(n.card)
      .i32(n.power)
      .i32(n.kills)
      .i32(n.defences);
}
inline Node someone(int32_t actor, const std::string& name) {
  Node n;
  n.actor = actor;
  n.name = name;
  return n;
}
inline Node npc(int32_t barrier) {
  Node n;
  n.barrier = barrier;
  return n;
}
// A current opponent with its outcome (2 lost against).
struct Current {
  Node who;
  int32_t result = 0;
};
// Writes the limit, the changes and three counted lists. Current opponents have three numbers
// before the node, met ones two and coming ones none. Empty lists still write their zero count.
inline Bytes warUpdate(int32_t limit, const std::vector<Current>& now, const std::vector<Current>& met = {},
                       const std::vector<Node>& coming = {}, int32_t changes = 0) {
  Body b;
  b.i32(limit).i32(changes).i32(static_cast<int32_t>(now.size()));
  for (const auto& c : now) node(b.i32(1).i32(c.result).i32(0), c.who);
  b.i32(static_cast<int32_t>(met.size()));
  for (const auto& c : met) node(b.i32(c.result).i32(0), c.who);
  b.i32(static_cast<int32_t>(coming.size()));
  for (const auto& n : coming) node(b, n);
  return b;
}
// A bare player node without a count in front. The return copies the bytes out before the local
// body ends.
inline Bytes ownRecord(int32_t kills, int32_t defences, int32_t camp = 1) {
  Node self = someone(1, "我");
  self.kills = kills;
  self.defences = defences;
  self.camp = camp;
  Body b;
  return node(b, self);
}
struct BoardRow {
  int32_t camp;
  std::string name;
  int32_t card = 1101, kills = 3, defences = 1;
};
// Places count from 1 and the actor ids follow them: 9001, 9002 and so on.
inline Bytes board(int32_t ownPlace, const std::vector<BoardRow>& rows) {
  Body b;
  b.i8(ownPlace).i8(1).i32(static_cast<int32_t>(rows.size()));
  int32_t place = 1;
  for (const auto& r : rows) {
    const int32_t p = place++;
    b.i8(p).i32(9000 + p).str(r.name).i8(0).i8(r.camp).i32(r.card).i32(3).i32(r.kills).i32(r.defences).i8(0);
  }
  return b;
}

// The shell over the dev pack with camp war wired, a level-20 alliance player with stamina, connected to the
// scripted game server.
class FullWarFixture : public bosstest::BattlefieldFixture {
 protected:
  void SetUp() override {
    BattlefieldFixture::SetUp();
    game::CampaignWiring::install();
    game::ArenaWiring::install();
    player().Player_Stamina = 50;
    player().Player_Rank = 12;
    // The setting lives in a shared manager, so it is reset here or advice shown in one test would
    // count in the next.
    game::CookiesManager::getInstance().setObject(game::CookiesType::KILL_FULLWARD, false);
  }
  static game::FullWarModel& war() { return game::FullWarModel::getInstance(); }
  std::shared_ptr<game::FullWarView> openWar(std::any data = int32_t{1}) {
    game::CtrlRegistry::open("FullWarCtrl", data);
    waitFor(game::ScreenManager::FULL_WAR_SCREEN);
    auto s = screen<game::FullWarView>();
    EXPECT_TRUE(s);
    return s;
  }
  // Events raised on a model, with their parameters.
  std::vector<std::any>& listenOn(platform::EventDispatcher& source, const std::string& type) {
    // The listener keeps a reference to this slot. That holds because map entries stay in place
    // when others are added. Listening twice to one type would record its events twice.
    auto& slot = modelEvents[type];
    source.addEventListener(type, [&slot](platform::Event& e) { slot.push_back(e.data()); });
    return slot;
  }
  std::map<std::string, std::vector<std::any>> modelEvents;
  static bool adviceShown() {
    // A setting that was never stored counts as not shown.
    auto v = game::CookiesManager::getInstance().getObject(game::CookiesType::KILL_FULLWARD);
    return v && v->asBool();
  }
};

}  // namespace fullwartest
