#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "arena/ArenaFixture.h"
#include "peer/GamePeer.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/render/NullRenderer.h"
#include "shell/events/GameDispatcher.h"

namespace arenatest {

// Ranks 0 to 34 ("A<id>"/"B<id>"): promotion at 100 x (id + 1), none from the top rank 34; salary 1000 + id;
// attributes 10 x id + 1 to 4.
inline std::string fullRankTable(int32_t last = 34) {
  std::string t =
      "Id,Honour,Money,PhysicalAttack,PhysicalDefense,SpellAttack,SpellDefense,RankName1,RankName2\n"
      "key,i32,i32,i32,i32,i32,i32,nstr,nstr\n";
  for (int id = 0; id <= last; ++id) {
    const auto s = [](int v) { return std::to_string(v); };
    t += s(id) + "," + s(id == 34 ? 0 : 100 * (id + 1)) + "," + s(1000 + id) + "," + s(10 * id + 1) + "," +
         s(10 * id + 2) + "," + s(10 * id + 3) + "," + s(10 * id + 4) + ",A" + s(id) + ",B" + s(id) + "\n";
  }
  return t;
}

// Rooms 1 to 80 earning 100 + id a minute.
inline std::string roomTable() {
  std::string t = "Id,Honour\nkey,i32\n";
  for (int id = 1; id <= 80; ++id) t += std::to_string(id) + "," + std::to_string(100 + id) + "\n";
  return t;
}

// The arena over every rank and room, drawn on a null renderer against the scripted server.
class RoomsFixture : public ArenaFixture {
 protected:
  void SetUp() override {
    ArenaFixture::SetUp();
    loadTables({
        {"card", cardstest::kCardTable},
        {"exp", bagTable()},
        {"coef", "Name,Param1\nstr,i32\nShop_BuyStamina,25\n"},
        {"barrier", campaigntest::barrierTable()},
        {"rankHonour", fullRankTable()},
        {"rankRoom", roomTable()},
        {"race", raceTable()},
        {"config",
         "Name,Value\nstr,i32\nArenaHonQua_MixedWeak1,11\nArenaHonQua_MixedGeneral1,12\n"
         "ArenaHonQua_MixedStrong1,13\nArenaHonQua_MixedWeak2,21\nArenaHonQua_MixedGeneral2,22\n"
         "ArenaHonQua_MixedStrong2,23\n"},
    });
    auto& p = player();
    p.Player_Camp = 1;
    p.Player_Leadership = 100;
    runtime = std::make_unique<platform::DisplayRuntime>(std::make_shared<platform::NullRenderer>());
    runtime->attach(app());
    ASSERT_TRUE(cardstest::connectTo(server));
  }
  void TearDown() override {
    game::Alert::close();
    platform::resetSingletonsForTests();
    runtime.reset();
    ArenaFixture::TearDown();
  }
  platform::Stage& stage() { return *runtime->stage(); }
  static void playerUpdate() { game::GameDispatcher::getInstance().dispatch(game::PlayerCtrl::UPDATE_PLAYERDATA); }
  // A 501: room kind, room, difficulty, free challenges, salary taken.
  void duel(int32_t type, int32_t room, int32_t lv, int32_t battleNum, int32_t gainRank = 0) {
    dispatch(501, Body().i32(type).i32(room).i32(lv).i32(0).i32(battleNum).i32(gainRank).i32(0).bytes());
  }
  void flush() { flushRequests(server); }

  // A bag of 30 cards: the table gives 30 places.
  void exp30Full() {
    std::vector<cardstest::CardSpec> cards;
    for (int i = 1; i <= 30; ++i) cards.push_back({i, 101});
    fill(cards);
  }

  std::unique_ptr<platform::DisplayRuntime> runtime;
  peer::GamePeer server;
};

}  // namespace arenatest
