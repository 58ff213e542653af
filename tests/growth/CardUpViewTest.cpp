// Level-up by feeding: the candidates and their pages, the select-all walk, the preview, the checks of the
// button in order, the request 204 and the rebuild on the server's answers, and a cell that refuses selection.
#include <gtest/gtest.h>

#include "GrowthFixture.h"
#include "cards/CardsHooks.h"
#include "growth/CardUpSmallHandlerListItemRenderer.h"
#include "platform/controls/LayoutCheck.h"
#include "tables/text/KeyWord.h"
#include "uikit/tips/TipsManager.h"

namespace growthtest {
namespace {

using game::CardUpView;

class CardUp : public GrowthFixture {
 protected:
  std::shared_ptr<CardUpView> openOn(double guid) {
    auto s = open(0, guid);
    return s ? s->cardUpView() : nullptr;
  }
  static std::vector<double> guidsOf(const std::vector<std::shared_ptr<game::Card>>& list) {
    std::vector<double> out;
    for (const auto& c : list) out.push_back(c->Card_Guid);
    return out;
  }
  // 2105 at level 9 of 10 (180 exp to go, 300 more to level 11); fodder 1801 gives 40 each.
  static std::vector<CardSpec> fodder(int from, int count) {
    std::vector<CardSpec> out;
    for (int g = from; g < from + count; ++g) out.push_back({g, 1801});
    return out;
  }
};

// Locked cards, cards in a formation and the target itself are left out; the rest comes in feeding order, 24 a
// page, with the page text.
TEST_F(CardUp, CandidatesComeInFeedingOrderOnPagesOf24) {
  auto list = fodder(10, 25);
  list.insert(list.begin(), {{1, 2105, 9}, {2, 1801, 1, 1}, {3, 1801, 1, 2}, {5, 2105}, {6, 1101}});
  cardsOf(list);
  auto v = openOn(1);
  ASSERT_TRUE(v);
  const auto all = guidsOf(v->candidates());
  ASSERT_EQ(all.size(), 27u);
  EXPECT_EQ(all[0], 6) << "kind 0 before the kind-4 fodder, the lower quality first";
  EXPECT_EQ(all[1], 5);
  for (double g : {1.0, 2.0, 3.0}) EXPECT_EQ(std::count(all.begin(), all.end(), g), 0) << g;
  EXPECT_EQ(v->pageCards().size(), 24u);
  EXPECT_EQ(v->pageText(), game::lan(268, 27, 1, 2));
  press(v->pages()->nextButton());
  EXPECT_EQ(v->pageCards().size(), 3u);
  EXPECT_EQ(v->pageText(), game::lan(268, 27, 2, 2));
}

// Select-all picks the ordinary cards of the page in order, keeps the high-quality ones picked by hand, and ends
// with the card that carries the target past its level limit; unticked it keeps only the picked high ones.
TEST_F(CardUp, SelectAllStopsPastTheLimitAndKeepsPickedHighCards) {
  auto list = fodder(10, 14);
  list.insert(list.begin(), {{1, 2105, 9}, {2, 2105}, {3, 1802}});
  cardsOf(list);
  auto v = openOn(1);
  ASSERT_TRUE(v);
  ASSERT_EQ(v->pageCards().front()->Card_Guid, 2);
  ASSERT_EQ(v->pageCards().back()->Card_Guid, 3);
  v->list()->setSelectedIndices({0});
  v->selectAll()->setIsSelected(true);
  // The copy gives 120, then ten fodder cards reach 520 exp: level 11 is past the limit of 10.
  std::vector<int> expected = {0};
  for (int i = 1; i <= 10; ++i) expected.push_back(i);
  EXPECT_EQ(v->list()->selectedIndices(), expected);
  EXPECT_EQ(cards().getEatList().size(), 11u);
  v->selectAll()->setIsSelected(false);
  EXPECT_EQ(v->list()->selectedIndices(), std::vector<int>{0});

  // Only high-quality cards left: nothing chosen, and the toast says why.
  std::vector<int32_t> all;
  for (int g = 10; g < 24; ++g) all.push_back(g);
  dispatch(208, guids(all));
  v->onSelectAllIcon();
  EXPECT_TRUE(v->selectAll()->isSelected());
  EXPECT_TRUE(v->list()->selectedIndices().empty());
  EXPECT_TRUE(toasted(CardUpView::HIGH_QUALITY_TOAST));

  // A target whose exp fills its last level: refused before any choice.
  v->selectAll()->setIsSelected(false);
  dispatch(188, cardUpdate(1, 2105, 10));
  v->list()->setSelectedIndices({0});
  v->selectAll()->setIsSelected(true);
  EXPECT_TRUE(toasted(CardUpView::AT_LIMIT_TOAST));
  EXPECT_EQ(v->list()->selectedIndices(), std::vector<int>{0}) << "the selection does not change";
}

// Without a target the cells and the box only say so.
TEST_F(CardUp, WithoutATargetNothingIsFed) {
  cardsOf(fodder(10, 3));
  auto v = openOn(0);
  ASSERT_TRUE(v);
  v->list()->setSelectedIndices({0});
  EXPECT_TRUE(toasted(CardUpView::NO_TARGET_TOAST));
  EXPECT_EQ(v->list()->selectedIndices(), std::vector<int>{0}) << "the cell stays as the player left it";
  EXPECT_TRUE(cards().getEatList().empty());
  v->selectAll()->setIsSelected(true);
  EXPECT_FALSE(v->selectAll()->isSelected());
  v->onLevelUp();
  EXPECT_TRUE(toasted(CardUpView::CHOOSE_TARGET_TOAST));
}

// The preview: the cost in the player's colour, the gains shown only when there are any, and the two bars.
TEST_F(CardUp, ThePreviewShowsCostGainsAndBars) {
  auto list = fodder(10, 6);
  list.insert(list.begin(), CardSpec{1, 2105, 9});
  cardsOf(list);
  auto v = openOn(1);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->levelValue()->text(), "Lv.9");
  EXPECT_FALSE(v->costLabel()->visible());
  v->list()->setSelectedIndices({0, 1});
  EXPECT_EQ(v->costLabel()->text(), "(-1)") << "150 x 80 / 10000";
  EXPECT_TRUE(v->costLabel()->visible());
  EXPECT_EQ(v->costLabel()->color(), CardUpView::COST_GREEN);
  EXPECT_FALSE(v->levelGain()->visible());
  EXPECT_FALSE(v->hpGain()->visible());
  EXPECT_DOUBLE_EQ(v->expBar()->ratio(), 0);
  EXPECT_DOUBLE_EQ(v->gainBar()->ratio(), 80.0 / 180);

  v->list()->setSelectedIndices({0, 1, 2, 3, 4});
  EXPECT_EQ(v->levelGain()->text(), "+1");
  EXPECT_TRUE(v->levelGain()->visible());
  EXPECT_TRUE(v->hpGain()->visible());
  EXPECT_NE(v->hpGain()->text(), "+0");
  EXPECT_DOUBLE_EQ(v->expBar()->ratio(), 0) << "a level gained empties the current bar";
  EXPECT_DOUBLE_EQ(v->gainBar()->ratio(), 0) << "the limit reached holds no exp";

  player().Player_Gold = 1;
  v->list()->setSelectedIndices({0, 1, 2, 3, 4, 5});
  EXPECT_EQ(v->costLabel()->color(), CardUpView::COST_RED);
}

// A level past the end of the exp table needs no exp: both bars stay empty, whatever is fed.
TEST_F(CardUp, ALevelWithoutExpShowsEmptyBars) {
  cardsOf({{1, 2116, 101, 0, 50}, {10, 1801}});
  auto beyond = std::make_shared<game::CsvRow>();
  card(1)->pCsv->forEach([&](std::string_view name, const game::CsvValue& v) { beyond->set(name, v); });
  beyond->set("Csv_Level", int64_t(120));
  card(1)->pCsv = beyond;
  auto v = openOn(1);
  ASSERT_TRUE(v);
  EXPECT_DOUBLE_EQ(v->expBar()->ratio(), 0);
  v->list()->setSelectedIndices({0});
  EXPECT_DOUBLE_EQ(v->expBar()->ratio(), 0);
  EXPECT_DOUBLE_EQ(v->gainBar()->ratio(), 0);
  EXPECT_FALSE(v->levelGain()->visible());
}

// The button's checks, each stopping the press with its own text, in order.
TEST_F(CardUp, TheLevelUpChecksRunInOrder) {
  std::vector<CardSpec> list = {{1, 2105, 9}, {2, 2105}};
  for (int g = 10; g < 70; ++g) list.push_back({g, 1801});
  cardsOf(list);
  auto v = openOn(1);
  ASSERT_TRUE(v);
  std::vector<std::shared_ptr<game::Card>> many;
  for (int g = 10; g < 61; ++g) many.push_back(card(g));
  ctrl().addEatCardList(many);
  v->onLevelUp();
  EXPECT_TRUE(toasted(game::lan(1385))) << "51 cards";

  player().Player_Gold = 0;
  v->list()->setSelectedIndices({1, 2});
  v->onLevelUp();
  EXPECT_EQ(dialog(), game::lan(173));
  advance(400);
  EXPECT_EQ(game::Alert::okButton()->label(), CardUpView::SELL_LABEL);
  EXPECT_EQ(game::Alert::cancelButton()->label(), CardUpView::CLOSE_LABEL);
  pressCancel();
  player().Player_Gold = 100000;

  v->list()->setSelectedIndices({});
  v->onLevelUp();
  EXPECT_TRUE(toasted(CardUpView::NO_FEED_TOAST));

  // A fed card of quality 4 or more asks once; on 确定 an equipped card still stops it.
  game::CardsHooks::instance().checkCardHasEquip = [](double guid) { return guid == 10; };
  v->list()->setSelectedIndices({0, 1});
  v->onLevelUp();
  EXPECT_EQ(dialog(), game::lan(165));
  pressOk();
  EXPECT_TRUE(toasted(CardUpView::EQUIPPED_TOAST));
  game::CardsHooks::instance().checkCardHasEquip = [](double) { return false; };

  // Exp past the limit asks; 取消 sends nothing.
  std::vector<int> twelve;
  for (int i = 1; i <= 12; ++i) twelve.push_back(i);
  v->list()->setSelectedIndices(twelve);
  v->onLevelUp();
  EXPECT_EQ(dialog(), game::lan(160));
  pressCancel();
  EXPECT_TRUE(nothingSent(204));

  // A target at its level limit is refused after the count and gold checks.
  dispatch(188, cardUpdate(1, 2105, 10));
  v->list()->setSelectedIndices({1});
  v->onLevelUp();
  EXPECT_TRUE(toasted(CardUpView::LEVEL_LIMIT_TOAST));
}

// The request carries the target and the fed cards; until the server's changes arrive the sent cards are not
// fed again, and the answers (208, 188) rebuild the tab on the target's new level.
TEST_F(CardUp, ALevelUpSends204AndTheAnswersRebuildTheTab) {
  auto list = fodder(10, 14);
  list.insert(list.begin(), CardSpec{1, 2105, 9});
  cardsOf(list);
  auto v = openOn(1);
  ASSERT_TRUE(v);
  v->selectAll()->setIsSelected(true);
  ASSERT_EQ(v->list()->selectedIndices().size(), 12u);
  v->onLevelUp();
  EXPECT_EQ(dialog(), game::lan(160));
  pressOk();
  Body expected;
  expected.i32(1).i32(0).i32(12);
  for (int g = 10; g < 22; ++g) expected.i32(g).i32(0);
  EXPECT_EQ(sent(204), expected.bytes());
  EXPECT_TRUE(v->upEffect());
  EXPECT_TRUE(v->levelEffect()) << "the preview showed a level gained";
  EXPECT_TRUE(cards().getEatList().empty());
  EXPECT_EQ(v->list()->selectedIndices().size(), 12u) << "the cells keep their marks";
  v->onLevelUp();
  EXPECT_TRUE(toasted(CardUpView::NO_FEED_TOAST));
  auto more = v->list()->selectedIndices();
  more.push_back(12);
  v->list()->setSelectedIndices(more);
  EXPECT_EQ(cards().getEatList(), std::vector<double>{22}) << "sent cards are not fed again";

  std::vector<int32_t> fed;
  for (int g = 10; g < 22; ++g) fed.push_back(g);
  server.send(peer::message(208, guids(fed)));
  server.send(peer::message(188, cardUpdate(1, 2105, 10)));
  ASSERT_TRUE(peer::pumpUntil([&] { return v->levelValue()->text() == "Lv.10"; }));
  EXPECT_EQ(v->candidates().size(), 2u);
  EXPECT_TRUE(v->list()->selectedIndices().empty());
  EXPECT_TRUE(cards().getEatList().empty());
}

// A press long enough to open the card's tip takes the touch: the cell refuses the selection, by tap and by code,
// until its tip marks are cleared (select-all clears them first).
TEST_F(CardUp, ACellWithItsTipMarksSetRefusesSelection) {
  cardsOf({{1, 2105, 9}, {10, 1801}, {11, 1801}});
  auto v = openOn(1);
  ASSERT_TRUE(v);
  advance(16);
  auto cell = v->getUpCardFrom(0);
  ASSERT_TRUE(cell);
  const auto c = centreOf(*cell->head());
  touch(1, platform::TouchPhase::Began, c.x, c.y);
  for (int i = 0; i < 40; ++i) advance(16);
  ASSERT_TRUE(game::TipsManager::getIns().isTipOpen()) << "the card's tip after a long press";
  touch(1, platform::TouchPhase::Ended, c.x, c.y);
  ASSERT_TRUE(cell->tipMarksSet());
  advance(16);
  EXPECT_TRUE(v->list()->selectedIndices().empty());
  EXPECT_FALSE(cell->checkMark()->visible());
  v->list()->setSelectedIndices({0});
  EXPECT_TRUE(v->list()->selectedIndices().empty()) << "refused by code too";
  cards().cardUpSelect(false);
  EXPECT_FALSE(cell->tipMarksSet());
  v->list()->setSelectedIndices({0});
  EXPECT_EQ(v->list()->selectedIndices(), std::vector<int>{0});
  advance(16);
  EXPECT_TRUE(cell->checkMark()->visible());
}

}  // namespace
}  // namespace growthtest

namespace growthtest {
namespace {

// The feeding grid as the player reads it: every cell keeps to its row and column, and inside a cell the small
// picture (with its ground and badges) stays left of the name plate, the stars and the exp.
TEST_F(CardUp, TheGridsCellsKeepToTheirPlacesAndThePictureClearOfTheName) {
  auto list = fodder(10, 6);
  list.insert(list.begin(), {{1, 2105, 9}, {2, 2105, 30}});
  cardsOf(list);
  auto v = openOn(1);
  ASSERT_TRUE(v);
  advance(16);
  for (const auto& f : platform::LayoutCheck::inspect(stage()))
    EXPECT_NE(f.kind, platform::LayoutFault::Kind::CellsOverlap) << f.text;
  for (int i = 0; i < 7; ++i) {
    auto cell = v->getUpCardFrom(i);
    ASSERT_TRUE(cell) << i;
    const auto box = cell->getBounds(nullptr);
    const auto head = cell->head()->getBounds(nullptr);
    EXPECT_LE(head.bottom(), box.y + game::CardUpSmallHandlerListItemRenderer::HEIGHT) << i;
    EXPECT_GE(head.y, box.y) << i;
    EXPECT_LE(head.right(), cell->expLabel()->getBounds(nullptr).x) << i;
    if (cell->stars()) {
      EXPECT_LE(head.right(), cell->stars()->getBounds(nullptr).x) << i;
    }
  }
}

}  // namespace
}  // namespace growthtest
