// The goddess messages through the real dispatch: the list and its halo blocks, pending skills, promotion,
// energy, scores, the full-level condition, plain results, cut bodies; and the requests at the game server.
#include <gtest/gtest.h>

#include "GoddessFixture.h"
#include "cards/CardsHooks.h"
#include "goddess/GoldnessSysCtrl.h"
#include "shell/screens/CtrlRegistry.h"
#include "town/TownHooks.h"

namespace goddesstest {
namespace {

using game::GoddessModel;

// Body of message 1001: a flag byte, the pair count, then twelve bytes per pair, with the guid
// followed by a zero word and the skill. In the tests below, flag 0 lets a change to a listed
// goddess raise UPDATE_SKILL, while flag 1 stores the skill without an event.
Bytes skills(int32_t flag, const std::vector<std::pair<int32_t, int32_t>>& pairs) {
  Body b;
  b.i8(flag).i32(static_cast<int32_t>(pairs.size()));
  for (const auto& [guid, skill] : pairs) b.i32(guid).i32(0).i32(skill);
  return b.bytes();
}

// Body of message 839. A record is six words: guid, zero, energy, minutes until full, and two zero
// words that no test here reads back. The last two must still be written, or the next record would
// start eight bytes early.
Bytes energy(const std::vector<std::array<int32_t, 3>>& records) {
  Body b;
  b.i8(0).i32(static_cast<int32_t>(records.size()));
  for (const auto& r : records) b.i32(r[0]).i32(0).i32(r[1]).i32(r[2]).i32(0).i32(0);
  return b.bytes();
}

class GoddessMessages : public GoddessFixture {};

TEST_F(GoddessMessages, SkillsAnnouncedBeforeTheListWaitForTheirGoddessAndNeverRevert) {
  auto& updated = listenOn(model(), GoddessModel::UPDATE_SKILL);
  dispatch(1001, skills(0, {{11, 501}}));
  dispatch(1001, skills(0, {{11, 502}}));  // the first pending entry stays
  EXPECT_TRUE(updated.empty());
  ASSERT_EQ(model().skillArr.size(), 1u);

  // The halo skills in this list (7011 and 7012) are separate from CardGoddess_Skill, so goddess
  // 12 still reads 0 below, while 11 picks up her waiting 501.
  dispatch(821, listBody({{11}, {12}}));
  EXPECT_EQ(godGuids(), (std::vector<double>{11, 12}));
  EXPECT_EQ(skillOf(11), 501);
  EXPECT_EQ(skillOf(12), 0);

  dispatch(1001, skills(1, {{12, 503}}));  // quiet
  EXPECT_EQ(skillOf(12), 503);
  EXPECT_TRUE(updated.empty());
  dispatch(1001, skills(0, {{11, 504}, {12, 505}}));
  EXPECT_EQ(updated.size(), 2u) << "one event per listed goddess";

  // A rebuilt list keeps what the client holds, not the stale pending entry.
  dispatch(821, listBody({{12}, {11}}));
  // The second list names the goddesses in reverse order, so these values also show that skills
  // are carried over by guid and not by place. 504 rather than 501 means the held skill wins over
  // the entry that was pending first.
  EXPECT_EQ(skillOf(11), 504);
  EXPECT_EQ(skillOf(12), 505);
}

TEST_F(GoddessMessages, TheListIsOverwrittenFromTheFrontAndHaloBlocksFindTheirGoddess) {
  // The braces fill guid, card id, level and lock. Lock 3 is activated plus in battle (1 + 2), so
  // goddess 2 is the fighter; lock 1 leaves goddess 1 activated only, and {3} keeps the defaults
  // with lock 0.
  dispatch(821, listBody({{1, 101, 5, 1}, {2, 102, 1, 3}, {3}}));
  auto battle = model().getGodCardFlagsBattle();
  ASSERT_TRUE(battle);
  EXPECT_EQ(battle->Card_Guid, 2);
  EXPECT_GT(model().getGodCardByGuid(1)->CardLockFlags_Inherit, 0);
  EXPECT_EQ(model().getGodCardByGuid(1)->CardLockFlags_Battle, 0);
  EXPECT_EQ(model().getGodCardByGuid(3)->CardLockFlags_Inherit, 0);
  EXPECT_EQ(model().getGodCardByGuid(1)->Card_Level, 5);
  EXPECT_EQ(model().getGodCardByGuid(2)->CardGoddess_Buff.God_BuffSkill, 7002);
  EXPECT_EQ(model().getGodCardByGuid(2)->CardGoddess_Buff.God_BuffId1, 2);

  // An empty list has no records to write over the front, so all three goddesses stay. It does not
  // clear the model.
  dispatch(821, listBody({}));
  EXPECT_EQ(godGuids(), (std::vector<double>{1, 2, 3}));

  // One goddess and a halo block naming a goddess not listed.
  Body b;
  // One record replaces only the first place: 1 becomes 9, while 2 and 3 remain. The count also
  // fixes how many halo blocks follow, so exactly one is written here, for a guid that matches
  // nobody.
  b.i32(1).raw(godRecord({9}));
  halo(b, 77, 1, {1, 2});
  dispatch(821, b.bytes());
  EXPECT_EQ(godGuids(), (std::vector<double>{9, 2, 3}));
  EXPECT_EQ(model().getGodCardByGuid(9)->CardGoddess_Buff.God_BuffSkill, 0);
  // Zero here also shows that the newcomer did not inherit the halo of goddess 1, whose place she
  // took.
  EXPECT_EQ(model().getGodCardByGuid(9)->CardGoddess_Buff.God_Guid, 0);
}

TEST_F(GoddessMessages, AListOfMoreThanEightIsReadWholeAndKeepsEight) {
  std::vector<God> gods;
  for (int32_t g = 1; g <= 10; ++g) gods.push_back({g});
  dispatch(821, listBody(gods));
  ASSERT_EQ(model().godCardList.size(), 8u);
  // Halo blocks sit after all ten records; reading them right proves the surplus records were consumed.
  for (int32_t g = 1; g <= 8; ++g) {
    EXPECT_EQ(model().getGodCardByGuid(g)->CardGoddess_Buff.God_BuffSkill, 7000 + g) << g;
    EXPECT_EQ(model().getGodCardByGuid(g)->CardGoddess_Buff.God_Guid, g) << g;
  }
}

TEST_F(GoddessMessages, APromotedGoddessKeepsHerPlaceAndSkillWithAnEmptyHalo) {
  dispatch(821, listBody({{1}, {2}, {3}}));
  dispatch(1001, skills(1, {{2, 610}}));
  std::vector<std::string> order;
  // Both listeners write into one vector, so the comparison below checks the sequence and not just
  // that both events came. The loop variable e is captured by value because the listeners outlive
  // the iteration.
  for (const char* e : {GoddessModel::GOD_UPLEVEL, GoddessModel::LOAD_SCREEN})
    model().addEventListener(e, [&order, e](platform::Event&) { order.emplace_back(e); });

  Body b;
  // The leading guid names the goddess being replaced and the record describes the new form, which
  // may have another guid: 2 leaves and 22 takes her place, with skill 610 but without halo 7002.
  b.i32(2).i32(0).raw(godRecord({22, 102}));
  dispatch(823, b.bytes());
  EXPECT_EQ(godGuids(), (std::vector<double>{1, 22, 3}));
  EXPECT_EQ(skillOf(22), 610);
  EXPECT_EQ(model().getGodCardByGuid(22)->CardGoddess_Buff.God_BuffSkill, 0);
  EXPECT_EQ(order, (std::vector<std::string>{"God_UpLevel", "Load_Screen"}));

  // When the old guid is not listed there is no place or skill to take over, so the new goddess
  // goes to the front with skill 0.
  Body unknown;
  unknown.i32(99).i32(0).raw(godRecord({33}));
  dispatch(823, unknown.bytes());
  EXPECT_EQ(godGuids(), (std::vector<double>{33, 1, 22, 3}));
  EXPECT_EQ(skillOf(33), 0);
}

TEST_F(GoddessMessages, OneChangedGoddessTakesTheRecordAndKeepsSkillAndHalo) {
  dispatch(821, listBody({{1}, {2}}));
  dispatch(1001, skills(1, {{2, 610}}));
  auto& changed = listenOn(model(), GoddessModel::UPDATE_GODPROPERTY);
  // This message is a bare record with no guid ahead of it; the goddess is found by the guid
  // inside the record. The record holds neither skill nor halo, so 610 and 7002 must survive the
  // update.
  dispatch(822, godRecord({2, 102, 9, 3}));
  auto g = model().getGodCardByGuid(2);
  EXPECT_EQ(g->Card_Level, 9);
  EXPECT_GT(g->CardLockFlags_Battle, 0);
  EXPECT_EQ(g->CardGoddess_Skill, 610);
  EXPECT_EQ(g->CardGoddess_Buff.God_BuffSkill, 7002);
  EXPECT_EQ(changed.size(), 1u);
  dispatch(822, godRecord({5}));
  EXPECT_EQ(changed.size(), 1u) << "a goddess not listed raises nothing";
  EXPECT_EQ(godGuids(), (std::vector<double>{1, 2}));
}

TEST_F(GoddessMessages, TheFirstEnergyRecordIsSilentAndLaterOnesRaise) {
  auto& raised = listenOn(model(), GoddessModel::UPDATE_ENERGY);
  dispatch(839, energy({{1, 10, 50}, {2, 0, 90}}));
  EXPECT_TRUE(raised.empty());
  // Goddess 1 already has a record and raises the single event; goddess 3 is new and only adds
  // hers, which makes three records with the untouched one of goddess 2.
  dispatch(839, energy({{1, 30, 20}, {3, 5, 5}}));
  EXPECT_EQ(raised.size(), 1u);
  EXPECT_EQ(model().getGodEnergyByGuid(1)->energyCount, 30);
  EXPECT_EQ(model().getGodEnergyByGuid(1)->remainTime, 20);
  EXPECT_EQ(model().energyArr.size(), 3u);
}

TEST_F(GoddessMessages, ScoresAreEmptiedBeforeEachAnswer) {
  auto& raised = listenOn(model(), GoddessModel::UPDATE_GODPROPERTY);
  // Kind 7 carries all six scores. The last is above 2147483647, so it would come out negative if
  // read as a signed 32-bit value.
  dispatch(829, Body().i8(7).u32(1).u32(2).u32(3).u32(4).u32(5).u32(4000000000u).bytes());
  EXPECT_EQ(model().activeScore(5), 4000000000u);
  // Kind 3 carries one score, which lands at index 2. The other five read 0 because the earlier
  // answer was dropped first. Kind 9 brings no score, yet it still empties the list and raises the
  // event.
  dispatch(829, Body().i8(3).u32(77).bytes());
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(model().activeScore(i), i == 2 ? 77u : 0u) << i;
  dispatch(829, Body().i8(9).bytes());
  EXPECT_TRUE(model().activeNeed.empty());
  EXPECT_EQ(raised.size(), 3u);
}

TEST_F(GoddessMessages, TheFullLevelConditionReadsIdsOnlyWhenMet) {
  auto& raised = listenOn(model(), GoddessModel::UPDATE_ACTIVEINFO);
  // State 1 is followed by a count byte and that many ids. The bodies for states 2 and 0 end after
  // the two state bytes, so reading a count there would run past the end. Each of the four answers
  // raises the event.
  dispatch(830, Body().i16(1).i8(2).u32(101).u32(102).bytes());
  EXPECT_EQ(model().godLock, 1);
  EXPECT_EQ(model().godLockArr, (std::vector<uint32_t>{101, 102}));
  dispatch(830, Body().i16(1).i8(0).bytes());
  EXPECT_EQ(model().godLock, 1);
  EXPECT_TRUE(model().godLockArr.empty());
  dispatch(830, Body().i16(2).bytes());
  EXPECT_EQ(model().godLock, 2);
  dispatch(830, Body().i16(0).bytes());
  EXPECT_EQ(model().godLock, 0);
  EXPECT_EQ(raised.size(), 4u);
}

TEST_F(GoddessMessages, HaloUpdatesAndCritCountsLandQuietly) {
  dispatch(821, listBody({{1}}));
  Body b;
  // Only slot 9 is filled, so a block read one word short or shifted would miss the 9 checked
  // below.
  halo(b, 1, 88, {0, 0, 0, 0, 0, 0, 0, 0, 9});
  dispatch(834, b.bytes());
  EXPECT_EQ(model().getGodCardByGuid(1)->CardGoddess_Buff.God_BuffSkill, 88);
  EXPECT_EQ(model().getGodCardByGuid(1)->CardGoddess_Buff.God_BuffId9, 9);
  Body other;
  halo(other, 5, 99);
  dispatch(834, other.bytes());
  EXPECT_EQ(model().getGodCardByGuid(1)->CardGoddess_Buff.God_BuffSkill, 88);

  dispatch(832, Body().i8(1).i8(4).i8(3).i8(2).i8(1).bytes());
  EXPECT_EQ(model().critTimesArr, (std::vector<int32_t>{4, 3, 2, 1}));
  // A leading 0 means that no counts are taken: the 5 behind it is ignored and the earlier four
  // stay.
  dispatch(832, Body().i8(0).i8(5).bytes());
  EXPECT_EQ(model().critTimesArr, (std::vector<int32_t>{4, 3, 2, 1}));
}

TEST_F(GoddessMessages, PlainResultsToastTheirFailureAndTwoRaiseOnSuccess) {
  struct Case {
    int32_t id;
    int32_t result;
    const char* toast;  // empty: none
    const char* event;  // empty: none
  };
  // Result 1 is the success value; 0, 2 and 3 are all tried as failures. Of the successes listed,
  // just 835 and 836 raise one of the two watched events.
  const Case cases[] = {
      {824, 0, "激活失败！", ""},
      {824, 1, "", ""},
      {825, 0, "出战失败！", ""},
      {831, 0, "取消出战失败！", ""},
      {826, 0, "祈祷失败！", ""},
      {827, 0, "进化失败！", ""},
      {828, 0, "传承失败！", ""},
      {833, 0, "保存失败！", ""},
      {833, 1, "", ""},
      {835, 1, "", "Update_God"},
      {835, 2, "升级失败！", ""},
      {836, 1, "", "Update_Star"},
      {836, 0, "星星点亮失败！", ""},
      {837, 1, "", ""},
      {837, 0, "提炼失败！", ""},
      {838, 1, "", ""},
      {838, 3, "装载技能失败！", ""},
  };
  std::vector<std::string> events;
  for (const char* e : {GoddessModel::UPDATE_GOD, GoddessModel::UPDATE_STAR})
    model().addEventListener(e, [&events, e](platform::Event&) { events.emplace_back(e); });
  for (const auto& c : cases) {
    // Both logs are emptied for each case because the comparisons below are exact; a leftover
    // toast or event would fail the next case.
    log.messages.clear();
    events.clear();
    dispatch(c.id, Body().i8(c.result).bytes());
    EXPECT_EQ(toasts(), *c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{}) << c.id;
    EXPECT_EQ(events, *c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{}) << c.id;
  }
}

TEST_F(GoddessMessages, CutOrOversizedBodiesChangeNothing) {
  dispatch(821, listBody({{1}, {2}}));
  dispatch(1001, skills(1, {{1, 5}}));
  const auto before = godGuids();

  // Both records and the first halo block are complete here, so the old guids survive only if
  // nothing is applied before the whole body has been read.
  Bytes cut = listBody({{7}, {8}});
  cut.resize(cut.size() - 3);  // the last halo block ends early
  dispatch(821, cut);
  EXPECT_EQ(godGuids(), before);

  dispatch(821, Body().i32(-1).bytes());
  dispatch(821, Body().i32(100000).bytes());
  EXPECT_EQ(godGuids(), before);

  // The first pair is whole and only the second lacks a byte, yet skill 5 must stay. A cut message
  // is dropped entirely, not applied up to the cut.
  Bytes skillCut = skills(0, {{1, 9}, {2, 9}});
  skillCut.resize(skillCut.size() - 1);
  dispatch(1001, skillCut);
  EXPECT_EQ(skillOf(1), 5);
  // The count claims 1073741824 pairs with no bytes behind it, so it has to be checked against the
  // body before it is used.
  dispatch(1001, Body().i8(0).i32(1 << 30).bytes());
  EXPECT_TRUE(model().skillArr.empty());

  // Three ids are announced but one follows, so the state must not read as met: godLock is 2 here,
  // not 1.
  dispatch(830, Body().i16(1).i8(3).u32(1).bytes());
  EXPECT_EQ(model().godLock, 2);
  dispatch(829, Body().i8(7).u32(1).bytes());
  EXPECT_TRUE(model().activeNeed.empty());
  Bytes energyCut = energy({{1, 1, 1}});
  energyCut.pop_back();
  dispatch(839, energyCut);
  EXPECT_TRUE(model().energyArr.empty());

  // Goddess 1 is listed, so the head alone would be enough to find her. She must not be removed
  // before the new record has been read in full.
  Body promo;
  promo.i32(1).i32(0);
  Bytes rec = godRecord({30});
  rec.resize(rec.size() / 2);
  promo.raw(rec);
  dispatch(823, promo.bytes());
  EXPECT_EQ(godGuids(), before);
}

TEST_F(GoddessMessages, TheModelServesTheTownAndTheFormation) {
  auto& town = game::TownHooks::instance();
  EXPECT_EQ(town.godOpenLevel(), 40);
  EXPECT_EQ(town.starOpenLevel(), 42);
  EXPECT_FALSE(game::CardsHooks::instance().getGodCardFlagsBattle());
  dispatch(821, listBody({{1, 101, 1, 1}, {2, 101, 1, 3}}));
  // The formation's hook must give the very card held by the model, and the fighter is goddess 2
  // because of her lock 3.
  EXPECT_EQ(game::CardsHooks::instance().getGodCardFlagsBattle(), model().getGodCardByGuid(2));
  EXPECT_EQ(&model(), &game::ModenManager::getInstance().initGoddessModel());
}

TEST(GoddessTables, SignsMarksAndRemoval) {
  auto sign0 = GoddessModel::getSignsData(0);
  ASSERT_EQ(sign0.size(), 10u);
  EXPECT_EQ(sign0.front(), std::make_pair(173, 59));
  EXPECT_EQ(sign0.back(), std::make_pair(458, 78));
  // Twelve signs of ten stars make up the 120 stars of the constellation. Indexes outside 0 to 11
  // give an empty list.
  for (int32_t i = 1; i <= 11; ++i) EXPECT_EQ(GoddessModel::getSignsData(i).size(), 10u) << i;
  EXPECT_TRUE(GoddessModel::getSignsData(12).empty());
  EXPECT_TRUE(GoddessModel::getSignsData(-1).empty());
  // The last pair is the fallback: quality 4 has no mark of its own and gets the first one.
  const std::pair<int32_t, const char*> marks[] = {{2, "GoddessMark01"},  {3, "GoddessMark02"},  {5, "GoddessMark03"},
                                                   {10, "GoddessMark04"}, {15, "GoddessMark05"}, {4, "GoddessMark01"}};
  for (const auto& [q, name] : marks) EXPECT_EQ(GoddessModel::getMarkNameByQuality(q), name) << q;

  GoddessModel m;
  for (double g : {5.0, 6.0, 7.0}) {
    auto c = std::make_shared<game::Card>();
    c->Card_Guid = g;
    m.godCardList.push_back(c);
  }
  EXPECT_EQ(m.removeGodCardByGuid(7), 2);
  // An unknown guid answers 0, so the size check below is what proves that the miss removed
  // nothing.
  EXPECT_EQ(m.removeGodCardByGuid(9), 0);
  EXPECT_EQ(m.godCardList.size(), 2u);
  // One point for each of the eight goddesses that the list can keep.
  EXPECT_EQ(GoddessModel::Energy_Goddess_Point.size(), 8u);
}

class GoddessRequests : public GoddessFixture {
 protected:
  peer::GamePeer server;
};

TEST_F(GoddessRequests, GoOutByteForByte) {
  ASSERT_TRUE(cardstest::connectTo(server));
  auto& p = proto();
  p.sendActiveGod(41);
  p.sendOpenGod(42);
  p.sendCloseGod(43);
  p.sendPromoteGod(44);
  p.sendActiveGodNeed();
  p.sendActiveGodLock(45);
  p.sendSaveGodBuff({46, 900, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  p.sendUpgrade(47, 12);
  p.sendActiveStar();
  p.sendRefineSpar(48, 3, 1);
  p.sendFittleSkill(49, 5001);
  // 838 is sent last, so once it has arrived the ten requests before it have arrived too.
  ASSERT_TRUE(peer::pumpUntil([&] { return server.count(838) == 1; }));
  const auto guid = [](int32_t g) { return Body().i32(g).i32(0); };
  // Expected bodies are spelled out by hand instead of reusing the sender's code, so a changed
  // field order or width shows up. A guid is again a word followed by a zero word, and 836 has no
  // body at all.
  struct Case {
    int32_t id;
    Bytes body;
  };
  const Case cases[] = {
      {824, guid(41).bytes()},
      {825, guid(42).bytes()},
      {831, guid(43).bytes()},
      {827, guid(44).bytes()},
      {829, Body().i8(7).bytes()},
      {830, guid(45).bytes()},
      {833, guid(46).i32(900).i32(1).i32(2).i32(3).i32(4).i32(5).i32(6).i32(7).i32(8).i32(9).bytes()},
      {835, guid(47).i32(12).bytes()},
      {836, {}},
      {837, guid(48).i32(3).i8(1).bytes()},
      {838, guid(49).i32(5001).bytes()},
  };
  for (const auto& c : cases) {
    auto got = server.received(c.id);
    // Stops the test if a request is missing or doubled, since got[0] below needs an element.
    ASSERT_EQ(got.size(), 1u) << c.id;
    EXPECT_EQ(got[0].body, c.body) << c.id;
  }
  EXPECT_TRUE(server.problems().empty());
}

}  // namespace
}  // namespace goddesstest

namespace goddesstest {
namespace {

TEST_F(GoddessRequests, EveryOpeningOfTheScreenAsksForAllScores) {
  ASSERT_TRUE(cardstest::connectTo(server));
  // The second opening follows with no close in between, and it must still ask the server again.
  game::CtrlRegistry::open(game::GoldnessSysCtrl::NAME);
  game::CtrlRegistry::open(game::GoldnessSysCtrl::NAME);
  ASSERT_TRUE(peer::pumpUntil([&] { return server.count(829) == 2; }));
  for (const auto& m : server.received(829)) EXPECT_EQ(m.body, Body().i8(7).bytes());

  auto& ctrl = game::GoldnessSysCtrl::getInstance();
  EXPECT_EQ(ctrl.indexs, -1);
  // Comparing addresses shows that the controller hands out the model's own list and not a copy.
  EXPECT_EQ(&ctrl.getGonessList(), &model().godCardList);
  // A value other than the initial -1 is set first; otherwise the check after dispose could not
  // tell a new controller from the old one. That check calls getInstance again because ctrl still
  // refers to the disposed controller.
  ctrl.indexs = 3;
  ctrl.dispose();
  EXPECT_EQ(game::GoldnessSysCtrl::getInstance().indexs, -1) << "a disposed controller is replaced";
}

}  // namespace
}  // namespace goddesstest
