// The goddess's growth on the goddess screen and the constellation: the promotion view's two sides, needed cards
// and answers; the energy ring's places and the refining panel's counts, checks and texts; the constellation's
// signs, totals, marker, arrows, light checks in both price modes and the answers that redraw it.
#include <gtest/gtest.h>

#include "GoddessScreenFixture.h"
#include "goddess/GetEnergyView.h"
#include "goddess/GoddUplever.h"
#include "goddess/GoddessEnergy.h"
#include "goddess/GoddessSigns.h"
#include "goddess/GoddessStarTipsView.h"
#include "goddess/GoddessTouchStarView.h"
#include "goddess/SingleEnergyGoddess.h"
#include "goddess/SingleSkill.h"
#include "goddess/SingleStar.h"
#include "session/SessionHooks.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "shell/config/GameConfig.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/icons/GoodsItem.h"
#include "uikit/tips/TipsManager.h"

namespace goddesstest {
namespace {

using game::GetEnergyView;
using game::GoddessSigns;
using game::GoddUplever;

class GoddessGrowth : public GoddessScreenFixture {
 protected:
  void TearDown() override {
    game::Alert::close();
    game::GameConfig::ISNEEDCHANGE = false;
    GoddessScreenFixture::TearDown();
  }
  // The screen on these goddesses with a sub-view opened.
  template <class T>
  std::shared_ptr<T> subView(const std::vector<God>& list, int n) {
    gods(list);
    screen_ = open();
    if (!screen_) return nullptr;
    model().dispatchEventWith(game::GoddessModel::UNLOAD_SCREEN, false, n);
    return std::dynamic_pointer_cast<T>(screen_->subView());
  }
  // 839: (guid, energy, minutes to full) per goddess.
  static void energy(const std::vector<std::array<int32_t, 3>>& list) {
    Body b;
    b.i8(0).i32(static_cast<int32_t>(list.size()));
    for (const auto& [g, e, t] : list) b.i32(g).i32(0).i32(e).i32(t).i32(0).i32(0);
    dispatch(839, b.bytes());
  }
  static void items(std::vector<std::pair<int32_t, int32_t>> list) {
    game::ItemPartModen::ItemList bag;
    for (auto [id, n] : list) bag.push_back(std::make_shared<game::Item>(id, n));
    game::ModenManager::getInstance().initItemPartModen().setItemList(bag);
  }
  static std::vector<std::string> texts(const std::array<std::shared_ptr<game::MyLabel>, 7>& labels) {
    std::vector<std::string> out;
    for (const auto& l : labels) out.push_back(l->text());
    return out;
  }
  std::shared_ptr<GoddessSigns> stars(int64_t starId, int32_t freeTries = 0) {
    player().Player_GoddessStarId = static_cast<uint32_t>(starId);
    player().Player_GoddessActStarTimes = static_cast<uint32_t>(freeTries);
    game::CtrlRegistry::open("GoddessStarCtrl");
    waitFor(game::ScreenManager::GODDNESSSTAR_SCREEN);
    return screen<GoddessSigns>();
  }
  static std::vector<std::string> lit(const GoddessSigns& s) {
    std::vector<std::string> out;
    for (const auto& c : s.stars()) out.push_back(c->icons() == game::SingleStar::LIT ? "*" : ".");
    return out;
  }
  static std::vector<std::string> panelLines(const GoddessSigns& s) {
    std::vector<std::string> out;
    for (const auto& l : s.panel()->lines()) out.push_back(l->text());
    return out;
  }
  std::shared_ptr<game::GoldnessSysScreen> screen_;
};

// Both sides at the goddess's level, cut toward zero; the attack row follows each side's skill (301 spell, the
// evolve form's 302 physical); both carry the base form's mark; names with the level mark and top levels.
TEST_F(GoddessGrowth, PromotionShowsBothSidesAtHerLevel) {
  auto v = subView<GoddUplever>({{701, 90011, 99, 1}}, 2);
  ASSERT_TRUE(v);
  EXPECT_FALSE(screen_->list()) << "the view stands in the main view's place";
  ASSERT_TRUE(v->next());
  EXPECT_EQ(v->next()->Card_Id, 90012);
  EXPECT_EQ(texts(v->left().stats), (std::vector<std::string>{"1084", "148", "118", "6900", "690", "690", "118"}));
  EXPECT_EQ(texts(v->right().stats), (std::vector<std::string>{"1355", "184", "148", "8625", "862", "862", "148"}));
  EXPECT_EQ(v->left().iconNames[0], "card.MagicIcon");
  EXPECT_EQ(v->right().iconNames[0], "card.AttackIcon");
  EXPECT_EQ(v->left().markName, "GoddessMark05");
  EXPECT_EQ(v->right().markName, "GoddessMark05");
  EXPECT_EQ(v->left().name->text(), "女神·雅典娜【Lv99】");
  EXPECT_EQ(v->right().name->text(), "女神·雅典娜·觉醒【Lv99】");
  EXPECT_EQ(v->left().topLevel->text(), game::lan(738, 99));
  EXPECT_EQ(v->right().topLevel->text(), game::lan(738, 120));
  EXPECT_EQ(v->right().skill->tskill()->getInt32("Csv_Id"), 302);
  EXPECT_EQ(v->pictureName(), "god_goddess_1_di");
}

// A promoted form (no evolve row) shows the base form's mark and the left side only, and sends nothing.
TEST_F(GoddessGrowth, APromotedFormShowsItsBaseMarkAndOffersNothing) {
  auto v = subView<GoddUplever>({{701, 90012, 120, 1}}, 2);
  ASSERT_TRUE(v);
  EXPECT_FALSE(v->next());
  EXPECT_EQ(v->left().markName, "GoddessMark05") << "90011's quality 15, not 90012's 16";
  EXPECT_FALSE(v->right().root->visible());
  EXPECT_EQ(v->needsLabel()->text(), "");
  v->promote();
  EXPECT_TRUE(nothingSent(827));
}

// Locked copies and the goddess's own identifier do not count; short of cards the toast, enough sends 827.
TEST_F(GoddessGrowth, NeededCardsCountOnlyFreeCopies) {
  dispatch(207, cardstest::cardListBody({{801, 1801}, {802, 1801, 1, 8}, {701, 1801}}));
  auto v = subView<GoddUplever>({{701, 90011, 99, 1}}, 2);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->needsLabel()->text(), game::lan(739));
  ASSERT_EQ(v->needCells().size(), 1u);
  EXPECT_EQ(v->needCells()[0]->id(), 1801);
  EXPECT_FALSE(v->enough());
  press(v->promoteButton());
  EXPECT_TRUE(toasted(game::lan(737)));
  EXPECT_TRUE(nothingSent(827));

  dispatch(207, cardstest::cardListBody({{801, 1801}, {803, 1801}}));
  v->updata();
  ASSERT_EQ(v->needCells().size(), 1u) << "the cells of the first filling are gone";
  EXPECT_TRUE(v->enough());
  press(v->promoteButton());
  EXPECT_EQ(sent(827), guid(701));
}

// A refusal toasts and keeps the view; 823 closes it and the main view comes back with the promoted goddess.
TEST_F(GoddessGrowth, TheAnswersToThePromotion) {
  dispatch(207, cardstest::cardListBody({{801, 1801}, {803, 1801}}));
  auto v = subView<GoddUplever>({{701, 90011, 99, 1}}, 2);
  ASSERT_TRUE(v);
  dispatch(827, Body().i8(0).bytes());
  EXPECT_TRUE(toasted(game::lan(770)));
  EXPECT_TRUE(v->parent());
  Body changed;
  changed.i32(701).i32(0).raw(godRecord({701, 90012, 99, 1}));
  dispatch(823, changed.bytes());
  EXPECT_FALSE(v->parent());
  ASSERT_TRUE(screen_->list());
  EXPECT_EQ(model().godCardList.at(0)->Card_Id, 90012);
  EXPECT_EQ(model().seleCard->Card_Id, 90012);
}

// Back gives the main view again.
TEST_F(GoddessGrowth, BackRebuildsTheMainView) {
  auto v = subView<GoddUplever>({{701, 90011, 99, 1}}, 2);
  ASSERT_TRUE(v);
  press(v->backButton());
  EXPECT_FALSE(v->parent());
  EXPECT_TRUE(screen_->list());
  EXPECT_TRUE(screen_->panel());
}

// Each goddess at her place with her energy against her base form's cap; at or past the cap the bar is full;
// one not activated is grey with the mark and opens nothing; a goddess without a record shows 0.
TEST_F(GoddessGrowth, TheRingsPlaces) {
  energy({{701, 300, 10}, {702, 1700, 0}, {703, 5, 1}});
  auto ring =
      subView<game::GoddessEnergy>({{701, 90011, 5, 1}, {702, 90071, 1, 1}, {703, 90091, 1, 0}, {704, 90031}}, 4);
  ASSERT_TRUE(ring);
  const auto& p = ring->places();
  ASSERT_EQ(p.size(), 8u);
  EXPECT_EQ(p[0]->energyText()->text(), "300/1000");
  EXPECT_DOUBLE_EQ(p[0]->gauge()->ratio(), 0.3);
  EXPECT_EQ(p[1]->energyText()->text(), "1500/1500");
  EXPECT_DOUBLE_EQ(p[1]->gauge()->ratio(), 1);
  EXPECT_TRUE(p[2]->grey());
  EXPECT_TRUE(p[2]->noActivateMark()->visible());
  EXPECT_FALSE(p[0]->grey());
  EXPECT_FALSE(p[0]->noActivateMark());
  EXPECT_EQ(p[3]->energyText()->text(), "0/2500") << "no record yet";
  EXPECT_FALSE(p[4]->data()) << "places beyond the list stay empty";

  tapOn(*p[2]);
  EXPECT_FALSE(ring->panel());
  tapOn(*p[4]);
  EXPECT_FALSE(ring->panel());
  tapOn(*p[0]);
  ASSERT_TRUE(ring->panel());
  EXPECT_EQ(ring->panel()->data()->Card_Guid, 701);

  energy({{701, 600, 4}});
  EXPECT_EQ(p[0]->energyText()->text(), "600/1000") << "redrawn on Update_Energy";
  press(ring->closeButton());
  EXPECT_FALSE(ring->parent());
  EXPECT_TRUE(screen_->list());
}

// The spar count, the stepper's clamps, and an energy update that lowers the chosen count and never raises it.
TEST_F(GoddessGrowth, TheRefiningCounts) {
  energy({{701, 300, 75}});
  auto ring = subView<game::GoddessEnergy>({{701, 90011, 5, 1}}, 4);
  ASSERT_TRUE(ring);
  ring->openPanel(model().godCardList.at(0));
  auto v = ring->panel();
  ASSERT_TRUE(v);
  EXPECT_EQ(v->stoneMaxNum, 6);
  EXPECT_EQ(v->stoneNum, 1);
  EXPECT_EQ(v->field()->text(), "1");
  EXPECT_EQ(v->stoneText()->text(), "6");
  EXPECT_EQ(v->rateText()->text(), "聚能状态：7能量/分钟");
  EXPECT_EQ(v->timeText()->text(), "聚满能量所需：1时15分");
  v->plus();
  EXPECT_EQ(v->stoneNum, 2);
  v->max();
  v->plus();
  EXPECT_EQ(v->stoneNum, 6);
  v->typeCount("99");
  EXPECT_EQ(v->field()->text(), "6");
  v->typeCount("0");
  EXPECT_FALSE(v->refineButton()->isEnabled());
  v->minus();
  EXPECT_EQ(v->stoneNum, 0);
  v->max();
  energy({{701, 100, 75}});
  EXPECT_EQ(v->stoneNum, 2) << "lowered to what the energy covers";
  EXPECT_EQ(v->field()->text(), "2");
  energy({{701, 600000, -3}});
  EXPECT_EQ(v->stoneNum, 2) << "never raised";
  EXPECT_EQ(v->stoneText()->text(), "1.2万");
  EXPECT_EQ(v->energyText()->text(), "1000/1000");
  EXPECT_EQ(v->timeText()->text(), "聚满能量所需：0时0分");
}

// Less than one spar's worth: nothing to choose, both needs 0.
TEST_F(GoddessGrowth, EnergyBelowOneSpar) {
  player().Player_Gold = 123456;
  energy({{701, 30, 1500}});
  auto ring = subView<game::GoddessEnergy>({{701, 90011, 5, 1}}, 4);
  ASSERT_TRUE(ring);
  ring->openPanel(model().godCardList.at(0));
  auto v = ring->panel();
  EXPECT_EQ(v->stoneMaxNum, 0);
  EXPECT_EQ(v->field()->text(), "0");
  EXPECT_FALSE(v->refineButton()->isEnabled());
  EXPECT_EQ(v->bottleLine()->text(), "0/0");
  EXPECT_EQ(v->goldLine()->text(), "需要金币：12.3万/0");
  EXPECT_EQ(v->timeText()->text(), "聚满能量所需：1天1时0分");
}

// The refine step's checks in order, each with its toast, then 837.
TEST_F(GoddessGrowth, TheRefineChecksInOrder) {
  energy({{701, 300, 10}, {703, 300, 10}});
  gods({{701, 90011, 5, 1}, {703, 90091, 1, 0}});
  GetEnergyView locked;
  locked.setData(model().godCardList.at(1));
  locked.downRefineBtn();
  EXPECT_TRUE(toasted(GetEnergyView::NOT_ACTIVE));

  auto v = std::make_shared<GetEnergyView>();
  v->setData(model().godCardList.at(0));
  v->typeCount("0");
  v->downRefineBtn();
  EXPECT_EQ(toasts().size(), 1u) << "nothing for a count of 0";
  v->typeCount("3");
  v->downRefineBtn();
  EXPECT_TRUE(toasted(GetEnergyView::NO_BOTTLES));
  player().Player_Gold = 5999;
  items({{21002, 6}});
  EXPECT_EQ(v->bottleLine()->text(), "6/6");
  v->downRefineBtn();
  EXPECT_TRUE(toasted(game::lan(173)));
  EXPECT_TRUE(nothingSent(837));
  player().Player_Gold = 6000;
  v->downRefineBtn();
  EXPECT_EQ(sent(837), Body().i32(701).i32(0).i32(3).i8(1).bytes());
  EXPECT_EQ(v->stoneNum, 3) << "nothing changes before the server's updates";
  v->close();
  locked.dispose();
}

TEST(GoddessSignsRules, TheFirstSign) {
  const std::vector<std::pair<int64_t, int32_t>> cases = {{0, 0},    {999, 0},   {1000, 0},  {1009, 0},
                                                          {1010, 1}, {1119, 11}, {5000, 11}, {-4, 0}};
  for (auto [star, sign] : cases) EXPECT_EQ(GoddessSigns::firstSign(star), sign) << star;
}

// No star lit: sign 0 unlit with the marker on its first star, the first star's rate, empty totals, the next arrow
// refused.
TEST_F(GoddessGrowth, NoStarLit) {
  auto s = stars(0);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->sign(), 0);
  EXPECT_EQ(s->starId(), 999);
  EXPECT_EQ(lit(*s), std::vector<std::string>(10, "."));
  EXPECT_EQ(s->markerIndex(), 0);
  EXPECT_EQ(s->rateText()->text(), "成功率：100%");
  EXPECT_EQ(s->totalsText()->text(), "");
  EXPECT_EQ(s->freeText()->text(), "今日免费次数已用完");
  EXPECT_EQ(s->signPicture(), "signsdi1");
  EXPECT_FALSE(s->upButton()->isEnabled());
  s->clickDownBtn();
  EXPECT_TRUE(toasted(GoddessSigns::NEXT_TOAST));
  EXPECT_EQ(s->sign(), 0);
}

// Totals over every lit star of every sign; an earlier sign is all lit, its next arrow works, the rate stays the
// next star's overall.
TEST_F(GoddessGrowth, TotalsAndArrows) {
  player().Player_Money = 77;
  auto s = stars(1012, 2);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->sign(), 1);
  EXPECT_EQ(s->markerIndex(), 3);
  EXPECT_EQ(lit(*s), (std::vector<std::string>{"*", "*", "*", ".", ".", ".", ".", ".", ".", "."}));
  EXPECT_EQ(s->totalsText()->text(), "全体物攻: +45\n全体法攻: +48\n全体物防: +51\n全体法防: +31\n全体命中: +33");
  EXPECT_EQ(s->freeText()->text(), "今日免费次数剩余：2次");
  EXPECT_EQ(s->purseText()->text(), "77");
  EXPECT_EQ(s->purseIcon(), "stone_icon");
  s->clickUpBtn();
  EXPECT_EQ(s->sign(), 0);
  EXPECT_EQ(lit(*s), std::vector<std::string>(10, "*"));
  EXPECT_EQ(s->markerIndex(), -1);
  EXPECT_EQ(s->rateText()->text(), "成功率：86%") << "star 1013's";
  s->clickDownBtn();
  EXPECT_EQ(s->sign(), 1);
  // Lines between lit stars are lit.
  EXPECT_EQ(s->lines()[0]->color(), 0x66FFFFu);
  EXPECT_EQ(s->lines()[1]->color(), 0x66FFFFu) << "1011 to 1012, the last lit";
  EXPECT_EQ(s->lines()[2]->color(), 0xCCCCCCu);
}

// Order, level and means, in diamond mode: the dialog's OK opens the recharge list, its Cancel nothing; a free try
// sends without the price.
TEST_F(GoddessGrowth, TheLightStepInDiamondMode) {
  int recharges = 0;
  game::SessionHooks::instance().payforweb = [&] { ++recharges; };
  player().Player_Level = 45;
  player().Player_Money = 39;
  auto s = stars(1005);
  ASSERT_TRUE(s);
  s->openStar(3, 2);
  EXPECT_EQ(s->panel()->button()->label(), "已点亮");
  EXPECT_FALSE(s->panel()->button()->isEnabled());
  s->openStar(8, 1);
  EXPECT_EQ(s->panel()->button()->label(), "点亮");
  press(s->panel()->button());
  EXPECT_TRUE(toasted(GoddessSigns::ORDER_TOAST));
  EXPECT_FALSE(s->panel()->parent());

  s->openStar(6, 1);
  EXPECT_EQ(panelLines(*s), (std::vector<std::string>{"白羊座·七", "全体法攻:  +16", "开启技能：无", "消耗：40钻石"}));
  s->touchTheStar(6);
  ASSERT_TRUE(game::Alert::isOpen());
  EXPECT_EQ(game::Alert::message()->text(), GoddessSigns::DIAMOND_DIALOG);
  advance(400);
  press(game::Alert::cancelButton());
  EXPECT_EQ(recharges, 0);
  s->touchTheStar(6);
  advance(400);
  press(game::Alert::okButton());
  EXPECT_EQ(recharges, 1);
  EXPECT_TRUE(nothingSent(836));

  player().Player_Level = 29;
  s->touchTheStar(6);
  EXPECT_TRUE(toasted("点亮该星星需要玩家等级达到30级！"));
  player().Player_Level = 45;
  player().Player_GoddessActStarTimes = 1;
  s->openStar(6, 1);
  EXPECT_EQ(panelLines(*s).back(), "消耗：免费");
  s->touchTheStar(6);
  EXPECT_EQ(sent(836), Bytes{});
  player().Player_GoddessActStarTimes = 0;
  player().Player_Money = 40;
  s->touchTheStar(6);
  EXPECT_EQ(sent(836), Bytes{}) << "with the price and no free try";
  EXPECT_EQ(s->starIndex(), 6);
}

// In gold mode the purse shows gold, the price is Csv_Money x 10000 gold, and a shortage is a toast.
TEST_F(GoddessGrowth, TheLightStepInGoldMode) {
  game::GameConfig::ISNEEDCHANGE = true;
  player().Player_Level = 45;
  player().Player_Gold = 399999;
  auto s = stars(1005);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->purseIcon(), "gold_icon");
  EXPECT_EQ(s->purseText()->text(), "399999");
  s->openStar(6, 1);
  EXPECT_EQ(panelLines(*s).back(), "消耗：40万金币");
  s->touchTheStar(6);
  EXPECT_TRUE(toasted(GoddessSigns::GOLD_TOAST));
  EXPECT_FALSE(game::Alert::isOpen());
  EXPECT_TRUE(nothingSent(836));
  player().Player_GoddessActStarTimes = 1;
  s->touchTheStar(6);
  EXPECT_EQ(sent(836), Bytes{}) << "a free try";
  player().Player_GoddessActStarTimes = 0;
  player().Player_Gold = 400000;
  s->touchTheStar(6);
  EXPECT_EQ(sent(836), Bytes{});
}

// A success lights the star with the clip and moves the marker; the tenth star moves to the next sign without the
// clip; a refusal toasts and redraws nothing.
TEST_F(GoddessGrowth, TheAnswersToTheLightStep) {
  player().Player_Level = 45;
  player().Player_Money = 1000;
  auto s = stars(1005);
  ASSERT_TRUE(s);
  s->touchTheStar(6);
  dispatch(836, Body().i8(0).bytes());
  EXPECT_TRUE(toasted("星星点亮失败！"));
  EXPECT_EQ(s->markerIndex(), 6);
  player().Player_GoddessStarId = 1006;
  dispatch(836, Body().i8(1).bytes());
  EXPECT_EQ(s->stars()[6]->icons(), game::SingleStar::LIT);
  EXPECT_EQ(s->markerIndex(), 7);
  ASSERT_TRUE(s->lightClip());
  EXPECT_TRUE(s->lightClip()->parent());
  advance(3000);
  EXPECT_FALSE(s->lightClip()->parent()) << "played once";

  player().Player_GoddessStarId = 1008;
  s->touchTheStar(9);
  player().Player_GoddessStarId = 1009;
  dispatch(836, Body().i8(1).bytes());
  EXPECT_EQ(s->sign(), 1);
  EXPECT_EQ(s->markerIndex(), 0);
  EXPECT_EQ(s->signPicture(), "signsdi2");
  EXPECT_FALSE(s->lightClip()->parent());
}

// All 120 lit: the last sign, every star lit, no marker, no rate, the next arrow disabled; every panel "已点亮".
TEST_F(GoddessGrowth, AllStarsLit) {
  auto s = stars(1119);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->sign(), 11);
  EXPECT_EQ(lit(*s), std::vector<std::string>(10, "*"));
  EXPECT_EQ(s->markerIndex(), -1);
  EXPECT_EQ(s->rateText()->text(), "");
  EXPECT_FALSE(s->downButton()->isEnabled());
  EXPECT_TRUE(s->upButton()->isEnabled());
  tapOn(*s->stars()[4]);
  ASSERT_TRUE(s->panel() && s->panel()->parent());
  EXPECT_EQ(s->panel()->button()->label(), "已点亮");
  press(s->closeButton());
  EXPECT_EQ(opened.back(), "MainUICtrl");
}

// The star tip (kind 7) always names the diamond price; a star's skill is named.
TEST_F(GoddessGrowth, TheStarTip) {
  game::GameConfig::ISNEEDCHANGE = true;
  player().Player_GoddessActStarTimes = 3;
  ASSERT_TRUE(game::TipsManager::getIns().hasView(7));
  game::GoddessStarTipsView tip;
  tip.setData(1005);
  std::vector<std::string> lines;
  for (const auto& l : tip.lines()) lines.push_back(l->text());
  EXPECT_EQ(lines, (std::vector<std::string>{"白羊座·六", "全体物攻:  +15", "开启技能：星辰之力1", "消耗：35钻石"}));
}

}  // namespace
}  // namespace goddesstest
