// The quest messages through the real dispatch: both row forms, the finished-quest count (the held quests in
// state 1 after every change), the events and their order, both sorts, the seven-day event day, the claims and
// the feedback report byte for byte, and 116's acknowledgement against a loopback web server.
#include <gtest/gtest.h>

#include "quests/QuestsFixture.h"
#include "social/SocialHooks.h"
#include "support/LogCapture.h"
#include "webpeer/WebPeer.h"

namespace queststest {
namespace {

using AchieveMessages = QuestsFixture;

// Strings in 115 go out as a 16-bit length, the UTF-8 bytes and a closing zero, and the length
// counts that zero: 卡 is three bytes, so 4; "ab" gives 3 and the empty text 1. The two claims
// carry just the id as 32 bits.
TEST_F(AchieveMessages, ClaimsAndTheFeedbackReportGoOutByteForByte) {
  auto& p = game::ProtocalAchieveInfo::getInstance();
  p.submitQuest(1001);
  p.submitActivity(11003);
  game::SocialHooks::instance().sendGmBug(2, "卡", "ab", "");
  // Only the last message sent is waited for. The claims left before it, so reading 261 and 266
  // below relies on messages arriving in the order they were sent.
  ASSERT_TRUE(got(115, 1));
  EXPECT_EQ(server.received(261).at(0).body, Body().i32(1001).bytes());
  EXPECT_EQ(server.received(266).at(0).body, Body().i32(11003).bytes());
  EXPECT_EQ(server.received(115).at(0).body,
            Body().i32(2).i16(4).raw({0xE5, 0x8D, 0xA1, 0}).i16(3).raw({'a', 'b', 0}).i16(1).raw({0}).bytes());
}

TEST_F(AchieveMessages, AWholeListCountsItsFinishedQuestsAndKeepsProgressOfOpenOnesOnly) {
  watch({AchieveModel::UPDATE_LIST, AchieveModel::UPDATE_ITEM});
  // Rows 1001 and 2001 are in state 1 and carry no progress, which makes the count 2; the open
  // 1002 between them brings two values.
  dispatch(262, questList({{1001, 1}, {1002, 0, {4, 9}}, {2001, 1}}));
  const auto& list = model().achieveList();
  ASSERT_EQ(ids(list), (std::vector<int32_t>{1001, 1002, 2001}));
  EXPECT_EQ(model().getAchieveFinsh(), 2);
  EXPECT_TRUE(list[0]->Achieve_CondArray.empty());
  EXPECT_EQ(list[1]->Achieve_CondArray, (std::vector<int32_t>{4, 9}));
  // Achieve_CondNum is how many values came, here 2, while Achieve_CondArrNum takes the first of
  // them, 4.
  EXPECT_EQ(list[1]->Achieve_CondNum, 2);
  EXPECT_EQ(list[1]->Achieve_CondArrNum, 4);
  // A whole list is announced once as a list; no update_item comes for its rows.
  EXPECT_EQ(events, (std::vector<std::string>{"update_list"}));
}

// Each change applies its state and is announced; the count is the held quests in state 1 whatever came before.
TEST_F(AchieveMessages, EveryChangeIsAppliedAndTheCountFollowsTheHeldStates) {
  dispatch(262, questList({{1001, 0, {0}}, {1002, 0, {1}}}));
  watch({AchieveModel::UPDATE_LIST, AchieveModel::UPDATE_ITEM});
  struct Step {
    const char* what;
    int32_t id;
    Bytes body;
    int32_t count;
    std::vector<std::string> events;
  };
  // The steps share one model, so their order matters: each starts from what the one before left.
  // The count goes to 1 with 2001, to 2 with 1001, back to 1 when 1001 moves to state 2, and to 0
  // once 2001 is removed. A 264 for a held quest announces the item before the list; an id nobody
  // holds announces nothing.
  const std::vector<Step> steps = {
      {"an added finished quest, its progress read all the same", 263, rowB({2001, 1, {3, 3}}), 1, {"update_list"}},
      {"another quest finished", 264, change({1001, 1}), 2, {"update_item", "update_list"}},
      {"the same again", 264, change({1001, 1}), 2, {"update_item", "update_list"}},
      {"a claim", 264, change({1001, 2}), 1, {"update_item", "update_list"}},
      {"progress", 264, change({1002, 0, {2}}), 1, {"update_item", "update_list"}},
      {"a quest nobody holds", 264, change({3001, 1}), 1, {}},
      {"a claimed quest removed", 265, Body().i32(1001).bytes(), 1, {"update_list"}},
      {"a removal of nothing", 265, Body().i32(4242).bytes(), 1, {}},
      {"the finished one removed", 265, Body().i32(2001).bytes(), 0, {"update_list"}},
      {"removals past zero", 265, Body().i32(2001).bytes(), 0, {}},
  };
  for (const auto& s : steps) {
    // Without this a step would be compared with the events of earlier steps as well.
    events.clear();
    dispatch(s.id, s.body);
    EXPECT_EQ(model().getAchieveFinsh(), s.count) << s.what;
    EXPECT_EQ(events, s.events) << s.what;
  }
  auto held = model().getAchieveItemByQuestId(1002);
  ASSERT_TRUE(held);
  // New progress replaces the old {1}; it is not appended to it.
  EXPECT_EQ(held->Achieve_CondArray, (std::vector<int32_t>{2}));
  EXPECT_EQ(ids(model().achieveList()), (std::vector<int32_t>{1002}));
}

TEST_F(AchieveMessages, AChangeOutOfStateZeroCarriesNoProgressAndKeepsTheSortKey) {
  dispatch(262, questList({{1001, 0, {5}}}));
  // A finished quest's body ends after its state: what follows belongs to nobody.
  dispatch(264, Body().i32(1001).i8(1).bytes());
  // The same pointer is read again after the next change, so a change has to write into the held
  // record and not put a new one in its place.
  auto q = model().getAchieveItemByQuestId(1001);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->Achieve_QuestState, 1);
  EXPECT_EQ(q->Achieve_CondArrNum, 5);
  // A negative count reads as none.
  dispatch(264, Body().i32(1001).i8(0).i8(-3).bytes());
  EXPECT_TRUE(q->Achieve_CondArray.empty());
  EXPECT_EQ(q->Achieve_CondArrNum, 5) << "no value came";
}

TEST_F(AchieveMessages, ACutWholeListIsDroppedAndTheHeldListStays) {
  dispatch(262, questList({{1001, 1}}));
  testsupport::LogCapture log;
  // The first body announces five rows and ends after one; the second ends inside its first row's
  // progress, with one value of two. Both name 1002, so a reader that replaced the list while
  // still reading would lose 1001.
  dispatch(262, Body().i32(5).i32(1002).i8(1).bytes());
  dispatch(262, Body().i32(2).i32(1002).i8(0).i8(2).i32(1).bytes());
  EXPECT_EQ(ids(model().achieveList()), (std::vector<int32_t>{1001}));
  EXPECT_EQ(model().getAchieveFinsh(), 1);
  EXPECT_TRUE(log.contains("262"));
}

TEST_F(AchieveMessages, TabsSortByStateThenProgressThenIdAndDaysByTheirSortKey) {
  dispatch(262, questList({{1003, 0, {5}}, {1001, 1}, {1002, 1}, {2001, 0, {1}}, {3001, 1}, {3002, 0, {7}}}));
  // 1001 and 1002 are both claimable and without progress, so the id decides and the higher one
  // comes first; the open 1003 follows.
  EXPECT_EQ(ids(model().getAchieveListByType(0)), (std::vector<int32_t>{1002, 1001, 1003}));
  EXPECT_EQ(ids(model().getAchieveListByType(1)), (std::vector<int32_t>{2001}));
  EXPECT_EQ(ids(model().getAchieveListByType(2)), (std::vector<int32_t>{3001, 3002}));
  // This call sets the tab flags, so it has to run before they are read. The second tab holds only
  // 2001 in state 0, hence its false.
  model().isAchieveFinish();
  EXPECT_TRUE(model().tabBool0);
  EXPECT_FALSE(model().tabBool1);
  EXPECT_TRUE(model().tabBool2);
  // Day 2's tasks: claimed last, claimable first, open ones by progress.
  dispatch(267, dayList(2, {{11002, 2}, {11009, 0, {1}}, {11016, 1}, {11023, 0, {4}}, {11003, 1}}));
  EXPECT_EQ(ids(model().getOneDayAchieve(2)), (std::vector<int32_t>{11016, 11023, 11009, 11002}));
  // The message named day 2, yet 11003 lands on day 3: a task's page follows from the task and not
  // from the message.
  EXPECT_EQ(ids(model().getOneDayAchieve(3)), (std::vector<int32_t>{11003}));
}

TEST_F(AchieveMessages, TheDayListSetsTheEventDayOnlyWhenItHasRows) {
  watch({AchieveModel::UPDATA_DAYTASK, AchieveModel::UPDATA_DAYTASK_ITEM});
  dispatch(267, dayList(3, {{11003, 1}, {11010, 0, {2}}, {11017, 1}}));
  EXPECT_EQ(model().getIshappen(), 3);
  EXPECT_EQ(model().getdayAchieveFinsh(), 2);
  EXPECT_EQ(model().dayAchieveList().front()->Achieve_DayCount, 3);
  // The leading space is part of the event's name, so a comparison without it fails.
  EXPECT_EQ(events, (std::vector<std::string>{" update_daytask"}));
  dispatch(267, dayList(8, {{11003, 0, {0}}}));
  EXPECT_EQ(model().getIshappen(), 0) << "a day outside the week ends the event";
  dispatch(267, dayList(5, {{11005, 1}}));
  events.clear();
  dispatch(267, dayList(6, {}));
  EXPECT_EQ(model().getIshappen(), 5) << "no rows: the day stays";
  // An empty list still clears the held tasks and their count; it is the day that stays and the
  // event that is left out.
  EXPECT_TRUE(model().dayAchieveList().empty());
  EXPECT_EQ(model().getdayAchieveFinsh(), 0);
  EXPECT_TRUE(events.empty());
}

TEST_F(AchieveMessages, DayTaskChangesMoveTheirCountAndRemovalsFindTheTaskAnywhere) {
  dispatch(267, dayList(1, {{11001, 1}, {11008, 0, {1}}, {11015, 0, {2}}}));
  watch({AchieveModel::UPDATA_DAYTASK, AchieveModel::UPDATA_DAYTASK_ITEM});
  dispatch(268, rowB({11022, 1, {5}}));
  EXPECT_EQ(model().getdayAchieveFinsh(), 1) << "an added task changes no count";
  // Achieve_Sort follows the state: 2 for a claimable task here, 0 for the claimed 11001 below.
  EXPECT_EQ(model().getdayAchieveItemByQuestId(11022)->Achieve_Sort, 2);
  dispatch(269, change({11001, 2}));
  EXPECT_EQ(model().getdayAchieveFinsh(), 0);
  EXPECT_EQ(model().getdayAchieveItemByQuestId(11001)->Achieve_Sort, 0);
  dispatch(269, change({11008, 1}));
  // 11008 and 11022 are now both in state 1, yet the count is 1: it moves with each 269 and is not
  // taken afresh from the held tasks, unlike the quests' count.
  EXPECT_EQ(model().getdayAchieveFinsh(), 1);
  dispatch(269, change({4242, 1}));
  dispatch(270, Body().i32(11015).bytes());
  dispatch(270, Body().i32(4242).bytes());
  EXPECT_EQ(ids(model().dayAchieveList()), (std::vector<int32_t>{11001, 11008, 11022}));
  // One event comes from the 268, two from each of the two 269s that found their task, and one
  // from the 270 that did. The two messages for 4242 add none.
  EXPECT_EQ(events, (std::vector<std::string>{" update_daytask", " update_daytask_item", " update_daytask",
                                              " update_daytask_item", " update_daytask", " update_daytask"}));
}

// 116: an acknowledgement POST to the address; the toast tells how it went; an address that is not a web
// address is never asked for.
TEST_F(AchieveMessages, TheAcknowledgementIsPostedAndItsToastTellsTheOutcome) {
  webpeer::WebPeer web;
  ASSERT_TRUE(web.start(0));
  web.script("/ack.php", webpeer::Answer{200, "ok", "text/plain"});
  web.script("/broken.php", webpeer::Answer{500, "no", "text/plain"});
  // Each turn moves the app's clock on by 16 and looks through the toasts again, since the answer
  // comes back over a real socket and its toast only later.
  auto toasted = [&](const std::string& text) {
    return peer::pumpUntil([&] {
      advance(16);
      for (const auto& t : toasts())
        if (t.find(text) != std::string::npos) return true;
      return false;
    });
  };
  dispatch(116, Body().str(web.url("/ack.php")).bytes());
  ASSERT_TRUE(toasted("发送成功"));
  ASSERT_EQ(web.count("/ack.php"), 1u);
  EXPECT_EQ(web.requestsTo("/ack.php")[0].method, "POST");
  // A 500 is an answer too, but it has to be told as a failure and not as a sent acknowledgement.
  dispatch(116, Body().str(web.url("/broken.php")).bytes());
  EXPECT_TRUE(toasted(game::ProtocalAchieveInfo::SENT_FAILED));
  testsupport::LogCapture log;
  // The total is taken before the message, so a request to any path of the web server would show
  // up as a difference.
  const size_t before = web.requests().size();
  dispatch(116, Body().str("file:///etc/passwd").bytes());
  advance(100);
  EXPECT_EQ(web.requests().size(), before);
  EXPECT_TRUE(log.contains("not a web address"));
}

}  // namespace
}  // namespace queststest
