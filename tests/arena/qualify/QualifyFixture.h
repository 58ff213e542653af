#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DevPack.h"
#include "arena/ArenaWiring.h"
#include "arena/qualify/QualifyCtrl.h"
#include "arena/qualify/QualifyModel.h"
#include "arena/qualify/QualifyMyData.h"
#include "arena/qualify/QualifyScreen.h"
#include "battle/BattleWiring.h"
#include "cards/CardsFixture.h"
#include "cards/FormationFixture.h"
#include "session/SessionFixture.h"

namespace qualifytest {

using peer::Body;
using peer::Bytes;

// The table writer's loader, reached from a fixture that is not a session fixture.
struct Tables : sessiontest::SessionFixture {
  using SessionFixture::loadTables;
};

// One 862: stage, place, points, streak, wins, losses and the promotion and relegation counters.
struct Mine {
  int32_t area = 0, order = 0, score = 0, cw = 0, wins = 0, losses = 0;
  int32_t uping = 0, upCW = 0, upInterupt = 0, lose0 = 0;
};

inline Bytes myData(const Mine& m) {
  return Body()
      .i8(m.area)
      .i16(m.order)
      .i16(m.order)
      .i16(m.score)
      .i16(0)
      .i16(m.cw)
      .i32(m.wins)
      .i32(m.losses)
      .i8(m.uping)
      .i8(m.upCW)
      .i8(m.upInterupt)
      .i8(m.lose0)
      .bytes();
}

// The division's opponents (864): actor, place and card of each.
struct Foe {
  int32_t actor = 0, order = 0, card = 101;
};
inline Bytes division(const std::vector<Foe>& foes) {
  Body b;
  b.i32(static_cast<int32_t>(foes.size()));
  for (const auto& f : foes)
    b.i32(9).i16(3).i32(f.actor).i32(f.card).str("t" + std::to_string(f.actor)).i8(40).i16(f.order).i16(1500);
  return b.bytes();
}

// The placement opponents (870) with their flags, actors 200 on.
inline Bytes evaluates(const std::vector<int32_t>& flags) {
  Body b;
  b.i32(static_cast<int32_t>(flags.size()));
  for (size_t i = 0; i < flags.size(); ++i)
    b.i32(200 + static_cast<int32_t>(i)).str("e" + std::to_string(i)).i32(9).i16(3).i32(101).i16(30).i8(flags[i]);
  return b.bytes();
}

// The board (866): total, then rows of actor and hours in the division.
inline Bytes board(int32_t total, const std::vector<std::pair<int32_t, int32_t>>& actorHours) {
  Body b;
  b.i32(total).i32(static_cast<int32_t>(actorHours.size()));
  for (auto [actor, hours] : actorHours)
    b.i32(actor).i32(7).i32(101).i32(40).str("r" + std::to_string(actor)).i32(5).i32(2).i32(1800).i32(hours * 3600);
  return b.bytes();
}

// The shell over the dev pack with the qualifying pictures, the arena wired, the client connected to the
// scripted game server; the player is actor 500, "我", level 30.
class QualifyFixture : public cardstest::FormationFixture {
 protected:
  std::filesystem::path packFolder() override {
    static const std::filesystem::path dir =
        uikittest::writePackOnce("arena-qualify", [](const std::filesystem::path& root) {
          return devpack::writeFormationFiles(root) && devpack::writeQualifyFiles(root);
        });
    return dir;
  }
  void SetUp() override {
    FormationFixture::SetUp();
    game::BattleWiring::install();
    game::ArenaWiring::install();
    Tables::loadTables({{"card", cardstest::kCardTable}});
    player().Player_ActorId = 500;
    player().Player_Name = std::string("我");
    player().Player_Level = 30;
    game::QualifyModel::getInstance().seed(7);
  }
  void TearDown() override {
    game::QualifyMyData::Instance() = {};
    FormationFixture::TearDown();
  }

  static game::QualifyCtrl& ctrl() { return game::QualifyCtrl::getInstance(); }
  static game::QualifyModel& qm() { return game::QualifyModel::getInstance(); }
  // The screen opened as the return after a fight opens it.
  std::shared_ptr<game::QualifyScreen> open() {
    ctrl().openView();
    waitFor("QUALIFY_SCREEN");
    EXPECT_EQ(sent(861), Body().i32(1).bytes());
    return screen<game::QualifyScreen>();
  }
  void mine(const Mine& m) { dispatch(862, myData(m)); }
  // An opponent list, published after its 500 ms.
  void list(int32_t id, const Bytes& body) {
    dispatch(id, body);
    advance(500);
  }
  // The bodies of every message of the id received so far.
  std::vector<Bytes> bodies(int32_t id) {
    std::vector<Bytes> out;
    for (const auto& r : server.received(id)) out.push_back(r.body);
    return out;
  }
};

}  // namespace qualifytest
