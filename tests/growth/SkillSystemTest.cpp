// The skill controller and screen: the tab memory and its level gate, the one-shot re-roll answers, offers
// that belong to their card, and the feeding test that feeds exactly the cards it asked about.
#include <gtest/gtest.h>

#include "GrowthFixture.h"
#include "growth/CardSkillModel.h"
#include "growth/GrowthHooks.h"
#include "growth/SkillSysDetailPanel.h"
#include "growth/SkillSysUpgradePanel.h"
#include "growth/SkillSystemCtrl.h"
#include "growth/SkillSystemScreen.h"

namespace growthtest {
namespace {

using game::SkillSystemScreen;

class SkillSystem : public GrowthFixture {
 protected:
  void SetUp() override {
    GrowthFixture::SetUp();
    game::GrowthHooks::instance().kept = 0;
    cards().card.reset();
    cards().lastCaptainGuid = cards().lastBuffGuid = 0;
    cards().lastCaptainSkillId = cards().lastBuffSkillId = 0;
    fill({{1, 1104}, {2, 1102}, {3, 1101}, {4, 1109}});
  }
  static game::SkillSystemCtrl& skills() { return game::SkillSystemCtrl::getInstance(); }
  std::shared_ptr<SkillSystemScreen> openSkills(double guid = 0) {
    cards().card = guid ? card(guid) : nullptr;
    game::CtrlRegistry::open("SkillSystemCtrl");
    waitFor(game::ScreenManager::CARDSKILL_SCREEN);
    auto s = screen<SkillSystemScreen>();
    EXPECT_TRUE(s);
    return s;
  }
  static bool shows(const std::shared_ptr<game::MyLabel>& l, const std::string& what) {
    return l && (l->text().find(what) != std::string::npos || l->htmlText().find(what) != std::string::npos);
  }
  static Bytes offer(int32_t kind, int32_t guid, int32_t skill) {
    return Body().i32(kind).i32(guid).i32(0).i32(skill).bytes();
  }
  static Bytes kindAndGuid(int32_t kind, int32_t guid) { return Body().i32(kind).i32(guid).i32(0).bytes(); }
  static Bytes feedBody(int32_t target, const std::vector<int32_t>& fed) {
    Body b;
    b.i32(target).i32(0).i32(static_cast<int32_t>(fed.size()));
    for (int32_t g : fed) b.i32(g).i32(0);
    return b.bytes();
  }
};

// The screen opens on the remembered tab; tab 1 needs level 60, below it the toast shows and tab 0 stays.
TEST_F(SkillSystem, TheScreenOpensOnTheRememberedTabBehindTheLevelGate) {
  game::GrowthHooks::instance().kept = 1;
  player().Player_Level = 60;
  auto s = openSkills();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->shown(), SkillSystemScreen::UPGRADE_TAB);
  EXPECT_TRUE(s->upgradePanel());
  EXPECT_FALSE(s->detailPanel());
  const int built = s->panelsBuilt();
  s->tabBar()->setSelectedIndex(0);
  EXPECT_EQ(s->shown(), SkillSystemScreen::DETAIL_TAB);
  EXPECT_EQ(s->panelsBuilt(), built + 1) << "a fresh panel per change";
  ASSERT_TRUE(s->detailPanel());
  // Calls meant for the other panel do nothing.
  s->beginUpAnimation();
  EXPECT_EQ(s->panelsBuilt(), built + 1);

  player().Player_Level = 59;
  s->tabBar()->setSelectedIndex(1);
  EXPECT_TRUE(toasted(SkillSystemScreen::GATE_TEXT));
  EXPECT_EQ(s->shown(), SkillSystemScreen::DETAIL_TAB);
  EXPECT_EQ(s->tabBar()->selectedIndex(), 0);
  EXPECT_FALSE(s->upgradePanel());
}

// The return control forgets the chosen card and goes to the main screen.
TEST_F(SkillSystem, ReturnClearsTheChosenCard) {
  auto s = openSkills(1);
  ASSERT_TRUE(s);
  s->closeHandel();
  EXPECT_FALSE(cards().card);
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back(), "MainUICtrl");
}

// Two re-rolls before the answer: one listener, so the first answer shows the offer and a later one only
// updates the model. Learning sends the guid that answer of the same kind carried.
TEST_F(SkillSystem, ReRollAnswersAreOneShotAndLearningSendsTheOffer) {
  auto s = openSkills(1);
  ASSERT_TRUE(s && s->detailPanel());
  skills().refreshSkill();
  skills().refreshSkill();
  EXPECT_EQ(sent(212), kindAndGuid(0, 1));
  EXPECT_EQ(sent(212), kindAndGuid(0, 1));
  auto panel = s->detailPanel();
  EXPECT_FALSE(panel->captainLearn()->isEnabled()) << "no offer yet";
  dispatch(213, offer(0, 1, 2));
  dispatch(213, offer(0, 1, 3));
  EXPECT_TRUE(shows(panel->captainOffer(), "狂暴")) << "the first answer is shown";
  EXPECT_FALSE(shows(panel->captainOffer(), "灵巧")) << "the second only updates the model";
  EXPECT_TRUE(panel->captainLearn()->isEnabled());
  EXPECT_EQ(skills().lastCaptainSkillId(), 3u);

  skills().refreshBuff();
  EXPECT_EQ(sent(212), kindAndGuid(1, 1));
  dispatch(213, offer(1, 1, 1));
  EXPECT_TRUE(shows(panel->buffOffer(), "光环·坚韧"));

  skills().learnBuff();
  EXPECT_EQ(sent(214), kindAndGuid(1, 1));
  EXPECT_EQ(cards().lastBuffSkillId, 0);
  EXPECT_EQ(cards().lastBuffGuid, 0);
  skills().learnSkill();
  EXPECT_EQ(sent(214), kindAndGuid(0, 1));
  EXPECT_EQ(skills().lastCaptainSkillId(), 0u);
  dispatch(213, Bytes{});  // an empty answer is ignored

  cards().card.reset();
  skills().refreshSkill();
  skills().learnSkill();
  EXPECT_TRUE(nothingSent(212));
  EXPECT_TRUE(nothingSent(214));
}

// An offer made for another card is kept in the model but neither shown as this card's nor learnt.
TEST_F(SkillSystem, AnOfferForAnotherCardIsNeitherShownNorLearnt) {
  openSkills(1);
  dispatch(213, offer(0, 2, 401));
  EXPECT_EQ(cards().lastCaptainSkillId, 401);
  EXPECT_EQ(skills().lastCaptainSkillId(), 0u);
  skills().learnSkill();
  EXPECT_TRUE(nothingSent(214));
  EXPECT_EQ(cards().lastCaptainSkillId, 401);
  cards().card = card(2);
  EXPECT_EQ(skills().lastCaptainSkillId(), 401u);
}

// The feeding test: 784 and 783 carry the tested guids; a passing answer removes exactly them, a refusing one
// toasts and removes nothing, an answer nobody asked for does nothing, and one test runs at a time.
TEST_F(SkillSystem, TheFeedingTestFeedsExactlyTheCardsItAsked) {
  auto s = openSkills(1);
  player().Player_Level = 60;
  s->tabBar()->setSelectedIndex(1);
  ASSERT_TRUE(s->upgradePanel());

  skills().sendSkillCardDevourTest(1);
  EXPECT_TRUE(nothingSent(784)) << "empty selection";
  cards().setEatHandlerSkillCard(card(1));
  cards().addEatSkillCardId(card(2));
  cards().addEatSkillCardId(card(3));
  skills().sendSkillCardDevourTest(1);
  EXPECT_EQ(sent(784), feedBody(1, {2, 3}));
  cards().addEatSkillCardId(card(4));
  skills().sendSkillCardDevourTest(1);
  EXPECT_TRUE(nothingSent(784)) << "a test is in flight";

  dispatch(786, Body().i8(1).bytes());
  EXPECT_EQ(sent(783), feedBody(1, {2, 3}));
  EXPECT_FALSE(card(2));
  EXPECT_FALSE(card(3));
  EXPECT_TRUE(card(4)) << "marked after the test was sent";
  EXPECT_TRUE(cards().getEatSkillList().empty());

  dispatch(786, Body().i8(1).bytes());
  EXPECT_TRUE(nothingSent(783)) << "unasked";
  EXPECT_TRUE(card(4));

  cards().addEatSkillCardId(card(4));
  skills().sendSkillCardDevourTest(1);
  EXPECT_EQ(sent(784), feedBody(1, {4}));
  dispatch(786, Body().i8(0).bytes());
  EXPECT_TRUE(toasted("卡牌升级失败"));
  EXPECT_TRUE(card(4));
  EXPECT_EQ(cards().getEatSkillList().size(), 1u) << "a refusal keeps the selection";
  EXPECT_TRUE(nothingSent(783));

  skills().skillLevelUp(1);
  EXPECT_EQ(sent(781), guid(1));
}

// Breakthrough costs come from the coef row of the colour grade; books are cut toward zero.
TEST_F(SkillSystem, BreakthroughCostsFollowTheCoefRow) {
  auto& model = game::ModenManager::getInstance().initCardSkillModel();
  EXPECT_FALSE(model.getNeedGoods(9));
  game::CardSkillModel::NeedGoods g{20502, 1, 1.5, 5000};
  EXPECT_EQ(g.books(10), 2);
  EXPECT_EQ(g.books(15), 3) << "1 + 1.5 x 15 / 10 = 3.25";
}

}  // namespace
}  // namespace growthtest
