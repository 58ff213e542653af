// The guides' roads over fake screens: each step's pointer, talk, cursor or way back, and how it ends.
#include <gtest/gtest.h>

#include "GuideFixture.h"
#include "cards/CardLayoutModel.h"
#include "cards/CardPartModen.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "session/records/Card.h"
#include "session/records/CardTeam.h"
#include "session/records/Item.h"
#include "shell/events/GameDispatcher.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"

namespace {

using game::GuideTrigger;
using SM = game::ScreenManager;
using platform::Rectangle;

// A road is walked one pass at a time: a test changes a screen, a control, a card or the player,
// runs a pass and reads from the view what the guide now shows. A change made without a pass has
// no effect on the overlay yet.
class GuideRoadsTest : public guidetest::GuideFixture {
 protected:
  // The player's fields are set before ctrl().start(), so whatever it reads of them belongs to
  // this test. The defaults are a new player at level 1 with no stage passed.
  void start(const std::string& progress, int32_t level = 1, int32_t barrier = 0) {
    player().Player_Guide = progress;
    player().Player_Level = level;
    player().Player_Barrier = barrier;
    player().Player_Stamina = 50;
    ctrl().start();
  }
  // A pass, as a screen change or the repeat timer would ask for it.
  void pass() {
    // check() only asks for a pass and the base fixture's pass() carries it out. This method hides
    // the base one, hence the qualified call.
    ctrl().check();
    GuideFixture::pass();
  }
  // A trigger, then the pass it asks for.
  void trigger(int32_t code, std::vector<std::any> args = {}) {
    // pass() calls check() again without a code, and the code given here must survive that until
    // the pass reads it.
    ctrl().check(code, std::move(args));
    pass();
  }
  // Shows the screen and runs the pass for it. Controls the step needs have to be on the screen
  // before this, which is why tests fill it through fake() first.
  std::shared_ptr<guidetest::FakeScreen> go(const std::string& id) {
    auto s = show(id);
    pass();
    return s;
  }
  // Words in 【】 turn the label into HTML text, so both forms are searched. A search text that runs
  // across a bracket has to contain the font tags as well; one that stays inside or outside the
  // brackets matches as it is.
  bool tipHas(const std::string& text) {
    if (!tipShown()) return false;
    const auto& label = *view().label();
    return label.text().find(text) != std::string::npos || label.htmlText().find(text) != std::string::npos;
  }
  // The hole pointed at by the last pass equals the control's bounds (plus offsets).
  Rectangle boundsOf(const platform::DisplayObject& o) { return o.getBounds(nullptr); }
  // A white card of kind 0 that meets the evolve checks unless another quality is given.
  std::shared_ptr<game::Card> card(double guid, int32_t id, int64_t quality = 2) {
    auto c = std::make_shared<game::Card>();
    c->Card_Guid = guid;
    c->Card_Id = id;
    // The card's own level equals the Csv_Level set below, so cards made here stand at 10 of 10.
    c->Card_Level = 10;
    c->pCsv = std::make_shared<game::CsvRow>();
    c->pCsv->set("Csv_Type", int64_t(0));
    c->pCsv->set("Csv_Quality", quality);
    c->pCsv->set("Csv_Level", int64_t(10));
    return c;
  }
  // Replaces everything held. An empty list therefore takes the cards away again, which the test
  // of guide 15 uses.
  void holdCards(std::vector<std::shared_ptr<game::Card>> list) {
    game::ModenManager::getInstance().initCardPartModel().setCardList(
        std::make_shared<game::CardPartModen::CardList>(std::move(list)));
  }
  // Takes pairs of place and card and replaces the whole formation of team 0. A card not named in
  // the call is no longer placed.
  void formation(std::vector<std::pair<int32_t, std::shared_ptr<game::Card>>> places) {
    game::CardLayoutModel::TeamList list;
    for (auto& [pos, c] : places) {
      auto t = std::make_shared<game::CardTeam>();
      t->pos = pos;
      t->card = c;
      list.push_back(t);
    }
    layout().setCardTeamList(0, std::move(list));
  }
  game::CardLayoutModel& layout() { return game::ModenManager::getInstance().initCardLayoutModel(); }
  // 0 stands for no active guide, as no guide here has that id.
  int32_t active() { return ctrl().activeGuide() ? ctrl().activeGuide()->id : 0; }
  // Passes on the repeat timer until the hole has stood still long enough to be judged.
  void settle() { advance(game::GuideCtrl::HOLE_SETTLE_MS + 2 * game::GuideCtrl::REPEAT_MS, 10); }
};

TEST_F(GuideRoadsTest, TheFirstFightFromTheWelcomeTalkToTheWonStage) {
  auto town = show(SM::MAINUI_SCREEN);
  auto hazm = town->put("hazm", 300, 200, 150, 120);
  // 2 and 14 are given as finished so that they cannot compete with guide 1 for the passes.
  start("2,14,");
  pass();
  EXPECT_TRUE(tipHas("欢迎来到Quorhold")) << "the welcome talk";
  EXPECT_TRUE(view().listening());
  EXPECT_EQ(hole(), (Rectangle{0, 0, 0, 0})) << "the whole stage dims";
  // The talk has no control to press: it listens, and a tap on the stage counts as having read it.
  // The tap only asks for the pass, the next line runs it.
  tap(700, 100);
  pass();
  EXPECT_TRUE(tipHas("点击<font color='#ff0000'>【Orvenne】</font>"));
  EXPECT_EQ(hole(), boundsOf(*hazm));
  EXPECT_TRUE(cursorShown());
  EXPECT_FALSE(view().listening());

  auto barrier = fake(SM::BARRIER_SCREEN);
  // The screen starts on the wrong tab, so the first step has to lead to tab0 before the mission
  // can be pointed at.
  barrier->values["tab"] = 1;
  barrier->put("tab0", 10, 100, 80, 40);
  barrier->put("mission1000", 200, 200, 100, 100);
  barrier->put("scene0", 400, 200, 100, 100);
  go(SM::BARRIER_SCREEN);
  EXPECT_TRUE(tipHas("点击 普通副本"));
  barrier->values["tab"] = 0;
  pass();
  EXPECT_TRUE(tipHas("点击这个副本"));
  // 200 + 100 is the right edge of mission1000. Less 40 and 46 the cursor stands at x 214.
  EXPECT_EQ(view().cursor()->x(), 200 + 100 - 40 - 46);
  // With the mission chosen the pointer moves on from mission1000 to scene0. The step follows the
  // screen's values, no trigger is sent.
  barrier->values["mission"] = 1000;
  pass();
  EXPECT_TRUE(tipHas("点击这个关卡"));
  // 200 + 100 is the bottom edge of scene0. Less 40 and 158 the cursor stands at y 102.
  EXPECT_EQ(view().cursor()->y(), 200 + 100 - 40 - 158);

  fake(SM::HELPLIST_SCREEN)->put("helper", 100, 100, 300, 80);
  go(SM::HELPLIST_SCREEN);
  EXPECT_TRUE(tipHas("选择一个助战好友吧！"));
  fake(SM::CARDLAYOUT_SCREEN)->put("ok", 800, 560, 120, 60);
  go(SM::CARDLAYOUT_SCREEN);
  EXPECT_TRUE(tipHas("开始战斗吧！"));
  EXPECT_EQ(view().tip()->x(), 50) << "direction l";

  // Staying active while showing nothing is the point here: a guide that gave way would let a
  // later one draw over the battle.
  go(SM::SCREEN_BATTLE_BARRIER);
  EXPECT_EQ(active(), 1) << "the battle plays: the guide holds the passes";
  EXPECT_FALSE(tipShown());
  EXPECT_FALSE(cursorShown());

  // The hook decides between the won and the lost road, so it is set before the report screen gets
  // its first pass.
  game::TownHooks::instance().isFailed = [] { return false; };
  auto report = fake(SM::SCREEN_BATTLE_REPORT);
  // The close button is there from the start, but the hole must not go to it before a box has been
  // picked.
  report->putAs<platform::Button>("close", 860, 20, 60, 60);
  go(SM::SCREEN_BATTLE_REPORT);
  EXPECT_EQ(hole(), (Rectangle{492, 235, 386, 235})) << "only a reward box can be tapped";
  EXPECT_FALSE(tipShown());
  EXPECT_FALSE(cursorShown());
  // No value on the screen changes here. The trigger alone moves the hole from the boxes to the
  // close button.
  trigger(GuideTrigger::PICK_BOX);
  EXPECT_EQ(hole(), boundsOf(*report->control("close")));
  EXPECT_FALSE(tipShown()) << "a pointer without text";
  EXPECT_TRUE(cursorShown());

  // The stage counts as passed before the screen changes, so the pass in go() finds guide 1 done
  // and both records and closes it.
  player().Player_Barrier = 1;
  go(SM::BARRIER_SCREEN);
  EXPECT_TRUE(model().hasFinish(1));
  EXPECT_FALSE(model().hasGuide(1));
}

// The first result screen with boxes that take no tap (all four empty) or a dimmed close button must not hold
// the player under the mask: the skip is offered and the log says why.
TEST_F(GuideRoadsTest, AMaskOverATargetThatCannotTakeATapOffersTheSkipAndSaysWhy) {
  // The fight has to count as won; on a lost one guide 1 would complete on the report screen and
  // there would be no mask to test.
  game::TownHooks::instance().isFailed = [] { return false; };
  start("2,14,");
  auto report = fake(SM::SCREEN_BATTLE_REPORT);
  // Buttons without skins: their whole box takes the touch.
  auto button = [&](const std::string& name, double x, double y, double w, double h) {
    auto b = report->putAs<platform::Button>(name, x, y, w, h);
    b->setQuickHitAreaEnabled(true);
    b->validate();
    return b;
  };
  auto close = button("close", 860, 20, 60, 60);
  std::vector<std::shared_ptr<platform::Button>> boxes;
  for (int i = 0; i < 4; ++i) {
    // The boxes start at x 500, 595, 690 and 785, the last ending at 870, and reach from y 260 to
    // 380. All four lie within the hole, which spans x 492 to 878 and y 235 to 470.
    boxes.push_back(button("box" + std::to_string(i), 500 + 95 * i, 260, 85, 120));
    boxes.back()->setIsEnabled(false);
  }
  // Being on the stage is what counts, since a button that merely exists could not be tapped.
  auto skipShown = [&] { return view().skipBtn()->stage() != nullptr; };
  testsupport::LogCapture log;
  go(SM::SCREEN_BATTLE_REPORT);
  EXPECT_EQ(hole(), (Rectangle{492, 235, 386, 235}));
  EXPECT_FALSE(skipShown()) << "the hole is judged once it has stood still";
  // go() ran a single pass and the hole has only just appeared. Time has to go by before the guide
  // may call it stuck.
  settle();
  EXPECT_TRUE(skipShown()) << "no box can be opened";
  EXPECT_EQ(log.count("guide 1: nothing under the hole takes a tap"), 1u);
  pass();
  EXPECT_EQ(log.count("guide 1: nothing under the hole takes a tap"), 1u) << "said once, not on every pass";

  // The skip is not final: once a target takes taps again the next judgement withdraws it.
  for (auto& b : boxes) b->setIsEnabled(true);
  settle();
  EXPECT_FALSE(skipShown()) << "a box can be opened: the mask alone";

  // The hole moves to another control, so it has to settle again before the result for the close
  // button can be read.
  trigger(GuideTrigger::PICK_BOX);
  settle();
  EXPECT_EQ(hole(), boundsOf(*close));
  EXPECT_FALSE(skipShown()) << "the close button takes the tap";
  close->setIsEnabled(false);
  settle();
  EXPECT_TRUE(skipShown()) << "a dimmed close button";
  // Nothing is left to tap here either, but the reason differs and has its own log line, which
  // tells a missing control from a disabled one.
  close->removeFromParent();
  settle();
  EXPECT_TRUE(skipShown()) << "a close button off the stage";
  EXPECT_TRUE(log.contains("guide 1: its control is off the stage"));
}

// A screen slides its target in under the pointer: while it moves the guide neither offers the skip nor says
// it is stuck; it judges the hole where it comes to rest, and there the target takes the tap.
TEST_F(GuideRoadsTest, AHoleIsJudgedWhereItsTargetComesToRest) {
  game::TownHooks::instance().isFailed = [] { return false; };
  start("2,14,");
  auto report = fake(SM::SCREEN_BATTLE_REPORT);
  // x 1000 is beyond the right edge of the 960 wide stage. A hole judged there would hold nothing
  // that can be tapped.
  auto close = report->putAs<platform::Button>("close", 1000, 20, 60, 60);
  close->setQuickHitAreaEnabled(true);
  close->validate();
  auto skipShown = [&] { return view().skipBtn()->stage() != nullptr; };
  testsupport::LogCapture log;
  go(SM::SCREEN_BATTLE_REPORT);
  trigger(GuideTrigger::PICK_BOX);
  // Seven positions from 1000 down to 880, each held for one repeat period. The hole moves on each
  // time before it can count as standing still.
  for (double x = 1000; x > 860; x -= 20) {
    close->setX(x);
    advance(game::GuideCtrl::REPEAT_MS, 10);
    EXPECT_FALSE(skipShown()) << "moving at " << x;
  }
  // The last move brings the button to its resting place. From here on the hole stays the same and
  // settle() lets the judgement happen.
  close->setX(860);
  settle();
  EXPECT_EQ(hole(), boundsOf(*close));
  EXPECT_FALSE(skipShown()) << "at rest the close button takes the tap";
  EXPECT_FALSE(log.contains("the skip is offered")) << "nothing was stuck";
}

TEST_F(GuideRoadsTest, ALostFirstFightEndsGuideOneAndGuideTwoHoldsBackTheCampaignPointer) {
  auto town = show(SM::MAINUI_SCREEN);
  town->put("hazm-still", 300, 200, 150, 120);
  // Nothing is finished, so guides 1, 2 and 14 are all still to come and their order matters.
  start("");
  pass();
  // The trigger is sent without a pass of its own. The pass in go() handles it together with the
  // change to the report screen.
  ctrl().check(GuideTrigger::TOUCH_GUIDE);
  go(SM::SCREEN_BATTLE_REPORT);
  EXPECT_TRUE(model().hasFinish(1)) << "lost (isFailed): the guide completes";
  go(SM::MAINUI_SCREEN);
  // A guide can claim the pass without drawing anything. Guide 2 does so while Player_Barrier is
  // 0, and that keeps guide 14 from pointing at the campaign.
  EXPECT_EQ(active(), 2) << "stage 0 not passed: guide 2 claims, showing nothing";
  EXPECT_FALSE(cursorShown()) << "guide 14 is held back";
  EXPECT_FALSE(tipShown());
}

TEST_F(GuideRoadsTest, MembersAndFormationWithTheDragAndTheWayBack) {
  auto town = show(SM::MAINUI_SCREEN);
  town->putAs<platform::ToggleButton>("more", 880, 10, 60, 40);
  // With one stage passed guide 2 no longer just waits but starts its talk.
  start("1,14,", 3, 1);
  pass();
  EXPECT_TRUE(tipHas("一张Vantor卡的能力还是有点弱"));
  trigger(GuideTrigger::TOUCH_GUIDE);
  EXPECT_TRUE(tipHas("点击右上角的"));
  // 480 is the middle of the 960 wide stage.
  EXPECT_EQ(view().tip()->x(), 480 - HEAD_W / 2) << "direction c";

  auto formationScreen = fake(SM::CARDLAYOUT_SCREEN);
  formationScreen->put("layoutBtn", 40, 500, 120, 50);
  // The formula puts cell1 at 550,150 and cell4 at 550,250, one right below the other.
  for (int pos : {1, 4})
    formationScreen->put("cell" + std::to_string(pos), 450 + 100 * (pos % 3), 150 + 100 * (pos / 3), 90, 90);
  go(SM::CARDLAYOUT_SCREEN);
  EXPECT_TRUE(tipHas("【队伍设置】"));

  auto team = fake(SM::TEAMSELECT_SCREEN);
  team->put("blankItem", 100, 300, 80, 80);
  team->putAs<platform::Button>("back", 7, 6, 100, 60);
  go(SM::TEAMSELECT_SCREEN);
  EXPECT_TRUE(tipHas("选两个强力的主角卡作为你的队员吧！"));
  auto tank = card(7, 10204);
  // Two chosen members satisfy the step. The same tank object goes into the formation below, so
  // the drag step finds it there.
  layout().setSelectCardTeamList({card(5, 1301), tank});
  pass();
  EXPECT_FALSE(tipShown()) << "two members: a way back without text";
  const auto back = boundsOf(*team->control("back"));
  // For the button at 7,6 with 100 by 60 this gives a hole of 71 by 78 at the same corner.
  EXPECT_EQ(hole(), (Rectangle{back.x, back.y, back.width - 29, back.height + 18}));

  // The tank stands on place 4 and place 1 is free, which is the state the drag hint is for.
  formation({{3, card(1, 1101)}, {4, tank}});
  go(SM::CARDLAYOUT_SCREEN);
  EXPECT_TRUE(view().moveShowing()) << "the drag hint from the card's cell to place 1";
  EXPECT_EQ(hole(), (Rectangle{432, 113, 475, 479}));
  EXPECT_TRUE(tipHas("拖动他们进行阵型调整"));
  // Only the tank's place changes, from 4 to 1. That alone ends the hint; the screen stays the
  // same.
  formation({{3, card(1, 1101)}, {1, tank}});
  pass();
  EXPECT_FALSE(view().moveShowing());
  // The button is added only now, so the pass before had no way back to point at and this one has.
  formationScreen->putAs<platform::Button>("back", 7, 6, 100, 60);
  pass();
  EXPECT_EQ(hole().width, 100 - 29) << "placed: the way back";

  go(SM::MAINUI_SCREEN);
  // The closing talk is still part of guide 2. It counts as finished only after the tap that
  // answers it.
  EXPECT_TRUE(tipHas("好样的！"));
  EXPECT_FALSE(model().hasFinish(2));
  trigger(GuideTrigger::TOUCH_GUIDE);
  EXPECT_TRUE(model().hasFinish(2));
}

TEST_F(GuideRoadsTest, TheDeployGuideEndsAtTheDragStepWithoutItsCardOrOnceStageOneIsPassed) {
  show(SM::TEAMSELECT_SCREEN);
  start("1,14,", 3, 1);
  layout().setSelectCardTeamList({card(5, 1301), card(6, 1401)});
  pass();
  // 1101 is the only card placed and neither chosen member is, so there is nothing to drag. The
  // guide completes instead of waiting for a card that never comes.
  formation({{4, card(1, 1101)}});
  go(SM::CARDLAYOUT_SCREEN);
  EXPECT_TRUE(model().hasFinish(2));

  // The second case needs a new player, new singletons and new screens. Running the pair here
  // keeps the calls balanced with the SetUp() before and the TearDown() after the test body.
  TearDown();
  SetUp();
  show("SOME_SCREEN");
  // The third argument is the difference to the first case: with 2 the deploy lesson comes too
  // late, and guide 2 ends on any screen, even this one it knows nothing about.
  start("1,14,", 3, 2);
  pass();
  EXPECT_TRUE(model().hasFinish(2));
}

TEST_F(GuideRoadsTest, TheBadgeShopLeadsIntoTheNewTeamMember) {
  // The badges are in the bag before start(), as holding enough of them is what brings up guide 5.
  game::ModenManager::getInstance().initItemPartModen().setItemList(
      {std::make_shared<game::Item>(game::ItemPartModen::ItemId_Brand_White, 10)});
  auto shopScreen = fake(SM::SHOP_SCREEN);
  shopScreen->put("badgeTab", 300, 100, 100, 50);
  shopScreen->put("badgeFirst", 600, 200, 100, 50);
  shopScreen->putAs<platform::Button>("close", 855, 90, 60, 60);
  go("SOME_SCREEN");
  start("1,2,14,", 10, 5);
  pass();
  EXPECT_FALSE(ctrl().ifGuiding()) << "away from the town and the shop before the talk: it gives way";

  auto town = go(SM::MAINUI_SCREEN);
  town->put("shop", 600, 350, 150, 120);
  pass();
  EXPECT_TRUE(tipHas("已经收集到足够的徽章"));
  // The town now has the badge shop button as well, and the pointer leaves the talk at the shop
  // for it.
  town->put("badgeShopBtn", 620, 250, 100, 40);
  pass();
  EXPECT_TRUE(tipHas("【徽章商店】"));
  go(SM::SHOP_SCREEN);
  EXPECT_TRUE(tipHas("【徽章商店】"));
  // The step reads from the screen whether the badge goods are showing, so no trigger is needed to
  // move from the tab to the exchange button.
  shopScreen->badgeShown = true;
  pass();
  EXPECT_TRUE(tipHas("【兑换】"));
  // The bought card must already be held when the purchase is reported, since the steps of guide 6
  // deal with card 1104.
  holdCards({card(9, 1104, 4)});
  // The argument travels in a std::any, which is read back by its exact type, hence the explicit
  // int32_t.
  trigger(GuideTrigger::BADGESHOP_BUY, {int32_t(1104)});
  pass();  // the purchase is noted in the pass of its trigger, the congratulation comes with the next
  EXPECT_TRUE(tipHas("恭喜，兑换成功！"));
  EXPECT_EQ(hole(), boundsOf(*shopScreen->control("close")));

  town->put("blankCard", 100, 100, 70, 70);
  // One pass in the town swaps the guides: 5 closes and 6 opens in its place, carrying the card id
  // from the trigger as its parameter.
  go(SM::MAINUI_SCREEN);
  EXPECT_EQ(openIds(), std::vector<int32_t>{6});
  EXPECT_FALSE(model().hasFinish(5)) << "guide 5 closes unsaved";
  EXPECT_EQ(model().openGuides()[0]->param("CardID"), 1104);
  pass();
  EXPECT_TRUE(tipHas("【卡牌位】"));
  // The hole is 96 by 96 although the control measures 70 by 70. This step uses a fixed size, not
  // the control's bounds.
  EXPECT_EQ(hole(), (Rectangle{100, 100, 96, 96}));

  auto team = fake(SM::TEAMSELECT_SCREEN);
  // The control's name ends in the card id, which is how the step finds the cell of the very card
  // that was bought.
  auto cell = team->putAs<platform::ItemRenderer>("item1104", 200, 200, 80, 80);
  go(SM::TEAMSELECT_SCREEN);
  EXPECT_TRUE(tipHas("勾选该卡牌作为你的队员"));
  // Ticking the card is the step's goal, and the tick is read from the cell itself.
  cell->setIsSelected(true);
  pass();
  EXPECT_FALSE(tipShown());
  go(SM::MAINUI_SCREEN);
  EXPECT_TRUE(tipHas("你的团队又壮大了"));
  trigger(GuideTrigger::TOUCH_GUIDE);
  EXPECT_TRUE(model().hasFinish(5)) << "guide 6 saves its master id";
  EXPECT_FALSE(model().hasFinish(6));
}

TEST_F(GuideRoadsTest, ABadgePurchaseWithArgumentZeroOpensGuideSixWhichEndsAtOnce) {
  game::ModenManager::getInstance().initItemPartModen().setItemList(
      {std::make_shared<game::Item>(game::ItemPartModen::ItemId_Brand_White, 10)});
  auto town = show(SM::MAINUI_SCREEN);
  town->put("shop", 600, 350, 150, 120);
  start("1,2,14,", 10, 5);
  pass();
  go(SM::SHOP_SCREEN);
  // 0 stands in place of a card id, and no card is held in this test.
  trigger(GuideTrigger::BADGESHOP_BUY, {int32_t(0)});
  go(SM::MAINUI_SCREEN);
  pass();
  // Guide 6 opened and ended within these passes. The trace it leaves is its master id 5 in the
  // progress, since 6 itself is not recorded.
  EXPECT_TRUE(model().hasFinish(5));
  EXPECT_TRUE(openIds().empty() || openIds() == std::vector<int32_t>{5}) << "10 badges still held may reopen 5";
}

TEST_F(GuideRoadsTest, TheFirstLevelUpAndTheFirstEvolution) {
  show("SOME_SCREEN");
  start("1,2,14,", 10, 5);
  // Guides 3 and 16 open through this call and not through start(). 3 stays in front and runs
  // first.
  ctrl().checkBagFull();
  EXPECT_EQ(openIds(), (std::vector<int32_t>{3, 16}));
  auto growth = fake(SM::CARD_STRENGTH_SCREEN);
  // Neither tab0 nor tab1 is chosen, so the first step has to point at the tab before the card
  // slot.
  growth->values["growthTab"] = 2;
  growth->put("tab0", 700, 100, 80, 40);
  growth->put("selCard", 40, 120, 100, 100);
  growth->put("upBtn", 700, 540, 120, 60);
  go(SM::CARD_STRENGTH_SCREEN);
  EXPECT_TRUE(tipHas("【升级】标签"));
  growth->values["growthTab"] = 0;
  pass();
  EXPECT_TRUE(tipHas("【选择卡牌】"));
  auto list = fake(SM::CARDLIST_SCREEN);
  list->putAs<platform::ItemRenderer>("card0", 100, 100, 100, 120);
  go(SM::CARDLIST_SCREEN);
  EXPECT_TRUE(tipHas("选择要强化的卡牌"));
  // Choosing a card in the list is played by setting upCard. Back on the growth screen the step
  // then asks for a card to feed.
  growth->upCard = card(1, 1101);
  auto feed = growth->putAs<platform::ItemRenderer>("feed0", 300, 300, 80, 80);
  go(SM::CARD_STRENGTH_SCREEN);
  EXPECT_TRUE(tipHas("选择被吞噬的卡牌"));
  feed->setIsSelected(true);
  pass();
  EXPECT_TRUE(tipHas("这里可以预览到此卡将带给你的好处"));
  EXPECT_EQ(hole(), (Rectangle{31, 404, 196, 206}));
  // Taking the card out again returns the road to the step before, so the preview talk is due a
  // second time when it is picked once more.
  feed->setIsSelected(false);
  pass();
  feed->setIsSelected(true);
  pass();
  EXPECT_TRUE(tipHas("这里可以预览到此卡将带给你的好处")) << "unpicked and picked again: the talk again";
  trigger(GuideTrigger::TOUCH_GUIDE);
  EXPECT_TRUE(tipHas("【升级】"));
  // The first level-up does not end guide 3: it leads to a practice round. The guide then stays
  // active without a pointer until the second one.
  trigger(GuideTrigger::STRENGTH_CARD);
  EXPECT_TRUE(tipHas("试着自己来操作一遍吧！"));
  trigger(GuideTrigger::TOUCH_GUIDE);
  EXPECT_FALSE(tipShown()) << "the player levels a card up alone";
  EXPECT_EQ(active(), 3);
  growth->putAs<platform::Button>("back", 7, 6, 100, 60);
  // The same trigger as above, now in the practice round, brings the congratulation and the way
  // back. That is why the back button is put in place first.
  trigger(GuideTrigger::STRENGTH_CARD);
  EXPECT_TRUE(tipHas("恭喜你强化成功"));
  // Being back in the town is what completes guide 3.
  go(SM::MAINUI_SCREEN);
  EXPECT_TRUE(model().hasFinish(3));

  model().add(13, platform::codec::Json{{"CardID", 1104}});
  auto town = fake(SM::MAINUI_SCREEN);
  town->putAs<platform::ToggleButton>("more", 880, 10, 60, 40);
  // The town is already the current screen, so a pass is enough once its button is there.
  pass();
  EXPECT_TRUE(tipHas("你有可以进化的卡牌了"));
  growth->values["growthTab"] = 0;
  growth->put("tab1", 780, 100, 80, 40);
  growth->put("advSel", 40, 120, 100, 100);
  growth->put("advDone", 700, 540, 120, 60);
  go(SM::CARD_STRENGTH_SCREEN);
  EXPECT_TRUE(tipHas("【进化】标签"));
  growth->values["growthTab"] = 1;
  pass();
  EXPECT_TRUE(tipHas("【选择卡牌】"));
  // The control is looked up by the card id given as CardID, unlike the first card of the list
  // that the level-up took.
  list->put("cardId1104", 300, 100, 100, 120);
  go(SM::CARDLIST_SCREEN);
  EXPECT_TRUE(tipHas("选择要进化的卡牌"));
  growth->advanceCard = card(2, 1104);
  go(SM::CARD_STRENGTH_SCREEN);
  EXPECT_TRUE(tipHas("这里可以预览到进化后的属性"));
  EXPECT_EQ(hole(), (Rectangle{468, 116, 217, 311}));
  trigger(GuideTrigger::TOUCH_GUIDE);
  EXPECT_TRUE(tipHas("【进化】"));
  // Evolving ends guide 13 at once. There is no practice round and no way back as in guide 3.
  trigger(GuideTrigger::ADVANCE);
  EXPECT_TRUE(model().hasFinish(13));
}

TEST_F(GuideRoadsTest, TheStandingPointersGiveWayWhereTheyHaveNothingAndEndAboveLevelTwenty) {
  auto list = fake(SM::CARDLIST_SCREEN);
  list->put("cardGuid", 100, 100, 100, 120);
  go("SOME_SCREEN");
  // Level 20 is the highest at which the standing pointers still live; the step to 21 further down
  // ends them.
  start("1,2,3,13,", 20, 5);
  ctrl().checkBagFull();
  // The card's guid 4 is the CardGUID given to guide 15 below. Without a held card of that guid
  // the guide would be removed.
  holdCards({card(4, 1104)});
  model().add(15, platform::codec::Json{{"CardGUID", 4}},
              game::GuideProps{game::GuideIDs::ID_ADVANCE2_PRIORITY, std::nullopt});
  EXPECT_EQ(openIds(), (std::vector<int32_t>{16, 15, 14}));
  pass();
  EXPECT_FALSE(ctrl().ifGuiding()) << "no dialog, no card screen, no town: all three give way";
  go(SM::CARDLIST_SCREEN);
  // Guide 16 is first in the list but has nothing to show on this screen. It gives way and the
  // same pass goes on to 15.
  EXPECT_EQ(active(), 15);
  EXPECT_TRUE(cursorShown());
  EXPECT_FALSE(tipShown()) << "a bare cursor";

  // Losing its card closes guide 15 without recording it, so the pointer may come again for
  // another card.
  holdCards({});
  pass();
  EXPECT_FALSE(model().hasGuide(15)) << "its card is gone: removed";
  EXPECT_FALSE(model().hasFinish(15)) << "unsaved";

  // The guides end one per pass: 16 in the first, 14 in the second. Both are recorded as finished,
  // unlike 15.
  player().Player_Level = 21;
  pass();
  EXPECT_TRUE(model().hasFinish(16));
  pass();
  EXPECT_TRUE(model().hasFinish(14));
}

TEST_F(GuideRoadsTest, TheTowerAndTheFullWarGuidesLeadToTheirScreens) {
  auto other = fake("SOME_SCREEN");
  go("SOME_SCREEN");
  start("1,2,14,", 12, 9);
  // start() saw 9 and the player now has 10. The update event makes the engine look again, and
  // guide 4 opens.
  player().Player_Barrier = 10;
  game::GameDispatcher::getInstance().dispatchEventWith(game::PlayerCtrl::UPDATE_PLAYERDATA);
  // An ASSERT, because the rest of the test walks the road of guide 4 and means nothing without
  // it.
  ASSERT_EQ(openIds(), std::vector<int32_t>{4});
  pass();
  EXPECT_EQ(active(), 4);
  // The guide stays active without a target and keeps trying, so the talk appears as soon as a
  // later pass finds the back button.
  EXPECT_FALSE(tipShown()) << "no back button on the stage: nothing";
  other->putAs<platform::Button>("back", 7, 6, 100, 60);
  pass();
  EXPECT_TRUE(tipHas("通关了第一个副本"));
  auto town = go(SM::MAINUI_SCREEN);
  auto tower = town->put("tower", 700, 150, 150, 120);
  pass();
  EXPECT_TRUE(tipHas("【试炼之塔】"));
  // The control is at 700,150 and 150 by 120. The top edge moves down to 170 and the height
  // shrinks to 100, so the bottom edge stays at 270.
  EXPECT_EQ(hole(), (Rectangle{700, 170, 150, 100})) << "the hole loses its top 20 points";
  fake(SM::TOWER_LIST)->put("firstLayer", 300, 400, 300, 80);
  go(SM::TOWER_LIST);
  EXPECT_TRUE(tipHas("从第 1 层开始挑战吧！"));
  // Reaching the tower's next screen is enough to finish guide 4; no trigger is sent.
  go(SM::TOWER_MOVE);
  EXPECT_TRUE(model().hasFinish(4));

  // The engine is asked directly to open guide 7. Its road has one pointer in the town and ends on
  // arrival at the war screen.
  ctrl().checkFulwar();
  town->put("battlefield", 500, 150, 150, 120);
  go(SM::MAINUI_SCREEN);
  EXPECT_TRUE(tipHas("是时候来一场真正的较量了"));
  go(SM::FULL_WAR_SCREEN);
  EXPECT_TRUE(model().hasFinish(7));
}

TEST_F(GuideRoadsTest, TheLevelGiftsWaitOffTheTownAndOpenTheirScreenThere) {
  std::vector<std::string> opened;
  // The real dialogs are replaced by functions that note their name, so the test sees which one
  // was asked for, in what order and with what data.
  game::CtrlRegistry::add("FirstPayCtrl", [&](const std::any&) { opened.emplace_back("FirstPayCtrl"); });
  game::CtrlRegistry::add("LimitationCtrl", [&](const std::any& d) {
    // any_cast throws if the data is not an int32_t, so a change of the argument's type fails here
    // too.
    opened.push_back("LimitationCtrl:" + std::to_string(std::any_cast<int32_t>(d)));
  });
  auto town = fake(SM::MAINUI_SCREEN);
  town->put("hazm-still", 300, 200, 150, 120);
  // The battle screen is up before the level rises, so the gift guide opens at a moment when it
  // must not show its dialog.
  go(SM::SCREEN_BATTLE_BARRIER);
  start("1,2,", 10, 5);
  // start() ran at level 10. The event with level 11 is what opens guide 8.
  player().Player_Level = 11;
  game::GameDispatcher::getInstance().dispatchEventWith(game::PlayerCtrl::UPDATE_PLAYERDATA);
  pass();
  EXPECT_EQ(active(), 8) << "the gift guide waits during the battle, holding back 14";
  EXPECT_TRUE(opened.empty());
  go(SM::MAINUI_SCREEN);
  // The dialog opens in the pass of arriving in the town, and guide 8 is finished with it without
  // any tap.
  EXPECT_EQ(opened, std::vector<std::string>{"FirstPayCtrl"});
  EXPECT_TRUE(model().hasFinish(8));
  // Level 13 leads to the dialog with 1 and level 14 to the one with 3. The player is in the town
  // already, so neither has to wait.
  for (int32_t level : {13, 14}) {
    player().Player_Level = level;
    game::GameDispatcher::getInstance().dispatchEventWith(game::PlayerCtrl::UPDATE_PLAYERDATA);
    pass();
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"FirstPayCtrl", "LimitationCtrl:1", "LimitationCtrl:3"}));
}

}  // namespace
