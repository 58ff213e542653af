// The skill feeding panel: tiers and their colours, the breakthrough state and its costs, the capped preview and
// its blink, marks that follow the selection, select-all and its refusals, the level-up checks with the 500 ms
// wait before the test, and the egg lottery.
#include <gtest/gtest.h>

#include "GrowthFixture.h"
#include "cards/CardsHooks.h"
#include "growth/CardSkillModel.h"
#include "growth/CardUpAvatar.h"
#include "growth/GrowthHooks.h"
#include "growth/SkillSysUpgradePanel.h"
#include "growth/SkillSystemCtrl.h"
#include "growth/SkillSystemScreen.h"
#include "tables/utils/ColorUtil.h"

namespace growthtest {
namespace {

using game::SkillSysUpgradePanel;

// Blue skill exp: a level n starts at T(n): T(10) 675, T(11) 825, T(12) 990, T(13) 1170; a blue drop hero feeds
// 30, a purple one 80, an orange one 200.
constexpr int32_t kTarget = 1, kBlueHero = 1204, kPurpleHero = 1209, kOrangeHero = 1207;

class SkillUpgrade : public GrowthFixture {
 protected:
  void SetUp() override {
    GrowthFixture::SetUp();
    game::GrowthHooks::instance().kept = 1;
    game::SkillSystemCtrl::getInstance()._isSelectAll = false;
    record("GoldenEggCtrl");
    record("CardListCtrl");
    game::CardsHooks::instance().checkCardHasEquip = [this](double g) { return equipped.count(g) > 0; };
  }
  void TearDown() override {
    game::CardsHooks::instance().checkCardHasEquip = {};
    GrowthFixture::TearDown();
  }
  // The target (a blue card) and drop heroes from guid 100 on.
  void own(const std::vector<int32_t>& heroes) {
    std::vector<std::pair<int32_t, int32_t>> list{{kTarget, 1104}};
    for (size_t i = 0; i < heroes.size(); ++i) list.emplace_back(100 + static_cast<int32_t>(i), heroes[i]);
    fill(list);
  }
  std::shared_ptr<SkillSysUpgradePanel> openAt(int32_t level, int32_t exp, bool withCard = true) {
    if (withCard) {
      card(kTarget)->Card_SkillLevel = level;
      card(kTarget)->Card_SkillExp = exp;
    }
    cards().card = withCard ? card(kTarget) : nullptr;
    game::CtrlRegistry::open("SkillSystemCtrl");
    waitFor(game::ScreenManager::CARDSKILL_SCREEN);
    auto s = screen<game::SkillSystemScreen>();
    EXPECT_TRUE(s && s->upgradePanel());
    return s ? s->upgradePanel() : nullptr;
  }
  static void mark(const std::shared_ptr<SkillSysUpgradePanel>& p, std::vector<int> cells) {
    p->list()->setSelectedIndices(std::move(cells));
  }
  // Marks the cells of these cards of the page.
  static void markCards(const std::shared_ptr<SkillSysUpgradePanel>& p, const std::vector<int32_t>& guids) {
    const auto page = p->pageCards();
    std::vector<int> cells;
    for (int32_t g : guids)
      for (size_t i = 0; i < page.size(); ++i)
        if (page[i]->Card_Guid == g) cells.push_back(static_cast<int>(i));
    ASSERT_EQ(cells.size(), guids.size());
    mark(p, cells);
  }
  static std::string levelText(const std::shared_ptr<SkillSysUpgradePanel>& p) { return p->skillLevels()[0]->text(); }
  static Bytes feedBody(int32_t target, const std::vector<int32_t>& fed) {
    Body b;
    b.i32(target).i32(0).i32(static_cast<int32_t>(fed.size()));
    for (int32_t g : fed) b.i32(g).i32(0);
    return b.bytes();
  }
  static long timesToasted(const std::string& text) {
    const auto all = toasts();
    return std::count(all.begin(), all.end(), text);
  }
  std::set<double> equipped;
};

// The tier and its colour, the capped prediction, the gain label and the blinking preview.
TEST_F(SkillUpgrade, ThePreviewStopsAtTheTierCapAndBlinks) {
  own({kOrangeHero, kOrangeHero, kBlueHero, kPurpleHero});
  auto p = openAt(10, 700);
  ASSERT_TRUE(p);
  EXPECT_EQ(levelText(p), "10/10");
  EXPECT_EQ(p->skillLevels()[0]->color(), game::ColorUtil::getColorUint(0));
  EXPECT_FALSE(p->breakGroup()->visible());
  EXPECT_TRUE(p->upButton()->visible());
  EXPECT_DOUBLE_EQ(p->expBar()->ratio(), 25.0 / 150) << "|700 - T(10)| / X(10)";
  EXPECT_FALSE(p->previewBar()->visible());

  markCards(p, {100, 101});  // 700 + 400 reaches level 13, the tier stops it at 10
  EXPECT_EQ(cards().getAddSkillExp(), 400);
  EXPECT_EQ(p->predictedLevel(), 10);
  EXPECT_EQ(p->gainLabel()->text(), "");
  EXPECT_TRUE(p->previewBar()->visible());

  card(kTarget)->Card_SkillLevel = 11;
  card(kTarget)->Card_SkillExp = 825;
  p->update();
  EXPECT_EQ(levelText(p), "11/20");
  EXPECT_EQ(p->skillNames()[0]->color(), game::ColorUtil::getColorUint(1));
  EXPECT_FALSE(p->previewBar()->visible()) << "a refresh empties the selection";
  markCards(p, {100});  // 1025: level 12
  EXPECT_EQ(p->predictedLevel(), 12);
  EXPECT_EQ(p->gainLabel()->text(), "+1");
  EXPECT_DOUBLE_EQ(p->previewBar()->ratio(), 35.0 / 180);
  EXPECT_TRUE(p->blinking());
  EXPECT_EQ(levelText(p), "11/20");
  advance(750);
  EXPECT_EQ(levelText(p), "12/20") << "fading back in shows the level reached";
  advance(750);
  EXPECT_EQ(levelText(p), "11/20");
  mark(p, {});
  EXPECT_FALSE(p->previewBar()->visible());
  EXPECT_FALSE(p->blinking());

  // Landing exactly on the start of a level fills the bar rather than emptying it.
  card(kTarget)->Card_SkillExp = 960;
  p->update();
  markCards(p, {102});  // 990 = T(12)
  EXPECT_EQ(p->predictedLevel(), 12);
  EXPECT_DOUBLE_EQ(p->previewBar()->ratio(), 1.0);

  card(kTarget)->Card_SkillLevel = 55;
  p->update();
  EXPECT_EQ(levelText(p), "55/60");
  EXPECT_EQ(p->skillLevels()[1]->color(), game::ColorUtil::getColorUint(5));
}

// A level without exp of its own, or a colour without skill columns, gives an empty bar.
TEST_F(SkillUpgrade, ALevelWithoutExpShowsAnEmptyBar) {
  game::SkillLevelView white{3, 50, 2};
  EXPECT_EQ(white.ratio(3, 50), 0.0);
  game::SkillLevelView blue{61, 27450, 6};
  EXPECT_EQ(blue.ratio(100, 10), 0.0);
  EXPECT_DOUBLE_EQ(blue.ratio(2, 60), 1.0) << "held within 0 to 1";
}

// The breakthrough state: costs from the coef row of the colour, the dialogs for too few books and too little
// gold, the request when both suffice; feeding and select-all are refused with 284.
TEST_F(SkillUpgrade, TheBreakthroughStateOffersThePaidBreakthrough) {
  own({kBlueHero, kBlueHero});
  bag({{20503, 2}});
  auto p = openAt(10, 825);
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->breakGroup()->visible());
  EXPECT_FALSE(p->upButton()->visible());
  EXPECT_FALSE(p->expBar()->visible());
  EXPECT_TRUE(p->breakButton()->isEnabled());
  EXPECT_EQ(p->bookItem(), 20503);
  EXPECT_EQ(p->booksNeeded(), 3) << "int(1 + 2 x 10 / 10)";
  EXPECT_EQ(p->goldNeeded(), 2000);
  EXPECT_NE(p->bookLine()->htmlText().find("<font color='#ff0000'>2/3</font>"), std::string::npos);
  EXPECT_NE(p->goldLine()->htmlText().find("<font color='#ffffff'>2000</font>"), std::string::npos);

  p->tickSelectAll(true);
  EXPECT_FALSE(p->selectAll()->isSelected());
  EXPECT_EQ(timesToasted(game::lan(284)), 1) << "the toast shows once";
  mark(p, {0});
  p->btnOptUpLevelHandler();
  advance(600);
  EXPECT_TRUE(nothingSent(784));

  p->btnOpenUpGradeHandler();
  EXPECT_NE(dialog().find("您的技能书不够"), std::string::npos);
  pressOk();
  EXPECT_TRUE(nothingSent(781));
  bag({{20503, 3}});
  player().Player_Gold = 1999;
  p->update();
  EXPECT_NE(p->bookLine()->htmlText().find("#ffffff'>3/3"), std::string::npos);
  p->btnOpenUpGradeHandler();
  EXPECT_NE(dialog().find("您的金币不足"), std::string::npos);
  pressCancel();
  EXPECT_TRUE(nothingSent(781));
  player().Player_Gold = 2000;
  p->btnOpenUpGradeHandler();
  EXPECT_EQ(sent(781), guid(kTarget));
}

// Level 60 refuses feeding and select-all with 312 and offers no breakthrough.
TEST_F(SkillUpgrade, LevelSixtyRefusesFeeding) {
  own({kBlueHero});
  auto p = openAt(60, 27000);
  ASSERT_TRUE(p);
  EXPECT_FALSE(p->breakGroup()->visible());
  EXPECT_TRUE(p->upButton()->visible());
  p->tickSelectAll(true);
  EXPECT_FALSE(p->selectAll()->isSelected());
  p->btnOptUpLevelHandler();
  EXPECT_EQ(timesToasted(game::lan(312)), 2);
}

// Select-all marks the whole page whatever its exp; a page turn empties the selection; the page text counts.
TEST_F(SkillUpgrade, SelectAllTakesThePageAndAPageTurnDropsIt) {
  own(std::vector<int32_t>(30, kOrangeHero));
  auto p = openAt(1, 0);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->fodder().size(), 30u);
  EXPECT_EQ(p->pageText(), game::lan(268, 30, 1, 2));
  p->tickSelectAll(true);
  EXPECT_TRUE(game::SkillSystemCtrl::getInstance()._isSelectAll);
  EXPECT_EQ(p->list()->selectedIndices().size(), 24u);
  EXPECT_EQ(cards().getEatSkillList().size(), 24u);
  EXPECT_EQ(cards().getAddSkillExp(), 24 * 200);
  auto cell = std::dynamic_pointer_cast<game::SkillSysUpgradeItem>(p->list()->itemRendererAt(3));
  ASSERT_TRUE(cell);
  EXPECT_TRUE(cell->checkMark()->visible());

  press(p->pages()->nextButton());
  EXPECT_EQ(p->pageCards().size(), 6u);
  EXPECT_TRUE(cards().getEatSkillList().empty());
  EXPECT_FALSE(p->previewBar()->visible());
  EXPECT_FALSE(p->selectAll()->isSelected());
  EXPECT_FALSE(game::SkillSystemCtrl::getInstance()._isSelectAll);
  EXPECT_EQ(p->pageText(), game::lan(268, 30, 2, 2));
}

// No drop heroes: the tip shows and both buttons stay disabled; without a card the box hides.
TEST_F(SkillUpgrade, NoFodderShowsTheTip) {
  own({});
  auto p = openAt(5, 0);
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->emptyTip()->visible());
  EXPECT_FALSE(p->upButton()->isEnabled());
  EXPECT_FALSE(p->breakButton()->isEnabled());
  EXPECT_EQ(p->pageText(), game::lan(268, 0, 1, 1));
  cards().card.reset();
  p->update();
  EXPECT_FALSE(p->cardBox()->visible());
  EXPECT_TRUE(p->eggButton()->visible());
}

// The level-up checks in order, then one test 500 ms later; a press during the wait starts none, and leaving the
// tab within the wait sends nothing.
TEST_F(SkillUpgrade, LevelUpWaitsHalfASecondBeforeOneTest) {
  own({kBlueHero, kPurpleHero, kOrangeHero});
  auto p = openAt(3, 50);
  ASSERT_TRUE(p);
  p->btnOptUpLevelHandler();
  advance(600);
  EXPECT_TRUE(nothingSent(784)) << "nothing marked";

  mark(p, {0, 2});
  equipped.insert(p->pageCards()[2]->Card_Guid);
  p->btnOptUpLevelHandler();
  EXPECT_EQ(dialog(), SkillSysUpgradePanel::EQUIPPED_TEXT);
  pressOk();
  advance(600);
  EXPECT_TRUE(nothingSent(784));
  equipped.clear();

  const auto g0 = static_cast<int32_t>(p->pageCards()[0]->Card_Guid);
  const auto g2 = static_cast<int32_t>(p->pageCards()[2]->Card_Guid);
  p->btnOptUpLevelHandler();
  EXPECT_TRUE(p->waiting());
  advance(300);
  p->btnOptUpLevelHandler();
  EXPECT_TRUE(nothingSent(784)) << "still waiting";
  advance(250);
  const auto body = sent(784);
  EXPECT_TRUE(body == feedBody(kTarget, {g0, g2}) || body == feedBody(kTarget, {g2, g0}));
  p->btnOptUpLevelHandler();
  advance(600);
  EXPECT_TRUE(nothingSent(784)) << "the answer has not come";

  // The passing answer feeds the tested cards and the panel redraws without them.
  dispatch(786, Body().i8(1).bytes());
  EXPECT_EQ(sent(783), body);
  EXPECT_EQ(p->fodder().size(), 1u);
  EXPECT_TRUE(cards().getEatSkillList().empty());

  // Leaving the tab within the wait.
  auto s = screen<game::SkillSystemScreen>();
  mark(p, {0});
  p->btnOptUpLevelHandler();
  s->tabBar()->setSelectedIndex(0);
  advance(600);
  EXPECT_TRUE(nothingSent(784));
}

// More than 50 cards are refused before anything is sent.
TEST_F(SkillUpgrade, MoreThanFiftyCardsAreRefused) {
  own(std::vector<int32_t>(51, kBlueHero));
  auto p = openAt(3, 0);
  ASSERT_TRUE(p);
  for (const auto& c : p->fodder()) cards().addEatSkillCardId(c);
  p->btnOptUpLevelHandler();
  EXPECT_TRUE(toasted(game::lan(1385)));
  advance(600);
  EXPECT_TRUE(nothingSent(784));
}

// The egg button opens the lottery from this screen; the portrait remembers tab 1 and opens the card list.
TEST_F(SkillUpgrade, TheEggButtonAndThePortraitOpenTheirScreens) {
  own({kBlueHero});
  auto p = openAt(3, 0);
  ASSERT_TRUE(p);
  press(p->eggButton());
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back(), "GoldenEggCtrl");
  EXPECT_EQ(std::any_cast<std::string>(openedWith.back()), "SkillSysFrom");
  game::GrowthHooks::instance().kept = 0;
  p->onPortraitTap();
  EXPECT_EQ(game::GrowthHooks::instance().kept, 1);
  EXPECT_EQ(opened.back(), "CardListCtrl");
  EXPECT_EQ(std::any_cast<std::string>(openedWith.back()), "skill");
}

}  // namespace
}  // namespace growthtest
