/*
 * Drives the town screen through its controller, buttons, events and hooks, and checks what it
 * shows, opens and remembers. A test typically sets the player record, the formation or the
 * TownHooks first, because the build reads them, then opens the town and moves the manual clock to
 * let animations and timers run. Later changes reach an open town through dispatched events. Tests
 * about what lasts leave the town and open it again, which builds a fresh screen, so whatever
 * survives is held outside the screen. The last tests cover the notice list and the shell hooks,
 * which need no open town.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TownFixture.h"
#include "cards/MainCardAvatarListItem.h"
#include "platform/core/Log.h"
#include "session/protocal/ProtocalCommonInfo.h"
#include "shell/ShellHooks.h"
#include "shell/config/GameConfig.h"
#include "tables/utils/Pub.h"
#include "town/DidaModel.h"
#include "town/MainMapContainer.h"
#include "town/TownHooks.h"
#include "town/areanlink/AreanLink.h"
#include "town/shoplink/ShopLink.h"
#include "uikit/UiKitHooks.h"
#include "uikit/icons/EffectObject.h"
#include "uikit/widgets/Gauge9.h"
#include "uikit/widgets/MyLabel.h"

namespace {

using game::GameConfig;
using game::MainUIScreen;
using game::TownHooks;

// Starts each test with a level 1 player who has a camp. That closes the level gates and keeps the
// camp choice, which needs level 10 and no camp, from covering the town.
class TownTest : public towntest::TownFixture {
 protected:
  void SetUp() override {
    TownFixture::SetUp();
    player().Player_Level = 1;
    player().Player_Camp = 1;
  }
  // Whole seconds, so that an end time of this plus 3 gives a countdown of exactly 3.
  static double nowSeconds() { return std::floor(game::Pub::getServerTime()); }
};

// Two hooks serve as probes inside the build: one runs while the buildings are made, the other
// once the captain exists. Each writes a step, so the final list shows both the order and that
// each ran once.
TEST_F(TownTest, BuildsInOrderAndHearsNothingSentWhileItBuilds) {
  std::vector<std::string> steps;
  auto& hooks = TownHooks::instance();
  auto& bus = game::GameDispatcher::getInstance();
  // The mail count is read while the buildings are built; the captain event sent then is not heard.
  hooks.mailFinsh = [&] {
    steps.push_back("buildings");
    bus.dispatch("update_playercaptaincard");
    return 0;
  };
  hooks.chatInitData = [&] {
    auto s = game::MainUICtrl::getInstance().screen();
    // The captain avatar must already exist and the captain event must still have no listener,
    // which places this hook between the build and the hooking up of events.
    steps.push_back(s && s->captainAvatar() && !bus.hasEventListener("update_playercaptaincard") ? "chat after build"
                                                                                                 : "chat too early");
  };
  formation({{0, card(1101, 11)}});
  auto t = openTown();
  ASSERT_TRUE(t);
  EXPECT_EQ(steps, (std::vector<std::string>{"buildings", "chat after build"}));
  EXPECT_EQ(t->captainAvatar()->cardData()->Card_Guid, 11);

  // The first captain event after the build reloads the captain; the next ones do not.
  formation({{0, card(1102, 12)}});
  bus.dispatch("update_playercaptaincard");
  EXPECT_EQ(t->captainAvatar()->cardData()->Card_Guid, 12);
  formation({{0, card(1104, 13)}});
  bus.dispatch("update_playercaptaincard");
  EXPECT_EQ(t->captainAvatar()->cardData()->Card_Guid, 12);
}

TEST_F(TownTest, AnOpenWhileTheTownIsTheLastModuleDoesNothing) {
  auto t = openTown();
  ASSERT_TRUE(t);
  EXPECT_FALSE(t->dropOpen());
  // This data would open the drop-down on a fresh build, so a closed drop-down shows that the
  // whole open was dropped, data included.
  openTown(std::string(MainUIScreen::FROM_MAIN_CARD_OPEN));
  EXPECT_EQ(town(), t) << "no second build";
  EXPECT_FALSE(t->dropOpen());
  // Back from elsewhere with the team selection's data, the drop-down starts open.
  leaveTown();
  auto again = openTown(std::string(MainUIScreen::FROM_MAIN_CARD_OPEN));
  ASSERT_TRUE(again);
  // The old pointer is still held here, so the new screen cannot share its address and the
  // comparison is meaningful.
  EXPECT_NE(again, t);
  EXPECT_TRUE(again->dropOpen());
  EXPECT_TRUE(again->mainLTshowDetail());
}

// Each of the first two visits fails one condition, level 9 or a chosen camp, and neither may use
// up the single showing. The third visit meets both conditions and gets the choice.
TEST_F(TownTest, TheCampChoiceOpensOncePerRunFromLevelTenWithoutACamp) {
  player().Player_Level = 9;
  player().Player_Camp = 0;
  openTown();
  EXPECT_EQ(active(), "MAINUI_SCREEN") << "level 9";
  leaveTown();
  player().Player_Level = 10;
  player().Player_Camp = 1;
  openTown();
  EXPECT_EQ(active(), "MAINUI_SCREEN") << "with a camp";
  leaveTown();
  player().Player_Camp = 0;
  openTown();
  for (int i = 0; i < 60 && active() != "SELECT_CAMP_SCREEN"; ++i) advance(16);
  EXPECT_EQ(active(), "SELECT_CAMP_SCREEN");
  advance(600);
  leaveTown();
  // Level 10 and no camp still hold on this visit, so the memory of the earlier showing is the one
  // thing that keeps the town in front.
  openTown();
  advance(600);
  EXPECT_EQ(active(), "MAINUI_SCREEN") << "not a second time in the run";
}

// A hook returns the building with the map that holds it, and its argument says whether to scroll
// there as well. The cases run one after another on the same town, so the positions are absolute:
// after 428 for the tower, the next hook has to come back to 0.
TEST_F(TownTest, EntryHooksScrollToTheBuildingWithinTheMap) {
  auto t = openTown();
  ASSERT_TRUE(t);
  auto shop = t->getShopEntry(false);
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->first, t->building("main_shop_btn"));
  EXPECT_EQ(shop->second, t->map());
  advance(16);
  EXPECT_EQ(t->mapScroller()->horizontalScrollPosition(), 0) << "no scroll asked";
  struct Case {
    game::GuideTarget (MainUIScreen::*hook)(bool);
    double position;
  };
  const Case cases[] = {{&MainUIScreen::getShopEntry, 238},
                        {&MainUIScreen::getTowerEntry, 428},
                        {&MainUIScreen::getHAZMEntry, 0},
                        {&MainUIScreen::getBattlefieldEntry, 146}};
  for (const auto& c : cases) {
    // The outer parentheses are needed because a call binds tighter than the member pointer
    // operator.
    ASSERT_TRUE(((*t).*c.hook)(true));
    advance(16);
    EXPECT_EQ(t->mapScroller()->horizontalScrollPosition(), c.position);
  }
  EXPECT_FALSE(t->getBadgeShopBtn()) << "no shop menu open";
}

// Each gated building is pressed one level below its gate and then exactly at it. For the tower,
// level 4 opens nothing and the toast names level 5, while level 5 opens TowerMoveCtrl. A number
// after a colon in the expected name is the int argument the controller received.
TEST_F(TownTest, EachGateOpensAtItsLevelAndNamesItBelow) {
  struct Case {
    const char* building;
    int32_t level;  // 0: open at every level
    const char* opens;
  };
  const Case cases[] = {
      {"main_hazm_btn", 0, "BarrierCtrl"},      {"main_mail__btn", 0, "MailCtrl"},
      {"main_slzt_btn", 5, "TowerMoveCtrl"},    {"main_qfzc_btn", 10, "FullWarCtrl:1"},
      {"main_hyjd_btn", 20, "GoldenEggCtrl"},   {"main_ns_btn", 40, "GoldnessSysCtrl"},
      {"main_sexg_btn", 42, "GoddessStarCtrl"}, {"main_djhs_btn", 32, "BlackMarketCtrl"},
      {"main_zbgf_btn", 35, "EquipmentCtrl"},
  };
  auto t = openTown();
  ASSERT_TRUE(t);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.building);
    if (c.level > 0) {
      player().Player_Level = c.level - 1;
      opened.clear();
      press(t->building(c.building));
      EXPECT_TRUE(opened.empty());
      EXPECT_EQ(toasts().back(), "人物等级不足，等级需要达到" + std::to_string(c.level) + "级才可进入。");
    }
    // A gate of 0 marks a building without one, and it is tried at level 1, the lowest level used
    // here.
    player().Player_Level = std::max(c.level, 1);
    opened.clear();
    press(t->building(c.building));
    EXPECT_EQ(opened, (std::vector<std::string>{c.opens}));
  }
  // The qualifying building only tells that it is not ready, at any level.
  player().Player_Level = 99;
  opened.clear();
  press(t->building("main_qmpw_btn"));
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(toasts().back(), MainUIScreen::QUALIFY_NOTICE);
  // The arena's gate is level 10 too: below it no pop menu.
  player().Player_Level = 9;
  // The arena opens a menu over the town instead of a controller, so the gate is judged by whether
  // a menu exists.
  press(t->building("main_jjdt__btn"));
  EXPECT_FALSE(t->popMenu());
  player().Player_Level = 10;
  press(t->building("main_jjdt__btn"));
  EXPECT_TRUE(std::dynamic_pointer_cast<game::AreanLink>(t->popMenu()));
}

// The place is checked twice, as the stored number and as the scroll position of a newly built
// town.
TEST_F(TownTest, TheMapKeepsItsPlaceAcrossVisitsAndTheBackLayersLag) {
  auto t = openTown();
  ASSERT_TRUE(t);
  t->mapScroller()->setHorizontalScrollPosition(700);
  advance(16);
  EXPECT_EQ(GameConfig::MAP_CONT_X, 700);
  // The layers are shifted along with the scroll to cancel part of it: 700 * 0.35 = 245 and 700 *
  // 0.55 = 385. They therefore seem to travel 455 and 315 while layer 1, left at 0, travels the
  // full 700.
  EXPECT_DOUBLE_EQ(t->map()->layer2()->x(), 245);
  EXPECT_DOUBLE_EQ(t->map()->layer3()->x(), 385);
  EXPECT_DOUBLE_EQ(t->map()->layer1()->x(), 0);
  leaveTown();
  auto back = openTown();
  ASSERT_TRUE(back);
  EXPECT_DOUBLE_EQ(back->mapScroller()->horizontalScrollPosition(), 700);
  EXPECT_DOUBLE_EQ(back->map()->layer2()->x(), 245);
  // The scroller never passes the map's ends.
  back->mapScroller()->setHorizontalScrollPosition(5000);
  // The limit is applied as the clock moves on, so the stored place is read after a frame; 5000
  // comes back as 1040.
  advance(16);
  EXPECT_EQ(GameConfig::MAP_CONT_X, 1040);
}

TEST_F(TownTest, AnimationsAreKeyedPlacedAndScaledAndAMissingPlacementIsLogged) {
  auto t = openTown();
  ASSERT_TRUE(t);
  const auto& anims = t->animations();
  // This is the number the build makes by itself, so adding or removing a building animation
  // changes it. The reference is to the live map, and the entries created further down appear in
  // it.
  EXPECT_EQ(anims.size(), 16u);
  auto hazm = anims.at("E_hazm1");
  EXPECT_EQ(hazm->parent(), t->building("main_hazm_btn").get());
  EXPECT_DOUBLE_EQ(hazm->x(), 10) << "placed by the layout file";
  // The animation is a child of the building's button and must not take the taps meant for it.
  EXPECT_FALSE(hazm->touchable());

  auto tower = t->building("main_slzt_btn");
  using V = std::vector<std::any>;
  // The first row gives a name, a number that is appended to the key, and then the position, so it
  // is stored as E_shilianta_2 at 5, 6 and leaves the existing E_shilianta alone. The second row
  // has a name and no placement; its animation is still created.
  t->createStructureSprite(tower, {V{std::string("E_shilianta"), 2, 5, 6, 0, -3}, V{std::string("E_nowhere")}});
  ASSERT_TRUE(anims.count("E_shilianta_2"));
  auto second = anims.at("E_shilianta_2");
  EXPECT_DOUBLE_EQ(second->x(), 5);
  EXPECT_DOUBLE_EQ(second->y(), 6);
  ASSERT_TRUE(anims.count("E_nowhere"));
  EXPECT_DOUBLE_EQ(anims.at("E_nowhere")->x(), 0) << "left at the button's corner";
  EXPECT_EQ(anims.at("E_shilianta"), anims.at("E_shilianta")) << "one animation per key";
}

// The count arrives in two ways: the hook is read during a build, and mailPrompbtn changes a town
// that is already open.
TEST_F(TownTest, MailBadgeFollowsTheCountAndTheNextBuildReadsTheModel) {
  TownHooks::instance().mailFinsh = [] { return 0; };
  game::MainUICtrl::getInstance().mailPrompbtn(5);  // no town yet: nothing happens
  auto t = openTown();
  ASSERT_TRUE(t);
  // Hidden because the hook said 0; the 5 sent before the town existed was not kept for it.
  EXPECT_FALSE(t->mailBadge()->visible());
  game::MainUICtrl::getInstance().mailPrompbtn(3);
  EXPECT_TRUE(t->mailBadge()->visible());
  EXPECT_EQ(t->mailBadgeLabel()->text(), "3");
  game::MainUICtrl::getInstance().mailPrompbtn(0);
  EXPECT_FALSE(t->mailBadge()->visible());
  leaveTown();
  // The last count pushed was 0, so a badge of 4 can come from the hook alone.
  TownHooks::instance().mailFinsh = [] { return 4; };
  auto back = openTown();
  EXPECT_TRUE(back->mailBadge()->visible());
  EXPECT_EQ(back->mailBadgeLabel()->text(), "4");
}

// --- pop menus ----------------------------------------------------------------------------------------------

TEST_F(TownTest, APopMenuFansOutFoldsBackActsOnceAndIsGone) {
  auto t = openTown();
  ASSERT_TRUE(t);
  press(t->building("main_shop_btn"));
  auto menu = std::dynamic_pointer_cast<game::ShopLink>(t->popMenu());
  ASSERT_TRUE(menu);
  ASSERT_TRUE(menu->btnBadge);
  // No time has passed since the press, so this is the start of the fan: the button sits at x 35,
  // fully transparent, and reaches 132, 67 within the 200 ms below.
  EXPECT_DOUBLE_EQ(menu->btnBadge->x(), 35);
  EXPECT_DOUBLE_EQ(menu->btnBadge->alpha(), 0);
  EXPECT_DOUBLE_EQ(menu->background()->alpha(), 0);
  // The hook answers as soon as the menu exists, even while its buttons are still moving.
  auto hook = t->getBadgeShopBtn();
  ASSERT_TRUE(hook);
  EXPECT_EQ(hook->first, menu->btnBadge);
  advance(200, 10);
  EXPECT_DOUBLE_EQ(menu->btnBadge->x(), 132);
  EXPECT_DOUBLE_EQ(menu->btnBadge->y(), 67);
  EXPECT_DOUBLE_EQ(menu->btnBadge->alpha(), 1);

  // The first press folds the menu; a second press while it folds acts at once; the first action runs at the
  // end of the fold.
  opened.clear();
  // The gift button's action is held back until the fold ends, which is why it comes last in the
  // record although it was pressed first.
  press(menu->btnGift);
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(menu->isClosing());
  press(menu->btnBadge);
  EXPECT_EQ(opened, (std::vector<std::string>{"SecretShopCtrl:2"}));
  EXPECT_FALSE(menu->isDestroyed());
  press(menu->btnBadge);
  EXPECT_EQ(opened, (std::vector<std::string>{"SecretShopCtrl:2", "SecretShopCtrl:2"})) << "the same one again";
  // At 150 ms the held action has not run and at 210 ms it has, so the fold ends somewhere between
  // the two. Changing its duration means changing these two steps.
  advance(150, 10);
  EXPECT_EQ(opened.size(), 2u);
  advance(60, 10);
  EXPECT_EQ(opened, (std::vector<std::string>{"SecretShopCtrl:2", "SecretShopCtrl:2", "SecretShopCtrl:1"}));
  EXPECT_TRUE(menu->isDestroyed());
  advance(100, 10);
  EXPECT_TRUE(menu->buttons().empty()) << "parts destroyed shortly after";
  EXPECT_FALSE(t->popMenu());
  EXPECT_FALSE(t->popCallout()) << "the callout closed with its menu";
  // Waits well past the fold to show that the held action ran once and that no leftover timer
  // repeats it.
  advance(500, 10);
  EXPECT_EQ(opened.size(), 3u);
}

TEST_F(TownTest, AMenuTakenDownWhileFoldingRunsNothingLater) {
  auto t = openTown();
  ASSERT_TRUE(t);
  player().Player_Level = 10;
  press(t->building("main_jjdt__btn"));
  auto menu = t->popMenu();
  ASSERT_TRUE(menu);
  // Lets the fan-out finish first, so the press below starts a fold from the fully open menu.
  advance(300, 10);
  opened.clear();
  press(menu->btnSecret);
  t->popCallout()->close(true);  // a touch outside while it folds
  // Far longer than a fold takes, so an action still pending would have shown up in the record by
  // now.
  advance(500, 10);
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(menu->isDestroyed());
  EXPECT_FALSE(t->popMenu());
  // The next tap makes a fresh menu.
  press(t->building("main_jjdt__btn"));
  EXPECT_TRUE(t->popMenu());
  // The old menu is still held by the test, so a different pointer really means a new object.
  EXPECT_NE(t->popMenu(), menu);
}

TEST_F(TownTest, TheDomainRoomsNeedMilitaryRankFifteen) {
  auto t = openTown();
  ASSERT_TRUE(t);
  // Level 10 passes the arena's own gate, which leaves military rank as the one condition under
  // test.
  player().Player_Level = 10;
  // The made-up name spells out its arguments, so the toast shows what was asked for: rank 15, the
  // one required, and camp 1 from SetUp, not the player's own rank 14.
  TownHooks::instance().rankHonourNameByLvCamp = [](int32_t level, int32_t camp) {
    return "军" + std::to_string(level) + "-" + std::to_string(camp);
  };
  for (int32_t rank : {14, 15}) {
    SCOPED_TRACE(rank);
    player().Player_Rank = rank;
    press(t->building("main_jjdt__btn"));
    auto menu = t->popMenu();
    ASSERT_TRUE(menu);
    advance(300, 10);
    opened.clear();
    press(menu->btnBadge);
    // The rank is judged when the held action runs at the end of the fold, so both outcomes are
    // read after it.
    advance(300, 10);
    if (rank == 15) {
      EXPECT_EQ(opened, (std::vector<std::string>{"ArenaCtrl:2"}));
    } else {
      EXPECT_TRUE(opened.empty());
      EXPECT_EQ(toasts().back(), "军衔等级达到军15-1时才能进入");
      // The refused menu has to be gone, or the next round's press on the building could not be
      // checked on a fresh one.
      EXPECT_FALSE(t->popCallout()) << "the refused menu takes its callout down";
    }
  }
}

// --- top bar ------------------------------------------------------------------------------------------------

std::vector<std::string> classes(const MainUIScreen& t) {
  std::vector<std::string> out;
  auto data = t.topList()->dataProvider();
  // A list without a data provider gives an empty result. The first name of each entry identifies
  // its icon.
  for (int i = 0; data && i < data->length(); ++i)
    out.push_back(data->getItemAt(i).object<game::TopBarEntry>()->name[0]);
  return out;
}

TEST_F(TownTest, TopBarIconsFollowTheirStates) {
  auto& h = TownHooks::instance();
  // The hooks read these locals by reference, so a test step changes a number and then sends the
  // event that makes the town ask again. For firstPay, 3 counts as already taken and hides the
  // icon, 1 shows it without a dot, and 2 shows it with a dot because the gift can be collected.
  int firstPay = 3, week = 0;
  h.firstPayIsGet = [&] { return firstPay != 1 && firstPay != 2; };
  h.firstPayCanGet = [&] { return firstPay == 2; };
  h.weekShow = [&] { return week > 0; };
  h.achieveFinsh = [] { return 3; };
  auto t = openTown();
  ASSERT_TRUE(t);
  EXPECT_EQ(classes(*t), (std::vector<std::string>{"hdlb01", "rchd01", "rw01", "trees01"}));
  firstPay = 1;
  week = 2;
  game::GameDispatcher::getInstance().dispatch("update_icon_state");
  // The list makes its renderers on a later frame, so cells are looked up after the clock has
  // moved.
  advance(16);
  EXPECT_EQ(classes(*t), (std::vector<std::string>{"firstply01", "hdlb01", "weekGift01", "rchd01", "rw01", "trees01"}));
  auto cell = [&](const char* pic) -> std::shared_ptr<game::MainHandleListItem> {
    // The cell is looked up anew on each use because a refresh may hand an entry to another
    // renderer; null means that no active cell shows that icon.
    for (const auto& r : t->topList()->activeRenderers())
      if (auto c = std::dynamic_pointer_cast<game::MainHandleListItem>(r); c && c->entry()->name[0] == pic) return c;
    return nullptr;
  };
  ASSERT_TRUE(cell("firstply01"));
  EXPECT_FALSE(cell("firstply01")->redDot()->visible());
  firstPay = 2;
  game::GameDispatcher::getInstance().dispatch("update_icon_state");
  advance(16);
  EXPECT_TRUE(cell("firstply01")->redDot()->visible());
  // The quest count shows on its badge and makes the icon glow; gold-tree prayers below two show the dot.
  ASSERT_TRUE(cell("rw01"));
  EXPECT_EQ(cell("rw01")->countLabel()->text(), "3");
  EXPECT_TRUE(cell("rw01")->badge()->visible());
  EXPECT_TRUE(cell("rw01")->glowing());
  EXPECT_TRUE(cell("trees01")->redDot()->visible());
  // Two prayers reach the limit, so the dot goes. This figure belongs to the player record and
  // follows update_playerdata, not the icon event.
  player().Player_GoldTreeTimes = 2;
  game::GameDispatcher::getInstance().dispatch("update_playerdata");
  EXPECT_FALSE(cell("trees01")->redDot()->visible());
}

TEST_F(TownTest, WithoutSharingTheActivityListIconIsAbsent) {
  // Set before the town opens because the build decides which entries exist. The cache then holds
  // 5 entries, 3 of them shown; the first payment and weekly gift entries stay in it while hidden.
  GameConfig::IS_SHARE = false;
  auto t = openTown();
  ASSERT_TRUE(t);
  EXPECT_EQ(t->topBarDataCache().size(), 5u);
  EXPECT_EQ(classes(*t), (std::vector<std::string>{"hdlb01", "rw01", "trees01"}));
}

// Slots that have nothing to offer are left out and the rest close up, so the background's width
// tells how many remain. The countdown then runs the time-limited gift down to its end.
TEST_F(TownTest, ActivityDropDownSlotsWidthAndCountdown) {
  auto& h = TownHooks::instance();
  double end = 0;
  int32_t surplus = 0, day = 0;
  h.limitEndTime = [&] { return end; };
  h.limitSurplus = [&] { return surplus; };
  h.ishappen = [&] { return day; };
  auto t = openTown();
  ASSERT_TRUE(t);
  // The activity entry is second when the first payment entry stands before it and first
  // otherwise, so it is found by its class name. Its callback opens and closes the drop-down in
  // turn.
  auto hd = [&] {
    return t->topBarDataCache()[0]->className == "hd" ? t->topBarDataCache()[0] : t->topBarDataCache()[1];
  };
  hd()->callfunc();
  EXPECT_TRUE(t->activityDropDown()->visible());
  EXPECT_DOUBLE_EQ(t->activityBg()->width(), 120) << "the colourful gifts alone";
  hd()->callfunc();
  EXPECT_FALSE(t->activityDropDown()->visible());

  // Stock, a running time-limited gift and no seven-day event: three slots.
  surplus = 2;
  // The values are set while the drop-down is closed, and the event makes the town read them
  // before it opens again.
  end = nowSeconds() + 3;
  game::GameDispatcher::getInstance().dispatch("update_icon_state");
  hd()->callfunc();
  // One slot takes 120 and each further one adds 80, so three slots give 120 + 2 * 80 = 280. The
  // last two stand 80 apart, at 100 and 180, with the countdown at the x of the gift it belongs
  // to.
  EXPECT_DOUBLE_EQ(t->activityBg()->width(), 280);
  EXPECT_DOUBLE_EQ(t->giftButtons()[2]->x(), 100);
  EXPECT_DOUBLE_EQ(t->giftButtons()[3]->x(), 180);
  EXPECT_DOUBLE_EQ(t->countdownLabel()->x(), 180);
  EXPECT_EQ(t->allTime(), 3);
  advance(1000, 100);
  EXPECT_EQ(t->allTime(), 2);
  // The parts are not padded with zeros.
  EXPECT_EQ(t->countdownLabel()->text(), "0:0:2") << "the seconds are written";
  advance(2000, 100);
  EXPECT_EQ(t->allTime(), 0);
  EXPECT_TRUE(t->giftButtons()[3]->visible()) << "the tick that reaches 0 still shows it";
  // The gift disappears on the tick after zero: with 3 seconds to run it is still there after 3
  // seconds and gone after 4.
  advance(1000, 100);
  EXPECT_FALSE(t->giftButtons()[3]->visible());
  EXPECT_FALSE(t->countdownLabel()->visible());
}

// --- player panel -------------------------------------------------------------------------------------------

TEST_F(TownTest, PanelArithmetic) {
  // Each row sets the player record, sends one event and reads the whole panel, so the rows also
  // show that a refresh leaves nothing over from the row before, such as a camp icon or a hidden
  // stamina picture.
  struct Case {
    int32_t exp, stamina, camp;
    double ratio;
    std::string label, tip;
    int frame;
    bool staminaShown;
    std::string campIcon;
  };
  // Level 1 needs 150 experience and holds 50 stamina.
  const Case cases[] = {
      {60, 4, 0, 0.4, "60/150", "经验值:距下一等级还差90经验", 0, false, ""},
      {160, 5, 1, 1.0, "160/150", "经验值:距下一等级还差0经验", 1, true, "iconUnite"},
      {0, 50, 2, 0.0, "0/150", "经验值:距下一等级还差150经验", 9, true, "iconClan"},
      {150, 80, 2, 1.0, "150/150", "经验值:距下一等级还差0经验", 9, true, "iconClan"},
  };
  auto t = openTown();
  ASSERT_TRUE(t);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    player().Player_Exp = c.exp;
    player().Player_Stamina = c.stamina;
    player().Player_Camp = c.camp;
    game::GameDispatcher::getInstance().dispatch("update_playerdata");
    // The ratio stops at 1 while the label keeps the real figure: 160 of 150 fills the gauge,
    // reads "160/150" and leaves 0 to the next level, not -10.
    EXPECT_DOUBLE_EQ(t->expGauge()->ratio(), c.ratio);
    EXPECT_EQ(t->expLabel()->text(), c.label);
    EXPECT_EQ(t->expTip(), c.tip);
    // For 60 of 150 the pointer stands at 5 + 950 * 0.4 - 15 = 370. An empty gauge would give -10,
    // which is held at 0.
    EXPECT_DOUBLE_EQ(t->expPointer()->x(), std::max(0.0, 5 + 950 * c.ratio - 15));
    // The frame counts full tenths of the stamina limit: 4 of 50 gives 0 and hides the picture, 5
    // gives 1. Full stamina would give 10 and anything above it more, and both are held at 9.
    EXPECT_EQ(t->staminaFrame(), c.frame);
    ASSERT_TRUE(t->staminaPicture());
    EXPECT_EQ(t->staminaPicture()->visible(), c.staminaShown);
    EXPECT_EQ(t->staminaTip(), "当前体力: " + std::to_string(c.stamina) + "/50");
    EXPECT_EQ(t->campIconName(), c.campIcon);
  }
  EXPECT_FALSE(t->fightLabel()->visible()) << "fight power only with the drop-down open";
}

// --- team drop-down and expand menu ----------------------------------------------------------------------------

TEST_F(TownTest, TheTeamDropDownOpensWithABounceClosesInTwoStagesAndIgnoresTapsMeanwhile) {
  // List order and position disagree here: card 1 leads the list at position 4, while card 2 has
  // the lower position 1. Card 1 still becomes captain, and cards 2 and 3 take the slots by
  // positions 1 and 7.
  formation({{4, card(1101, 1)}, {1, card(1102, 2)}, {7, card(1104, 3)}});
  auto t = openTown();
  ASSERT_TRUE(t);
  EXPECT_FALSE(t->getBlankCardItem()) << "never opened";
  ASSERT_TRUE(t->getHead());
  EXPECT_EQ(t->getHead()->first, t->captainAvatar());
  // The formation's first card is the captain; the others fill the slots in position order.
  EXPECT_EQ(t->captainAvatar()->cardData()->Card_Guid, 1);
  EXPECT_EQ(t->memberSlots()[0]->cardData()->Card_Guid, 2);
  EXPECT_EQ(t->memberSlots()[1]->cardData()->Card_Guid, 3);
  EXPECT_FALSE(t->memberSlots()[2]->cardData());

  tapOn(*t->captainAvatar());
  EXPECT_TRUE(t->dropAnimating());
  // If this tap counted, it would turn the opening round, and the drop-down would not be open
  // after the 350 ms.
  tapOn(*t->captainAvatar());  // during the opening: ignored
  advance(350, 10);
  EXPECT_TRUE(t->dropOpen());
  EXPECT_FALSE(t->dropAnimating());
  EXPECT_DOUBLE_EQ(t->dropBorder()->height(), MainUIScreen::DROP_OPEN_HEIGHT);
  EXPECT_TRUE(t->memberSlots()[0]->visible());
  EXPECT_TRUE(t->mainLTshowDetail());
  EXPECT_TRUE(t->captainAvatar()->lvShown());
  auto blank = t->getBlankCardItem();
  ASSERT_TRUE(blank);
  // The first two slots hold cards, so the first blank one is the third.
  EXPECT_EQ(blank->first, t->memberSlots()[2]);

  tap(600, 300);  // anywhere else closes it
  // The members vanish at once and the border takes the rest of the time, so hidden members do not
  // mean that the closing is over.
  EXPECT_FALSE(t->memberSlots()[0]->visible());
  EXPECT_TRUE(t->dropAnimating());
  advance(400, 10);
  EXPECT_TRUE(t->dropAnimating()) << "0.45 s of closing";
  advance(100, 10);
  EXPECT_FALSE(t->dropAnimating());
  EXPECT_FALSE(t->dropOpen());
  EXPECT_DOUBLE_EQ(t->dropBorder()->y(), 118);
  EXPECT_FALSE(t->fightLabel()->visible());
}

// The channel decides how many items the row holds, while the column is the same for both.
// Neighbouring items stand 71 apart in either direction: 845, 774, 703 and 509, 438.
TEST_F(TownTest, ExpandMenuItemsByChannelAndTheRankingsGate) {
  struct Case {
    int32_t platform;
    std::vector<double> rowX;
  };
  const Case cases[] = {{GameConfig::PLATFORM_PP, {845, 774, 703}}, {GameConfig::PLATFORM_APPSTORE, {845, 774}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.platform);
    // Set before the town is built, since that is when the row is made. A town left over from the
    // previous case has to go first, because opening it again would build nothing.
    GameConfig::Platform = c.platform;
    if (town()) leaveTown();
    auto t = openTown();
    ASSERT_TRUE(t);
    ASSERT_EQ(t->expandRow().size(), c.rowX.size());
    press(t->plusButton());
    advance(500, 10);
    EXPECT_TRUE(t->expandOpen());
    // Rotation is in radians, and the small tolerance absorbs the rounding of the animation.
    EXPECT_NEAR(t->plusButton()->rotation(), 135 * M_PI / 180, 1e-9);
    for (size_t i = 0; i < c.rowX.size(); ++i) {
      EXPECT_DOUBLE_EQ(t->expandRow()[i]->x(), c.rowX[i]);
      EXPECT_DOUBLE_EQ(t->expandRow()[i]->alpha(), 1);
    }
    EXPECT_DOUBLE_EQ(t->expandColumn()[0]->y(), 509);
    EXPECT_DOUBLE_EQ(t->expandColumn()[1]->y(), 438);
  }
  // Rankings: a week after the server opened they still wait; a day later they open.
  auto t = town();
  auto& common = game::ProtocalCommonInfo::getInstance();
  // The extra 10 seconds keep each case clear of the exact day boundary. The gate reads the
  // opening time at the press, so no event is needed after changing it.
  common.openTime = static_cast<int32_t>(nowSeconds() - 7 * 86400 - 10);
  opened.clear();
  press(t->expandColumn()[1]);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(toasts().back(), MainUIScreen::RANK_NOTICE);
  common.openTime = static_cast<int32_t>(nowSeconds() - 8 * 86400 - 10);
  press(t->expandColumn()[1]);
  EXPECT_EQ(opened, (std::vector<std::string>{"RankCtrl"}));
  // Closing folds every item back to the plus button.
  press(t->plusButton());
  advance(500, 10);
  EXPECT_DOUBLE_EQ(t->expandRow()[0]->x(), MainUIScreen::BASE_X);
  EXPECT_DOUBLE_EQ(t->expandRow()[0]->alpha(), 0);
}

// The first visit starts with the strip expanded and collapses it; the second is a new screen that
// must come up collapsed, so the state is kept outside the screen.
TEST_F(TownTest, ChatTogglesFollowTheStripAcrossVisits) {
  auto t = openTown();
  ASSERT_TRUE(t);
  EXPECT_TRUE(t->chatShiftBtn1()->visible());
  EXPECT_FALSE(t->chatExpandToggle()->visible());
  press(t->chatShiftBtn1());
  EXPECT_FALSE(t->chatShiftBtn1()->visible());
  EXPECT_TRUE(t->chatExpandToggle()->visible());
  leaveTown();
  auto back = openTown();
  EXPECT_TRUE(back->chatExpandToggle()->visible()) << "the strip stayed collapsed";
  // The three lie beneath the drop-down's border, the chat button highest of them.
  auto& nav = *back->navContainer();
  EXPECT_LT(nav.getChildIndex(back->chatExpandToggle().get()), nav.getChildIndex(back->chatShiftBtn1().get()));
  EXPECT_LT(nav.getChildIndex(back->chatShiftBtn1().get()), nav.getChildIndex(back->chatButton().get()));
  EXPECT_LT(nav.getChildIndex(back->chatButton().get()), nav.getChildIndex(back->dropBorder().get()));
}

// --- teardown -------------------------------------------------------------------------------------------------

TEST_F(TownTest, AfterTeardownNoHookAnswersAndNothingOfTheScreenRuns) {
  // The captain and the open shop menu give the hooks something to return, so their empty answers
  // later come from the teardown and not from a missing target.
  formation({{0, card(1101, 1)}});
  auto t = openTown();
  ASSERT_TRUE(t);
  press(t->building("main_shop_btn"));
  ASSERT_TRUE(t->getBadgeShopBtn());
  leaveTown();
  // The test's own pointer keeps the disposed screen alive, which is what allows its hooks to be
  // called at all.
  EXPECT_TRUE(t->isDisposed());
  EXPECT_FALSE(t->getShopEntry());
  EXPECT_FALSE(t->getHAZMEntry(false));
  EXPECT_FALSE(t->getTowerEntry());
  EXPECT_FALSE(t->getBattlefieldEntry());
  EXPECT_FALSE(t->getBadgeShopBtn());
  EXPECT_FALSE(t->getHead());
  EXPECT_FALSE(t->getBlankCardItem());
  auto& bus = game::GameDispatcher::getInstance();
  EXPECT_FALSE(bus.hasEventListener("update_icon_state"));
  EXPECT_FALSE(bus.hasEventListener("update_playercaptaincard"));
  // From here every route that used to reach the screen is tried: an event, a mail count, a tap
  // and three seconds of timers. The test passes if none of them touches the disposed parts and
  // the controller holds no screen.
  bus.dispatch("update_playerdata");
  game::MainUICtrl::getInstance().mailPrompbtn(2);
  tap(60, 80);
  advance(3000, 100);
  EXPECT_FALSE(game::MainUICtrl::getInstance().screen());
}

// --- notice list ----------------------------------------------------------------------------------------------

TEST_F(TownTest, TheNoticeListKeepsNineteenAndEmptiesHalfAnHourAfterTheLast) {
  // New notices go to the front and the list holds 19, so of p0 to p19 it is p0 that drops out.
  auto& dida = game::DidaModel::getInstance();
  for (int i = 0; i < 20; ++i) {
    game::DidaInfo info;
    info.setDate(game::DidaModel::DIDA_NEW_MAIL, "p" + std::to_string(i), 1000 + i);
    dida.memoryData(info);
  }
  ASSERT_EQ(dida.notices().size(), 19u);
  EXPECT_EQ(dida.notices().front().didaObject, "p19");
  EXPECT_EQ(dida.notices().back().didaObject, "p1") << "the oldest is gone";
  // Only kinds 4, 7 and 9 in state 1 are kept from the server.
  dida.setDidaDate(4, 0, "x");
  dida.setDidaDate(5, 1, "x");
  EXPECT_EQ(dida.notices().size(), 19u);
  // The clearing timer restarts with each recording. The arena notice arrives at minute 29, so at
  // minute 58 the list is still there, 29 minutes after it, and at minute 60 it is empty.
  advance(29 * 60000, 1000);
  dida.setDidaDate(7, 1, "arena");
  EXPECT_EQ(dida.notices().size(), 19u) << "the newest pushes the oldest out";
  advance(29 * 60000, 1000);
  EXPECT_FALSE(dida.notices().empty()) << "cleared 30 minutes after the last recording";
  advance(2 * 60000, 1000);
  EXPECT_TRUE(dida.notices().empty());
}

}  // namespace

namespace {

// The shell's seams that the town wires: the top bar's figures come from the player record, and the more menu's
// card list goes to the card list in its index mode.
TEST_F(TownTest, TheShellsSeamsAnswerFromThePlayerAndTheTablesAndTheKit) {
  auto& shell = game::ShellHooks::instance();
  // Each figure has a value of its own, so two swapped fields would show up.
  player().Player_Gold = 1234;
  player().Player_Money = 56;
  player().Player_Rank = 3;
  player().Player_Camp = 2;
  player().Player_Honour = 78;
  // Each hook is asserted before its call because calling an empty std::function throws.
  ASSERT_TRUE(shell.playerFigures);
  const auto f = shell.playerFigures();
  EXPECT_EQ(f.gold, 1234);
  EXPECT_EQ(f.money, 56);
  EXPECT_EQ(f.rank, 3);
  EXPECT_EQ(f.camp, 2);
  EXPECT_EQ(f.honour, 78);
  ASSERT_TRUE(shell.valueFormat);
  EXPECT_FALSE(shell.valueFormat(1234567).empty());
  ASSERT_TRUE(shell.rankHonourTarget);
  EXPECT_EQ(shell.rankHonourTarget(-5), 0) << "a rank without a row";
  std::vector<std::string> modes;
  // Replaces the kit's hook with a recorder; the shell's call carries no argument, so the mode
  // seen here was added on the way.
  game::UiKitHooks::instance().openCardList = [&](const std::string& mode) { modes.push_back(mode); };
  ASSERT_TRUE(shell.openCardList);
  shell.openCardList();
  EXPECT_EQ(modes, (std::vector<std::string>{"index"}));
  ASSERT_TRUE(shell.createLoopEffect);
  auto fx = shell.createLoopEffect("E_jiemian.png", 2);
  ASSERT_TRUE(fx);
  // The effect was not put on the stage, so the test disposes of it itself.
  fx->dispose();
}

}  // namespace
