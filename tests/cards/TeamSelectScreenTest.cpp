#include <gtest/gtest.h>

#include "FormationFixture.h"
#include "cards/CardLayoutScreen.h"
#include "cards/CardTeamCtrl.h"
#include "cards/MemberSelectItemRenderer.h"
#include "cards/ShopOpenData.h"
#include "cards/TeamSelectScreen.h"
#include "shell/config/GameConfig.h"
#include "shell/events/GameDispatcher.h"
#include "uikit/alert/Alert.h"

namespace cardstest {
namespace {

using game::TeamSelectScreen;

class TeamSelect : public FormationFixture {
 protected:
  // Opens team selection for formation 0 with the origin and waits for it.
  std::shared_ptr<TeamSelectScreen> open(std::any origin = true) {
    if (const auto* s = std::any_cast<std::string>(&origin))
      game::CardTeamCtrl::getInstance().openViewFrom(0, *s);
    else
      game::CardTeamCtrl::getInstance().toggleMemberSelectView(0, true);
    waitFor(game::ScreenManager::TEAMSELECT_SCREEN);
    return screen<TeamSelectScreen>();
  }
  static void pick(double g) { game::GameDispatcher::getInstance().dispatch("event_card_select", card(g)); }
  static void unpick(double g) { game::GameDispatcher::getInstance().dispatch("event_card_unselect", card(g)); }
  static std::vector<double> team() {
    std::vector<double> out;
    if (auto c = layout().getCaptainCard()) out.push_back(c->Card_Guid);
    for (const auto& m : layout().selectCardTeamList()) out.push_back(m->Card_Guid);
    return out;
  }
  // The 305 body of a team, captain first.
  static Bytes teamBody(const std::vector<int32_t>& guids) {
    Body b;
    b.i8(0);
    for (size_t i = 0; i < 5; ++i) b.i32(i < guids.size() ? guids[i] : 0).i32(0);
    return b.bytes();
  }
};

// The pick rules: five cards at most whatever the leadership, the leadership limit (equal accepted), the captain
// never taken off alone, the first member taking over from a captain taken off.
TEST_F(TeamSelect, PicksKeepFiveCardsWithinTheLeadershipAndAlwaysACaptain) {
  // Leaderships: 1101 2, 1201 2, 1301 2, 1401 2, 1501 2, 1107 12, 1104 5.
  fill({{1, 1101}, {2, 1201}, {3, 1301}, {4, 1401}, {5, 1501}, {6, 1107}, {7, 1104}});
  formation({});
  auto s = open();
  ASSERT_TRUE(s);
  EXPECT_FALSE(layout().getCaptainCard()) << "a formation without cards opens without a captain";
  EXPECT_FALSE(s->captainLabel(0)->visible());

  pick(1);
  EXPECT_EQ(team(), (std::vector<double>{1})) << "the first pick is the captain";
  pick(2);
  pick(6);  // 2 + 2 + 12 = 16
  pick(7);  // 21 > 20: the leadership dialog, nothing changes
  EXPECT_TRUE(game::Alert::isOpen());
  EXPECT_EQ(team(), (std::vector<double>{1, 2, 6}));
  game::Alert::close();
  player().Player_LeadershipAdd = 1;  // 21 = the limit: accepted
  pick(7);
  EXPECT_EQ(team(), (std::vector<double>{1, 2, 6, 7}));
  EXPECT_NE(s->leadLabel()->text().find("21/21"), std::string::npos) << s->leadLabel()->text();
  player().Player_LeadershipAdd = 100;
  pick(3);
  EXPECT_EQ(team().size(), 5u);
  pick(4);  // a sixth card: refused whatever the leadership
  EXPECT_TRUE(toasted("最多只能上阵 5 张卡牌"));
  EXPECT_EQ(team(), (std::vector<double>{1, 2, 6, 7, 3}));
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(s->captainLabel(i)->visible()) << i;

  unpick(1);
  EXPECT_EQ(team(), (std::vector<double>{2, 6, 7, 3})) << "the first member becomes captain";
  for (double g : {6, 7, 3}) unpick(g);
  EXPECT_EQ(team(), (std::vector<double>{2}));
  unpick(2);
  EXPECT_TRUE(toasted("至少需要上阵 1 张卡牌"));
  EXPECT_EQ(team(), (std::vector<double>{2})) << "the captain alone stays";
  EXPECT_FALSE(s->captainLabel(0)->visible());
}

// A tap on a cell picks its card (its check mark follows); a touch on member head i makes it captain, the old
// captain taking its place; an empty head only says so.
TEST_F(TeamSelect, TapsPickCardsAndAMemberHeadMakesItsCardCaptain) {
  fill({{1, 1101}, {2, 1201}, {3, 1301}, {4, 1401}, {5, 1501}});
  formation({{1, 4}, {2, 3}, {3, 5}});
  auto s = open();
  ASSERT_TRUE(s);
  EXPECT_EQ(team(), (std::vector<double>{1, 2, 3}));
  auto cellOf = [&](double g) -> std::shared_ptr<game::MemberSelectItemRenderer> {
    for (int i = 0; i < s->grid()->dataProvider()->length(); ++i) {
      auto c = std::dynamic_pointer_cast<game::MemberSelectItemRenderer>(s->grid()->itemRendererAt(i));
      if (c && c->card() && c->card()->Card_Guid == g) return c;
    }
    return nullptr;
  };
  auto four = cellOf(4);
  ASSERT_TRUE(four);
  EXPECT_FALSE(four->checked());
  // The tutorial's hooks: the first unpicked cell, a cell by card id, each with the screen.
  auto blank = s->getBlankListItem();
  ASSERT_TRUE(blank);
  auto blankCell = std::dynamic_pointer_cast<game::MemberSelectItemRenderer>(blank->first);
  ASSERT_TRUE(blankCell && blankCell->card());
  EXPECT_GE(blankCell->card()->Card_Guid, 4) << "an unpicked card";
  EXPECT_EQ(blank->second.get(), static_cast<platform::DisplayObject*>(s.get()));
  auto byId = s->getListItemByID(1501);
  ASSERT_TRUE(byId);
  auto byIdCell = std::dynamic_pointer_cast<game::MemberSelectItemRenderer>(byId->first);
  ASSERT_TRUE(byIdCell && byIdCell->card());
  EXPECT_EQ(byIdCell->card()->Card_Guid, 5);
  EXPECT_FALSE(s->getListItemByID(9999));
  tapOn(*four->nameLabel());
  EXPECT_EQ(team(), (std::vector<double>{1, 2, 3, 4}));
  EXPECT_TRUE(four->checked());
  EXPECT_TRUE(four->isSelected());

  tapOn(*s->memberHead(1));
  EXPECT_EQ(team(), (std::vector<double>{3, 2, 1, 4})) << "member 2 leads; the others keep their places";
  pick(5);
  EXPECT_FALSE(s->getBlankListItem()) << "every card of the page is picked";
  unpick(5);
  tapOn(*s->memberHead(3));
  EXPECT_TRUE(toasted("请先选择上阵队员"));
  EXPECT_EQ(team(), (std::vector<double>{3, 2, 1, 4}));
}

// 25 candidates make two pages; the second holds one card; picks are shown again after a page turn.
TEST_F(TeamSelect, PagesHoldTwentyFourCardsAndShowThePicksAgain) {
  std::vector<std::pair<int32_t, int32_t>> many;
  for (int32_t g = 1; g <= 25; ++g) many.emplace_back(g, 1101);
  fill(many);
  formation({{1, 4}, {2, 3}});
  auto s = open();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->grid()->dataProvider()->length(), 24);
  EXPECT_EQ(s->pages()->label()->text(), game::lan(268, 25, 1, 2));
  const auto firstPage = s->grid()->selectedIndices();
  EXPECT_EQ(firstPage.size(), 2u);
  press(s->pages()->nextButton());
  EXPECT_EQ(s->grid()->dataProvider()->length(), 1);
  EXPECT_EQ(s->pages()->label()->text(), game::lan(268, 25, 2, 2));
  advance(300);
  press(s->pages()->prevButton());
  EXPECT_EQ(s->grid()->selectedIndices(), firstPage);
}

// The back button sends the team (305, 41 bytes) and leaves only on the server's formation: to the town with its
// drop-down for the town's origin, else to the formation screen. Without a captain it refuses.
TEST_F(TeamSelect, TheBackButtonSendsTheTeamAndLeavesOnTheServersAnswerByItsOrigin) {
  struct Case {
    std::any origin;
    const char* to;
  };
  fill({{1, 1101}, {2, 1201}});
  for (const Case& c : {Case{std::string("fromMainCardOpen"), "MainUICtrl"}, Case{true, "CARDLAYOUT_SCREEN"}}) {
    SCOPED_TRACE(c.to);
    formation({{1, 4}});
    opened.clear();
    auto s = open(c.origin);
    ASSERT_TRUE(s);
    press(s->getBackBtn());
    EXPECT_EQ(sent(305), teamBody({1}));
    press(s->getBackBtn());
    EXPECT_EQ(sent(305).size(), 41u) << "a second press sends again";
    advance(500);
    EXPECT_EQ(active(), "TEAMSELECT_SCREEN") << "waits for the server";
    server.send(peer::message(304, formationBody({{1, 4}})));
    // The formation screen is asked for at once; it shows once its module sheet is loaded (waitFor below).
    ASSERT_TRUE(peer::pumpUntil([&] {
      return !opened.empty() || active() != "TEAMSELECT_SCREEN" || game::GameConfig::preScreen.value_or("") == c.to;
    }));
    if (std::string(c.to) == "MainUICtrl") {
      ASSERT_EQ(opened, (std::vector<std::string>{"MainUICtrl"}));
      const auto* flag = std::any_cast<std::string>(&openedWith.back());
      ASSERT_TRUE(flag);
      EXPECT_EQ(*flag, "fromMainCardOpen");
      // The town is not there: leave by the formation screen so that the next case opens anew.
      game::CtrlRegistry::open("CardLayoutCtrl");
    }
    waitFor("CARDLAYOUT_SCREEN");
    EXPECT_TRUE(nothingSent(305)) << "leaving after the hand-sent team sends nothing more";
  }

  formation({});
  auto s = open();
  press(s->getBackBtn());
  EXPECT_TRUE(toasted("你必须拥有一名队长"));
  EXPECT_TRUE(nothingSent(305));
}

// Leaving another way sends the team as it stands (the leadership offer's shop returns with the same origin);
// leaving without a captain sends nothing and says so.
TEST_F(TeamSelect, LeavingWithoutTheBackButtonSendsTheTeamAsItStands) {
  fill({{1, 1101}, {2, 1201}, {3, 1107}});
  formation({{1, 4}});
  player().Player_Leadership = 5;
  auto s = open(std::string("fromMainCardOpen"));
  pick(2);
  pick(3);  // 2 + 2 + 12 > 5: the offer
  ASSERT_TRUE(game::Alert::isOpen());
  advance(600);
  press(game::Alert::okButton());
  advance(600);
  ASSERT_EQ(opened, (std::vector<std::string>{"SecretShopCtrl"}));
  const auto* shop = std::any_cast<game::ShopOpenData>(&openedWith.back());
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->shopindex, 1);
  // The shop's screen replaces team selection.
  game::CtrlRegistry::open("CardLayoutCtrl");
  waitFor("CARDLAYOUT_SCREEN");
  EXPECT_EQ(sent(305), teamBody({1, 2}));
  // Closing the shop reopens team selection with the same origin.
  ASSERT_TRUE(shop->callback);
  shop->callback(shop->callbackparams);
  waitFor("TEAMSELECT_SCREEN");
  auto again = screen<TeamSelectScreen>();
  ASSERT_TRUE(again);
  const auto* origin = std::any_cast<std::string>(&again->ctrlTransData());
  ASSERT_TRUE(origin);
  EXPECT_EQ(*origin, "fromMainCardOpen");

  pick(2);
  unpick(1);  // the first member leads now
  game::CtrlRegistry::open("CardLayoutCtrl");
  waitFor("CARDLAYOUT_SCREEN");
  EXPECT_EQ(sent(305), teamBody({2}));

  formation({});
  open();
  game::CtrlRegistry::open("CardLayoutCtrl");
  waitFor("CARDLAYOUT_SCREEN");
  EXPECT_TRUE(toasted("请选择队长，队伍中必须要有队长存在！"));
  EXPECT_TRUE(nothingSent(305));
}

}  // namespace
}  // namespace cardstest
