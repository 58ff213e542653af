// The full war's messages on the scripted server: the three lists of 481 read whole and the answers each
// reader asks for in order, the purchase, the formation rows, the board, cut bodies, and the NPC faces.
#include <gtest/gtest.h>

#include "FullWarFixture.h"
#include "arena/rankings/RankInfo.h"
#include "campwar/fullwar/LayoutModel.h"

namespace fullwartest {
namespace {

class FullWarMessages : public FullWarFixture {};

TEST_F(FullWarMessages, A481ReadsPlayerNpcPlayerInOrderAndAsksForTheOwnRecordBeforeItsEvent) {
  auto& updates = listenOn(war(), game::FullWarModel::WAR_UPDATE);
  bool ownAskedFirst = false;
  war().addEventListener(game::FullWarModel::WAR_UPDATE, [&](platform::Event&) {
    // Pumps the connection from inside the event. If 486 were sent only after WAR_UPDATE was
    // raised, the wait would end without it and leave the flag false.
    ownAskedFirst = peer::pumpUntil([&] { return server.count(486) >= 1; });
  });
  // The NPC stands between two players because its form is shorter. Reading it with the wrong
  // length would shift the second player, whose id 8 is checked below.
  dispatch(481, warUpdate(32, {{someone(7, "甲")}, {npc(10901), 2}, {someone(8, "乙")}}, {{npc(10902), 1}},
                          {someone(9, "丙")}, 3));
  ASSERT_EQ(war().now_data().size(), 3u);
  EXPECT_EQ(war().now_data()[0]->actorName, "甲");
  EXPECT_TRUE(war().now_data()[1]->isBarrier());
  EXPECT_EQ(war().now_data()[1]->barrieId, 10901);
  EXPECT_EQ(war().now_data()[1]->result, 2);
  EXPECT_EQ(war().now_data()[1]->state, 1);
  EXPECT_EQ(war().now_data()[2]->actorId, 8);
  ASSERT_EQ(war().pass_data().size(), 1u);
  EXPECT_TRUE(war().pass_data()[0]->isPass);
  EXPECT_EQ(war().pass_data()[0]->result, 1);
  ASSERT_EQ(war().future_data().size(), 1u);
  EXPECT_EQ(war().future_data()[0]->actorName, "丙");
  EXPECT_EQ(war().KILL_MAX, 32);
  EXPECT_EQ(war().changeNum, 3);
  EXPECT_EQ(updates.size(), 1u);
  EXPECT_TRUE(ownAskedFirst);
  EXPECT_TRUE(sent(486).empty());

  // Empty lists replace the former ones; nothing of the first update may remain.
  dispatch(481, warUpdate(30, {}));
  EXPECT_TRUE(war().now_data().empty());
  EXPECT_TRUE(war().pass_data().empty());
  EXPECT_TRUE(war().future_data().empty());
  EXPECT_EQ(updates.size(), 2u);
  EXPECT_TRUE(sent(486).empty()) << "an empty list too asks for the own record";
}

TEST_F(FullWarMessages, EachAnswerAsksForWhatFollowsIt) {
  dispatch(482, Body().i32(1).i32(3));
  EXPECT_EQ(war().result, 1);
  EXPECT_EQ(war().resultLv, 3);
  EXPECT_TRUE(sent(485).empty());
  EXPECT_TRUE(sent(481).empty());
  std::vector<int32_t> ids;
  // The two checks above show that both requests were sent, but not in which order. The server's
  // log is therefore filtered down to these ids: 485 has to come before 481.
  for (const auto& r : server.received())
    if (r.id == 485 || r.id == 481) ids.push_back(r.id);
  EXPECT_EQ(ids, (std::vector<int32_t>{485, 481}));
  dispatch(487, Body().i32(20));
  EXPECT_TRUE(sent(486).empty());
  dispatch(488, Body().i32(500));
  EXPECT_TRUE(sent(486).empty());
  dispatch(483, Body().i32(0));
  EXPECT_EQ(war().reneWalNum, 3);
  dispatch(485, Body().i32(100).i32(300));
  EXPECT_EQ(war().AllianceKill, 100);
  EXPECT_EQ(war().HordeKill, 300);
}

TEST_F(FullWarMessages, ABoughtAttackRaisesTheLimitAndARefusalNothing) {
  auto& selves = listenOn(war(), game::FullWarModel::WAR_SELF);
  // The answer carries just a yes or no, so the model counts for itself: 31 becomes 32 on a 1,
  // while a 0 changes nothing and raises no event.
  war().KILL_MAX = 31;
  dispatch(490, Body().i8(1));
  EXPECT_EQ(war().KILL_MAX, 32);
  EXPECT_EQ(selves.size(), 1u);
  dispatch(490, Body().i8(0));
  EXPECT_EQ(war().KILL_MAX, 32);
  EXPECT_EQ(selves.size(), 1u);
  dispatch(486, ownRecord(4, 2));
  ASSERT_TRUE(war().selfData);
  EXPECT_EQ(war().selfData->attacts, 4);
  // The own record raises the same WAR_SELF as a purchase, which makes the second event.
  EXPECT_EQ(selves.size(), 2u);
}

TEST_F(FullWarMessages, FormationRowsRunToTheEndOfTheBody) {
  auto& formations = listenOn(war(), game::FullWarModel::RESPONSE_FORMATION);
  // The message has no row count, so an empty body is a valid empty formation and still raises its
  // event.
  dispatch(309, {});
  ASSERT_EQ(formations.size(), 1u);
  EXPECT_TRUE(std::any_cast<game::LayoutList>(formations[0]).empty());
  // One row takes 19 bytes: a byte, three 32-bit numbers, two 16-bit ones and two bytes. Of the
  // two 16-bit values the second, 202, is the captain's skill.
  dispatch(309, Body().i8(2).i32(1101).i32(77).i32(0).i16(201).i16(202).i8(3).i8(40));
  ASSERT_EQ(formations.size(), 2u);
  auto rows = std::any_cast<game::LayoutList>(formations[1]);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->pos, 2);
  EXPECT_EQ(rows[0]->cardId, 1101);
  EXPECT_EQ(rows[0]->Guid, 77);
  EXPECT_EQ(rows[0]->captainSkill, 202);
  EXPECT_EQ(rows[0]->cardLevel, 40);
}

TEST_F(FullWarMessages, TheBoardOverwritesTheSharedOwnPlace) {
  // This place is a static shared beyond the full war, so it starts at 9 to make the overwriting
  // with 4 visible.
  game::RankInfo::myRanking = 9;
  auto& boards = listenOn(war(), game::FullWarModel::WAR_RANK_UPDATA);
  dispatch(470, board(4, {{1, "甲"}, {2, "乙"}}));
  EXPECT_EQ(game::RankInfo::myRanking, 4);
  ASSERT_EQ(war().attactWins().size(), 2u);
  EXPECT_EQ(war().attactWins()[1]->actorName, "乙");
  EXPECT_EQ(war().attactWins()[1]->camp, 2);
  EXPECT_EQ(boards.size(), 1u);
}

TEST_F(FullWarMessages, CutOrOverCountedBodiesAreDroppedWithTheModelAsItWas) {
  // Fills the model before the listeners are added, so an event recorded later can only come from
  // one of the bad bodies.
  dispatch(481, warUpdate(33, {{someone(7, "甲")}}, {}, {someone(9, "丙")}));
  dispatch(470, board(2, {{1, "甲"}}));
  auto& updates = listenOn(war(), game::FullWarModel::WAR_UPDATE);
  auto& formations = listenOn(war(), game::FullWarModel::RESPONSE_FORMATION);
  // Cutting three bytes off this body spoils just its last list. The limit of 40 and the current
  // opponent before it are still readable, so a reader that stored values as it went would leave
  // them in the model.
  const Bytes whole = warUpdate(40, {{someone(1, "新")}}, {}, {someone(2, "新二")});
  const struct {
    int32_t id;
    Bytes body;
  } cases[] = {
      {481, Bytes(whole.begin(), whole.end() - 3)},
      {481, Body().i32(40).i32(0).i32(100000).bytes()},
      {481, Body().i32(40).i32(0).i32(-1).bytes()},
      {470, Body().i8(1).i8(1).i32(5000).bytes()},
      {309, Body().i8(1).i32(1101).bytes()},
      {486, Body().i32(0).i32(5).bytes()},
      {490, {}},
  };
  // The other bodies claim 100000, -1 or 5000 rows without having any, or stop inside a row or
  // record. The limit must stay 33 and the own place 2, though some of them begin with readable
  // new values.
  for (const auto& c : cases) dispatch(c.id, c.body);
  EXPECT_EQ(war().KILL_MAX, 33);
  ASSERT_EQ(war().now_data().size(), 1u);
  EXPECT_EQ(war().now_data()[0]->actorName, "甲");
  EXPECT_EQ(war().future_data()[0]->actorName, "丙");
  EXPECT_EQ(war().attactWins().size(), 1u);
  EXPECT_EQ(game::RankInfo::myRanking, 2);
  EXPECT_FALSE(war().selfData);
  EXPECT_TRUE(updates.empty());
  EXPECT_TRUE(formations.empty());
}

TEST_F(FullWarMessages, AnNpcShowsTheFifthCardOfItsThirdGroupUnderItsSubName) {
  auto face = game::FullWarModel::getCardbyBarrieId(10901);
  ASSERT_TRUE(face.card);
  EXPECT_EQ(face.card->getInt32("Csv_Id"), 5005);
  EXPECT_EQ(face.actorName, "守关将领");
  // The gold box mark goes on a copy. Card rows are shared, so marking the original would show the
  // box wherever that card is used.
  auto gold = game::FullWarModel::goldBoxCard(face.card);
  EXPECT_TRUE(gold->getBool("isgoldBox"));
  EXPECT_FALSE(face.card->getBool("isgoldBox")) << "the shared card row stays as it is";
  // Neither id leads to a card, and the result is then an empty face with a null card and an empty
  // name, which a caller has to test for.
  for (int32_t id : {10001, 99999}) {
    auto none = game::FullWarModel::getCardbyBarrieId(id);
    EXPECT_FALSE(none.card) << id;
    EXPECT_EQ(none.actorName, "") << id;
  }
}

}  // namespace
}  // namespace fullwartest
