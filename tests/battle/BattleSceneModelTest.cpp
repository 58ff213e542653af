/*
 * Checks the scene model directly, without the router, and then the loot packer. Model tests build
 * a report from text, hold it in a fresh model and query what it derives: the kind, the records of
 * a step, the play pointer, waves, bout and fury. Events are gathered by listeners registered
 * before the calls they count. The speed and selection tests also depend on the shared cookie
 * store and player data, so they set those values first. Loot tests parse a body into a packer and
 * inspect its merged goods and boxes.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/BattleRewardPacker.h"
#include "battle/BattleSceneModel.h"
#include "session/records/PlayerCtrl.h"
#include "shell/settings/CookiesManager.h"

namespace battletest {
namespace {

using game::BattleSceneModel;

// Ends at "barrierId=" so that hold can append the id, which alone varies the kind between these
// reports.
const std::string kHead = "header ver=7 isLeft=0 type=0 result=1 barrierId=";
const std::string kLayout =
    "card pos=0 id=101 level=1 hp=10 maxHp=10 attack=1 name=a\n"
    "card pos=9 id=102 level=1 hp=10 maxHp=10 attack=1 name=b\n"
    "goddess pos=19 id=109 name=l fury=300\ngoddess pos=20 id=109 name=r fury=100\n";

class Model : public BattleFixture {
 protected:
  BattleSceneModel model;
  // The stream must consist of whole record lines. An empty one gives a report with a layout but
  // no records, and record indices in the tests count from the stream's first line.
  void hold(const std::string& stream, int barrier = 10001) {
    model.setBattleReport(read(kHead + std::to_string(barrier) + "\n" + kLayout + stream));
  }
  // Packs position and type into one number, position * 100 + type. So 903 is a type 3 record at
  // position 9, and 8 is a type 8 record at position 0.
  std::vector<int32_t> srcs(const std::vector<BattleSceneModel::ActionPtr>& list) {
    std::vector<int32_t> out;
    for (const auto& a : list) out.push_back(a->Common_SrcPos() * 100 + a->Common_Type);
    return out;
  }
};

TEST_F(Model, TheKindComesFromTheStageId) {
  // Without a report the kind falls back to 0 and the battle counts as failed.
  EXPECT_EQ(model.reportType(), 0);
  EXPECT_TRUE(model.isFailed());
  // The last two ids show the fallback: 10001 and even 9997, which lies among the special ids,
  // give kind 0.
  for (auto [id, kind] : std::vector<std::pair<int, int>>{{9999, 1},
                                                          {9998, 2},
                                                          {9995, 3},
                                                          {9994, 4},
                                                          {9993, 5},
                                                          {8888, 6},
                                                          {8887, 7},
                                                          {9992, 10},
                                                          {9991, 11},
                                                          {10001, 0},
                                                          {9997, 0}}) {
    hold("", id);
    EXPECT_EQ(model.reportType(), kind) << id;
  }
}

TEST_F(Model, AStepGroupsTheRecordsUpToTheNextSkill) {
  hold(
      "skill src=0 id=1\n"
      "damage src=9 hp=-5 flags=0\ndamage src=9 hp=-6 flags=1\ndamage src=10 hp=-2 flags=2\n"
      "dodge src=11\nrebound src=9 target=0 hp=-3\nsuck src=0 hp=4\nrevive src=12 hp=9\n"
      "skill src=9 id=2\nskill src=0 id=3\n");
  auto step = model.getAttackTarget(0);
  ASSERT_TRUE(step);
  // One target per position, the last of its records; a per-bout hit is no target.
  EXPECT_EQ(srcs(step->target), (std::vector<int32_t>{903, 1102}));
  EXPECT_EQ(step->target[0]->Common_Hp, -6);
  // Records 1 to 7 belong to the step: the skill at 0 opens it and the one at 8 ends it. The
  // revive counts here although it is no target.
  EXPECT_EQ(step->action.size(), 7u);
  EXPECT_EQ(srcs(step->wordEffect[9]), (std::vector<int32_t>{903, 903}));
  EXPECT_EQ(srcs(step->wordEffect[10]), (std::vector<int32_t>{1003}));
  EXPECT_EQ(srcs(step->wordEffect[0]), (std::vector<int32_t>{909, 8}));  // the rebound under its target
  EXPECT_EQ(step->suckHp.size(), 1u);
  // Only the damage records add up, -5 - 6 - 2 = -13. The rebound's -3 and the suck's 4 stay out.
  EXPECT_EQ(step->dpsTotal, -13);
  // Skill 8 is followed at once by skill 9, so its step exists but is empty. An index outside the
  // ten records gives no step at all.
  auto empty = model.getAttackTarget(8);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->target.empty());
  EXPECT_TRUE(empty->action.empty());
  EXPECT_FALSE(model.getAttackTarget(10));
  EXPECT_FALSE(model.getAttackTarget(-1));
  EXPECT_TRUE(model.getIsCureSkill(6));
  EXPECT_FALSE(model.getIsCureSkill(0));
}

TEST_F(Model, ThePointerWalksSkillToSkillToTheEnd) {
  // With no report the pointer is 0 and already at the end; holding one moves it to -1, before the
  // first record, so the first advance can land on index 0 or later.
  EXPECT_EQ(model.getCurPlayAction(), 0);
  EXPECT_TRUE(model.isPlayActionEnd());
  hold("bout n=1\nskill src=0 id=1\ndamage src=9 hp=-1 flags=0\nskill src=9 id=2\ndeath src=0\n");
  EXPECT_EQ(model.getCurPlayAction(), -1);
  std::vector<int32_t> seen;
  while (!model.isPlayActionEnd()) {
    model.nextPlaySkllAction();
    seen.push_back(model.getCurPlayAction());
  }
  // The skills sit at 1 and 3. The last advance finds no further skill and stops at 5, one past
  // the five records, where there is no current record.
  EXPECT_EQ(seen, (std::vector<int32_t>{1, 3, 5}));
  EXPECT_FALSE(model.getCurActionInfo());
  model.setCurPlayAction(3);
  EXPECT_EQ(model.getCurActionInfo()->Skill_Id, 2);
  model.setPlayActionEnd();
  EXPECT_EQ(model.getCurPlayAction(), 5);
  hold("");
  EXPECT_TRUE(model.isPlayActionEnd());
}

TEST_F(Model, DropKinds) {
  hold(
      "dropcard src=9 id=1\ndropitem src=9 kind=0 id=1\ndropitem src=9 kind=1 id=1\ndropitem src=9 kind=2 id=1\n"
      "dropitem src=9 kind=3 id=1\ndropitem src=9 kind=4 id=1\ndropequip src=9 id=1\ndamage src=9 hp=1 flags=0\n");
  std::vector<int32_t> kinds;
  for (int i = 0; i < 8; ++i) kinds.push_back(BattleSceneModel::getDropTypeByActionInfo(model.getActionInfo(i).get()));
  // A card gives 0 and an item of kind k gives k + 1 for k from 0 to 3. Item kind 4, the equip
  // record and the damage record give -1, as does a null record.
  EXPECT_EQ(kinds, (std::vector<int32_t>{0, 1, 2, 3, 4, -1, -1, -1}));
  EXPECT_EQ(BattleSceneModel::getDropTypeByActionInfo(nullptr), -1);
}

TEST_F(Model, WavesEndAtTheThirdForCampaignAndTower) {
  auto& waves = listenOn(model, BattleSceneModel::UPDATE_BARRIER);
  hold("", 10001);
  EXPECT_EQ(model.getCurBattleBarrier(), -1);
  // Moves the wave from -1, its value before any battle starts, to 0 and raises the first of the
  // four events counted below.
  model.resetCurBattleBarrier();
  EXPECT_TRUE(model.canRelayout());
  model.nextBattleBarrier();
  model.nextBattleBarrier();
  model.nextBattleBarrier();
  // Three advances from 0 stop at 2, the third wave. The capped advance still raises its event,
  // which is why four arrive and the last carries 2.
  EXPECT_EQ(model.getCurBattleBarrier(), 2);
  ASSERT_EQ(waves.size(), 4u);
  EXPECT_EQ(std::any_cast<int32_t>(waves.back()), 2);
  EXPECT_TRUE(model.isBattleBarrierEnd());
  EXPECT_FALSE(model.canRelayout());
  model.resetCurBattleBarrier();
  hold("", 9998);
  // At wave 0, kind 2 still has waves to come, while 9999, kind 1, is already on its last one.
  EXPECT_FALSE(model.isBattleBarrierEnd());
  hold("", 9999);
  EXPECT_TRUE(model.isBattleBarrierEnd());
  model.dispose();
  EXPECT_EQ(model.getCurBattleBarrier(), -1);
  EXPECT_EQ(BattleSceneModel::getMoveDesXByBarrier(2), -2363);
  EXPECT_EQ(BattleSceneModel::getMoveSrcXByBarrier(2), -1182);
}

TEST_F(Model, BoutAndFuryRaiseTheirEvents) {
  auto& bouts = listenOn(model, BattleSceneModel::UPDATE_BOUT);
  auto& fury = listenOn(model, BattleSceneModel::UPDATE_FURY);
  auto& revive = listenOn(model, BattleSceneModel::CARD_REVIVE);
  auto& reports = listenOn(model, BattleSceneModel::UPDATE_REPORT_INFO);
  hold("");
  EXPECT_EQ(reports.size(), 1u);
  model.resetBout();
  EXPECT_EQ(model.getCurBout(), 1);
  // Resetting the bout takes both furies from the goddesses of the held report, 19 for the left
  // and 20 for the right.
  EXPECT_EQ(model.leftGodFury, 300);
  EXPECT_EQ(model.rightGodFury, 100);
  // The value is a change, not a new total: 300 + 50 = 350 and 100 - 30 = 70. Position 4 belongs
  // to no goddess, so its 999 alters neither side.
  model.setGodFury(19, 50);
  model.setGodFury(20, -30);
  model.setGodFury(4, 999);
  EXPECT_EQ(model.leftGodFury, 350);
  EXPECT_EQ(model.rightGodFury, 70);
  EXPECT_EQ(fury.size(), 4u);
  model.setCurBout(3);
  EXPECT_EQ(std::any_cast<int32_t>(bouts.back()), 3);
  // The event is raised even with 0 hp.
  model.setCardRevive(4, 0);
  ASSERT_EQ(revive.size(), 1u);
  EXPECT_EQ(std::any_cast<BattleSceneModel::CardRevive>(revive[0]).pos, 4);
}

TEST_F(Model, SpeedDefaultsToTwoAndFollowsTheStore) {
  auto& cookies = game::CookiesManager::getInstance();
  cookies.saveItem("game_speed", platform::Value());  // the store outlives a run: nothing stored
  EXPECT_EQ(model.getCurSpeedMultiple(), 2);
  EXPECT_DOUBLE_EQ(model.getCurScaleSpeedMultiple(), 2.3);
  model.setCurFrameMultiple(1);
  EXPECT_EQ(cookies.getObject("game_speed")->asInt(), 1);
  // A second model picks up the speed the first one stored, so the setting lives in the store
  // rather than in one model.
  BattleSceneModel fresh;
  EXPECT_EQ(fresh.getCurSpeedMultiple(), 1);
  EXPECT_DOUBLE_EQ(fresh.getCurScaleSpeedMultiple(), 1.3);
  // Zero and negative stored speeds both read as 3. The model had already read 1, so a later
  // change in the store still reaches it.
  for (int stored : {0, -4}) {
    cookies.saveItem("game_speed", platform::Value(stored));
    EXPECT_EQ(fresh.getCurSpeedMultiple(), 3) << stored;
  }
  cookies.saveItem("game_speed", platform::Value(9));
  // A speed without a scale of its own, such as 9, falls back to scale 1.
  EXPECT_DOUBLE_EQ(fresh.getCurScaleSpeedMultiple(), 1);
  // A frame rate of 0 is replaced by 30, which also avoids dividing by zero; 50 gives 1000 / 50 =
  // 20 ms.
  EXPECT_DOUBLE_EQ(BattleSceneModel::getNormalFrameTime(0), 1000.0 / 30);
  EXPECT_DOUBLE_EQ(BattleSceneModel::getNormalFrameTime(50), 20);
}

TEST_F(Model, TheCampaignSelectionCountsRowsWithinReach) {
  game::PlayerCtrl::getInstance().playerData.Player_Level = 10;
  auto row = [](int pass, int level) {
    auto r = std::make_shared<game::CsvRow>();
    r->set("Fuben_IsPass", game::CsvValue(int64_t{pass}));
    r->set("Csv_Level", game::CsvValue(int64_t{level}));
    return r;
  };
  struct Case {
    std::vector<game::CsvRowPtr> rows;
    int index;
    bool news;
  };
  // The player is level 10. Passed rows count whatever their level, so the first case reaches 3
  // despite the 20. In the second, the unpassed row at 11 ends the count at 1, and the reachable
  // row behind it is ignored. In the third, a row at exactly 10 is within reach, giving 2 and
  // news. No rows give 0 and no news.
  for (const Case& c : std::vector<Case>{{{row(1, 1), row(1, 5), row(1, 20)}, 3, false},
                                         {{row(1, 1), row(0, 11), row(0, 2)}, 1, false},
                                         {{row(1, 1), row(0, 10), row(0, 30)}, 2, true},
                                         {{}, 0, false}}) {
    auto s = BattleSceneModel::getBarrierSelect(c.rows);
    EXPECT_EQ(s.index, c.index);
    EXPECT_EQ(s.news, c.news);
  }
}

TEST_F(Model, QueueAndNames) {
  EXPECT_FALSE(model.popCacheReportMsg());
  model.cacheReportMsg(game::Order(std::vector<uint8_t>{1}));
  model.cacheReportMsg(game::Order(std::vector<uint8_t>{2}));
  // Reports leave in the order they were queued, so the first one comes out and one remains.
  EXPECT_EQ(model.popCacheReportMsg()->bytes()[0], 1);
  EXPECT_TRUE(model.hasCacheReport());
  EXPECT_EQ(model.getOtherName(), "");
  model.setBattleReport(read("header ver=7 attacker=我 defender=他\n"));
  // The name is compared when asked: the report was held before this was set, yet the attacker is
  // now recognised as the player and the defender is returned.
  game::PlayerCtrl::getInstance().playerData.Player_Name = "我";
  EXPECT_EQ(model.getOtherName(), "他");
}

using Loot = BattleFixture;

TEST_F(Loot, LinesOfOneThingMergeInOrderOfFirstAppearance) {
  game::Order o(
      game::BattleLootWriter::fromText("loot countDown=5 exp=120 gold=300 boxes=0,7,8,9\n"
                                       "line type=1 num=2 id=501\nline type=0 num=1 id=501\n"
                                       "line type=1 num=3 id=501\nline type=2 num=32767 id=9\n"
                                       "line type=2 num=5 id=9\n"));
  game::BattleRewardPacker p;
  EXPECT_FALSE(p.hasReward());
  EXPECT_FALSE(p.boxList);
  ASSERT_TRUE(p.ReadData(o));
  EXPECT_EQ(p.countDown, 5);
  EXPECT_EQ(p.getexp, 120);
  EXPECT_EQ(p.goldnum, 300);
  // The first box is 0, so there is no reward, although the other boxes, the gold and the goods
  // are not empty.
  EXPECT_FALSE(p.hasReward());
  // Type and id together identify a thing: types 1 and 0 of id 501 stay apart, while the two type
  // 1 lines merge into 2 + 3 = 5.
  ASSERT_EQ(p.goodsList.size(), 3u);
  EXPECT_EQ(p.goodsList[0]->num, 5);
  EXPECT_EQ(p.goodsList[1]->type, 0);
  // 32767 + 5 goes beyond a signed 16-bit number, so the merged count needs a wider type than
  // that.
  EXPECT_EQ(p.goodsList[2]->num, 32772);
  EXPECT_TRUE(p.goodsList[0]->isTips);
}

TEST_F(Loot, BoxesSwapWithTheTappedOne) {
  game::Order o(game::BattleLootWriter::fromText("loot countDown=none boxes=1,2,3,4\n"));
  game::BattleRewardPacker p;
  ASSERT_TRUE(p.ReadData(o, false));
  EXPECT_EQ(p.countDown, 0);
  EXPECT_TRUE(p.goodsList.empty());
  // Boxes alone make a reward, even with an empty goods list.
  EXPECT_TRUE(p.hasReward());
  p.resetBox(0);
  EXPECT_EQ(*p.boxList, (std::vector<int32_t>{1, 2, 3, 4}));
  // Exchanges the tapped index with index 0, turning 1,2,3,4 into 3,2,1,4. Index 0 changes
  // nothing, and 7, past the end, is ignored.
  p.resetBox(2);
  EXPECT_EQ(*p.boxList, (std::vector<int32_t>{3, 2, 1, 4}));
  p.resetBox(7);
  EXPECT_EQ(*p.boxList, (std::vector<int32_t>{3, 2, 1, 4}));
}

TEST_F(Loot, ABodyCutInsideAFieldIsRefused) {
  const auto full = game::BattleLootWriter::fromText(
      "loot countDown=5 exp=1 gold=2 boxes=1,2,3,4\n"
      "line type=1 num=2 id=501\nline type=0 num=1 id=7\n");
  for (size_t n = 0; n < full.size(); ++n) {
    game::Order cut(full.data(), n);
    game::BattleRewardPacker p;
    // A marker to show that a refused body leaves the packer as it was; a reader that stored
    // fields before it had checked the whole body would overwrite it.
    p.goldnum = 77;
    // Cuts at these two lengths read as complete bodies with fewer lines. Every other shorter
    // length, 0 included, must be refused.
    const bool whole = n == 28 || n == 36;
    EXPECT_EQ(p.ReadData(cut), whole) << n;
    if (!whole) {
      EXPECT_EQ(p.goldnum, 77) << n;
    }
  }
}

}  // namespace
}  // namespace battletest
