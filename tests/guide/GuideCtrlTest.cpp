// The engine on the manual clock: folded checks, the repeat timer, give-way, triggers, opening rules and the
// placing of mask, tip and cursor.
#include <gtest/gtest.h>

#include "GuideFixture.h"
#include "cards/CardPartModen.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "session/records/Item.h"
#include "shell/events/GameDispatcher.h"
#include "shell/screens/ScreenManager.h"

namespace {

using game::GameLayerMgr;
using game::GuideCtrl;
using game::GuideTrigger;
using SM = game::ScreenManager;
using Msg = game::GuideMsgArgs;

// Drives the guide controller through player records, shown screens and the manual clock, then
// reads back the open guides, the trigger and the overlay. The helpers write the state that the
// opening rules look at; start() lets the controller take it in, and update() announces later
// changes. Checks are delayed, so a test calls pass() before it looks at what a guide claims,
// whereas opened guides and the results of showMsg() and showCursor() are read at once. Tests with
// several scenarios run TearDown() and SetUp() between them, because controller and model are
// singletons that keep their state.
class GuideCtrlTest : public guidetest::GuideFixture {
 protected:
  // The record is filled before ctrl().start(), which opens guides from it. The progress string
  // holds finished guide ids with a comma after each: "" opens 1, 2 and 14, while "1,2," leaves
  // 14.
  void start(const std::string& progress, int32_t level = 1, int32_t barrier = 0) {
    player().Player_Guide = progress;
    player().Player_Level = level;
    player().Player_Barrier = barrier;
    ctrl().start();
  }
  // Both fields are written before the event goes out, since the event itself carries no values
  // and the listener has to find the new ones in the record.
  void update(int32_t level, int32_t barrier) {
    player().Player_Level = level;
    player().Player_Barrier = barrier;
    game::GameDispatcher::getInstance().dispatchEventWith(game::PlayerCtrl::UPDATE_PLAYERDATA);
  }
  // Replaces the whole item list with one stack of n, so a second call sets the count anew and
  // does not add to it.
  void holdBadges(int32_t n) {
    game::ItemPartModen::ItemList list{std::make_shared<game::Item>(game::ItemPartModen::ItemId_Brand_White, n)};
    game::ModenManager::getInstance().initItemPartModen().setItemList(std::move(list));
  }
  // The table level 10 and the gold need of 0 are fixed here, so type, quality and level decide
  // whether a card passes the evolve checks: level 5 falls short, level 10 is enough.
  std::shared_ptr<game::Card> card(double guid, int32_t id, int64_t type, int64_t quality, int32_t level) {
    auto c = std::make_shared<game::Card>();
    c->Card_Guid = guid;
    c->Card_Id = id;
    c->Card_Level = level;
    c->pCsv = std::make_shared<game::CsvRow>();
    c->pCsv->set("Csv_Type", type);
    c->pCsv->set("Csv_Quality", quality);
    c->pCsv->set("Csv_Level", int64_t(10));
    c->pCsv->set("Csv_EvolveNeedGold", int64_t(0));
    return c;
  }
  void holdCards(std::vector<std::shared_ptr<game::Card>> list) {
    game::ModenManager::getInstance().initCardPartModel().setCardList(
        std::make_shared<game::CardPartModen::CardList>(std::move(list)));
  }
};

// The second check comes at 30 ms and the clock then moves to 60 ms. That is past 50 ms from the
// first call but 30 ms after the second, so the pass must still be due.
TEST_F(GuideCtrlTest, ChecksWithin50msFoldIntoOnePassWithTheLaterTrigger) {
  ctrl().check(GuideTrigger::TOUCH_GUIDE);
  advance(30, 10);
  // The argument goes in as int32_t because the any_cast below has to name exactly the stored
  // type; another integer type would throw.
  ctrl().check(GuideTrigger::BADGESHOP_BUY, {int32_t(10204)});
  advance(30, 10);
  EXPECT_TRUE(ctrl().passPending()) << "50 ms after the last call, not the first";
  ctrl().check();
  EXPECT_EQ(ctrl().trigger(), GuideTrigger::BADGESHOP_BUY) << "no code leaves the pending one";
  EXPECT_EQ(std::any_cast<int32_t>(ctrl().getTriggerArgs(0)), 10204);
  EXPECT_FALSE(ctrl().getTriggerArgs(1).has_value());
  pass();
  EXPECT_FALSE(ctrl().passPending());
  EXPECT_FALSE(ctrl().ifGuiding()) << "before start() a pass does nothing";
}

TEST_F(GuideCtrlTest, AClaimingGuideKeepsTheRepeatTimerAndAllDoneLeavesEverythingIdle) {
  show(SM::MAINUI_SCREEN);
  start("");
  EXPECT_EQ(openIds(), (std::vector<int32_t>{1, 2, 14}));
  pass();
  EXPECT_TRUE(ctrl().ifGuiding());
  EXPECT_EQ(ctrl().activeGuide()->id, 1);
  EXPECT_TRUE(ctrl().repeating());
  EXPECT_TRUE(tipShown()) << "the welcome talk";
  EXPECT_FALSE(ctrl().ifGuideGodegg());

  // No time passes between skipAll() and the two checks after it: the timer and the tip have to go
  // at once, not at the next pass.
  model().skipAll();
  EXPECT_FALSE(ctrl().repeating());
  EXPECT_FALSE(tipShown());
  pass();
  EXPECT_FALSE(ctrl().ifGuiding());

  // A second scenario needs fresh singletons. gtest runs TearDown() once more after the test body,
  // so a manual TearDown() is paired with a SetUp().
  TearDown();
  SetUp();
  show(SM::MAINUI_SCREEN);
  start("allDone");
  pass();
  advance(1000);
  EXPECT_TRUE(openIds().empty());
  EXPECT_FALSE(ctrl().ifGuiding());
  EXPECT_FALSE(ctrl().view()) << "nothing ran, nothing drawn";
}

TEST_F(GuideCtrlTest, BooleanStepsGiveWayAndTheTimerStopsWhenNoneClaims) {
  auto town = show(SM::MAINUI_SCREEN);
  start("1,2,", 5);
  EXPECT_EQ(openIds(), std::vector<int32_t>{14});
  pass();
  EXPECT_FALSE(ctrl().ifGuiding()) << "no building to point at";
  EXPECT_FALSE(ctrl().repeating());

  // This is the name getHAZMEntry(false) looks up on the fake screen; a control named "hazm" would
  // answer a scrolling request instead.
  town->put("hazm-still", 400, 300, 100, 80);
  player().Player_Stamina = 6;
  // The repeat timer has stopped by now, so the new building and stamina are brought to the
  // controller's notice by an explicit check.
  ctrl().check();
  pass();
  EXPECT_TRUE(ctrl().ifGuiding());
  EXPECT_TRUE(cursorShown());
  EXPECT_FALSE(tipShown()) << "a bare cursor";
  EXPECT_EQ(view().cursor()->parent(), town.get()) << "drawn in the building's own container";
  // The usual spot, 40 inside the lower right corner, is (460, 340); this step shifts it by -103
  // and -65 to (357, 275).
  EXPECT_EQ(view().cursor()->x(), 400 + 100 - 40 - 103);
  EXPECT_EQ(view().cursor()->y(), 300 + 80 - 40 - 65);

  show("SOME_SCREEN");
  pass();
  EXPECT_FALSE(ctrl().ifGuiding());
  EXPECT_FALSE(cursorShown());
}

TEST_F(GuideCtrlTest, ATriggerStaysUntilAStepTakesItAnotherReplacesItOrAGuideEnds) {
  show("SOME_SCREEN");
  start("1,2,14,");
  ctrl().check(GuideTrigger::TEAM_SELECT);
  pass();
  // With 1, 2 and 14 finished no guide is open, so no step can take the trigger and it has to
  // outlast a full second.
  advance(1000);
  EXPECT_EQ(ctrl().trigger(), GuideTrigger::TEAM_SELECT);
  model().add(7);
  pass();
  EXPECT_EQ(ctrl().activeGuide()->id, 7);
  show(SM::FULL_WAR_SCREEN);
  pass();
  EXPECT_EQ(ctrl().trigger(), 0) << "a guide ended";
  EXPECT_TRUE(model().hasFinish(7));

  model().add(7);
  ctrl().check(GuideTrigger::SKIP_GUIDE);
  pass();
  EXPECT_FALSE(model().hasGuide(7)) << "trigger 3 completes the first guide without its step";
  EXPECT_EQ(ctrl().trigger(), 0);
}

TEST_F(GuideCtrlTest, PlayerUpdatesOpenTheTowerAndTheLevelGuides) {
  // The first two numbers are the state at start(), the next two the state announced afterwards.
  // Guide 4 opens on the step from barrier 9 to 10; 8 to 10 jumps over it and 10 to 11 comes too
  // late. The level guides need the exact step too: 10 to 11 opens 8, while 10 to 12 opens
  // nothing.
  struct Case {
    int32_t level0, barrier0, level1, barrier1;
    std::vector<int32_t> opened;
  } cases[] = {
      {5, 9, 5, 10, {4}}, {5, 8, 5, 10, {}},    {5, 10, 5, 11, {}},   {10, 0, 11, 0, {8}}, {10, 0, 12, 0, {}},
      {11, 0, 12, 0, {}}, {12, 0, 13, 0, {10}}, {13, 0, 14, 0, {11}}, {11, 0, 11, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level0 << "/" << c.barrier0 << " -> " << c.level1 << "/" << c.barrier1);
    // Guides opened by one row would still be open in the next, so the singletons are renewed per
    // row.
    TearDown();
    SetUp();
    start("1,2,14,", c.level0, c.barrier0);
    update(c.level1, c.barrier1);
    EXPECT_EQ(openIds(), c.opened);
  }
}

TEST_F(GuideCtrlTest, BadgesBagFullCampChoiceAndTheEvolveRuleOpenTheirGuides) {
  // Set before start(), so the count is already there when the controller looks for the first
  // time; further down the same rule is met by a change of the list while it runs.
  holdBadges(10);
  start("");
  EXPECT_EQ(openIds(), (std::vector<int32_t>{1, 2, 5, 14})) << "the badge guide behind 1 and 2";

  TearDown();
  SetUp();
  start("1,2,14,");
  holdBadges(9);
  EXPECT_TRUE(openIds().empty());
  // Going from 9 to 12 still opens the guide: the count has to reach the limit, not step onto it
  // as the barrier does.
  holdBadges(12);
  EXPECT_EQ(openIds(), std::vector<int32_t>{5});

  ctrl().checkBagFull();
  // The list follows neither id nor time of opening: 3 comes after 5, and guide 7 further down
  // lands ahead of the older 16, whose priority is -1.
  EXPECT_EQ(openIds(), (std::vector<int32_t>{5, 3, 16}));
  EXPECT_EQ(model().openGuides().back()->priority, -1);

  TearDown();
  SetUp();
  start("1,2,14,3,");
  ctrl().checkBagFull();
  EXPECT_EQ(openIds(), std::vector<int32_t>{16});
  int updates = 0;
  model().addEventListener(game::GuideModel::GUIDE_UPDATED, [&](platform::Event&) { ++updates; });
  ctrl().checkBagFull();
  EXPECT_EQ(updates, 0) << "3 finished, 16 open: nothing opens, no pass asked";
  ctrl().checkFulwar();
  EXPECT_EQ(openIds(), (std::vector<int32_t>{7, 16}));

  // Arrival on the town: the first white kind-0 card that passes the evolve checks.
  TearDown();
  SetUp();
  start("1,2,14,");
  // One card per reason to fail: the first has quality 3, the second type 1, the third level 5
  // against a table level of 10. The fourth meets that level exactly and is taken.
  holdCards({card(1, 101, 0, 3, 20), card(2, 102, 1, 2, 20), card(3, 103, 0, 2, 5), card(4, 104, 0, 2, 10)});
  show(SM::MAINUI_SCREEN);
  ASSERT_EQ(openIds(), (std::vector<int32_t>{13, 15}));
  EXPECT_EQ(model().openGuides()[0]->param("CardID"), 104);
  EXPECT_EQ(model().openGuides()[1]->paramNumber("CardGUID"), 4);
  EXPECT_EQ(model().openGuides()[1]->priority, -2);
  model().completeGuide(model().openGuides()[1]);
  // The rule runs on arrival, so the town is left and shown again to give it a second chance to
  // open something.
  show("SOME_SCREEN");
  show(SM::MAINUI_SCREEN);
  EXPECT_EQ(openIds(), std::vector<int32_t>{13}) << "13 open, 15 finished: nothing added";

  TearDown();
  SetUp();
  start("1,2,14,");
  holdCards({card(3, 103, 0, 2, 5)});
  show(SM::MAINUI_SCREEN);
  EXPECT_TRUE(openIds().empty()) << "no card qualifies";
}

TEST_F(GuideCtrlTest, DirectionRowsPickTheFirstThatHolds) {
  // On the 960 wide stage these rows give "r" where the hole ends left of the middle, 480, and "l"
  // otherwise. The hole from 100 to 300 gives "rb"; the one from 300 to 600 crosses the middle and
  // gives "lb".
  struct Case {
    double x, y, w, h;
    const char* dir;
  } cases[] = {
      {100, 50, 200, 80, "rb"},   {500, 50, 100, 100, "lb"},  {100, 400, 100, 100, "rt"}, {600, 400, 100, 100, "lt"},
      {500, 200, 100, 200, "l"},  {100, 330, 400, 100, "lt"}, {330, 100, 200, 300, "lb"}, {300, 100, 300, 100, "lb"},
      {100, 100, 200, 400, "rb"}, {300, 100, 300, 400, "lb"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GuideCtrl::direction(c.x, c.y, c.w, c.h, HEAD_H), c.dir) << c.x << "," << c.y << "," << c.w << "," << c.h;
}

TEST_F(GuideCtrlTest, TipPositionsFollowTheDirectionAndTheCursorSitsAtTheLowerRight) {
  auto screen = show("SOME_SCREEN");
  const double tw = HEAD_W, th = HEAD_H;
  // The tip is 520 by 280, so 640 - th is 360, the lowest place where it still fits. In the last
  // row x is 700 - 520 - 20 = 160 and y is 200 - 140 = 60, which centres the tip on the hole's
  // lower edge at 200.
  struct Case {
    double x, y, w, h;
    double tx, ty;
  } cases[] = {
      {100, 50, 200, 80, 400, 0},                         // "rb": right of the hole, kept on the stage
      {600, 400, 100, 100, 0, 640 - th},                  // "lt"
      {300, 100, 300, 100, 0, 640 - th},                  // "lb", the tip would start left of the stage
      {700, 100, 100, 100, 700 - tw - 20, 200 - th / 2},  // "lb" beyond the middle: level with the hole
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    auto control = screen->put("c", c.x, c.y, c.w, c.h);
    ctrl().showMsg(nullptr, control, screen, "点这里");
    EXPECT_EQ(view().tip()->parent(), GameLayerMgr::newPlayerLayer.get()) << "a screen's control: the tutorial layer";
    EXPECT_EQ(view().tip()->x(), std::max(0.0, c.tx));
    EXPECT_EQ(view().tip()->y(), c.ty);
    EXPECT_EQ(view().cursor()->x(), c.x + c.w - 40);
    EXPECT_EQ(view().cursor()->y(), c.y + c.h - 40);
    EXPECT_FALSE(view().listening()) << "a pointed control takes the tap";
    // put() replaces the name in the table but leaves the old quad on the screen, so the control
    // is taken off before the next row.
    control->removeFromParent();
  }
  // A talk: the whole stage dims and the tip sits at the left middle, listening.
  ctrl().showMsg(nullptr, nullptr, nullptr, "说话");
  EXPECT_EQ(hole(), (platform::Rectangle{0, 0, 0, 0}));
  EXPECT_EQ(view().masklayers()[0]->width(), 960);
  EXPECT_EQ(view().tip()->x(), 50);
  EXPECT_EQ(view().tip()->y(), 320 - th / 2);
  EXPECT_TRUE(view().listening());
  // A control that is not on the stage: a full dim, the tip listening, no cursor.
  view().removeCursor();
  auto off = std::make_shared<platform::Quad>(10, 10);
  ctrl().showMsg(nullptr, off, screen, "说话");
  EXPECT_TRUE(view().listening());
  EXPECT_FALSE(cursorShown());
  // Offsets of the hole and the cursor, a fixed rectangle, a given direction.
  auto control = screen->put("c", 100, 50, 200, 80);
  // The second number moves the hole's top from 50 to 70 and the fourth cuts its height from 80 to
  // 60. The cursor is measured from the changed hole, so its y is 70 + 60 - 40 - 158 = -68.
  ctrl().showMsg(nullptr, control, screen, "", Msg().grow(0, 20, 0, -20).cursorBy(-46, -158));
  EXPECT_EQ(hole(), (platform::Rectangle{100, 70, 200, 60}));
  EXPECT_FALSE(tipShown()) << "no text: mask and cursor only";
  EXPECT_EQ(view().cursor()->x(), 100 + 200 - 40 - 46);
  EXPECT_EQ(view().cursor()->y(), 70 + 60 - 40 - 158);
  // With neither control nor container, the fixed rectangle alone makes the hole, and "c" centres
  // the tip across the stage: 480 - 260 = 220.
  ctrl().showMsg(nullptr, nullptr, nullptr, "看这里", Msg().toward("c").hole(31, 404, 196, 206));
  EXPECT_EQ(hole(), (platform::Rectangle{31, 404, 196, 206}));
  EXPECT_EQ(view().tip()->x(), 480 - tw / 2);
}

TEST_F(GuideCtrlTest, TheDialogsLayerAndTheStageAreDrawnInAsTheyAre) {
  auto ok = std::make_shared<platform::Quad>(100, 40);
  ok->setX(400);
  ok->setY(380);
  GameLayerMgr::msgLayer->addChild(ok);
  // The container passed in decides where the overlay is drawn: this layer takes mask and tip
  // itself, whereas a screen's control gets them on newPlayerLayer.
  ctrl().showMsg(nullptr, ok, GameLayerMgr::msgLayer, "点击【强化】");
  EXPECT_EQ(view().tip()->parent(), GameLayerMgr::msgLayer.get());
  EXPECT_EQ(view().masklayers()[0]->parent(), GameLayerMgr::msgLayer.get());
  ctrl().showCursor(nullptr, ok, game::StageManager::gpuStage);
  EXPECT_EQ(view().cursor()->parent(), game::StageManager::gpuStage.get());
  // Lower right corner (500, 420) less 40 each way gives (460, 380).
  EXPECT_EQ(view().cursor()->x(), 460);
  EXPECT_EQ(view().cursor()->y(), 380);
}

}  // namespace
