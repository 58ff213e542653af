// Evolution: the stepper's bounds, the stone box and the rate line, the checks of the evolve button in order, the
// request 205 and what its answers do to the selection and the tab shown.
#include <gtest/gtest.h>

#include "GrowthFixture.h"
#include "growth/CardUpEvolutionHandlerView.h"
#include "growth/NumberSp.h"
#include "tables/text/KeyWord.h"

namespace growthtest {
namespace {

using game::CardEvolutionView;

class Evolution : public GrowthFixture {
 protected:
  std::shared_ptr<CardEvolutionView> openOn(double guid) {
    auto s = open(1, guid);
    return s ? s->evolutionView() : nullptr;
  }
  static Bytes evolveBody(int32_t guid, int32_t stones) { return Body().i32(guid).i32(0).i32(0).i32(stones).bytes(); }
};

TEST(NumberSp, TypingAndStepsStayWithinTheBound) {
  std::vector<int32_t> heard;
  game::NumberSp sp(5, [&](int32_t v) { heard.push_back(v); });
  struct Case {
    const char* typed;
    int32_t value;
  } cases[] = {{"abc", 0}, {"999", 5}, {"3", 3}, {"5", 5}, {"", 0}, {"-2", 0}, {"4 ", 0}};
  for (const auto& c : cases) {
    sp.type(c.typed);
    EXPECT_EQ(sp.nowNum, c.value) << '"' << c.typed << '"';
    EXPECT_EQ(sp.input()->text(), std::to_string(c.value));
  }
  sp.minus();
  EXPECT_EQ(sp.nowNum, 0) << "minus never goes below 1, and 0 came by typing";
  sp.plus();
  sp.minus();
  EXPECT_EQ(sp.nowNum, 1);
  for (int i = 0; i < 8; ++i) sp.plus();
  EXPECT_EQ(sp.nowNum, 5);
  EXPECT_EQ(heard.back(), 5);
  game::NumberSp none(0, {});
  none.plus();
  EXPECT_EQ(none.nowNum, 0) << "no stones in the bag";
}

// The box: ticked it shows the stepper and the rate with stones; unticked the rate without them and no stones
// to send; refused while the rate is already 100.
TEST_F(Evolution, TheStoneBoxDrivesTheRateLine) {
  cardsOf({{1, 2105, 10}, {2, 2105}});
  bag({{10050, 10}});
  auto v = openOn(1);
  ASSERT_TRUE(v && v->stoneBox());
  EXPECT_EQ(v->rateLine()->text(), "成功率50%");
  EXPECT_EQ(v->stoneBound(), 10);
  EXPECT_FALSE(v->stepper()->visible());
  v->setStoneBox(true);
  EXPECT_TRUE(v->stepper()->visible());
  v->stepper()->plus();
  v->stepper()->plus();
  EXPECT_EQ(v->rateLine()->text(), "成功率66.6%");
  EXPECT_EQ(v->shownRate(), 66);
  EXPECT_EQ(v->stonesToSend(), 2);
  v->setStoneBox(false);
  EXPECT_EQ(v->stonesToSend(), 0);
  EXPECT_EQ(v->rateLine()->text(), "成功率50%");
  press(v->getDoneBtn());
  EXPECT_EQ(sent(205), evolveBody(1, 0)) << "unticked: no stones";

  cardsOf({{1, 2105, 10}, {2, 2105}, {3, 2105}});
  ctrl().setSelectCardId(card(1));
  v = openOn(0);
  screen<game::CardStrengthScreen>()->updateCardEvolutionView();
  v = screen<game::CardStrengthScreen>()->evolutionView();
  EXPECT_EQ(v->rateLine()->text(), "成功率100%");
  v->setStoneBox(true);
  EXPECT_FALSE(v->stoneBox()->isSelected()) << "nothing to raise";
}

// The checks in order: gold, then materials (only while the rate shown is 0), then level, then the formation's
// leadership; the first that fails stops with its text, and only the dialog's 确定 sends.
TEST_F(Evolution, TheEvolveChecksRunInOrder) {
  cardsOf({{1, 2103, 20}, {2, 2105, 9}, {3, 2105}, {4, 2105, 10}, {5, 2105}});
  auto v = openOn(1);
  ASSERT_TRUE(v && v->getDoneBtn());
  EXPECT_FALSE(v->stoneBox()) << "quality 3 has the simple layout";
  player().Player_Gold = 0;
  press(v->getDoneBtn());
  EXPECT_TRUE(toasted(game::lan(173)));
  player().Player_Gold = 100000;
  press(v->getDoneBtn());
  EXPECT_TRUE(toasted(game::lan(172))) << "two pairs, one missing";

  v = openOn(2);
  screen<game::CardStrengthScreen>()->updateCardEvolutionView();
  v = screen<game::CardStrengthScreen>()->evolutionView();
  press(v->getDoneBtn());
  EXPECT_TRUE(toasted(game::lan(171, 10))) << "the copies are there, the level is not";

  // In formation 0: 7 after evolving against a capacity of 6.
  formation({{4, 4}});
  cardsOf({{1, 2103, 20}, {2, 2105, 9}, {3, 2105}, {4, 2105, 10, 2}, {5, 2105}});
  formation({{4, 4}});
  player().Player_Leadership = 6;
  ctrl().setSelectCardId(card(4));
  screen<game::CardStrengthScreen>()->updateCardEvolutionView();
  v = screen<game::CardStrengthScreen>()->evolutionView();
  press(v->getDoneBtn());
  EXPECT_EQ(dialog(), game::lan(517));
  pressCancel();
  EXPECT_TRUE(nothingSent(205));
  press(v->getDoneBtn());
  pressOk();
  EXPECT_EQ(sent(205), evolveBody(4, 0));
}

// Success moves the selection to the first card of the evolved id and builds the tab anew on it, with the
// success effects; failure shows its toast and effect and keeps the rate line; a success while another tab
// shows only moves the selection.
TEST_F(Evolution, TheAnswersMoveTheSelectionAndRebuildOnlyTheTabShown) {
  cardsOf({{1, 2105, 10}, {2, 2105}, {3, 2105}});
  bag({{10050, 10}});
  auto s = open(1, 1);
  auto v = s->evolutionView();
  ASSERT_TRUE(v);
  cardsOf({{1, 2105, 10}, {2, 2105}});
  s->updateCardEvolutionView();
  v = s->evolutionView();
  v->setStoneBox(true);
  v->stepper()->plus();
  press(v->getDoneBtn());
  EXPECT_EQ(sent(205), evolveBody(1, 1));
  server.send(peer::message(205, Body().i32(0).bytes()));
  ASSERT_TRUE(peer::pumpUntil([&] { return v->failEffect() != nullptr; }));
  EXPECT_TRUE(toasted(game::lan(683)));
  EXPECT_EQ(v->rateLine()->text(), "成功率58.3%");
  EXPECT_EQ(s->evolutionView(), v);

  press(v->getDoneBtn());
  sent(205);
  server.send(peer::message(208, guids({2})));
  server.send(peer::message(188, cardUpdate(1, 2110, 10)));
  server.send(peer::message(205, Body().i32(1).bytes()));
  ASSERT_TRUE(peer::pumpUntil([&] { return s->evolutionView() != v; }));
  EXPECT_EQ(ctrl().getSelectCard(), card(1));
  EXPECT_EQ(card(1)->Card_Id, 2110u);
  v = s->evolutionView();
  EXPECT_EQ(v->left()->nameLabel()->text(), "圣骑·紫");
  EXPECT_TRUE(v->successEffect());

  // Evolving 2110 (level 40) needs three 20102; the tab is left for tab 0 before the answer.
  dispatch(188, cardUpdate(1, 2110, 40));
  bag({{20102, 3}});
  s->updateCardEvolutionView();
  press(s->evolutionView()->getDoneBtn());
  sent(205);
  s->tabBar()->setSelectedIndex(0);
  const auto up = s->cardUpView();
  const int built = s->panelsBuilt();
  cardsOf({{1, 2110, 40}, {7, 2115, 1}});
  server.send(peer::message(205, Body().i32(1).bytes()));
  ASSERT_TRUE(peer::pumpUntil([&] { return ctrl().getSelectCard() == card(7); }));
  EXPECT_EQ(s->cardUpView(), up);
  EXPECT_EQ(s->panelsBuilt(), built);
  EXPECT_FALSE(s->evolutionView());
}

}  // namespace
}  // namespace growthtest
