// The battlefield headless over the dev pack: its build and the attacks it sends, the countdowns, relives,
// inspires, both bars and their zero-HP guards, the heads, notices and ranking, and the result board.
#include <gtest/gtest.h>

#include "BattlefieldFixture.h"
#include "battle/figures/CardHp.h"
#include "campwar/worldboss/WorldBossCampBar.h"
#include "campwar/worldboss/WorldBossEntranceScreen.h"
#include "campwar/worldboss/WorldBossHpBar.h"
#include "campwar/worldboss/WorldBossPkNoticeView.h"
#include "campwar/worldboss/WorldBossPlayerSelectView.h"
#include "campwar/worldboss/WorldBossRankView.h"
#include "campwar/worldboss/WorldBossRecordView.h"
#include "campwar/worldboss/WorldBossSkillItem.h"
#include "campwar/worldboss/WorldBossSmallHeadView.h"
#include "uikit/icons/Avatar.h"
#include "uikit/settings/SystemCtrl.h"
#include "uikit/widgets/Gauge.h"

namespace bosstest {
namespace {

using game::WorldBossView;

class Battlefield : public BattlefieldFixture {};

// The three messages arrive before open(), so the view has to build itself from what the model
// already holds rather than from events.
TEST_F(Battlefield, TheBuildEntersDrawsTheModelAndLeavingSaysSo) {
  dispatch(585, scene(2, 30003));
  dispatch(594, bossInfo(30003, 40000, 100000));
  dispatch(587, Body().i32(7).i32(9));
  auto v = open();
  ASSERT_TRUE(v);
  // Entering sends 581 with an empty body and sets isEnter, the flag that the model's delayed
  // close looks at before it leaves the battlefield.
  EXPECT_TRUE(sent(581).empty());
  EXPECT_TRUE(model().isEnter);
  EXPECT_EQ(v->shownScene(), 2);
  ASSERT_TRUE(v->figure()) << "boss 30003 plays its clip";
  EXPECT_TRUE(v->figure()->isPlaying());
  EXPECT_DOUBLE_EQ(v->figure()->scaleX(), 2);
  EXPECT_EQ(text(v->bossHpText()), "40000/100000");
  EXPECT_TRUE(v->campBar()->visible());
  EXPECT_FALSE(v->hpBar()->visible());
  EXPECT_TRUE(v->heads()->visible());
  EXPECT_EQ(text(v->leftCampLabel()), "联盟人数：7");
  EXPECT_EQ(text(v->rightCampLabel()), "部落人数：9");
  EXPECT_FALSE(v->greyed());
  EXPECT_FALSE(v->boardShown());

  // With the view still open, scene 0 swaps the two bars: the camp bar gives way to the HP bar,
  // and the heads and notices go with it.
  dispatch(585, scene(0, 30001));
  EXPECT_FALSE(v->campBar()->visible());
  EXPECT_TRUE(v->hpBar()->visible());
  EXPECT_FALSE(v->heads()->visible());
  EXPECT_FALSE(v->notices()->visible());
  // The figure of 30001 was on show until here, so the view must drop the old figure and not just
  // fail to add a new one.
  dispatch(585, scene(0, 12345));
  EXPECT_FALSE(v->figure()) << "a boss without a clip shows no figure";

  leave();
  EXPECT_TRUE(sent(582).empty());
  EXPECT_FALSE(model().isEnter);
}

TEST_F(Battlefield, TheStartCountdownRunsOnlyInTheFirstMinuteAndEndsAt59Seconds) {
  auto v = open();
  // Set after open(), so the build itself sends no attack and the one 583 read below can only come
  // from the end of the countdown.
  model().autoFight = true;
  // The first value is how far the minute has run, in milliseconds. 30000 leaves 59 - 30 = 29, and
  // the first tick takes one off before it draws, so the label goes from empty straight to 28 and
  // the count ends on tick 29.
  dispatch(584, startTime(30000, 1770000));
  EXPECT_TRUE(v->startCounting());
  EXPECT_EQ(text(v->startLabel()), "");
  seconds(1);
  EXPECT_EQ(text(v->startLabel()), "28秒后开始");
  seconds(27);
  EXPECT_EQ(text(v->startLabel()), "1秒后开始");
  EXPECT_TRUE(nothingSent(583));
  seconds(1);
  EXPECT_EQ(text(v->startLabel()), "");
  EXPECT_FALSE(v->startCounting());
  EXPECT_TRUE(toasted("活动开始"));
  // The end of the count also puts the stored start time back to 0, one of the values that start
  // no count, as the loop below shows.
  EXPECT_EQ(model().startTime(), 0);
  EXPECT_TRUE(sent(583).empty()) << "automatic attack at the start";

  // The values on both sides of the window: 0 is too early, 60 is the first second past the
  // minute, and 90 lies well beyond it.
  for (int32_t s : {0, 60, 90}) {
    dispatch(584, startTime(s * 1000, 1000000));
    EXPECT_FALSE(v->startCounting()) << s;
  }
  // At 59 s the count ends on its first tick instead of showing -1; a later 584 past the minute ends it too.
  model().autoFight = false;
  dispatch(584, startTime(59000, 1000000));
  seconds(1);
  EXPECT_FALSE(v->startCounting());
  EXPECT_EQ(text(v->startLabel()), "");
  dispatch(584, startTime(50000, 1000000));
  seconds(1);
  EXPECT_EQ(text(v->startLabel()), "8秒后开始");
  // The message alone does not stop a running count: startCounting stays true until the next tick,
  // which ends it and clears the label.
  dispatch(584, startTime(70000, 1000000));
  EXPECT_TRUE(v->startCounting());
  seconds(1);
  EXPECT_FALSE(v->startCounting()) << "no counting up past the minute";
  EXPECT_EQ(text(v->startLabel()), "");
}

TEST_F(Battlefield, TimeLeftCountsDownToZeroAndStops) {
  auto v = open();
  // 5000 ms give five ticks, from 00:04 down to 00:00. The loop runs two more to show that the
  // label stays at zero and does not go negative.
  dispatch(584, startTime(0, 5000));
  std::vector<std::string> shown;
  for (int i = 0; i < 7; ++i) {
    seconds(1);
    shown.push_back(text(v->timeLeftLabel()));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"剩余时间00:04", "剩余时间00:03", "剩余时间00:02", "剩余时间00:01",
                                             "剩余时间00:00", "剩余时间00:00", "剩余时间00:00"}));
  EXPECT_FALSE(v->leftCounting());
  dispatch(584, startTime(0, 0));
  seconds(1);
  EXPECT_EQ(text(v->timeLeftLabel()), "剩余时间00:00");
  EXPECT_FALSE(v->leftCounting());
  // A new time restarts a count that had ended. 754 s is 12:34, and the first tick takes it to
  // 12:33.
  dispatch(584, startTime(0, 754000));
  seconds(1);
  EXPECT_EQ(text(v->timeLeftLabel()), "剩余时间12:33");
}

TEST_F(Battlefield, TheReliveCountdownEndsWithAnAutomaticAttack) {
  auto v = open();
  model().autoFight = true;
  // Unlike the start label, the relive label is drawn at once with the full 3 seconds; the ticks
  // then show 2 and 1, and the third one hides the button and attacks.
  dispatch(590, relive(3000));
  EXPECT_TRUE(v->reliveButton()->visible());
  EXPECT_EQ(text(v->reliveLabel()), "3秒后复活...");
  EXPECT_FALSE(v->greyed()) << "only a build greys the scene";
  seconds(1);
  EXPECT_EQ(text(v->reliveLabel()), "2秒后复活...");
  seconds(1);
  EXPECT_EQ(text(v->reliveLabel()), "1秒后复活...");
  EXPECT_TRUE(nothingSent(583));
  seconds(1);
  EXPECT_FALSE(v->reliveButton()->visible());
  EXPECT_EQ(text(v->reliveLabel()), "");
  EXPECT_FALSE(v->reliveCounting());
  EXPECT_TRUE(sent(583).empty());
  dispatch(590, relive(0));
  EXPECT_TRUE(sent(583).empty()) << "a 590 of 0 attacks at once";

  // The relive button asks first; OK clears the cooldown.
  model().autoFight = false;
  dispatch(590, relive(9000));
  // The dialog is gone through twice because Cancel must send nothing, while OK sends the 590 with
  // a single byte of 1.
  press(v->reliveButton());
  ASSERT_TRUE(game::Alert::isOpen());
  press(game::Alert::cancelButton());
  EXPECT_TRUE(nothingSent(590));
  press(v->reliveButton());
  advance(400);
  press(game::Alert::okButton());
  EXPECT_EQ(sent(590), Body().i8(1).bytes());

  // A new boss ends the relive display.
  dispatch(585, scene(2, 30003));
  // These 5 seconds are still running when the next 585 arrives, so it is that message and not a
  // tick that ends the display.
  dispatch(590, relive(5000));
  dispatch(585, scene(3, 30004));
  EXPECT_FALSE(v->reliveButton()->visible());
  EXPECT_EQ(text(v->reliveLabel()), "");
  EXPECT_FALSE(v->reliveCounting());
}

TEST_F(Battlefield, ABuildWithAutomaticAttackAttacksTwiceWithoutCooldownOnceWithIt) {
  // Chosen before open(), so the build sees it. With no cooldown both the build and its option
  // panel attack, which makes two messages; the nothingSent that follows rules out a third.
  model().autoFight = true;
  open();
  EXPECT_FALSE(sent(583).size());
  EXPECT_FALSE(sent(583).size());
  EXPECT_TRUE(nothingSent(583));
  leave();

  dispatch(590, relive(4000));
  // The first 590 came while the choice was off and got no answer. No view is open at the second,
  // so the clear comes from the message reader. It does not zero the stored time, which is why the
  // build below still finds a cooldown.
  model().autoCleancd = true;
  dispatch(590, relive(4000));
  EXPECT_EQ(sent(590), Body().i8(1).bytes()) << "the reader's own clear";
  auto v = open();
  EXPECT_TRUE(v->greyed()) << "a build during a cooldown greys the scene";
  EXPECT_FALSE(sent(583).size());
  EXPECT_TRUE(nothingSent(583)) << "one attack, from the option panel";
  EXPECT_EQ(sent(590), Body().i8(1).bytes()) << "the panel's box clears at once";

  // Unticking sends nothing; 596 switches both off.
  v->options()->cleanBox()->setIsSelected(false);
  EXPECT_TRUE(nothingSent(590));
  v->options()->cleanBox()->setIsSelected(true);
  EXPECT_EQ(sent(590), Body().i8(1).bytes());
  dispatch(596, Body().i32(0).i8(0));
  EXPECT_FALSE(model().autoFight);
  EXPECT_FALSE(model().autoCleancd);
  EXPECT_FALSE(v->options()->fightBox()->isSelected());
}

TEST_F(Battlefield, InspiresGoldAtOnceDiamondsUnderTheSpendRule) {
  auto v = open();
  auto touchItem = [&](const std::shared_ptr<game::WorldBossSkillItem>& item) { tapOn(*item->button()); };
  touchItem(v->goldInspire());
  // The last number of a 588 tells the two kinds apart: 1 for gold, 0 for diamonds. Gold goes out
  // on the tap, without a dialog.
  EXPECT_EQ(sent(588), Body().i8(0).i32(1).bytes());
  touchItem(v->diamondInspire());
  ASSERT_TRUE(game::Alert::isOpen());
  EXPECT_EQ(game::Alert::message()->text(), "花费30钻石提升百分10攻击力，确定吗？");
  EXPECT_TRUE(nothingSent(588));
  advance(400);
  press(game::Alert::okButton());
  EXPECT_EQ(sent(588), Body().i8(0).i32(0).bytes());
  // With this setting on, the 30 diamonds fall under the limit of 100, so the same tap that opened
  // a dialog above now sends directly.
  game::SystemCtrl::getInstance().setPromptOne(true);
  advance(400);
  touchItem(v->diamondInspire());
  EXPECT_EQ(sent(588), Body().i8(0).i32(0).bytes()) << "no dialog for spends up to 100";

  // The counts 2 and 1 add up to 3 of 5 inspires; at 10% each the label reads +30%.
  dispatch(588, Body().i8(0).i32(0).i32(2).i32(1).i32(0));
  EXPECT_EQ(text(v->inspireText()), "鼓舞次数:3/5\n鼓舞效果：攻击力+30%");
  dispatch(585, scene(1, 30002));
  EXPECT_EQ(text(v->inspireText()), "") << "a scene change clears the own inspires";
}

TEST_F(Battlefield, BarsShareTheBossHpAndStayWholeBeforeItIsKnown) {
  auto v = open();
  dispatch(585, scene(0, 30001));
  dispatch(586, Body().i32(50).i32(100).i32(30).i32(100));
  EXPECT_EQ(text(v->hpBar()->alliancePercent()), "0%") << "no full HP yet: a bar of 0 %";
  EXPECT_DOUBLE_EQ(v->hpBar()->allianceGauge()->ratio(), 0);
  // The percentages divide by the full HP from 594, not by the maximum inside 586. With 200 known,
  // 50 gives 25% and 30 gives 15%, although the 586 body itself says 100. The 586 is sent again
  // because the bar is checked after its redraw.
  dispatch(594, bossInfo(30001, 50, 200));
  dispatch(586, Body().i32(50).i32(100).i32(30).i32(100));
  EXPECT_EQ(text(v->hpBar()->alliancePercent()), "25%");
  EXPECT_EQ(text(v->hpBar()->tribePercent()), "15%");
  EXPECT_DOUBLE_EQ(v->hpBar()->tribeGauge()->ratio(), 0.15);

  dispatch(585, scene(2, 30003));
  // The scene's boss is 30003, so the text keeps 50/200 from the earlier 594. The model still
  // takes this message's 1000 as thisBossHp, so drawing and storing follow different rules.
  dispatch(594, bossInfo(30002, 1, 1000));
  EXPECT_EQ(text(v->bossHpText()), "50/200") << "another camp's boss is not drawn";
  EXPECT_EQ(model().thisBossHp, 1000);
  dispatch(594, bossInfo(30003, 0, 0));
  EXPECT_EQ(text(v->bossHpText()), "0/0");
  EXPECT_DOUBLE_EQ(v->bossHp()->lastValue(), 0) << "a full HP of 0 draws an empty gauge";

  model().thisBossHp = 0;
  dispatch(591, Body().i8(2).i32(500).i32(100));
  EXPECT_DOUBLE_EQ(v->campBar()->shareGauge()->ratio(), 0.5) << "no full HP: the share bar at half";
  dispatch(594, bossInfo(30003, 0, 1000));
  // Here the full HP is known but neither camp has dealt damage, so the share would be 0 / 0; the
  // bar stays at half instead.
  dispatch(591, Body().i8(2).i32(0).i32(0));
  EXPECT_DOUBLE_EQ(v->campBar()->shareGauge()->ratio(), 0.5);
  // The gauge and the texts use different divisors. The gauge compares the camps, 300 / (300 +
  // 100) = 0.75, while the texts divide by the boss's full HP of 1000 and give 30% and 10%.
  dispatch(591, Body().i8(2).i32(300).i32(100));
  EXPECT_DOUBLE_EQ(v->campBar()->shareGauge()->ratio(), 0.75);
  EXPECT_EQ(text(v->campBar()->leftText()), "联盟伤害值:  30%");
  EXPECT_EQ(text(v->campBar()->rightText()), "部落伤害值:  10%");
  EXPECT_DOUBLE_EQ(game::WorldBossCampBar::shareOf(0, 0, 0), 0.5);
}

TEST_F(Battlefield, HeadsShowTheirRowsStatesAndOwnCountdowns) {
  auto v = open();
  dispatch(585, scene(2, 30003));
  // State 2 shows the relive mask with its seconds, state 3 the away label on a grey portrait. The
  // third row keeps the defaults of Head and has neither. The view holds twelve heads throughout
  // and only changes which are visible.
  dispatch(598, heads({{1, 101, "长名字的玩家", 30001, 2, 5000}, {2, 102, "四个字名", 30002, 3, 2000}, {3, 103}}));
  const auto& hs = v->heads()->heads();
  ASSERT_EQ(hs.size(), 12u);
  for (size_t i = 0; i < hs.size(); ++i) EXPECT_EQ(hs[i]->visible(), i < 3) << i;
  // Names are cut after four characters, counted as characters and not as UTF-8 bytes: six become
  // four plus dots, and a name of exactly four stays whole.
  EXPECT_EQ(text(hs[0]->nameLabel()), "长名字的...");
  EXPECT_EQ(text(hs[1]->nameLabel()), "四个字名");
  EXPECT_TRUE(hs[0]->reliveMask()->visible());
  EXPECT_EQ(text(hs[1]->stateLabel()), "离开中");
  EXPECT_TRUE(hs[1]->portrait()->filter());
  seconds(1);
  EXPECT_EQ(text(hs[0]->timeLabel()), "4秒");
  seconds(1);
  EXPECT_EQ(text(hs[1]->stateLabel()), "") << "cleared when its seconds run out";
  EXPECT_TRUE(hs[1]->portrait()->filter()) << "but still grey";
  // Five ticks have now passed in all, which uses up the 5000 ms of the first head; its mask, text
  // and ticking end together.
  seconds(3);
  EXPECT_FALSE(hs[0]->reliveMask()->visible());
  EXPECT_EQ(text(hs[0]->timeLabel()), "");
  EXPECT_FALSE(hs[0]->ticking());

  // The message carries the actor id 103, not the row's key 3.
  tapOn(*hs[2]);
  EXPECT_EQ(sent(597), Body().i32(103).bytes()) << "a touch fights that player, kind 9";
  dispatch(598, heads({}));
  for (const auto& h : hs) EXPECT_FALSE(h->visible());
}

TEST_F(Battlefield, NoticesKeepTheFirstTenAndRankingLinesTheirShare) {
  std::vector<Notice> many(25);
  // Only the first row differs from the defaults, so finding it at index 0 below shows that the
  // limit keeps the front of the list and drops the tail.
  many[0] = {1, "甲", "乙", 7};
  dispatch(599, notices(many));
  auto v = open();
  EXPECT_EQ(model().pkNoticeList().size(), 10u);
  ASSERT_TRUE(v->notices()->list());
  EXPECT_EQ(v->notices()->list()->dataProvider()->length(), 10);
  // The streak picks the sentence: 2 is the double kill, 6 and 7 share the same closing sentence,
  // and 0 gives no text. That closing sentence names the camp given in the row.
  EXPECT_EQ(game::WorldBossPkNoticeList::noticeText(model().pkNoticeList()[0]),
            "甲达到超神的杀戮，联盟已经支离破碎了……");
  EXPECT_EQ(game::WorldBossPkNoticeList::noticeText({2, "甲", "乙", 2}), "甲击杀乙完成了一次双杀");
  EXPECT_EQ(game::WorldBossPkNoticeList::noticeText({2, "甲", "乙", 6}), "甲达到超神的杀戮，部落已经支离破碎了……");
  EXPECT_EQ(game::WorldBossPkNoticeList::noticeText({2, "甲", "乙", 0}), "");
  dispatch(599, notices({{}, {}, {}, {}}));
  EXPECT_EQ(v->notices()->list()->dataProvider()->length(), 4);
  dispatch(599, notices({}));
  EXPECT_EQ(v->notices()->list()->dataProvider()->length(), 4) << "an empty list keeps what is shown";

  using game::WorldBossRecordList;
  // 25 of 100000 is 0.025% and is raised to 1%, the smallest share shown. From the next case on,
  // 50000 is shortened to 5W.
  EXPECT_EQ(WorldBossRecordList::damageText(25, 100000, true), "25 (1%)");
  EXPECT_EQ(WorldBossRecordList::damageText(50000, 100000, true), "5W(50%)");
  EXPECT_EQ(WorldBossRecordList::damageText(5000, 0, true), "5000 (1%)") << "no full HP: every share 1 %";
  // With 2 or 3 as the second argument the first one picks the camp colour; with 0 the result is
  // white, even for a first argument of 2.
  EXPECT_EQ(WorldBossRecordList::colourOf(2, 2), WorldBossRecordList::TRIBE);
  EXPECT_EQ(WorldBossRecordList::colourOf(1, 3), WorldBossRecordList::ALLIANCE);
  EXPECT_EQ(WorldBossRecordList::colourOf(2, 0), 0xFFFFFFu);

  EXPECT_EQ(text(v->record()->ownLine()), "");
  dispatch(593, Body().i32(3).i32(777));
  EXPECT_EQ(text(v->record()->ownLine()), "我的排名:3   我的伤害:777");
  dispatch(592, ranking({{1, 2, "乙", 900}, {2, 1, "甲", 800}}));
  EXPECT_EQ(v->record()->list()->dataProvider()->length(), 2);
  // The model drops its ranking on 596 and still raises the ranking event, so the view must cope
  // with an absent list and leave its rows alone.
  dispatch(596, Body().i32(0).i8(0));
  EXPECT_EQ(v->record()->list()->dataProvider()->length(), 2) << "596 leaves the shown ranking";
}

TEST_F(Battlefield, TheBoardShowsOnceItsRewardsAndCountsDownTenSeconds) {
  // The full HP has to be known before the board is built, since the damage shares are taken from
  // it.
  dispatch(594, bossInfo(30003, 0, 100000));
  dispatch(595, rewards({"终结者甲", 0, 500, {0, 2, 0, 0, 1}}, 4, {"", 0, 300, {0, 0, 0, 0, 0}},
                        {{"甲", 50000, 500, {0, 2, 0, 0, 1}}, {"乙", 5000, 100}, {"丙", 500, 50}}));
  auto v = open();
  ASSERT_TRUE(v->boardShown());
  // The 595 came before the view existed and left _rank set. Showing the board uses the flag up,
  // which is why the second build below shows none.
  EXPECT_FALSE(model()._rank);
  const auto& b = v->board();
  EXPECT_EQ(b->lines()[0], "终结者：终结者甲");
  // The five card counts match the reward cards by position: {0, 2, 0, 0, 1} gives two of the
  // second card and one of the fifth, and zero counts are left out.
  EXPECT_EQ(b->lines()[1], "额外奖励：经验x500 {card}19052{/card}x2 {card}19001{/card}x1");
  EXPECT_EQ(b->lines()[2], "我的排名：第4名");
  EXPECT_EQ(b->lines()[3], "我的奖励：经验x300");
  EXPECT_EQ(b->list()->dataProvider()->length(), 3);
  using game::WorldBossRecordList;
  EXPECT_EQ(WorldBossRecordList::damageText(50000, 100000, false), "5W(50%)");
  EXPECT_EQ(WorldBossRecordList::damageText(5000, 100000, false), "5000(5%)");
  EXPECT_EQ(WorldBossRecordList::damageText(500, 100000, false), "500(1%)");
  seconds(1);
  EXPECT_EQ(b->okButton()->label(), "确定(9)");
  // The first tick showed 9, so nine more reach zero. The label then loses its number, and the
  // board stays until the button is pressed.
  seconds(9);
  EXPECT_EQ(b->okButton()->label(), "确定");
  press(b->okButton());
  EXPECT_FALSE(v->boardShown());

  // Not again on the next build without a new 595; a board without rows stays empty.
  leave();
  v = open();
  EXPECT_FALSE(v->boardShown());
  model().setPlayerRank({});
  // Built directly on an empty ranking: no countdown starts, the lines stay empty, and the button
  // has its own wording with a wider gap.
  game::WorldBossRankView empty;
  EXPECT_EQ(empty.okButton()->label(), "确  定");
  EXPECT_EQ(empty.countDown(), 0);
  EXPECT_EQ(empty.lines()[0], "");
  empty.dispose();
}

TEST_F(Battlefield, TheEntranceStartsTheBattlefieldFromLevelFifteenWhetherOrNotAnEventRuns) {
  // This test dispatches no 118, so nothing here announces a running event; the level alone
  // decides whether the start button works.
  player().Player_Level = 14;
  leave();
  auto entrance = screen<game::WorldBossEntranceScreen>();
  ASSERT_TRUE(entrance);
  ASSERT_TRUE(entrance->startButton());
  EXPECT_EQ(entrance->startButton()->label(), "开始");
  press(entrance->startButton());
  advance(600);
  EXPECT_TRUE(toasted("等级还未到15级，无法参加该活动"));
  // The refusal must leave the player on the entrance screen, with the toast as the only answer.
  EXPECT_EQ(active(), game::ScreenManager::WORLDBOSS_ENTRANCE);
  player().Player_Level = 15;
  press(entrance->startButton());
  waitFor(game::ScreenManager::WORLDBOSS);
  EXPECT_TRUE(sent(581).empty());
}

}  // namespace
}  // namespace bosstest
