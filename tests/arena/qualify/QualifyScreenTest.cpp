// The qualifying screen over its model: the opponent cells of each stage, the own-info panel's texts, the
// progress texts on the panel and on the board, both challenge buttons (867, then the fight of kind 10 whose
// controller sends 868), the board with its protected rows, and the return pressed twice.
#include <gtest/gtest.h>

#include <set>

#include "QualifyFixture.h"
#include "arena/qualify/QualifyItem.h"
#include "shell/config/GameConfig.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"

namespace qualifytest {
namespace {

using game::QualifyScreen;
using game::QualifySelfInfo;
using game::RankItem;

// The helpers read through view, so a test must assign it from open() or screen() before using
// them. As a shared pointer it also keeps a disposed screen alive for the reopening test.
class QualifyScreenTest : public QualifyFixture {
 protected:
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& c : view->listView()->shown()) out.push_back(c->nameLabel()->text());
    return out;
  }
  std::string line(QualifySelfInfo::Line l) const { return view->selfInfo()->lineText(l); }
  std::string progress() const { return view->selfInfo()->progress()->text(); }
  std::shared_ptr<QualifyScreen> view;
};

// Two openings must give two 861 messages: one from the registry, one from openView on the screen
// that already stands. The pointer comparison shows that the second opening did not build another
// screen.
TEST_F(QualifyScreenTest, TheRegistryOpensTheScreenAndEveryOpeningEntersTheQualifying) {
  game::CtrlRegistry::open("QualifyCtrl");
  waitFor("QUALIFY_SCREEN");
  view = screen<QualifyScreen>();
  ASSERT_TRUE(view);
  ctrl().openView();
  EXPECT_EQ(sent(861), Body().i32(1).bytes());
  EXPECT_EQ(sent(861), Body().i32(1).bytes()) << "the screen already stands, 861 goes all the same";
  EXPECT_EQ(screen<QualifyScreen>(), view);
}

// No 862 has arrived here, so these are the panel's starting texts. The emblem already reads
// qualifyIcon1, so that name alone is no sign of division 1.
TEST_F(QualifyScreenTest, BeforeTheFirstOwnStateNoCellStandsAndThePanelIsUnranked) {
  view = open();
  EXPECT_TRUE(view->listView()->shown().empty());
  EXPECT_TRUE(view->selfInfo()->challengeButton()->visible());
  EXPECT_FALSE(view->selfInfo()->boardButton()->visible());
  EXPECT_EQ(line(QualifySelfInfo::PLACE), "我的排名：--");
  EXPECT_EQ(line(QualifySelfInfo::POINTS), "我的分数：--");
  EXPECT_EQ(line(QualifySelfInfo::WINS), "尚未入榜");
  EXPECT_EQ(line(QualifySelfInfo::STREAK), "");
  EXPECT_EQ(progress(), "");
  EXPECT_EQ(view->selfInfo()->emblemName(), "qualifyIcon1");
  EXPECT_EQ(view->selfInfo()->item(QualifySelfInfo::LOSSES)->iconName(), "qualifyFail");
}

TEST_F(QualifyScreenTest, TheCellsFollowTheStageOfTheLastFill) {
  view = open();
  // Stage 10: the flag-0 placement opponents, at most five, in received order.
  mine({.area = 10});
  // Eight of the nine opponents have flag 0. e1 is skipped for its flag, and the limit of five
  // ends the row at e5.
  list(870, evaluates({0, 1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(names(), (std::vector<std::string>{"e0", "e2", "e3", "e4", "e5"}));
  // A new stage alone does not refill.
  mine({.area = 12});
  EXPECT_EQ(names().size(), 5u);
  // A challenge stage shows a single cell. An empty list gives the unknown opponent, and of two
  // opponents in the next list only the first appears.
  list(864, division({}));
  EXPECT_EQ(names(), (std::vector<std::string>{"???"}));
  EXPECT_EQ(view->listView()->shown()[0]->placeLabel()->text(), "?");
  list(864, division({{101, 0}, {102, 3}}));
  EXPECT_EQ(names(), (std::vector<std::string>{"t101"}));
  EXPECT_EQ(view->listView()->shown()[0]->placeLabel()->text(), "?") << "place 0";
  EXPECT_EQ(view->listView()->shown()[0]->levelLabel()->text(), "等级:  40");
  // A division: five cells of the padded row, the player's own among them.
  mine({.area = 3, .order = 2, .score = 900});
  list(864, division({{101, 3}, {102, 1}}));
  EXPECT_EQ(names(), (std::vector<std::string>{"???", "???", "t101", "我", "t102"}));
  EXPECT_EQ(view->listView()->shown()[2]->placeLabel()->text(), "排名： 3");
  for (const auto& c : view->listView()->shown()) EXPECT_FALSE(c->challengeButton()->visible()) << "division 3";
  mine({.area = 8});
  list(864, division({{101, 3}}));
  EXPECT_TRUE(view->listView()->shown().empty()) << "stages 7 to 9 show no cell";
}

TEST_F(QualifyScreenTest, InDivisionSixEveryOtherCellChallengesAndThePanelHidesItsButtonAndPoints) {
  view = open();
  mine({.area = 6, .order = 4, .score = 1234, .cw = 2, .wins = 9, .losses = 3});
  // Four opponents and the player fill the five cells without padding, so the absence of a fifth
  // challenge button can only come from the player's own cell.
  list(864, division({{101, 3, 107}, {102, 1}, {103, 5}, {104, 6}}));
  auto cells = view->listView()->shown();
  ASSERT_EQ(cells.size(), 5u);
  std::set<int32_t> challengers;
  for (const auto& c : cells)
    if (c->challengeButton()->visible()) challengers.insert(c->entry()->actorId);
  EXPECT_EQ(challengers, (std::set<int32_t>{101, 102, 103, 104}));
  EXPECT_FALSE(view->selfInfo()->challengeButton()->visible());
  EXPECT_TRUE(view->selfInfo()->boardButton()->visible());
  EXPECT_EQ(line(QualifySelfInfo::PLACE), "我的排名：4");
  // The score of 1234 did arrive with the 862; the panel withholds it in division 6.
  EXPECT_EQ(line(QualifySelfInfo::POINTS), "我的分数：--");
  EXPECT_EQ(line(QualifySelfInfo::WINS), "胜利次数：9");
  EXPECT_EQ(line(QualifySelfInfo::STREAK), "连胜次数：2");
  EXPECT_EQ(line(QualifySelfInfo::LOSSES), "失败次数：3");
  EXPECT_EQ(view->selfInfo()->emblemName(), "qualifyIcon6");
  EXPECT_EQ(progress(), "") << "no progress in division 6";

  // The rush label of an orange card waits for the stored level.
  auto orange = [&] {
    // A cell for an empty entry has no entry(), so the pointer is tested before its actor is read.
    // The lookup is repeated at each use because a new list refills the cells.
    for (const auto& c : view->listView()->shown())
      if (c->entry() && c->entry()->actorId == 101) return c;
    return std::shared_ptr<game::QualifyItem>();
  };
  EXPECT_EQ(orange()->shownRush(), 0);
  // 882 brings level 4 for the card of actor 101. The same division is then sent again so that the
  // cells are filled with the stored level in place.
  dispatch(882, Body().i32(101).i32(0).i32(4).bytes());
  list(864, division({{101, 3, 107}, {102, 1}, {103, 5}, {104, 6}}));
  EXPECT_EQ(orange()->shownCard(), 107);
  EXPECT_EQ(orange()->shownRush(), 4);

  // A cell's challenge names its opponent, then the fight asks for the same id.
  orange()->onChallenge();
  EXPECT_EQ(sent(867), Body().i32(101).bytes());
  EXPECT_EQ(sent(868), Body().i32(101).bytes());
}

TEST_F(QualifyScreenTest, ThePanelNamesTheChallengeStages) {
  view = open();
  struct Case {
    int32_t area;
    std::string streak, losses, title;
  };
  // From stage 12 on, the names follow from the stage number: typeArr[area - 11] is the division
  // already beaten and typeArr[area - 10] the next. Stage 12 gives 红铜榜 and 白银榜, stage 16 gives 钻石榜
  // and 无敌榜. The cases share one screen and depend on their order, since stage 11 keeps the title
  // that stage 10 set.
  const Case cases[] = {
      {10, "当前胜场：2", "", "入榜评级赛"},
      {11, "需挑战红铜榜第一名", "", "入榜评级赛"},  // the title stays as it was
      {12, "已战胜红铜榜第一名", "需挑战白银榜第一名", "入榜评级赛"},
      {16, "已战胜钻石榜第一名", "需挑战无敌榜第一名", "入榜评级赛"},
      {17, "", "", "入榜评级赛"},
      {2, "连胜次数：0", "失败次数：0", ""},
  };
  // Two of the three flags are 1, which is the win count expected at stage 10. The list must come
  // before the first 862, because the panel takes the count when that message arrives.
  list(870, evaluates({1, 0, 1}));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.area);
    mine({.area = c.area});
    EXPECT_EQ(line(QualifySelfInfo::STREAK), c.streak);
    EXPECT_EQ(line(QualifySelfInfo::LOSSES), c.losses);
    EXPECT_EQ(view->selfInfo()->stageTitle()->text(), c.title);
    EXPECT_EQ(view->selfInfo()->boardButton()->visible(), c.area <= 6);
  }
  // Stage 10's win count is the one of the last 862, not of a later placement list.
  mine({.area = 10});
  list(870, evaluates({1, 1, 1, 0}));
  EXPECT_EQ(line(QualifySelfInfo::STREAK), "当前胜场：2");
  mine({.area = 10});
  EXPECT_EQ(line(QualifySelfInfo::STREAK), "当前胜场：3");
}

TEST_F(QualifyScreenTest, ProgressTextsOnThePanelFloorTheirCountsAndOnTheBoardDoNot) {
  view = open();
  struct Case {
    Mine mine;
    std::string panel, board;
  };
  // The wins still needed are 5 - upCW: 2 leaves 3, while 6 leaves -1, which the panel raises to 1
  // and the board prints as it is. The relegation text uses 2 - lose0 in the same way, so 3 gives
  // 1 on the panel and -1 on the board. Otherwise the points missing are shown: 2000 at score 0 in
  // division 1, and 300 at score 2300 in division 5.
  const Case cases[] = {
      {{.area = 3, .score = 500, .uping = 1, .upCW = 2, .upInterupt = 1},
       "我的比赛进度：黄金榜晋级中\n晋级到下一个榜单还需：连胜3场（连胜已被打断1/3次）",
       "我的比赛进度：黄金榜晋级中\n晋级到下一个榜单还需：连胜3场（连胜已被打断1/3次）"},
      {{.area = 2, .score = 100, .uping = 1, .upCW = 6},
       "我的比赛进度：白银榜晋级中\n晋级到下一个榜单还需：连胜1场（连胜已被打断0/3次）",
       "我的比赛进度：白银榜晋级中\n晋级到下一个榜单还需：连胜-1场（连胜已被打断0/3次）"},
      {{.area = 1, .score = 0},
       "我的比赛进度：红铜榜打榜中\n晋级到下一个榜单还需：2000分",
       "我的比赛进度：红铜榜打榜中\n晋级到下一个榜单还需：2000分"},
      {{.area = 5, .score = 2300},
       "我的比赛进度：钻石榜打榜中\n晋级到下一个榜单还需：300分",
       "我的比赛进度：钻石榜打榜中\n晋级到下一个榜单还需：300分"},
      {{.area = 4, .score = 0, .lose0 = 1},
       "我的比赛进度：铂金榜降级风险\n 再连负1场就会降级至黄金榜。",
       "我的比赛进度：铂金榜降级风险\n 再连负1场就会降级至黄金榜。"},
      {{.area = 4, .score = 0, .lose0 = 3},
       "我的比赛进度：铂金榜降级风险\n 再连负1场就会降级至黄金榜。",
       "我的比赛进度：铂金榜降级风险\n 再连负-1场就会降级至黄金榜。"},
      {{.area = 6, .score = 0}, "", ""},
      {{.area = 12}, "", ""},
  };
  // The board has to exist before the loop, since both texts are compared in each case. The panel
  // keeps following 862 while the board covers it.
  ctrl().toggleRank(true);
  ASSERT_TRUE(view->rankView());
  for (const auto& c : cases) {
    // Joins area, losses and streak into one number that differs for each case, such as 302 for
    // the first and 430 for division 4 with three losses.
    SCOPED_TRACE(c.mine.area * 100 + c.mine.lose0 * 10 + c.mine.upCW);
    mine(c.mine);
    // The board takes its texts when an 866 arrives, so each case sends one after its 862.
    dispatch(866, board(1, {{500, 30}}));
    EXPECT_EQ(progress(), c.panel);
    EXPECT_EQ(view->rankView()->progress()->text(), c.board);
  }
}

TEST_F(QualifyScreenTest, TheChallengeButtonAsksForAPlacementOpponentOrLetsTheServerChoose) {
  view = open();
  auto& button = *view->selfInfo();
  mine({.area = 10});
  button.onChallenge();
  EXPECT_TRUE(nothingSent(867)) << "no placement list yet";
  list(870, evaluates({0, 1, 0}));
  button.onChallenge();
  const Bytes first = sent(867);
  // Actor 201 has flag 1 and is out. The pick between the other two is random, so the test accepts
  // both and then holds 868 to the one chosen.
  EXPECT_TRUE(first == Body().i32(200).bytes() || first == Body().i32(202).bytes());
  EXPECT_EQ(sent(868), first) << "the fight is asked with the same id";

  // The placement list is still filled at this point, but stage 13 looks only at the division
  // list, so the button stays silent until an 864 has been published.
  mine({.area = 13});
  button.onChallenge();
  EXPECT_TRUE(nothingSent(867)) << "no opponent listed";
  list(864, division({{101, 1}}));
  button.onChallenge();
  // Actor 101 is listed, yet the request carries 0: the list only has to be non-empty, and the
  // choice is left to the server.
  EXPECT_EQ(sent(867), Body().i32(0).bytes());
  EXPECT_EQ(sent(868), Body().i32(0).bytes());
}

TEST_F(QualifyScreenTest, TheBoardShowsTheDivisionAndTheReturnFirstHidesIt) {
  view = open();
  mine({.area = 6, .order = 2});
  // The board is built on first use, so there is nothing to look at until onBoard is called.
  EXPECT_FALSE(view->rankView());
  view->selfInfo()->onBoard();
  ASSERT_TRUE(view->rankShown());
  EXPECT_EQ(sent(866), Body().i32(6).bytes());
  EXPECT_FALSE(view->listView()->visible());
  EXPECT_FALSE(view->selfInfo()->visible());
  auto rank = view->rankView();
  EXPECT_EQ(rank->emblemName(), "qualifyIcon1") << "nothing changes before the board arrives";

  // The hours sit on both sides of the limit. In division 6 a row is protected below 24 hours, so
  // 23 is marked and 24 is not.
  dispatch(866, board(57, {{301, 23}, {500, 24}, {302, 100}}));
  EXPECT_EQ(rank->countLine()->text(), "人数：57");
  EXPECT_EQ(rank->emblemName(), "qualifyIcon6");
  // The list is given a height and then a frame to lay out its rows, because the checks below need
  // the renderers of all three rows to exist.
  rank->list()->setSize(RankItem::WIDTH, 200);
  advance(16);
  auto row = [&](int i) { return std::dynamic_pointer_cast<RankItem>(rank->list()->itemRendererAt(i)); };
  ASSERT_TRUE(row(0) && row(1) && row(2));
  EXPECT_EQ(row(0)->text(RankItem::RANK), "1  (保护中)");
  EXPECT_EQ(row(1)->text(RankItem::RANK), "2") << "a full day in the division";
  EXPECT_EQ(row(0)->text(RankItem::SCORE), "--");
  EXPECT_EQ(row(2)->text(RankItem::NAME), "r302");
  EXPECT_EQ(row(2)->text(RankItem::SERVER), "7");
  EXPECT_EQ(rank->selfRow()->text(RankItem::NAME), "r500");
  EXPECT_TRUE(rank->selfRow()->isSelf());
  // Each header word stands over its column's values.
  const char* words[] = {"名次", "姓名", "服务器", "等级", "胜场", "负场", "分数"};
  ASSERT_EQ(rank->header().size(), std::size(words));
  for (int c = 0; c < RankItem::COLUMNS; ++c) {
    SCOPED_TRACE(words[c]);
    EXPECT_EQ(rank->header()[c]->text(), words[c]);
    const auto column = static_cast<RankItem::Column>(c);
    // Header and row labels have different parents, so their local x values cannot be compared.
    // Both are converted to global positions, with half a pixel left for rounding.
    EXPECT_NEAR(rank->header()[c]->localToGlobal({0, 0}).x, row(0)->label(column)->localToGlobal({0, 0}).x, 0.5);
  }

  // Outside division 6 the points show; a board without the player keeps the own row.
  mine({.area = 2, .order = 3, .score = 700});
  // Actor 301 has been here for just one hour and still shows a plain 1, so the protection mark
  // belongs to division 6. Actor 500 is missing from this board, and the own row keeps what the
  // previous one gave it.
  dispatch(866, board(2, {{301, 1}, {302, 2}}));
  advance(16);
  EXPECT_EQ(row(0)->text(RankItem::RANK), "1");
  EXPECT_EQ(row(0)->text(RankItem::SCORE), "1800");
  EXPECT_EQ(rank->selfRow()->text(RankItem::NAME), "r500");
  EXPECT_EQ(rank->emblemName(), "qualifyIcon2");

  // The return: first the board goes, with no message; then 861 with 0 and the main screen.
  view->onReturn();
  EXPECT_FALSE(view->rankShown());
  EXPECT_TRUE(view->listView()->visible());
  EXPECT_TRUE(view->selfInfo()->visible());
  EXPECT_TRUE(nothingSent(861));
  // opened may be empty at this point, and back() on an empty container is undefined, so emptiness
  // is tested first.
  EXPECT_TRUE(opened.empty() || opened.back() != "MainUICtrl");
  view->onReturn();
  EXPECT_EQ(sent(861), Body().i32(0).bytes());
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back(), "MainUICtrl");
}

TEST_F(QualifyScreenTest, TheBoardWaitsForAScreenAndTheReturnAfterAFightReopensIt) {
  ctrl().toggleRank(true);
  EXPECT_TRUE(nothingSent(866)) << "no screen shown";
  view = open();
  view->selfInfo()->onBoard();
  // The request names the player's current area, which is still 0 because no 862 has come in.
  EXPECT_EQ(sent(866), Body().i32(0).bytes());
  // The fight's screen disposes this one; its end goes back to the screen before it.
  game::ScreenManager::getInstance().gotoScene(game::ScreenManager::SCREEN_BATTLE_QUALIFY);
  game::GameConfig::preScreen = game::ScreenManager::SCREEN_BATTLE_QUALIFY;  // as the battle's controller records
  // Gives the change of scene time to finish, so that the old screen is disposed before the way
  // back is tried.
  advance(600);
  EXPECT_TRUE(view->isDisposed());
  game::ScreenManager::getInstance().gotoPreScreen();
  waitFor("QUALIFY_SCREEN");
  EXPECT_EQ(sent(861), Body().i32(1).bytes()) << "the reopened screen enters again";
  auto again = screen<QualifyScreen>();
  ASSERT_TRUE(again);
  // view still holds the old screen, so the new one cannot have been given the same address and
  // the comparison is reliable.
  EXPECT_NE(again, view);
  EXPECT_FALSE(again->rankView()) << "built afresh, without the board";
}

}  // namespace
}  // namespace qualifytest
