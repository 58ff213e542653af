// Cast: the default direction and the greyed direction buttons, the gold, item and honour lines with the rank by
// camp, the checks of the cast button in order, the request 205 and what its answers do.
#include <gtest/gtest.h>

#include "GrowthFixture.h"
#include "growth/CardCastView.h"
#include "growth/CardUpEvolutionHandlerView.h"
#include "shell/events/GameDispatcher.h"
#include "tables/text/KeyWord.h"
#include "town/TownHooks.h"

namespace growthtest {
namespace {

using game::CardCastView;

// 2121 casts both ways (T with 20401 x2 and 20402 x1, S at rank 3 with 2 honour units), 1104 only to T, 2124
// only to S (rank 5, 3 units); 2103 (quality 3) and 2122 (quality 11) have no targets.
class Cast : public GrowthFixture {
 protected:
  void SetUp() override {
    GrowthFixture::SetUp();
    player().Player_Camp = 1;
    player().Player_Rank = 10;
    player().Player_Honour = 0;
  }
  std::shared_ptr<CardCastView> openOn(double guid) {
    auto s = open(3, guid);
    return s ? s->castView() : nullptr;
  }
  static Bytes castBody(int32_t guid, int32_t type) { return Body().i32(guid).i32(0).i32(type).i32(0).bytes(); }
  static std::string rank(int32_t level) { return game::TownHooks::instance().rankHonourNameByLvCamp(level, 1); }
};

TEST_F(Cast, TheTabStartsOnTheDirectionThatExistsAndGreysTheOther) {
  cardsOf({{1, 2121, 10}, {2, 1104, 10}, {3, 2124, 10}, {4, 2103}, {5, 2122}});
  auto s = open(3);
  auto v = s ? s->castView() : nullptr;
  ASSERT_TRUE(v);
  EXPECT_FALSE(v->card());
  EXPECT_FALSE(v->castBtn());
  EXPECT_EQ(v->message()->text(), "");
  struct Case {
    double guid;
    int32_t direction;
    bool t, s;
    const char* message;
  } cases[] = {{1, CardCastView::T, true, true, ""},
               {2, CardCastView::T, true, false, ""},
               {3, CardCastView::S, false, true, ""},
               {4, 0, false, false, "主角卡牌品质达到蓝色一星或以上才可以铸魂"},
               {5, 0, false, false, "当前卡牌品质已经达到本身卡牌最高铸魂品质。"}};
  for (const auto& c : cases) {
    ctrl().setSelectCardId(card(c.guid));
    s->updateCardCastView();
    v = s->castView();
    EXPECT_EQ(v->direction(), c.direction) << c.guid;
    EXPECT_EQ(v->message()->text(), c.message) << c.guid;
    if (!c.direction) {
      EXPECT_FALSE(v->castBtn()) << c.guid;
      EXPECT_FALSE(v->preview()) << c.guid;
      continue;
    }
    EXPECT_EQ(v->tBtn()->isEnabled(), c.t) << c.guid;
    EXPECT_EQ(v->sBtn()->isEnabled(), c.s) << c.guid;
    EXPECT_EQ(v->rankLabel()->visible(), c.direction == CardCastView::S) << c.guid;
    const auto& chosen = c.direction == CardCastView::T ? v->tBtn() : v->sBtn();
    EXPECT_DOUBLE_EQ(v->selectFrame()->x(), chosen->x() - 4) << c.guid;
    ASSERT_TRUE(v->preview()) << c.guid;
  }
  // Only S exists: touching the greyed T changes nothing.
  v = s->castView();
  ctrl().setSelectCardId(card(3));
  s->updateCardCastView();
  v = s->castView();
  v->chooseDirection(CardCastView::T);
  EXPECT_EQ(v->direction(), CardCastView::S);
  EXPECT_EQ(v->right()->nameLabel()->text(), "铸魂·S蓝");
}

// 2121 (quality 10) needs 5000 + 80000 gold; the player's gold is green only above it. The lines follow the
// player and the bag; S shows the honour cell and the rank named by camp.
TEST_F(Cast, GoldItemAndHonourLinesUseTheSharedNumberFormat) {
  cardsOf({{1, 2121, 10}});
  bag({{20401, 1}, {20402, 1}});
  player().Player_Gold = 85000;
  auto v = openOn(1);
  ASSERT_TRUE(v && v->preview());
  EXPECT_EQ(v->needGold(), 85000);
  EXPECT_EQ(v->right()->nameLabel()->text(), "铸魂·T系");
  EXPECT_EQ(v->goldValue()->text(), "8.5万/8.5万");
  EXPECT_NE(v->goldValue()->htmlText().find("#d12525"), std::string::npos) << "equal is not above";
  player().Player_Gold = 123456;
  game::GameDispatcher::getInstance().dispatch(game::PlayerCtrl::UPDATE_PLAYERDATA);
  EXPECT_EQ(v->goldValue()->text(), "12.3万/8.5万");
  EXPECT_NE(v->goldValue()->htmlText().find("#23b53b"), std::string::npos);

  ASSERT_TRUE(v->cell()->visible());
  EXPECT_EQ(v->cell()->id(), 20401) << "the first pair only";
  EXPECT_EQ(v->cell()->countText()->text(), "1/2");
  bag({{20401, 2}});
  EXPECT_EQ(v->cell()->countText()->text(), "2/2");

  player().Player_Honour = 25000;
  player().Player_Rank = 2;
  press(v->sBtn());
  EXPECT_EQ(v->direction(), CardCastView::S);
  EXPECT_EQ(v->right()->nameLabel()->text(), "铸魂·S系");
  EXPECT_TRUE(v->rankLabel()->visible());
  EXPECT_EQ(v->cell()->id(), 10025);
  EXPECT_EQ(v->cell()->countText()->text(), "2.5万/2万");
  EXPECT_EQ(v->cell()->countText()->color(), game::GoodsItem::GOOD_OWNED_COLOR);
  EXPECT_EQ(v->needRank(), 3);
  EXPECT_FALSE(rank(3).empty());
  EXPECT_EQ(v->rankValue()->text(), rank(3));
  EXPECT_EQ(v->rankValue()->color(), CardCastView::RED_RGB);
  player().Player_Rank = 3;
  bag({});
  EXPECT_EQ(v->rankValue()->color(), CardCastView::GREEN_RGB);
  player().Player_Camp = 2;
  bag({});
  EXPECT_EQ(v->rankValue()->text(), game::TownHooks::instance().rankHonourNameByLvCamp(3, 2));
}

TEST_F(Cast, TheChecksRunInOrderAndOnlyThenTheRequestGoes) {
  cardsOf({{1, 2121, 10}, {2, 2124, 10}});
  // S of 2124: rank 5, 3 honour units, 4000 + 20000 gold.
  auto v = openOn(2);
  ASSERT_TRUE(v && v->castBtn());
  struct Case {
    int32_t rank, gold, honour;
    std::string toast;
  } cases[] = {{4, 0, 0, game::lan(325, rank(5))}, {5, 23999, 0, game::lan(173)}, {5, 24000, 29999, game::lan(172)}};
  for (const auto& c : cases) {
    player().Player_Rank = c.rank;
    player().Player_Gold = c.gold;
    player().Player_Honour = c.honour;
    press(v->castBtn());
    EXPECT_TRUE(toasted(c.toast)) << c.toast;
    EXPECT_TRUE(nothingSent(205)) << c.toast;
  }
  player().Player_Honour = 30000;
  press(v->castBtn());
  EXPECT_EQ(sent(205), castBody(2, 2)) << "gold exactly the need is enough";

  // T of 2121: both pairs are needed, gold first.
  ctrl().setSelectCardId(card(1));
  auto s = screen<game::CardStrengthScreen>();
  s->updateCardCastView();
  v = s->castView();
  bag({{20401, 2}});
  player().Player_Gold = 1000;
  press(v->castBtn());
  EXPECT_TRUE(toasted(game::lan(173)));
  player().Player_Gold = 85000;
  press(v->castBtn());
  EXPECT_TRUE(toasted(game::lan(172)));
  EXPECT_TRUE(nothingSent(205));
  bag({{20401, 2}, {20402, 1}});
  press(v->castBtn());
  EXPECT_EQ(sent(205), castBody(1, 1));
}

// Success selects the cast card and builds the tab anew on it with the success effects; failure toasts 683 and
// plays the failure effect on the same tab.
TEST_F(Cast, TheAnswersMoveTheSelectionOrShowTheFailure) {
  cardsOf({{1, 2121, 10}});
  bag({{20401, 2}, {20402, 1}});
  auto s = open(3, 1);
  auto v = s->castView();
  ASSERT_TRUE(v);
  press(v->castBtn());
  sent(205);
  server.send(peer::message(205, Body().i32(0).bytes()));
  ASSERT_TRUE(peer::pumpUntil([&] { return v->failEffect() != nullptr; }));
  EXPECT_TRUE(toasted(game::lan(683)));
  EXPECT_EQ(s->castView(), v);

  press(v->castBtn());
  sent(205);
  server.send(peer::message(188, cardUpdate(1, 2122, 10)));
  server.send(peer::message(205, Body().i32(1).bytes()));
  ASSERT_TRUE(peer::pumpUntil([&] { return s->castView() != v; }));
  v = s->castView();
  EXPECT_EQ(ctrl().getSelectCard(), card(1));
  EXPECT_EQ(card(1)->Card_Id, 2122u);
  EXPECT_EQ(v->card(), card(1));
  EXPECT_EQ(v->message()->text(), game::lan(902)) << "the T card casts no further";
  EXPECT_TRUE(v->successEffect());
}

}  // namespace
}  // namespace growthtest
