// The friend model at a set server time: who may help in the next fight, the used marks, the friend maximum,
// and the requests of the friend controller that test the model first.
#include <gtest/gtest.h>

#include "FriendFixture.h"
#include "social/friend/FriendCtrl.h"

namespace friendtest {
namespace {

constexpr int32_t kNow = static_cast<int32_t>(FriendFixture::kNowSeconds);

class FriendModelTest : public FriendFixture {};

// A friend helps again once 61 whole minutes lie between its last help and now, either way; 1 marks it used.
TEST_F(FriendModelTest, TheRestRuleCountsWholeMinutesOfServerTime) {
  const struct {
    int32_t battleTime;
    bool offered;
  } cases[] = {
      {0, true},
      {1, false},
      {kNow - (60 * 60 + 59), false},  // 60 minutes 59 seconds
      {kNow - 61 * 60, true},
      {kNow + 61 * 60, true},  // later than now: by its distance
      {kNow - 10, false},
  };
  for (const auto& c : cases) {
    dispatch(389, records({{.actor = 1, .battleTime = c.battleTime}}));
    EXPECT_EQ(model().helpList().size(), c.offered ? 1u : 0u) << c.battleTime;
  }
}

// The first five eligible friends and the first five unused strangers are taken, and only then sorted: friends
// first, then the leader's quality, then its level.
TEST_F(FriendModelTest, FiveOfEachKindAreTakenThenSorted) {
  std::vector<Rec> friends;
  for (int32_t i = 1; i <= 8; ++i) friends.push_back({.actor = i, .card = i == 3 ? 107 : 101, .cardLevel = i});
  friends[1].battleTime = 1;  // used: skipped, the sixth takes its place
  dispatch(389, records(friends));
  std::vector<Rec> strangers;
  for (int32_t i = 11; i <= 17; ++i) strangers.push_back({.actor = i, .card = 101, .cardLevel = i});
  dispatch(395, records(strangers, assistRecord));
  dispatch(396, Body().i32(12).bytes());
  EXPECT_EQ(ids(model().helpList()), (std::vector<int32_t>{3, 6, 5, 4, 1, 16, 15, 14, 13, 11}));
}

// The selected stranger is marked used by the next read and no longer offered; a refused selected friend
// gets the used mark and "update_help_list".
TEST_F(FriendModelTest, TheSelectedPlayerIsMarkedUsed) {
  dispatch(389, records({{.actor = 1}}));
  dispatch(395, records({{.actor = 8}, {.actor = 9}}, assistRecord));
  model().setSelectHelpInfo(game::HelpSelection{9, 2, nullptr});
  EXPECT_EQ(ids(model().helpList()), (std::vector<int32_t>{1, 8}));
  EXPECT_EQ(model().storedHelpList()[1]->Friend_BattleTime, 1);

  int helpEvents = 0;
  model().addEventListener(game::FriendModel::UPDATE_HELP_LIST, [&helpEvents](platform::Event&) { ++helpEvents; });
  model().setSelectHelpInfo(game::HelpSelection{1, 0, nullptr});
  model().markSelectedUsed();
  EXPECT_EQ(model().friendList()[0]->Friend_BattleTime, 1);
  EXPECT_EQ(helpEvents, 1);
  EXPECT_EQ(ids(model().helpList()), (std::vector<int32_t>{8}));
  model().setSelectHelpInfo(std::nullopt);
  model().markSelectedUsed();  // nothing without a selection
  EXPECT_EQ(helpEvents, 1);
}

// Level 1 allows 3 friends plus the player's extra places.
TEST_F(FriendModelTest, TheFriendMaximumGuardsAcceptingAndAdding) {
  dispatch(389, records({{.actor = 1}, {.actor = 2}, {.actor = 3}, {.actor = 4, .flags = 1}}));
  EXPECT_EQ(model().getMaxFriend(), 3);
  auto& ctrl = game::FriendCtrl::getInstance();
  ctrl.agreeAddFriend(4);
  EXPECT_TRUE(toasted("好友数已达到上限，无法添加好友"));
  EXPECT_FALSE(model().isLimit());
  player().Player_FriendLimit = 1;
  EXPECT_TRUE(model().isLimit());
  ctrl.agreeAddFriend(4);
  waitFor(383);
  EXPECT_EQ(server.count(383), 1u) << "only the one with room";
}

TEST_F(FriendModelTest, BatchStaminaGoesToFriendsNotSentToYet) {
  auto& ctrl = game::FriendCtrl::getInstance();
  dispatch(389, records({{.actor = 1, .sendStamina = 1}, {.actor = 2}, {.actor = 3, .sendStamina = 0}}));
  ctrl.batchSendStamina();
  waitFor(387, 2);
  EXPECT_TRUE(toasted("批量赠送体力成功"));
  dispatch(389, records({{.actor = 1, .sendStamina = 1}}));
  const size_t before = toasts().size();
  ctrl.batchSendStamina();
  ctrl.requestUseAssist();  // no selection: nothing
  ctrl.requestRecommendFriend();
  waitFor(412);
  EXPECT_EQ(server.count(387), 2u);
  EXPECT_EQ(server.count(394), 0u);
  EXPECT_EQ(toasts().size(), before) << "nobody left: no toast";
}

}  // namespace
}  // namespace friendtest
