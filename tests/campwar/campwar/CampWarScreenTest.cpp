// The camp choice and the camp war screen headless over the dev pack: the choice once a run and its codes,
// the opening and return, one redraw per burst, rows, bars, streak lines, the countdown, the state push's
// dialogs, the report panel with its boxes and lines, and the inspiration buttons.
#include <gtest/gtest.h>

#include <functional>

#include "CampWarFixture.h"
#include "arena/ArenaModel.h"
#include "campwar/campwar/CampItemView.h"
#include "campwar/campwar/CampListView.h"
#include "campwar/campwar/CampMainView.h"
#include "campwar/campwar/CampRecordItem.h"
#include "campwar/campwar/CampWarView.h"
#include "campwar/campwar/SelectCampCtrl.h"
#include "campwar/campwar/SelectCampScreen.h"
#include "campwar/campwar/WarAllReportView.h"
#include "campwar/campwar/WarReportView.h"
#include "campwar/campwar/WardView.h"
#include "campwar/campwar/WinPlayerItem.h"
#include "session/records/CardTeam.h"
#include "town/guide/GuideCtrl.h"
#include "uikit/settings/SystemCtrl.h"

namespace campwartest {
namespace {

using game::CampWarView;

// Adds the helpers shared by the screen tests below. MainUICtrl is recorded in SetUp so that
// leaving a screen can be checked by counting its openings.
class CampWarScreen : public CampWarFixture {
 protected:
  void SetUp() override {
    CampWarFixture::SetUp();
    record("MainUICtrl");
  }
  // Opens the screen through the registry and waits for the scene change. The flag goes to the
  // controller, and true makes it send the entering message 561. EXPECT_TRUE does not stop a test,
  // so after a failed opening the caller goes on with a null view.
  std::shared_ptr<CampWarView> openWar(bool enter = true) {
    game::CtrlRegistry::open("CampWarCtrl", enter);
    waitFor(game::ScreenManager::CAMP_WAR_SCREEN);
    auto v = screen<CampWarView>();
    EXPECT_TRUE(v);
    return v;
  }
  // Counts over the whole test without a reset, so expected values add up from one step to the
  // next.
  size_t mainOpens() const { return static_cast<size_t>(std::count(opened.begin(), opened.end(), "MainUICtrl")); }
  // Joins the labels in renderer order with a semicolon after each, so one comparison checks the
  // order, number and text of the rows. Renderers that are not a CampItemView are left out.
  static std::string names(const std::shared_ptr<game::CampListView>& column) {
    std::string out;
    for (const auto& r : column->list()->activeRenderers()) {
      auto cell = std::dynamic_pointer_cast<game::CampItemView>(r);
      if (cell) out += cell->nameLabel()->text() + ";";
    }
    return out;
  }
};

TEST_F(CampWarScreen, TheChoiceOpensOnceARunAndEachButtonSendsItsCode) {
  auto& ctrl = game::SelectCampCtrl::getInstance();
  game::CtrlRegistry::open("SelectCampCtrl");
  waitFor(game::ScreenManager::SELECT_CAMP_SCREEN);
  auto s = screen<game::SelectCampScreen>();
  ASSERT_TRUE(s);
  // An absent back button and a hidden one both pass, so the pointer is tested before visible() is
  // called.
  EXPECT_FALSE(s->getBackBtn() && s->getBackBtn()->visible()) << "no frame";
  press(s->randomButton());
  EXPECT_EQ(sent(364), (Bytes{0}));
  EXPECT_EQ(mainOpens(), 1u);
  EXPECT_TRUE(ctrl.isOpen());
  game::GameConfig::preScreen.reset();
  game::CtrlRegistry::open("SelectCampCtrl");
  advance(1000);
  EXPECT_EQ(screen<game::SelectCampScreen>(), s) << "a second opening in the run does nothing";

  // Each button, on a screen of its own.
  for (int code : {1, 0, 2}) {
    // The controller gives no second screen in a run, so these are built directly. Nothing else
    // sets them up or takes them down, hence the configUI() and dispose() by hand. Code 1 is the
    // alliance, 2 the tribe and 0 the random choice.
    auto screenOf = std::make_shared<game::SelectCampScreen>();
    screenOf->configUI();
    press(code == 1 ? screenOf->allianceButton() : code == 2 ? screenOf->tribeButton() : screenOf->randomButton());
    EXPECT_EQ(sent(364), (Bytes{static_cast<uint8_t>(code)})) << code;
    screenOf->dispose();
  }
  // One press on the controller's screen and three in the loop make 4, so the random choice leaves
  // for the main screen just as the named camps do.
  EXPECT_EQ(mainOpens(), 4u);
}

TEST_F(CampWarScreen, OpeningSendsTheEnteringAndASecondOpeningKeepsTheScreen) {
  war().campWarType = 1;
  auto v = openWar();
  // The body is a single byte holding campWarType, 1 here. A war pushed as type 2 is entered with
  // 0 in a later test.
  EXPECT_EQ(sent(561), (Bytes{1}));
  EXPECT_TRUE(game::CampWarCtrl::instance().isPop);
  EXPECT_EQ(game::ArenaModel::ArenaTypeName, std::optional<std::string>("阵营战"));
  game::CtrlRegistry::open("CampWarCtrl", true);
  advance(1000);
  EXPECT_EQ(sent(561), (Bytes{1}));
  EXPECT_EQ(screen<CampWarView>(), v) << "one screen";
  // The return after a fight opens it without entering.
  v.reset();
  // As a fight's controller would open it.
  game::GameConfig::preScreen = game::ScreenManager::SCREEN_BATTLE_WAR;
  game::ScreenManager::getInstance().gotoScene(game::ScreenManager::SCREEN_BATTLE_WAR);
  // Time for the scene change to finish. Leaving for the battle clears isPop, and the way back
  // must then show the camp war screen again without a new 561.
  advance(600);
  EXPECT_FALSE(game::CampWarCtrl::instance().isPop);
  game::ScreenManager::getInstance().gotoPreScreen();
  waitFor(game::ScreenManager::CAMP_WAR_SCREEN);
  EXPECT_TRUE(nothingSent(561));
}

TEST_F(CampWarScreen, ABurstGivesOneRedrawASecondAfterItsLastMessage) {
  auto v = openWar(false);
  const int hall0 = v->hallRedraws(), report0 = v->reportRedraws();
  for (int i = 0; i < 10; ++i) {
    dispatch(567, fight({1, 2, "甲", 2}, {2, 1, "乙"}));
    dispatch(564, hall({{10 + i, 1}}));
    advance(50);
  }
  // The last messages of the loop go out at 450 ms and the loop ends at 500. Another 900 ms makes
  // 950 since the last message, still too early; 150 more makes 1100, past the one second delay.
  // Twenty messages thus cost one redraw of each kind, and the following three seconds bring no
  // late one.
  EXPECT_EQ(v->reportRedraws(), report0);
  advance(900);
  EXPECT_EQ(v->reportRedraws(), report0);
  advance(150);
  EXPECT_EQ(v->reportRedraws(), report0 + 1);
  EXPECT_EQ(v->hallRedraws(), hall0 + 1);
  advance(3000);
  EXPECT_EQ(v->reportRedraws(), report0 + 1);
}

TEST_F(CampWarScreen, RowsPutThePlayerFirstInGreenAndShowFighters) {
  // The hall arrives before the screen exists, so the first drawing has to come from the model.
  // The player is sent second on purpose: standing first in the column then shows that the rows
  // were reordered and not just listed as received.
  dispatch(564, hall({{1, 1, 30, "强者"}, {kSelf, 1, 10, kSelfName}, {3, 2, 20, "部落"}}));
  war().campList[0]->cw = 9;
  auto v = openWar(false);
  EXPECT_EQ(names(v->allianceColumn()), std::string("自己;强者;"));
  EXPECT_EQ(names(v->tribeColumn()), "部落;");
  EXPECT_EQ(v->allianceColumn()->countLabel()->text(), "联盟人数：2");
  EXPECT_EQ(v->tribeColumn()->countLabel()->text(), "部落人数：1");
  auto first = std::dynamic_pointer_cast<game::CampItemView>(v->allianceColumn()->list()->itemRendererAt(0));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->nameLabel()->color(), 0x00FF2Au);
  EXPECT_EQ(first->backgroundName(), "campBattle.selfitemBg");
  auto tribe = std::dynamic_pointer_cast<game::CampItemView>(v->tribeColumn()->list()->itemRendererAt(0));
  EXPECT_EQ(tribe->nameLabel()->color(), 0xFF6D0Cu);
  EXPECT_EQ(tribe->iconName(), "campBattle.playerIcon");
  dispatch(566, Body().i32(3).i8(2).i8(1));
  // Id 99 is not in the hall, so this message must leave the rows alone. The tribe row is still
  // expected at index 0 afterwards, with the icon that the 566 for player 3 gave it.
  dispatch(565, Body().i32(99));
  advance(1100);
  // The renderer is fetched again because a redraw may hand the row to another one, and the old
  // pointer could then show a stale icon.
  tribe = std::dynamic_pointer_cast<game::CampItemView>(v->tribeColumn()->list()->itemRendererAt(0));
  EXPECT_EQ(tribe->iconName(), "team.powerIcon");
}

TEST_F(CampWarScreen, StreakLinesBarsAndBlessings) {
  dispatch(568, tops({{1, "一", 9}, {2, "二", 8}, {3, "三", 7}, {4, "四", 6}, {5, "五", 5}}));
  auto v = openWar(false);
  auto* line = v->centre()->streakLine(0);
  EXPECT_EQ(line->label()->text(), "一  9连杀");
  EXPECT_EQ(v->centre()->streakLine(2)->label()->text(), "三  7连杀");
  EXPECT_DOUBLE_EQ(v->centre()->ward()->winBar()->redRatio(), 0.5) << "half red without wins";
  dispatch(571, bless({{1, 100, 1, 3}, {2, 20, 0, 1}}));
  EXPECT_TRUE(v->centre()->ward()->allianceBless()) << "blessings show at once";
  EXPECT_FALSE(v->centre()->ward()->tribeBless());
  war().topcwList.resize(1);
  dispatch(567, fight({1, 1, "一", 9}, {2, 2}));
  advance(1100);
  EXPECT_EQ(v->centre()->streakLine(1)->label()->text(), "");
  // The alliance, whose fury was sent as 100, stays at 100/100 and fills its bar. The fight lost
  // by the tribe raises the tribe's fury from 20 to 21.
  EXPECT_EQ(v->centre()->ward()->allianceFuryLabel()->text(), "100/100");
  EXPECT_DOUBLE_EQ(v->centre()->ward()->allianceFury()->ratio(), 1);
  EXPECT_EQ(v->centre()->ward()->tribeFuryLabel()->text(), "21/100");
  // The red share is the tribe's wins over the wins of both camps. The blessing message gave 3 and
  // 1, the fight adds one to the alliance, so the bar shows 1 / (4 + 1).
  EXPECT_DOUBLE_EQ(v->centre()->ward()->winBar()->redRatio(), 1.0 / 5);
  // Checked without advancing the clock: a blessing is switched off as directly as it is switched
  // on, without waiting for the delayed redraw.
  dispatch(571, bless({{1, 1, 0, 4}}));
  EXPECT_FALSE(v->centre()->ward()->allianceBless());
}

TEST_F(CampWarScreen, TheCountdownTicksFromTheLastElapsedTimeAndStops) {
  // The last value is the elapsed time in milliseconds of a war lasting 1800 seconds. 1735 seconds
  // leave 65, and the first tick a second later shows 64, written 01:04. Until that tick the label
  // holds just its prefix.
  dispatch(569, selfData(0, 0, 0, 0, 0, 0, 0, 1735000));
  auto v = openWar(false);
  auto ward = v->centre()->ward();
  EXPECT_EQ(ward->countdown()->text(), "结束时间：");
  advance(1000);
  EXPECT_EQ(ward->countdown()->text(), "结束时间：01:04");
  EXPECT_EQ(game::WardView::clock(1800), "30:00");
  // An elapsed time equal to the whole length leaves 0. The next tick must show 00:00 and end the
  // counting, not run on below zero.
  dispatch(569, selfData(0, 0, 0, 0, 0, 0, 0, 1800000));
  advance(1000);
  EXPECT_EQ(ward->countdown()->text(), "结束时间：00:00");
  EXPECT_FALSE(ward->counting());
}

TEST_F(CampWarScreen, ReturnClearsAndLeavesTheEndingDialogOnlyLeaves) {
  dispatch(564, hall({{1, 1}}));
  auto v = openWar(false);
  // State 0 ends the war, and type 6 is the cross-server one, which the dialog's text names. The
  // dialog comes 20 seconds later: none after 19000 ms, open after 20100.
  game::SessionHooks::instance().campWarSetStateType(6, 0);
  advance(19000);
  EXPECT_FALSE(game::Alert::isOpen());
  advance(1100);
  ASSERT_TRUE(game::Alert::isOpen());
  EXPECT_EQ(game::Alert::message()->text(), "阵营战(跨服)结束");
  advance(400);
  press(game::Alert::okButton());
  EXPECT_EQ(mainOpens(), 1u);
  // OK in the ending dialog leaves without the exit message 562 and keeps the model's list.
  // goBack() below does both: it sends an empty 562 and clears campList, besides opening the main
  // screen a second time.
  EXPECT_TRUE(nothingSent(562));
  EXPECT_EQ(war().campList.size(), 1u);

  v->goBack();
  EXPECT_EQ(sent(562), Bytes{});
  EXPECT_TRUE(war().campList.empty());
  EXPECT_EQ(mainOpens(), 2u);
}

TEST_F(CampWarScreen, TheOpenPushInvitesByLevelAndEntersOnOk) {
  // Level 14 is one below the level at which the invitation appears. The push is still stored, so
  // campWarType and state are checked even though no dialog opens.
  player().Player_Level = 14;
  game::SessionHooks::instance().campWarSetStateType(6, 1);
  EXPECT_FALSE(game::Alert::isOpen());
  EXPECT_EQ(war().campWarType, 1);
  EXPECT_EQ(war().state, 1);
  player().Player_Level = 15;
  game::SessionHooks::instance().campWarSetStateType(2, 0);
  // 21 seconds lie beyond the 20 second delay of the ending dialog, so a pending one would have
  // shown by now.
  advance(21000);
  EXPECT_FALSE(game::Alert::isOpen()) << "no ending dialog while the screen is closed";
  game::SessionHooks::instance().campWarSetStateType(2, 1);
  ASSERT_TRUE(game::Alert::isOpen());
  EXPECT_EQ(game::Alert::message()->text(), "阵营战活动已开启，请各位勇士前往击杀。");
  advance(400);
  press(game::Alert::okButton());
  // Type 2 is the ordinary war: the invitation's text lacks the cross-server mark and the entering
  // byte is 0, where type 6 sets campWarType to 1.
  EXPECT_EQ(sent(561), (Bytes{0}));
  waitFor(game::ScreenManager::CAMP_WAR_SCREEN);
}

TEST_F(CampWarScreen, ATeamOverTheLeadershipLimitIsNotEntered) {
  fill({{1, 1101}});
  auto team = std::make_shared<game::CardTeam>();
  team->card = card(1);
  ASSERT_TRUE(team->card);
  layout().setCardTeamList(0, {team});
  // With a leadership of 0 even this single card puts the team over the limit, so OK on the
  // invitation must end in the check's own dialog.
  player().Player_Leadership = 0;
  game::SessionHooks::instance().campWarSetStateType(6, 1);
  advance(400);
  press(game::Alert::okButton());
  advance(400);
  EXPECT_TRUE(game::Alert::isOpen()) << "the leadership check's own dialog";
  // An open alert alone would prove little, since it could be the invitation still standing. The
  // differing text shows that a new dialog replaced it.
  EXPECT_NE(game::Alert::message()->text(), "阵营战(跨服)活动已开启，请各位勇士前往击杀。");
  EXPECT_TRUE(nothingSent(561));
  EXPECT_FALSE(game::CampWarCtrl::instance().isPop);
}

TEST_F(CampWarScreen, ReportLinesFollowTheirRules) {
  using game::CampRecordItem;
  auto fighter = [](int32_t id, int32_t camp, std::string name, int32_t cw, int32_t gold, int32_t honour) {
    auto p = std::make_shared<game::PlayerInfo>();
    p->actorId = id;
    p->camp = camp;
    p->actorName = std::move(name);
    p->cw = cw;
    p->gold = gold;
    p->honour = honour;
    return p;
  };
  // A bye has a winner and a null loser. The name carries tags on purpose: it must come out
  // escaped, or a player's name could change the markup of the line.
  auto bye = fighter(1, 2, "<b>甲</b>", 0, 8, 0);
  bye->isEmpty = true;
  auto win = fighter(kSelf, 1, kSelfName, 9, 20, 30);
  // This 12 must not appear in the expected text. The opponent's fourth argument is 1, which gives
  // no 终结了 line, and that is the line with the additional honour.
  win->additional_honour = 12;
  auto lose = fighter(kSelf, 2, kSelfName, 2, 3, 4);
  // The contexts differ in their first value: 1 is the own view, where the player is called 你, and
  // 0 the view of all reports, where the same player is called 自己 and the closing line comes from
  // lan(1350) without gold and honour.
  CampRecordItem::Context own{1, 0, 0, kSelf, kSelfName};
  CampRecordItem::Context all{0, 0, 100, kSelf, kSelfName};
  struct Case {
    game::CampReport entry;
    CampRecordItem::Context context;
    std::string markup;
  };
  const std::string you = "<u><font color='#7a9af7'>你</font></u>";
  const std::string tribeSelf = "<u><font color='#ff6d0c'>自己</font></u>";
  const Case cases[] = {
      {{bye, nullptr, 0}, own, "<u><font color='#ff6d0c'>&lt;b&gt;甲&lt;/b&gt;</font></u>本轮轮空,获得8金币。"},
      {{win, fighter(2, 2, "乙", 1, 1, 1), 0},
       own,
       you + "战胜了<u><font color='#ff6d0c'>乙</font></u>,<font color='#dca040'>9</font>连杀,获得20金币,30荣誉。"},
      {{fighter(3, 1, "丙", 1, 5, 6), lose, 0},
       own,
       "<u><font color='#7a9af7'>丙</font></u>战胜了<u><font color='#ff6d0c'>你</font></u>,获得5金币,6荣誉。<br>"
       "<u><font color='#7a9af7'>丙</font></u>终结了<u><font color='#ff6d0c'>你</font></u>,0荣誉。<br>"
       "<u><font color='#ff6d0c'>你</font></u>战败了,获得3金币,4荣誉。"},
      {{fighter(3, 1, "丙", 1, 5, 6), lose, 0},
       all,
       "<u><font color='#7a9af7'>丙</font></u>战胜了" + tribeSelf +
           ",获得5金币,6荣誉。<br>"
           "<u><font color='#7a9af7'>丙</font></u>终结了" +
           tribeSelf + ",0荣誉。<br>" + game::lan(1350)},
  };
  for (const auto& c : cases) EXPECT_EQ(CampRecordItem::reportText(c.entry, c.context), c.markup);
  // The values sit on both sides of each change of colour: up to 4, 5 and 6, 7 and 8, then 9 and
  // above. A 9 gives the dca040 seen in the second case above.
  const std::pair<int32_t, uint32_t> colours[] = {{2, 0x2DE455}, {4, 0x2DE455}, {5, 0x0A6ED7}, {6, 0x0A6ED7},
                                                  {7, 0xC114B8}, {8, 0xC114B8}, {9, 0xDCA040}, {30, 0xDCA040}};
  for (auto [streak, colour] : colours) EXPECT_EQ(CampRecordItem::streakColour(streak), colour) << streak;
}

TEST_F(CampWarScreen, TheReportPanelKeepsOneBoxTickedAndShowsItsNewestLine) {
  // Odd turns are won by the player, even ones by player 1, so the own view has 6 reports and the
  // full view 12.
  for (int i = 0; i < 12; ++i) dispatch(567, fight({i % 2 ? kSelf : 1, 1, "甲"}, {2, 2, "乙"}));
  // Set to the opposite of what the new panel ticks, so that the 1 expected after showReports()
  // can only come from the panel.
  war().boxType = 0;
  auto v = openWar(false);
  v->showReports();
  auto panel = v->reportPanel();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->parent(), v.get());
  EXPECT_EQ(war().boxType, 1) << "a new panel shows its ticked box's view";
  EXPECT_TRUE(panel->ownBox()->isSelected());
  EXPECT_FALSE(panel->allBox()->isSelected());
  EXPECT_EQ(panel->ownBox()->label(), "个人战报");
  EXPECT_EQ(panel->allBox()->label(), "全部战报");
  EXPECT_DOUBLE_EQ(panel->shield()->width(), 960);
  EXPECT_EQ(panel->list()->dataProvider()->length(), 6);
  // The scroll to the newest line is checked after a moment, as the list has to lay out its rows
  // before its maximum is known.
  advance(100);
  EXPECT_DOUBLE_EQ(panel->list()->verticalScrollPosition(), panel->list()->maxVerticalScrollPosition());

  panel->allBox()->setIsSelected(true);
  EXPECT_FALSE(panel->ownBox()->isSelected());
  EXPECT_EQ(war().boxType, 0);
  EXPECT_EQ(panel->list()->dataProvider()->length(), 12);
  panel->allBox()->setIsSelected(false);
  EXPECT_TRUE(panel->allBox()->isSelected()) << "unticking the ticked box ticks it again";
  EXPECT_EQ(war().boxType, 0);

  press(panel->closeButton());
  EXPECT_FALSE(panel->parent());
  // Closing takes the panel off its parent but the view keeps it. The report still reaches its
  // list after the redraw delay, 12 + 1, and showReports() brings back the same panel.
  dispatch(567, fight({1, 1}, {2, 2}));
  advance(1100);
  EXPECT_EQ(panel->list()->dataProvider()->length(), 13) << "kept current while closed";
  v->showReports();
  EXPECT_EQ(v->reportPanel(), panel);

  // In this war type the full view is not offered. The list falls back to the 6 own reports
  // although the other box was the ticked one, and the own box is disabled so that it cannot be
  // unticked.
  war().campWarType = 1;
  panel->updateReport();
  EXPECT_FALSE(panel->allBox()->visible());
  EXPECT_FALSE(panel->ownBox()->isEnabled());
  EXPECT_EQ(panel->list()->dataProvider()->length(), 6);
}

// The panel's rows follow every change of the kept list, not only reports added at the end, and its last line
// shows the newest report; a key of an earlier redraw finds no row.
TEST_F(CampWarScreen, TheReportPanelsRowsFollowEveryChangeOfTheKeptList) {
  roundsFourThreeSix();
  dispatch(567, fight({4}, {5}));
  auto v = openWar(false);
  v->showReports();
  auto panel = v->reportPanel();
  ASSERT_TRUE(panel);
  panel->allBox()->setIsSelected(true);
  // A reference, so the steps below edit the model's own list. These edits raise no event, which
  // is why updateReport() is called by hand after each step.
  auto& kept = war().reportList;
  auto other = war().reportList[0];
  // A copy with equal contents at a new address. The rows are compared by pointer, so a panel that
  // kept the old report in the middle would be caught even though both look alike.
  other.winner = std::make_shared<game::PlayerInfo>(*other.winner);
  struct Step {
    const char* what;
    std::function<void()> edit;
  };
  const Step steps[] = {
      {"reports added", [this] { dispatch(567, fight({6}, {7})); }},
      {"the first two dropped: the next round's tag shows", [&] { kept.erase(kept.begin(), kept.begin() + 2); }},
      {"a report in the middle replaced", [&] { kept[1] = other; }},
      {"the own view", [&] { panel->ownBox()->setIsSelected(true); }},
      {"the all view again", [&] { panel->allBox()->setIsSelected(true); }},
      {"every report dropped", [&] { kept.clear(); }},
  };
  // The steps build on one another and their order matters: each starts from the list and the
  // ticked box the previous one left.
  for (const auto& step : steps) {
    const auto& items = panel->list()->dataProvider()->items();
    // Copied before the edit, because the provider's items change with the redraw. It is used
    // afterwards to check that an old key finds nothing, even where the same reports are shown
    // again.
    const platform::DataItem before = items.empty() ? platform::DataItem() : items.back();
    step.edit();
    panel->updateReport();
    const auto want = war().boxType == 0 ? war().getReportlist() : war().getmyReportlist();
    const auto& rows = panel->rows().rows();
    // Stops the test on a wrong length, since the loop below indexes rows by the expected size.
    ASSERT_EQ(rows.size(), want.size()) << step.what;
    ASSERT_EQ(panel->list()->dataProvider()->length(), static_cast<int>(want.size())) << step.what;
    for (size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(rows[i].winner, want[i].winner) << step.what << ", row " << i;
      EXPECT_EQ(rows[i].loser, want[i].loser) << step.what << ", row " << i;
      EXPECT_EQ(rows[i].round, want[i].round) << step.what << ", row " << i;
    }
    EXPECT_FALSE(panel->rows().find(before)) << step.what;
    if (want.empty()) continue;
    const int last = static_cast<int>(want.size()) - 1;
    auto line = std::dynamic_pointer_cast<game::CampRecordItem>(panel->list()->itemRendererAt(last));
    ASSERT_TRUE(line) << step.what;
    EXPECT_EQ(line->body()->htmlText(),
              game::CampRecordItem::reportText(want.back(), game::CampRecordItem::currentContext()))
        << step.what;
  }
}

TEST_F(CampWarScreen, OwnStatisticsAndTheInspirationButtons) {
  auto v = openWar(false);
  auto self = v->centre()->selfPanel();
  EXPECT_EQ(self->countLabel()->text(), "0/5");
  EXPECT_EQ(self->effectLabel()->text(), "无效果");
  EXPECT_EQ(self->effectLabel()->color(), 0xFF0000u);
  press(self->goldButton());
  // The body is a 32-bit number, lowest byte first: 1 pays with gold, 0 with diamonds.
  EXPECT_EQ(sent(563), (Bytes{1, 0, 0, 0}));
  press(self->diamondButton());
  ASSERT_TRUE(game::Alert::isOpen()) << "diamonds are spent only after a question";
  EXPECT_EQ(game::Alert::message()->text(), game::WarReportView::DIAMOND_CONFIRM);
  EXPECT_TRUE(nothingSent(563));
  advance(400);
  press(game::Alert::okButton());
  EXPECT_EQ(sent(563), (Bytes{0, 0, 0, 0}));
  game::SystemCtrl::getInstance().setPromptOne(true);
  game::SystemCtrl::getInstance().setPromptTwo(true);
  advance(400);
  press(self->diamondButton());
  EXPECT_TRUE(game::Alert::isOpen()) << "only the setting that waives every confirmation skips it";
  // The open question has to go first, or the next press could not show that the third setting
  // sends 563 without asking.
  game::Alert::close();
  game::SystemCtrl::getInstance().setPromptThree(true);
  advance(400);
  press(self->diamondButton());
  EXPECT_EQ(sent(563), (Bytes{0, 0, 0, 0}));

  // The answer's last value is the new count: 3 of 5, each adding 10% attack, hence 30%.
  dispatch(563, Body().i32(1).i8(3));
  EXPECT_EQ(self->countLabel()->text(), "3/5");
  EXPECT_EQ(self->effectLabel()->text(), "攻击力提高30%");
  // The second value, 4, is the longest streak and the third, 6, the wins. The fifth puts the
  // inspiration count at its limit of 5, so the gold button below answers with a dialog and sends
  // nothing.
  dispatch(569, selfData(2, 4, 6, 1, 5, 70, 80, 0));
  EXPECT_EQ(self->winsLabel()->text(), "6 场");
  EXPECT_EQ(self->maxStreakLabel()->text(), "4");
  advance(400);
  press(self->goldButton());
  ASSERT_TRUE(game::Alert::isOpen());
  EXPECT_EQ(game::Alert::message()->text(), "鼓舞次数已达上限");
  EXPECT_TRUE(nothingSent(563));
}

}  // namespace
}  // namespace campwartest
