#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/AreanSelfInfo.h"
#include "arena/ArenaModel.h"
#include "arena/ArenaWiring.h"
#include "arena/ProtocalArenaInfo.h"
#include "campaign/CampaignFixture.h"
#include "peer/GamePeer.h"
#include "uikit/settings/SystemCtrl.h"

namespace arenatest {

using peer::Body;
using peer::Bytes;

// Ranks 0 to 27 named "A<id>" in camp 1 and "B<id>" in camp 2.
inline std::string rankTable() {
  std::string t = "Id,Honour,RankName1,RankName2\nkey,i32,nstr,nstr\n";
  for (int id = 0; id <= 27; ++id)
    t += std::to_string(id) + ",100,A" + std::to_string(id) + ",B" + std::to_string(id) + "\n";
  return t;
}

// Ladder rows 1 to 12: gold 1000 x rank + 10 a level, honour 100 x rank + 1 a level.
inline std::string raceTable() {
  std::string t = "Id,BaseGold,GrowGold,BaseHonour,GrowHonour\nkey,i32,i32,i32,i32\n";
  for (int id = 1; id <= 12; ++id)
    t += std::to_string(id) + "," + std::to_string(1000 * id) + ",10," + std::to_string(100 * id) + ",1\n";
  return t;
}

// A bag of 30 places at every level.
inline std::string bagTable() {
  std::string t = "Level,BagSize\nkey,i16\n";
  for (int l = 1; l <= 99; ++l) t += std::to_string(l) + ",30\n";
  return t;
}

// The wire form of one ladder target (546, 549); with prev the top-list form (541).
inline Body& target(Body& b, int32_t actor, int32_t card, int32_t order, const std::string& name,
                    std::optional<int32_t> prev = std::nullopt) {
  b.i32(actor).i32(card).i32(order);
  if (prev) b.i32(*prev);
  return b.str(name).i32(40).i8(2).i32(9000);
}

inline Bytes record(int32_t time, int32_t attack, int32_t my, int32_t dest, int32_t result, int32_t report,
                    const std::string& name = "敌") {
  return Body().i32(77).i32(time).i32(attack).i32(my).i32(dest).str(name).i32(result).i32(report).bytes();
}

inline Bytes selfInfo(int32_t order, int32_t times, int32_t buyUse, int32_t buy, int32_t cd) {
  return Body().i32(order).i32(order).i32(2).i32(5).i32(times).i32(buyUse).i32(buy).i32(cd).bytes();
}

// Sends a marker (a purchase of 777 times) and waits for it, so that every request before it has arrived. The
// markers of earlier flushes are counted out: a wait on one already seen would return before this one's
// requests are in.
inline void flushRequests(peer::GamePeer& server) {
  auto markers = [&] {
    size_t n = 0;
    for (const auto& r : server.received(544)) n += r.body == Body().i32(777).bytes();
    return n;
  };
  const size_t before = markers();
  game::ProtocalArenaInfo::getInstance().send_BuyTimes(777);
  ASSERT_TRUE(peer::pumpUntil([&] { return markers() > before; }));
}

// The campaign's world with the arena wired over rank, room, ladder and mixed-honour tables.
class ArenaFixture : public campaigntest::CampaignFixture {
 protected:
  void SetUp() override {
    CampaignFixture::SetUp();
    game::ArenaWiring::install();
    loadTables({
        {"card", cardstest::kCardTable},
        {"exp", bagTable()},
        {"coef", "Name,Param1\nstr,i32\nShop_BuyStamina,25\n"},
        {"barrier", campaigntest::barrierTable()},
        {"rankHonour", rankTable()},
        {"rankRoom", "Id,Honour\nkey,i32\n1,10\n2,20\n3,30\n4,40\n5,50\n"},
        {"race", raceTable()},
        {"config",
         "Name,Value\nstr,i32\nArenaHonQua_MixedWeak1,1\nArenaHonQua_MixedGeneral3,23\nArenaHonQua_MixedStrong5,35\n"},
    });
    auto& p = player();
    p.Player_ActorId = 500;
    p.Player_Name = std::string("我");
    p.Player_Level = 10;
  }

  static game::ArenaModel& model() { return game::ModenManager::getInstance().initArenaModel(); }
  static game::ProtocalArenaInfo& proto() { return game::ProtocalArenaInfo::getInstance(); }
  static game::AreanSelfInfo& self() { return game::AreanSelfInfo::Instance(); }
  // Spends up to 100 diamonds without asking.
  static void waiveSmallSpends() { game::SystemCtrl::getInstance().setPromptOne(true); }
  void targets(const std::vector<std::pair<int32_t, int32_t>>& actorOrder) {
    Body b;
    for (auto [actor, order] : actorOrder) target(b, actor, 101, order, "t" + std::to_string(actor));
    dispatch(546, b.bytes());
  }
};

}  // namespace arenatest
