// The strengthening controller and screen: the evolution rate with lucky stones, the preview of the next card,
// the level gate of the tabs, and every way in and out through the controller registry.
#include <gtest/gtest.h>

#include "GrowthFixture.h"
#include "cards/CardsHooks.h"
#include "tables/info/CoefInfo.h"
#include "tables/text/KeyWord.h"

namespace growthtest {
namespace {

using game::CardStrengthScreen;

class StrengthCtrl : public GrowthFixture {};

// The rate in tenths of a percent: the copies held over those needed, plus what each stone adds by the coef
// rows of the card's quality and style, each step cut toward zero, written with one decimal, "100" at the top.
TEST_F(StrengthCtrl, TheStoneRateFollowsTheCoefRowsOfQualityAndStyle) {
  struct Case {
    const char* what;
    int32_t cardId;
    int copies;  // free copies of the material card besides the card itself
    int32_t bagItems;
    int32_t stones;
    const char* rate;
  } cases[] = {
      {"blue, style 0: base 50, 83 tenths a stone", 2105, 1, 0, 2, "66.6"},
      {"no stone", 2105, 1, 0, 0, "50"},
      {"the top is written 100", 2105, 1, 0, 7, "100"},
      {"no copy, no stone", 2105, 0, 0, 0, "0"},
      {"more copies than needed", 2105, 3, 0, 0, "100"},
      {"style 1 reads the T row (55, not 60)", 2107, 1, 0, 3, "63.5"},
      {"style 12 reads the S2 row, a third held", 2108, 1, 0, 2, "39"},
      {"purple style 11 reads S1 and PurpleLucky", 2111, 1, 0, 4, "58.4"},
      {"item materials are counted in the bag", 2106, 0, 1, 1, "60"},
      {"two material pairs give no rate", 2103, 1, 0, 3, "0"},
  };
  for (const auto& c : cases) {
    std::vector<CardSpec> list = {{1, c.cardId, 30}};
    for (int i = 0; i < c.copies; ++i) list.push_back({10 + i, c.cardId});
    cardsOf(list);
    bag({{20101, c.bagItems}});
    EXPECT_EQ(ctrl().getSucessRate(card(1), c.stones), c.rate) << c.what;
  }
  // The rate without stones is capped at 100.
  cardsOf({{1, 2105, 10}, {2, 2105}, {3, 2105}, {4, 2105}});
  EXPECT_EQ(ctrl().getCardCurrentSuessRate(card(1)), 100);
  cardsOf({{1, 2108, 10}, {2, 2108}});
  EXPECT_EQ(ctrl().getCardCurrentSuessRate(card(1)), 33);
}

// A style outside the table gets no stone bonus, and the rows of the card rated before are not reused for it.
TEST_F(StrengthCtrl, ACardWithoutCoefKeyGetsNoStoneBonus) {
  cardsOf({{1, 2107, 30}, {2, 2107}});
  EXPECT_EQ(ctrl().getSucessRate(card(1), 3), "63.5");
  ASSERT_TRUE(ctrl()._coefItem);
  auto odd = std::make_shared<game::CsvRow>();
  card(1)->pCsv->forEach([&](std::string_view name, const game::CsvValue& v) { odd->set(name, v); });
  odd->set("Csv_Style", int64_t(5));
  card(1)->pCsv = odd;
  EXPECT_EQ(ctrl().getSucessRate(card(1), 3), "50");
  EXPECT_FALSE(ctrl()._coefItem);
  EXPECT_FALSE(ctrl().luckyCoefItem);
}

// The preview of the evolved card at the card's level: HP and the attack of the target's skill kind, each cut once.
TEST_F(StrengthCtrl, TheNextCardIsPreviewedAtTheCardsLevel) {
  cardsOf({{1, 2105, 9}, {2, 2116, 50}});
  auto next = ctrl().getNextCard(card(1), 0);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->getInt32("Csv_Id"), 2110);
  EXPECT_EQ(next->getInt32("Card_Level"), 9);
  EXPECT_EQ(next->getInt32("Card_HP"), 1192) << "2400 x 8 / 100 + 1000";
  EXPECT_EQ(next->getInt32("Card_Attack"), 259) << "a spell skill: 620 x 8 / 100 + 210, cut";
  EXPECT_FALSE(ctrl().getNextCard(card(2), 0)) << "no evolution";
  EXPECT_FALSE(ctrl().getNextCard(card(1), 1)) << "no cast T";
}

// Selecting by table id takes the first owned card of it; an id nobody owns leaves no card and the old guids.
TEST_F(StrengthCtrl, TheSelectionIsWrittenInThreePlaces) {
  cardsOf({{1, 2105, 9}, {2, 2110, 40}});
  ctrl().setSelectCardId(card(1));
  EXPECT_EQ(ctrl().selectCardId(), 1);
  EXPECT_EQ(cards().selCardGuid, 1);
  ctrl().setSelectCardId(int32_t(2110));
  EXPECT_EQ(ctrl().getSelectCard(), card(2));
  EXPECT_EQ(cards().selCardGuid, 2);
  ctrl().setSelectCardId(int32_t(9999));
  EXPECT_FALSE(ctrl().getSelectCard());
  EXPECT_EQ(ctrl().selectCardId(), 2);
}

// Tabs 2 to 4 open at level 50: below it the toast, the bar back on the last tab and its panel built anew.
TEST_F(StrengthCtrl, TheLevelGateSetsTheBarBack) {
  cardsOf({{1, 2105, 9}});
  player().Player_Level = 20;
  auto s = open(4, 1);
  EXPECT_TRUE(toasted(game::lan(1635, 50)));
  EXPECT_EQ(s->getTabIndex(), 0);
  ASSERT_TRUE(s->cardUpView());
  EXPECT_EQ(s->backgroundName(), "panel_bg5");
  s->tabBar()->setSelectedIndex(1);
  ASSERT_TRUE(s->evolutionView());
  EXPECT_EQ(s->backgroundName(), "skillSysSceneBg");
  EXPECT_FALSE(s->cardUpView()) << "a tab change disposes the other panel";
  const auto evolution = s->evolutionView();
  const int built = s->panelsBuilt();
  player().Player_Level = 49;
  s->tabBar()->setSelectedIndex(3);
  EXPECT_EQ(s->getTabIndex(), 1);
  EXPECT_EQ(s->panelsBuilt(), built + 1);
  EXPECT_NE(s->evolutionView(), evolution) << "the tab shown again gets a new panel";
  player().Player_Level = 50;
  for (int tab : {2, 3, 4}) {
    s->tabBar()->setSelectedIndex(tab);
    EXPECT_EQ(s->getTabIndex(), tab);
    EXPECT_EQ(s->backgroundName(), CardStrengthScreen::TAB_BACKGROUNDS[static_cast<size_t>(tab)]);
    EXPECT_LE(s->content()->numChildren(), 1) << "one panel at a time, tab " << tab;
    EXPECT_EQ(s->changeView() != nullptr, tab == CardStrengthScreen::CHANGE_TAB) << tab;
  }
}

// Every way in: the card side's hooks open the screen through the registry (the side menu and the bag-full
// dialog open it by name); every way out: the tower's return, the bag-full origin with its value, the main screen after
// a cancelled dialog.
TEST_F(StrengthCtrl, OpenersAndClosingGoThroughTheRegistry) {
  cardsOf({{1, 2105, 9}, {2, 2110, 40}});
  auto& hooks = game::CardsHooks::instance();
  hooks.strengthSetSelectCard(card(2));
  hooks.strengthSelectTabIndex(1);
  hooks.strengthOpenView();
  waitFor(game::ScreenManager::CARD_STRENGTH_SCREEN);
  auto s = screen<CardStrengthScreen>();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->getTabIndex(), 1);
  EXPECT_EQ(s->getCurAdvanceCard(), card(2));
  ASSERT_FALSE(s->getBackBtn() == nullptr);
  EXPECT_FALSE(s->getCloseBtn()) << "back, no close";

  // The tower sets itself as the way back; it is used once.
  hooks.strengthPreScreen("TowerMoveCtrl");
  press(s->getBackBtn());
  EXPECT_EQ(opened, (std::vector<std::string>{"TowerMoveCtrl"}));
  EXPECT_EQ(ctrl().selectCardId(), -1);
  EXPECT_EQ(ctrl().getSelectCard(), card(2)) << "the card object stays";

  // The bag-full dialog's 强化 opens the screen; closing returns to the dialog's origin with its value.
  game::Alert::alertFormTheCtrl = std::string("BarrierCtrl");
  game::Alert::alertValue = int32_t(7);
  game::Alert::show(game::lan(44));
  pressOk();
  waitFor(game::ScreenManager::CARD_STRENGTH_SCREEN);
  s = screen<CardStrengthScreen>();
  press(s->getBackBtn());
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1], "BarrierCtrl");
  EXPECT_EQ(std::any_cast<int32_t>(openedWith[1]), 7);
  EXPECT_FALSE(game::Alert::alertFormTheCtrl.has_value());

  // A cancelled dialog clears the tower's way back and the origin: closing leads to the main screen.
  game::CtrlRegistry::open("CardStrengthCtrl");
  waitFor(game::ScreenManager::CARD_STRENGTH_SCREEN);
  s = screen<CardStrengthScreen>();
  hooks.strengthPreScreen("TowerMoveCtrl");
  game::Alert::alertFormTheCtrl = std::string("BarrierCtrl");
  game::Alert::show("问题");
  pressCancel();
  EXPECT_EQ(ctrl().previous(), "");
  press(s->getBackBtn());
  EXPECT_EQ(opened.back(), "MainUICtrl");
}

// The tutorial's hooks on the screen shown: the tab bar's buttons, the level-up panel's parts while it stands, the
// evolution panel's once its tab shows; nothing for what is not there.
TEST_F(StrengthCtrl, TheTutorialFindsTheTabsControls) {
  cardsOf({{1, 2105, 10}, {2, 2105}, {10, 1801}});
  auto s = open(0, 1);
  ASSERT_TRUE(s);
  auto* hooks = dynamic_cast<game::ICardStrengthScreenHooks*>(s.get());
  ASSERT_TRUE(hooks);
  EXPECT_EQ(hooks->getTabIndex(), 0);
  ASSERT_TRUE(hooks->getTabBtn(1));
  EXPECT_EQ(hooks->getTabBtn(1)->second.get(), static_cast<platform::DisplayObject*>(s.get()));
  EXPECT_FALSE(hooks->getTabBtn(5));
  EXPECT_EQ(hooks->getCurUpCard(), card(1));
  ASSERT_TRUE(hooks->getStrengthUpBtn());
  EXPECT_EQ(hooks->getStrengthUpBtn()->first, s->cardUpView()->getStrengthUpBtn());
  EXPECT_TRUE(hooks->getSelCardBtn());
  EXPECT_TRUE(hooks->getUpCardFrom(0));
  EXPECT_FALSE(hooks->getUpCardFrom(5));
  EXPECT_FALSE(hooks->getAdvanceDoneBtn());
  s->tabBar()->setSelectedIndex(1);
  EXPECT_FALSE(hooks->getStrengthUpBtn());
  EXPECT_EQ(hooks->getCurAdvanceCard(), card(1));
  ASSERT_TRUE(hooks->getAdvanceDoneBtn());
  EXPECT_EQ(hooks->getAdvanceDoneBtn()->first, s->evolutionView()->getDoneBtn());
  EXPECT_TRUE(hooks->getAdvanceSelCardBtn());
}

}  // namespace
}  // namespace growthtest
