/*
 * Checks how PlayerCtrl applies attribute blocks to the player record and when it announces the
 * changes. The fixture subscribes to each attribute event and to the general update event, then
 * records type, parameter and time as they fire. Blocks change the record at once, but events wait
 * until 300 ms have passed without another block, so tests must move the manual clock forward
 * before they look at fired.
 */
#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "peer/PeerFrames.h"
#include "session/records/PlayerCtrl.h"

namespace game {
namespace {

using peer::Block;

class PlayerEvents : public sessiontest::SessionFixture {
 protected:
  void SetUp() override {
    // The base set-up has to come first, since it prepares the process and the clock that the
    // listeners below rely on.
    SessionFixture::SetUp();
    auto& bus = GameDispatcher::getInstance();
    std::vector<std::string> types(PlayerCtrl::Player_Attr.begin(), PlayerCtrl::Player_Attr.end());
    types.push_back(PlayerCtrl::UPDATE_PLAYERDATA);
    for (const auto& t : types)
      bus.addEventListener(t, [this](platform::Event& e) {
        fired.push_back(e.type());
        params.push_back(e.data());
        times.push_back(clock->appMs());
      });
  }
  void apply(const Block& b) {
    Order o(b.bytes());
    ctrl().refreshPlayer(o);
  }
  PlayerCtrl& ctrl() { return PlayerCtrl::getInstance(); }

  // The three vectors grow together, so one index describes one event in each of them.
  std::vector<std::string> fired;
  std::vector<std::any> params;
  std::vector<int64_t> times;
};

TEST_F(PlayerEvents, FirstBlockAnnouncesEveryValueSetInIdOrder) {
  apply(Block(65).uid(1, 0).u32(2, 5001).str(4, "").i32(9, 12).i32(13, 300).u32(59, 1).u32(60, 9).u32(62, 4));
  EXPECT_TRUE(fired.empty());
  advance(300);
  // Player_Name is an empty text, which differs from no text; ids 92 and 94 have no events of their own.
  EXPECT_EQ(fired, (std::vector<std::string>{"Player_ActorId", "Player_Name", "Player_Level", "Player_Money",
                                             "Player_LastSignInTime", "update_playerdata"}));
  EXPECT_EQ(std::any_cast<int32_t>(params[0]), 5001);
  EXPECT_EQ(std::any_cast<std::string>(params[1]), "");
  // The general event comes last and carries a pointer to the live record, not a copy.
  EXPECT_EQ(std::any_cast<Player*>(params.back()), &ctrl().playerData);
}

TEST_F(PlayerEvents, BurstIsAnnouncedOnce300msAfterItsLastUpdate) {
  apply(Block(65).i32(9, 1));
  advance(100);
  apply(Block(65).i32(9, 2));
  advance(100);
  apply(Block(65).i32(9, 3));
  int64_t last = clock->appMs();
  // The updates came at 0, 100 and 200 ms, so the announcement is due at 500. This step reaches
  // 490 and the next one 510. The upper bound of 320 leaves room for the step in which the clock
  // is pumped.
  advance(290);
  EXPECT_TRUE(fired.empty());
  advance(20);
  EXPECT_EQ(fired, (std::vector<std::string>{"Player_Level", "update_playerdata"}));
  EXPECT_GE(times[0], last + 300);
  EXPECT_LT(times[0], last + 320);
  EXPECT_EQ(std::any_cast<int32_t>(params[0]), 3);
  advance(1000);
  EXPECT_EQ(fired.size(), 2u);
}

TEST_F(PlayerEvents, OnlyChangedAnnouncedAttributesRaiseTheirEvents) {
  apply(Block(65).i32(9, 10).i32(14, 500));
  advance(400);
  fired.clear();

  apply(Block(65).u32(62, 7));  // Player_HellBarrier
  advance(400);
  EXPECT_EQ(fired, (std::vector<std::string>{"update_playerdata"}));

  fired.clear();
  apply(Block(65).i32(14, 600));
  advance(100);
  // Gold goes from 500 to 600 and back within one burst. Changes are judged against the values
  // last announced, not against the previous block, so Player_Gold raises no event; the general
  // one still fires.
  apply(Block(65).i32(14, 500));  // back before the announcement
  advance(400);
  EXPECT_EQ(fired, (std::vector<std::string>{"update_playerdata"}));
  EXPECT_EQ(ctrl().announced().Player_Gold, 500);
}

TEST_F(PlayerEvents, LevelSnapshotAndBagSize) {
  EXPECT_FALSE(ctrl().isUpLevel());
  apply(Block(65).i32(9, 9).i32(8, 40).i32(23, 15));
  EXPECT_FALSE(ctrl().isUpLevel()) << "the first block takes the snapshot";
  EXPECT_EQ(ctrl().Player_PreExp, 40);
  // The snapshot keeps level 9 from the first block, so level 10 counts as a level gained until
  // refreshPlayerPreAttribute() takes a new snapshot.
  apply(Block(65).i32(9, 10));
  EXPECT_TRUE(ctrl().isUpLevel());
  ctrl().refreshPlayerPreAttribute();
  EXPECT_FALSE(ctrl().isUpLevel());
  // No level table: the bag holds only what was bought.
  EXPECT_EQ(ctrl().getCardMaxSize(), 15);
  EXPECT_TRUE(ctrl().isSelf(0));
}

TEST_F(PlayerEvents, SameBlockFromCreationAndUpdateGivesTheSameRecord) {
  Block b = Block(65).uid(3, 4).str(4, "甲").i32(9, 20).u32(1, 0xFFFFFFFFu);
  apply(b);
  // This has to be a copy, because playerData is the live record and the second apply writes into
  // it.
  Player first = ctrl().playerData;
  apply(b);
  EXPECT_EQ(ctrl().playerData.Player_Name, first.Player_Name);
  EXPECT_EQ(ctrl().playerData.Player_Level, first.Player_Level);
  // The block holds 0xFFFFFFFF as an unsigned value, and the record keeps it as the signed -1.
  EXPECT_EQ(ctrl().playerData.Player_UserId, -1);
}

}  // namespace
}  // namespace game
