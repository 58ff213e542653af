// The tower messages against the scripted game server: the four requests byte for byte, the progress report,
// refused sweeps, swept floors, and cut bodies dropped with the connection kept.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "battle/BattleHooks.h"
#include "battle/BattleRewardPacker.h"
#include "battle/BattleSceneCtrl.h"
#include "campaign/ProtocalTowerInfo.h"
#include "peer/GamePeer.h"

namespace campaigntest {
namespace {

using game::ProtocalTowerInfo;
using game::TowerModel;

// A progress report: trial total and layers, resets, revives, trial flags, purgatory total and layers and flags.
struct Report {
  int32_t total = 0;
  // bytes() writes one byte per element with no count in front, so both layer vectors must keep
  // eight elements for the later fields to stay in place.
  std::vector<int32_t> layers = std::vector<int32_t>(8, 0);
  int32_t resets = 0, revives = 0;
  std::string flags;
  // The purgatory total counts from 30: one floor cleared there is a total of 31 with a 1 in the
  // fourth layer.
  int32_t total1 = 0;
  std::vector<int32_t> layers1 = std::vector<int32_t>(8, 0);
  std::string flags1;

  Bytes bytes() const {
    Body b;
    // The fixed part before the first flag text is 12 bytes: 2 for the total, 8 for the layers,
    // then one each for resets and revives. The cut lengths used below are chosen against this
    // layout.
    b.i16(total);
    for (int32_t v : layers) b.i8(v);
    b.i8(resets).i8(revives).str(flags).i16(total1);
    for (int32_t v : layers1) b.i8(v);
    b.str(flags1);
    return b.bytes();
  }
};

class TowerMessages : public CampaignFixture {
 protected:
  void SetUp() override {
    CampaignFixture::SetUp();
    // A failed connection is fatal here, and the test framework then skips the test body.
    ASSERT_TRUE(cardstest::connectTo(server));
    updates = &listenOn(tower(), TowerModel::UPDATE_TOWER_MESSAGE);
  }
  // Sends the messages, then a progress report of the marker total, and waits for the marker to arrive.
  void deliver(const std::vector<std::pair<int32_t, Bytes>>& messages) {
    // Messages on one connection arrive in order, so once the marker's total is in the model,
    // those sent before it have been handled, even the ones that leave no trace.
    for (const auto& [id, body] : messages) server.send(peer::message(id, body));
    Report marker;
    marker.total = ++markers;
    // The marker repeats the current reset count, so it does not itself look like a reset.
    marker.resets = tower().getTowerCount();
    server.send(peer::message(163, marker.bytes()));
    ASSERT_TRUE(peer::pumpUntil([&] { return TowerModel::at(tower().messageTower(), 0) == markers; }));
  }

  peer::GamePeer server;
  std::vector<std::any>* updates = nullptr;
  // Starts far above the totals the tests use, so a marker cannot be mistaken for a total already
  // in the model.
  int32_t markers = 1000;
};

TEST_F(TowerMessages, RequestsGoOutByteForByte) {
  auto& p = ProtocalTowerInfo::getInstance();
  p.BattleTower(113);
  p.SweepTower(37, 1, 0);
  p.resetLayer(2, 0);  // trial layer 3
  p.buyReviveTimes();
  // 168 is the last request sent, so its arrival means the other three are in as well.
  ASSERT_TRUE(peer::pumpUntil([&] { return server.count(168) == 1; }));
  struct Case {
    int32_t id;
    Bytes body;
  };
  // The 4 in 161 and 164 is added by the sender; the callers above do not pass it. 168 has no
  // body.
  const Case cases[] = {
      {161, Body().i32(113).i32(4).bytes()},
      {164, Body().i32(37).i32(4).i32(1).i32(0).bytes()},
      {167, Body().i32(2).i8(0).bytes()},
      {168, {}},
  };
  for (const auto& c : cases) {
    auto got = server.received(c.id);
    ASSERT_EQ(got.size(), 1u) << c.id;
    EXPECT_EQ(got[0].body, c.body) << c.id;
  }
  EXPECT_TRUE(server.problems().empty());
}

// A tower fight asked of the battle router goes out for the next floor of the layer shown; the campaign's
// auto-fight switch is what the campaign battle reads.
TEST_F(TowerMessages, TheRoutersTowerFightAsksForTheNextFloor) {
  Report r;
  r.total = 112;
  r.layers = {50, 50, 12, 0, 0, 0, 0, 0};
  server.send(peer::message(163, r.bytes()));
  // The report has to be in the model before the fight is requested, because the floor is worked
  // out from it: 50 + 50 + 12 = 112 cleared, so 113 is asked for.
  ASSERT_TRUE(peer::pumpUntil([&] { return updates->size() == 1; }));
  game::BattleSceneCtrl::getInstance().requestReport({}, 2);
  ASSERT_TRUE(peer::pumpUntil([&] { return server.count(161) == 1; }));
  EXPECT_EQ(server.received(161)[0].body, Body().i32(113).i32(4).bytes());
  auto& hooks = game::BattleHooks::instance();
  EXPECT_FALSE(hooks.curFubenIsAuto());
  // The hook reads the model's field at the time of the call, so the change shows without wiring
  // anything again.
  barrier().curFubenIsAuto = true;
  EXPECT_TRUE(hooks.curFubenIsAuto());
}

TEST_F(TowerMessages, TheProgressReportFillsBothTowersAndPassesFreeResetsOn) {
  Report r;
  r.total = 112;
  r.layers = {50, 50, 12, 0, 0, 0, 0, 0};
  r.resets = 0;
  r.revives = 2;
  r.flags = "1101";
  r.total1 = 31;
  r.layers1 = {0, 0, 0, 1, 0, 0, 0, 0};
  r.flags1 = "1";
  server.send(peer::message(163, r.bytes()));
  ASSERT_TRUE(peer::pumpUntil([&] { return updates->size() == 1; }));
  // Gives a second event time to appear, since one report fills two arrays and could raise two.
  advance(100);
  EXPECT_EQ(updates->size(), 1u) << "one event per report";
  // Both arrays have eleven elements: the total, layers 1 to 8, resets at index 9 and revives at
  // index 10. The message carries one pair of resets and revives, and it is copied into both
  // towers' arrays.
  EXPECT_EQ(std::any_cast<std::vector<int32_t>>(updates->back()),
            (std::vector<int32_t>{112, 50, 50, 12, 0, 0, 0, 0, 0, 0, 2}));
  EXPECT_EQ(tower().messageTower_1(), (std::vector<int32_t>{31, 0, 0, 0, 1, 0, 0, 0, 0, 0, 2}));
  ASSERT_TRUE(tower().perfectList() && tower().perfectList_1());
  EXPECT_EQ(*tower().perfectList(), (std::vector<std::string>{"1", "1", "0", "1"}));
  EXPECT_EQ(*tower().perfectList_1(), (std::vector<std::string>{"1"}));
  EXPECT_EQ(tower().getnextLevel(), 113);
  EXPECT_TRUE(calls.empty()) << "resets 0 at the start are not passed on";

  // The daily counters hear of each new count of free resets, and of the return to 0.
  for (int32_t resets : {1, 1, 2, 3, 4, 0}) {
    r.resets = resets;
    server.send(peer::message(163, r.bytes()));
  }
  ASSERT_TRUE(peer::pumpUntil([&] { return updates->size() == 7; }));
  // Six more reports bring six more events but three hook calls in total, so a report does not by
  // itself call the hook. The record holds names alone, so this pins how often it was called, not
  // by which report.
  EXPECT_EQ(calls, (std::vector<std::string>(3, "updateDailyCount")));
  EXPECT_EQ(tower().messageTower()[9], 0);
  EXPECT_EQ(tower().messageTower_1()[9], 0);
}

TEST_F(TowerMessages, ARefusedSweepSetsTheSharedCooldownOnlyWithItsTime) {
  auto& refused = listenOn(tower(), TowerModel::Back_faillReason);
  deliver({{165, Body().i32(-4).bytes()}});
  EXPECT_EQ(tower().faillReason(), -4);
  // 90 is what diffTime answers when no cooldown is set.
  EXPECT_EQ(barrier().diffTime(), 90) << "no cooldown";
  // The time is in milliseconds: 30000 becomes a cooldown of 30 s on the stage model, which both
  // kinds of battle share. Nothing is added to it, unlike the battle refusal 153, which adds 5 s.
  deliver({{165, Body().i32(-3).i32(30000).bytes()}});
  EXPECT_EQ(tower().faillReason(), -3);
  EXPECT_EQ(barrier().cooldown(), 30);
  EXPECT_EQ(barrier().diffTime(), 30);
  EXPECT_EQ(refused.size(), 2u);
}

TEST_F(TowerMessages, SweptFloorsAreNumberedFromTheFloorsCleared) {
  Report r;
  r.total = 56;
  r.layers = {50, 6, 0, 0, 0, 0, 0, 0};
  server.send(peer::message(163, r.bytes()));
  ASSERT_TRUE(peer::pumpUntil([&] { return updates->size() == 1; }));
  // The second number arrives as goldnum and the last one as the itemId of the single goods entry.
  const Bytes loot = Body().i32(100).i32(500).i32(1).i32(0).i32(0).i32(0).i16(1).i16(2).i32(20101).bytes();
  for (int floor = 7; floor <= 8; ++floor) {
    // The loot comes before the report that counts its floor, and it carries no floor number. With
    // 6 floors cleared in layer 2 the first loot is numbered 7; the report then raises the count
    // to 7, and the next loot becomes 8.
    server.send(peer::message(166, loot));
    r.total += 1;
    r.layers[1] += 1;
    server.send(peer::message(163, r.bytes()));
  }
  ASSERT_TRUE(peer::pumpUntil([&] { return updates->size() == 3; }));
  ASSERT_EQ(tower().sweepInfoList.size(), 2u);
  EXPECT_EQ(tower().sweepInfoList[0]->recordId, 7);
  EXPECT_EQ(tower().sweepInfoList[1]->recordId, 8);
  EXPECT_EQ(tower().sweepInfoList[0]->goldnum, 500);
  ASSERT_EQ(tower().sweepInfoList[0]->goodsList.size(), 1u);
  EXPECT_EQ(tower().sweepInfoList[0]->goodsList[0]->itemId, 20101);
}

TEST_F(TowerMessages, CutBodiesAreDroppedAndTheModelsKept) {
  Report r;
  r.total = 60;
  r.layers = {50, 10, 0, 0, 0, 0, 0, 0};
  r.resets = 1;
  r.flags = "11";
  server.send(peer::message(163, r.bytes()));
  ASSERT_TRUE(peer::pumpUntil([&] { return updates->size() == 1; }));
  // The first report's own reset count may have been recorded, so the list is emptied before the
  // cut bodies are sent.
  calls.clear();
  Report other = r;
  // Total and resets differ from the first report, so a cut body applied in part would show in the
  // model or in the hook calls.
  other.total = 70;
  other.resets = 2;
  Bytes full = other.bytes();
  std::vector<std::pair<int32_t, Bytes>> cut;
  // The lengths end the body before any field, inside the total, right after the resets, one byte
  // into the first flag text, and one byte short of the end. At 11 bytes the new reset count is
  // already readable, yet it must not be passed on.
  for (size_t n : {size_t{0}, size_t{1}, size_t{11}, size_t{13}, full.size() - 1})
    cut.emplace_back(163, Bytes(full.begin(), full.begin() + static_cast<ptrdiff_t>(n)));
  cut.emplace_back(165, Body().i32(-3).bytes());  // -3 without its time
  cut.emplace_back(165, Bytes{1, 0});
  cut.emplace_back(166, Body().i32(100).i32(500).bytes());
  deliver(cut);
  EXPECT_EQ(updates->size(), 2u) << "only the marker";
  EXPECT_EQ(tower().faillReason(), 0);
  EXPECT_EQ(barrier().cooldown(), 0);
  EXPECT_TRUE(tower().sweepInfoList.empty());
  EXPECT_TRUE(calls.empty()) << "the cut report's resets were not passed on";
  // An empty flag text gives an empty list, not a list holding one empty string, and it replaces
  // the earlier two flags.
  EXPECT_EQ(*tower().perfectList(), (std::vector<std::string>{})) << "the marker's flags";
  EXPECT_TRUE(game::Connection::getInstance().isConnected());
}

}  // namespace
}  // namespace campaigntest
