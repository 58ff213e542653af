// Change: which cards may change, the price line and the question in diamonds and in gold, the price check, the
// flags set before 218 and what the answer redraws.
#include <gtest/gtest.h>

#include "GrowthFixture.h"
#include "growth/CardChangeView.h"
#include "growth/CardUpEvolutionHandlerView.h"
#include "session/models/ModenManager.h"
#include "shell/config/GameConfig.h"
#include "tables/text/KeyWord.h"

namespace growthtest {
namespace {

using game::CardChangeView;

class Change : public GrowthFixture {
 protected:
  void SetUp() override {
    GrowthFixture::SetUp();
    game::GameConfig::ISNEEDCHANGE = false;
  }
  void TearDown() override {
    game::GameConfig::ISNEEDCHANGE = false;
    GrowthFixture::TearDown();
  }
  std::shared_ptr<CardChangeView> openOn(double guid) {
    auto s = open(2, guid);
    return s ? s->changeView() : nullptr;
  }
  static game::CardPartModen& model() { return game::ModenManager::getInstance().initCardPartModel(); }
  static Bytes guidBody(int32_t guid) { return Body().i32(guid).i32(0).bytes(); }
};

// 1801 is no hero, 2103 a hero of quality 3, 10104 and 10114 heroes of qualities 5 and 16.
TEST_F(Change, OnlyHeroCardsOfQualityFiveToSixteenGetTheButton) {
  cardsOf({{1, 1801}, {2, 2103}, {3, 10104}, {4, 10114}});
  auto s = open(2);
  auto v = s ? s->changeView() : nullptr;
  ASSERT_TRUE(v);
  EXPECT_FALSE(v->current());
  EXPECT_FALSE(v->changeBtn()->visible());
  EXPECT_EQ(v->message()->text(), "");
  EXPECT_EQ(v->priceLine()->text(), "");
  struct Case {
    double guid;
    bool button;
    const char* message;
    const char* price;
  } cases[] = {{1, false, "主角卡牌品质达到蓝色一星或以上才能转化。", ""},
               {2, false, "主角卡牌品质达到蓝色一星或以上才能转化。", ""},
               {3, true, "", "消耗：10钻石"},
               {4, true, "", "消耗：65钻石"}};
  for (const auto& c : cases) {
    ctrl().setSelectCardId(card(c.guid));
    s->updateCardChangeView();
    v = s->changeView();
    EXPECT_EQ(v->changeBtn()->visible(), c.button) << c.guid;
    EXPECT_EQ(v->message()->text(), c.message) << c.guid;
    EXPECT_EQ(v->priceLine()->text(), c.price) << c.guid;
  }
}

TEST_F(Change, DiamondPricesAreCheckedAfterTheQuestion) {
  cardsOf({{4, 10114, 30}});
  auto v = openOn(4);
  ASSERT_TRUE(v && v->changeBtn()->visible());
  auto& cards = model();
  player().Player_Money = 65;
  press(v->changeBtn());
  EXPECT_EQ(dialog(), "确定要消耗65钻石进行转化吗？");
  pressCancel();
  EXPECT_TRUE(nothingSent(218));
  EXPECT_FALSE(cards.cardChange);

  player().Player_Money = 64;
  press(v->changeBtn());
  pressOk();
  EXPECT_TRUE(toasted("钻石不足"));
  EXPECT_TRUE(nothingSent(218));
  EXPECT_FALSE(cards.cardChange);

  player().Player_Money = 65;
  press(v->changeBtn());
  pressOk();
  EXPECT_EQ(sent(218), guidBody(4));
  EXPECT_TRUE(cards.cardChange);
  EXPECT_EQ(cards.cardChangeId, 10114);
  EXPECT_EQ(cards.cardChangeLevel, 30);
  EXPECT_TRUE(v->changeBtn()->isEnabled()) << "the button stays while the answer is awaited";
}

TEST_F(Change, GoldPricesCountTenThousands) {
  game::GameConfig::ISNEEDCHANGE = true;
  cardsOf({{4, 10114, 30}});
  player().Player_Money = 0;
  player().Player_Gold = 649999;
  auto v = openOn(4);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->priceLine()->text(), "消耗：650000金币");
  press(v->changeBtn());
  EXPECT_EQ(dialog(), "确定要消耗65万金币进行转化吗？");
  pressOk();
  EXPECT_TRUE(toasted(game::lan(173)));
  EXPECT_TRUE(nothingSent(218));
  player().Player_Gold = 650000;
  press(v->changeBtn());
  pressOk();
  EXPECT_EQ(sent(218), guidBody(4)) << "diamonds are not looked at";
}

// The server changes card 1 in place (188) and answers with the new id: the effect plays, the panel keeps the
// preview of the answer and the selection follows the card. An id without a row changes nothing.
TEST_F(Change, TheAnswerMovesTheSelectionToTheNewCard) {
  cardsOf({{1, 10112, 30}, {2, 10104, 5}});
  player().Player_Money = 100;
  auto s = open(2, 1);
  auto v = s->changeView();
  ASSERT_TRUE(v);
  press(v->changeBtn());
  pressOk();
  sent(218);
  server.send(peer::message(188, cardUpdate(1, 10113, 30)));
  server.send(peer::message(218, Body().i32(1).i32(10113).bytes()));
  ASSERT_TRUE(peer::pumpUntil([&] { return v->effect() != nullptr; }));
  EXPECT_EQ(ctrl().getSelectCard(), card(1));
  EXPECT_EQ(v->panel()->nameLabel()->text(), "圣光天骑");
  EXPECT_FALSE(model().changeBool) << "the redraw it skipped cleared it";
  EXPECT_FALSE(model().cardChange);
  EXPECT_TRUE(v->changeBtn()->visible());
  EXPECT_EQ(v->priceLine()->text(), "消耗：50钻石") << "the old price stays with the preview";

  v->changeBtn()->setIsEnabled(false);
  server.send(peer::message(218, Body().i32(0).i32(99999).bytes()));
  ASSERT_TRUE(peer::pumpUntil([&] { return v->changeBtn()->isEnabled(); }));
  EXPECT_EQ(ctrl().getSelectCard(), card(1));

  // A new id the collection does not hold yet: the preview stays and the button hides.
  server.send(peer::message(218, Body().i32(1).i32(10104 + 1).bytes()));
  ASSERT_TRUE(peer::pumpUntil([&] { return !v->changeBtn()->visible(); }));
  EXPECT_FALSE(v->current());
}

}  // namespace
}  // namespace growthtest
