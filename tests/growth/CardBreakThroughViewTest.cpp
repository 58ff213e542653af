// Breakthrough: the rows of the present and next rush level, the stone and protect lines with their colours, the
// protect box through ticks, refusals, bag changes and a send short of protect stones, 881 and its answers, and
// the two add buttons to the quick-buy.
#include <gtest/gtest.h>

#include "GrowthFixture.h"
#include "growth/CardBreakThroughView.h"
#include "tables/text/KeyWord.h"

namespace growthtest {
namespace {

using game::CardBreakThroughView;

class Break : public GrowthFixture {
 protected:
  // Rush row 3 asks four breakthrough stones and one protect stone; rows 0 to 2 ask no protect stone; row 10 is
  // the last.
  std::shared_ptr<CardBreakThroughView> openOn(double guid, int32_t rush) {
    dispatch(188, rushUpdate(static_cast<int32_t>(guid), rush));
    auto s = open(4, guid);
    if (!s) return nullptr;
    s->updateCardBreakThroughView();
    return s->breakThroughView();
  }
  static Bytes rushUpdate(int32_t guid, int32_t level) {
    Body b;
    b.u32(1).u32(static_cast<uint32_t>(guid)).u32(1);
    b.raw(Block(33).i32(game::Attr::Card_RushLevel, level).bytes());
    return b.bytes();
  }
  static Bytes rushBody(int32_t guid, int32_t protect) { return Body().i32(guid).i32(0).i8(protect).bytes(); }
  static bool grey(const platform::DisplayObjectPtr& d) { return d && d->filter() != nullptr; }
};

TEST_F(Break, TheRowsAndCostsFollowTheRushLevel) {
  cardsOf({{1, 1107, 60}, {2, 2115, 60}});
  bag({{20601, 4}});
  auto v = openOn(1, 3);
  ASSERT_TRUE(v && v->confirmBtn());
  EXPECT_EQ(v->stoneCount()->text(), "4/4");
  EXPECT_EQ(v->stoneCount()->color(), CardBreakThroughView::WHITE);
  EXPECT_EQ(v->goldValue()->text(), "40000");
  EXPECT_EQ(v->rows()[0]->currentLabel()->text(), "物 攻 : +90");
  EXPECT_EQ(v->rows()[0]->nextLabel()->text(), "物 攻 : +120");
  EXPECT_EQ(v->rows()[4]->nextLabel()->text(), "命 中 : +20");
  EXPECT_TRUE(v->arrow()->visible());
  EXPECT_TRUE(v->protectGroup()->visible());
  EXPECT_EQ(v->protectCount()->text(), "0/1");
  EXPECT_EQ(v->protectCount()->color(), CardBreakThroughView::RED);

  bag({{20601, 3}});
  EXPECT_EQ(v->stoneCount()->color(), CardBreakThroughView::RED) << "the bag change redraws";
  press(v->confirmBtn());
  EXPECT_TRUE(toasted(game::lan(228)));
  EXPECT_TRUE(nothingSent(881));

  v = openOn(1, 1);
  EXPECT_FALSE(v->protectGroup()->visible()) << "level 1 offers no protection";

  v = openOn(1, 10);
  EXPECT_EQ(v->rows()[0]->currentLabel()->text(), "物 攻 : +300");
  EXPECT_EQ(v->rows()[0]->nextLabel()->text(), "物 攻 : +0") << "the last row has no next";
  EXPECT_FALSE(v->arrow()->visible());

  v = openOn(1, 11);
  EXPECT_FALSE(v->confirmBtn()) << "no row for the level: no costs and nothing to send";
  EXPECT_EQ(v->rows()[0]->currentLabel()->text(), "物 攻 : +0");
  EXPECT_FALSE(v->arrow()->visible());

  v = openOn(2, 0);
  EXPECT_EQ(v->message()->text(), game::lan(895)) << "quality 15 does not qualify";
  EXPECT_FALSE(v->confirmBtn());
  bag({{20601, 9}});
  EXPECT_EQ(v->rows()[0]->currentLabel()->text(), "物 攻 : 0");
}

TEST_F(Break, TheProtectBoxTicksOnlyWithStonesForAStepThatOffersIt) {
  cardsOf({{1, 1107, 60}});
  bag({{20601, 8}});
  auto v = openOn(1, 3);
  ASSERT_TRUE(v && v->protectBox());
  v->setProtectBox(true);
  EXPECT_TRUE(toasted(game::lan(227)));
  EXPECT_FALSE(v->protectBox()->isSelected());
  EXPECT_TRUE(grey(v->protectBox()));
  EXPECT_EQ(v->isPertectStone(), 0);

  bag({{20601, 8}, {20602, 1}});
  v->setProtectBox(true);
  EXPECT_EQ(v->isPertectStone(), 1);
  EXPECT_FALSE(grey(v->protectBox()));
  EXPECT_FALSE(grey(v->protectIcon()));
  v->setProtectBox(false);
  EXPECT_EQ(v->isPertectStone(), 0);
  EXPECT_TRUE(grey(v->protectIcon()));
  v->setProtectBox(true);
  press(v->confirmBtn());
  EXPECT_EQ(sent(881), rushBody(1, 1));
  EXPECT_TRUE(v->protectBox()->isEnabled()) << "the stone was there";

  const size_t toasts227 = toasts().size();
  bag({{20601, 8}});
  EXPECT_FALSE(v->protectBox()->isSelected()) << "the protect stone left the bag";
  EXPECT_EQ(v->isPertectStone(), 0);
  EXPECT_GT(toasts().size(), toasts227);

  // A send short of protect stones leaves the box disabled while the tab lives.
  press(v->confirmBtn());
  EXPECT_EQ(sent(881), rushBody(1, 0));
  EXPECT_FALSE(v->protectBox()->isEnabled());
  bag({{20601, 8}, {20602, 5}});
  EXPECT_FALSE(v->protectBox()->isEnabled());

  v = openOn(1, 2);
  v->setProtectBox(true);
  EXPECT_TRUE(toasted(game::lan(226)));
  EXPECT_EQ(v->isPertectStone(), 0);
}

// The server raises the level (188) and answers: the tab redraws at the new level with the success effects; a
// failure toasts and plays its own effect. An answer after the tab was left changes nothing.
TEST_F(Break, TheAnswerRedrawsAtTheLevelTheServerLeft) {
  cardsOf({{1, 1107, 60}});
  bag({{20601, 20}, {20602, 5}});
  auto v = openOn(1, 3);
  ASSERT_TRUE(v);
  v->setProtectBox(true);
  press(v->confirmBtn());
  sent(881);
  server.send(peer::message(188, rushUpdate(1, 4)));
  server.send(peer::message(881, Body().i8(1).bytes()));
  ASSERT_TRUE(peer::pumpUntil([&] { return v->successEffect() != nullptr; }));
  EXPECT_EQ(v->stoneCount()->text(), "20/5");
  EXPECT_EQ(v->rows()[0]->currentLabel()->text(), "物 攻 : +120");
  EXPECT_EQ(v->protectCount()->text(), "5/2");

  press(v->confirmBtn());
  sent(881);
  server.send(peer::message(881, Body().i8(0).bytes()));
  ASSERT_TRUE(peer::pumpUntil([&] { return v->failEffect() != nullptr; }));
  EXPECT_TRUE(toasted(game::lan(687)));

  auto s = screen<game::CardStrengthScreen>();
  s->tabBar()->setSelectedIndex(0);
  server.send(peer::message(881, Body().i8(1).bytes()));
  ASSERT_TRUE(nothingSent(881));
  EXPECT_FALSE(s->breakThroughView());
}

TEST_F(Break, TheAddButtonsOpenTheQuickBuyWithTheirKinds) {
  cardsOf({{1, 1107, 60}});
  auto v = openOn(1, 3);
  ASSERT_TRUE(v && v->addStoneBtn());
  press(v->addStoneBtn());
  waitFor(game::ScreenManager::SHORTCUTBUY_SCREEN);

  struct Buy : game::IViewCtrl {
    std::vector<int32_t> kinds;
    std::string back;
    void openView(std::any d) override {
      if (auto* k = std::any_cast<int32_t>(&d)) kinds.push_back(*k);
    }
    void preScreen(const std::string& name) override { back = name; }
  };
  auto buy = std::make_shared<Buy>();
  game::CtrlRegistry::add("ShortcutBuyCtrl", buy);
  v = openOn(1, 3);
  press(v->addStoneBtn());
  press(v->addProtectBtn());
  EXPECT_EQ(buy->kinds, (std::vector<int32_t>{10, 11}));
  EXPECT_EQ(buy->back, "CardStrengthCtrl");
  game::CtrlRegistry::remove("ShortcutBuyCtrl");
}

}  // namespace
}  // namespace growthtest
