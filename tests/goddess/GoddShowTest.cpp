// The goddess detail panel: stats, the preview walk, the spar stepper's clamps and dialog, the level-up button's
// checks, the activation lines and the precedence of their failures, the battle toggle's guard.
#include <gtest/gtest.h>

#include "GoddessScreenFixture.h"
#include "goddess/GoddShow.h"
#include "goddess/GoddessEnergy.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/tips/GoodsTipsView.h"
#include "uikit/tips/TipsManager.h"

namespace goddesstest {
namespace {

using game::GoddShow;

class GoddShowTest : public GoddessScreenFixture {
 protected:
  void TearDown() override {
    game::Alert::close();
    GoddessScreenFixture::TearDown();
  }
  static void bag(int32_t spar) {
    game::ModenManager::getInstance().initItemPartModen().setItemList({std::make_shared<game::Item>(10204, spar)});
  }
  // The screen opened on one goddess; her panel.
  std::shared_ptr<GoddShow> panelOf(const God& g) {
    gods({g});
    screen_ = open();
    return screen_ ? std::dynamic_pointer_cast<GoddShow>(screen_->panel()) : nullptr;
  }
  static std::string dialog() { return game::Alert::isOpen() ? game::Alert::message()->text() : std::string(); }
  std::shared_ptr<game::GoldnessSysScreen> screen_;
  std::vector<int> subViews;
};

// Seven stats of the level, the fraction cut off; a spell active skill puts the spell attack first.
TEST_F(GoddShowTest, StatsFollowTheLevelAndTheSkillsKind) {
  bag(30);
  auto p = panelOf({701, 90011, 5, 1});
  ASSERT_TRUE(p);
  const std::vector<std::string> expected = {"332", "54", "43", "2200", "220", "220", "43"};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(p->statLabels()[i]->text(), expected[i]) << i;
  EXPECT_EQ(p->statIcons()[0], "card.MagicIcon");
  EXPECT_EQ(p->statIcons()[3], "card.hp");
  EXPECT_EQ(p->maxLevelLabel()->text(), game::lan(738, 99));
  EXPECT_EQ(p->expLabel()->text(), "0/150");
  EXPECT_EQ(p->sparCount()->text(), "30");
}

// The preview's level, surplus and requirement: inside a level, on a level's total, past the top level; nothing
// shows with no spar chosen.
TEST_F(GoddShowTest, ThePreviewWalksTheExpTable) {
  bag(40);
  auto p = panelOf({701, 90071, 1, 1});
  ASSERT_TRUE(p);
  EXPECT_FALSE(p->previewing());
  p->plusSpar();
  EXPECT_TRUE(p->previewing());
  EXPECT_EQ(p->previewLevel(), 3);
  EXPECT_EQ(p->previewSurplus(), 10);
  EXPECT_EQ(p->previewNeed(), 120);
  EXPECT_EQ(p->previewLabel()->text(), "Lv：+2");
  EXPECT_FALSE(p->expBar()->visible());
  p->typeSpar("3");
  EXPECT_EQ(p->previewLevel(), 5) << "300 is level 5's total";
  EXPECT_EQ(p->previewSurplus(), 0);
  // The pulse fades the preview out while the label shows the current experience, then back with the surplus.
  advance(700);
  EXPECT_LT(p->previewLabel()->alpha(), 0.1);
  advance(100);
  EXPECT_EQ(p->expLabel()->text(), "0/150");
  p->typeSpar("0");
  EXPECT_FALSE(p->previewing());
  EXPECT_TRUE(p->expBar()->visible());
  EXPECT_FALSE(p->previewLabel()->visible());
}

TEST_F(GoddShowTest, APreviewPastTheTopLevelStopsThereWithoutSurplus) {
  bag(40);
  auto p = panelOf({701, 90071, 98, 1});
  ASSERT_TRUE(p);
  p->typeSpar("29");
  EXPECT_EQ(p->previewLevel(), 98);
  EXPECT_EQ(p->previewSurplus(), 2900);
  EXPECT_EQ(p->previewNeed(), 2970);
  EXPECT_EQ(p->previewLabel()->text(), "");
  p->typeSpar("31");
  EXPECT_EQ(p->previewLevel(), 99);
  EXPECT_EQ(p->previewSurplus(), 0);
  EXPECT_EQ(p->previewLabel()->text(), "Lv：+1");
}

// Plus stops at the stock and then asks to refine, minus stops at 0, typing is clamped to 0..stock; max picks the
// fewest spar that reach the top level, all of them when they do not, and a second press asks to refine.
TEST_F(GoddShowTest, TheStepperIsClampedAndAsksForSparAtItsEnd) {
  bag(2);
  auto p = panelOf({701, 90071, 1, 1});
  ASSERT_TRUE(p);
  p->minusSpar();
  EXPECT_EQ(p->chooseNum, 0);
  p->plusSpar();
  p->plusSpar();
  EXPECT_EQ(p->chooseNum, 2);
  EXPECT_EQ(dialog(), "");
  p->plusSpar();
  EXPECT_EQ(p->chooseNum, 2);
  EXPECT_EQ(dialog(), GoddShow::SPAR_DIALOG);
  game::Alert::close();
  p->typeSpar("999");
  EXPECT_EQ(p->sparField()->text(), "2");
  p->typeSpar("0");
  p->maxSpar();
  EXPECT_EQ(p->chooseNum, 2) << "too few to reach the top: all of them";
  EXPECT_EQ(dialog(), "");
  p->maxSpar();
  EXPECT_EQ(dialog(), GoddShow::SPAR_DIALOG);
}

TEST_F(GoddShowTest, MaxTakesTheFewestSparThatReachTheTopLevel) {
  bag(40);
  auto p = panelOf({701, 90071, 98, 1});
  ASSERT_TRUE(p);
  p->maxSpar();
  EXPECT_EQ(p->chooseNum, 30);
  EXPECT_EQ(p->sparField()->text(), "30");
}

// The level-up asks to refine without spar, toasts without a choice and sends 835 with the choice; its answer
// keeps the choice within the new stock.
TEST_F(GoddShowTest, LevelUpChecksTheSparThenSends835) {
  bag(0);
  auto p = panelOf({701, 90071, 1, 1});
  ASSERT_TRUE(p);
  model().addEventListener(game::GoddessModel::UNLOAD_SCREEN, [this](platform::Event& e) {
    if (const int* n = std::any_cast<int>(&e.data())) subViews.push_back(*n);
  });
  p->levelUp();
  EXPECT_EQ(dialog(), GoddShow::SPAR_DIALOG);
  advance(400);
  press(game::Alert::okButton());
  EXPECT_EQ(subViews, std::vector<int>{4}) << "confirming goes to refining";
  // The ring takes the main view's place; its close gives the panel back.
  auto ring = std::dynamic_pointer_cast<game::GoddessEnergy>(screen_->subView());
  ASSERT_TRUE(ring);
  ring->close();
  p = std::dynamic_pointer_cast<GoddShow>(screen_->panel());
  ASSERT_TRUE(p);
  bag(5);
  p->levelUp();
  EXPECT_TRUE(toasted(GoddShow::CHOOSE_TOAST));
  p->typeSpar("4");
  p->levelUp();
  EXPECT_EQ(sent(835), Body().i32(701).i32(0).i32(4).bytes());
  bag(1);
  dispatch(835, Body().i8(1).bytes());
  EXPECT_EQ(p->chooseNum, 1);
  EXPECT_EQ(p->sparField()->text(), "1");
}

// A locked goddess shows the level line and one line per requirement, the requirement twice when met; 830 is
// asked; every failing check overwrites the code, so the full-level condition outranks scores and level.
TEST_F(GoddShowTest, ActivationLinesAndThePrecedenceOfTheirFailures) {
  player().Player_Level = 40;
  scores = {1000, 0, 5000, 0, 0, 0};
  auto p = panelOf({703, 90091, 1, 0});
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->conditionPart()->visible());
  EXPECT_FALSE(p->activePart()->visible());
  EXPECT_EQ(p->battleFace(), "openBtn");
  EXPECT_NE(p->levelLine()->text().find("45"), std::string::npos);
  const std::string lines = p->scoreLines()->text();
  EXPECT_NE(lines.find("1000/1000"), std::string::npos) << lines;
  EXPECT_NE(lines.find("0/600"), std::string::npos) << lines;
  EXPECT_NE(lines.find("2000/2000"), std::string::npos) << "a met requirement is shown twice: " << lines;
  EXPECT_EQ(lines.find(game::lan(710)), std::string::npos) << "a requirement of 0 has no line";
  EXPECT_EQ(p->activateCondition, GoddShow::ACTIVATE_SCORE);
  EXPECT_EQ(sent(830), Body().i32(703).i32(0).bytes());
  dispatch(830, Body().i16(0).bytes());
  EXPECT_EQ(p->activateCondition, GoddShow::ACTIVATE_FULL_LEVEL);
  EXPECT_NE(p->fullLevelBlock()->text().find(game::lan(760, 80)), std::string::npos) << p->fullLevelBlock()->text();
  p->battle();
  EXPECT_TRUE(toasted(game::lan(756)));
  EXPECT_TRUE(nothingSent(824));
}

// The goddessConfig table holds one row per goddess, under her base form: a promoted form not yet activated
// shows the same conditions and refuses or activates by them.
TEST_F(GoddShowTest, APromotedGoddessShowsTheConditionsOfHerBaseForm) {
  player().Player_Level = 40;
  scores = {1000, 0, 5000, 0, 0, 0};
  auto p = panelOf({704, 90092, 1, 0});
  ASSERT_TRUE(p);
  EXPECT_NE(p->levelLine()->text().find("45"), std::string::npos) << p->levelLine()->text();
  EXPECT_NE(p->scoreLines()->text().find("0/600"), std::string::npos) << p->scoreLines()->text();
  EXPECT_EQ(p->activateCondition, GoddShow::ACTIVATE_SCORE);
  dispatch(830, Body().i16(0).bytes());
  EXPECT_EQ(p->activateCondition, GoddShow::ACTIVATE_FULL_LEVEL);
  EXPECT_NE(p->fullLevelBlock()->text().find(game::lan(760, 80)), std::string::npos) << p->fullLevelBlock()->text();
}

TEST_F(GoddShowTest, AGoddessWhoseChecksPassIsActivated) {
  scores.fill(5000);
  auto p = panelOf({703, 90091, 1, 0});
  ASSERT_TRUE(p);
  dispatch(830, Body().i16(2).bytes());
  EXPECT_EQ(p->activateCondition, GoddShow::ACTIVATE_OK);
  p->battle();
  EXPECT_EQ(sent(824), Body().i32(703).i32(0).bytes());
}

// An accepted battle tap holds the next for one second; the face follows the flags of 822.
TEST_F(GoddShowTest, TheBattleToggleIsGuardedForOneSecond) {
  auto p = panelOf({701, 90011, 5, 1});
  ASSERT_TRUE(p);
  EXPECT_EQ(p->battleFace(), "outBtn");
  p->battle();
  EXPECT_EQ(sent(825), Body().i32(701).i32(0).bytes());
  p->battle();
  EXPECT_TRUE(toasted(GoddShow::GUARD_TOAST));
  EXPECT_TRUE(nothingSent(825));
  dispatch(822, godRecord({701, 90011, 5, 3}));
  EXPECT_EQ(p->battleFace(), "notOutBtn");
  advance(1000);
  p->battle();
  EXPECT_EQ(sent(831), Body().i32(701).i32(0).bytes());
}

// At the top level without an evolve card the level-up reads "已满阶", untouchable, and the bar is full.
TEST_F(GoddShowTest, TheTopLevelBlocksTheLevelUp) {
  bag(5);
  auto p = panelOf({701, 90072, 120, 1});
  ASSERT_TRUE(p);
  EXPECT_EQ(p->expLabel()->text(), game::lan(726));
  EXPECT_EQ(p->levelUpButton()->label(), GoddShow::FULL_LABEL);
  EXPECT_FALSE(p->levelUpButton()->touchable());
  EXPECT_FALSE(p->sparRow()->touchable());
  EXPECT_FALSE(p->promoteButton()->visible());
  p->typeSpar("3");
  EXPECT_FALSE(p->previewing());
}

// The spar icon opens the goods tip of the spar item to its right, with the item's row.
TEST_F(GoddShowTest, TheSparIconShowsTheSparsGoodsTip) {
  bag(3);
  auto p = panelOf({701, 90071, 1, 1});
  ASSERT_TRUE(p && p->sparIcon());
  auto& tips = game::TipsManager::getIns();
  EXPECT_FALSE(tips.isTipOpen());
  tapOn(*p->sparIcon());
  ASSERT_TRUE(tips.isTipOpen());
  EXPECT_EQ(tips.currentSource(), p->sparIcon());
  EXPECT_EQ(tips.directionOf(p->sparIcon().get()), "right");
  auto view = std::dynamic_pointer_cast<game::GoodsTipsView>(tips.callout()->content());
  ASSERT_TRUE(view);
  EXPECT_EQ(view->nameLabel()->text(), "女神晶石");
}

}  // namespace
}  // namespace goddesstest
