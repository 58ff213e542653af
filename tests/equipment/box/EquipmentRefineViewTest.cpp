// The refine tab on fixture tables: prices and protection in diamonds and in gold, the spend rule and the
// recharge dialog, the before/after preview with its truncation and the last row, the cap and level tips, the
// 673 request byte for byte and the effects of the answer, and the listeners dropped with the panel.
#include <gtest/gtest.h>

#include "ForgeFixture.h"
#include "equipment/box/EquipmentRefineView.h"

namespace forgetest {
namespace {

using game::EquipmentRefineView;
using Preview = std::vector<std::pair<std::string, std::string>>;

class RefineView : public ForgeFixture {};

TEST_F(RefineView, PricesAndProtectionFollowTheRowOfTheItemsLevelInEitherCurrency) {
  // 30001 is of quality 2: row 0 asks 20 diamonds without protection, row 1 3 diamonds and 2 for protection.
  auto items = wear({{.guid = 1, .rushLevel = 0}, {.guid = 2, .rushLevel = 1}});
  auto v = open<EquipmentRefineView>();
  v->refreshView();
  EXPECT_EQ(v->priceLabel()->text(), "消耗钻石：???");
  EXPECT_EQ(v->protectTip()->text(), "花费???钻石保护");

  click(items[1]);
  EXPECT_EQ(v->data(), items[1]);
  EXPECT_EQ(v->priceLabel()->text(), "消耗钻石：3");
  EXPECT_EQ(v->protectTip()->text(), "花费2钻石保护");
  EXPECT_EQ(v->protectTip()->color(), EquipmentRefineView::TIP_COLOR);
  EXPECT_TRUE(v->protectBox()->isEnabled());
  EXPECT_FALSE(v->protectBox()->filter());
  EXPECT_EQ(v->infoLabel()->text(), "精炼到+2");
  v->protectBox()->setIsSelected(true);

  // A row without protection for the quality: disabled, unticked, grey, and the refine price alone is asked.
  click(items[0]);
  EXPECT_EQ(v->priceLabel()->text(), "消耗钻石：20");
  EXPECT_EQ(v->protectTip()->text(), "本次精炼无法进行保护");
  EXPECT_EQ(v->protectTip()->color(), EquipmentRefineView::TIP_OFF_COLOR);
  EXPECT_FALSE(v->protectBox()->isEnabled());
  EXPECT_FALSE(v->protectBox()->isSelected());
  EXPECT_TRUE(v->protectBox()->filter());
  player().Player_Money = 19;
  v->refine();
  EXPECT_EQ(dialog(), "钻石不足精炼需要消耗20钻石，请充值！");
  pressOk();
  EXPECT_EQ(pays, 1);
  EXPECT_TRUE(nothingSent(673));

  // Gold: both prices times 10000, shown in ten-thousands; the box keeps its tick where protection is offered.
  game::GameConfig::ISNEEDCHANGE = true;
  v->refreshView();
  EXPECT_EQ(v->priceLabel()->text(), "消耗金币：???");
  EXPECT_EQ(v->protectTip()->text(), "花费???金币保护");
  click(items[1]);
  EXPECT_EQ(v->nowPay(), 30000);
  EXPECT_EQ(v->privatePay(), 20000);
  EXPECT_EQ(v->priceLabel()->text(), "消耗金币：3万");
  EXPECT_EQ(v->protectTip()->text(), "花费2万金币保护");
  v->protectBox()->setIsSelected(true);
  player().Player_Gold = 49999;
  v->refine();
  EXPECT_TRUE(toasted("金币不足"));
  EXPECT_FALSE(game::Alert::isOpen());
  player().Player_Gold = 50000;
  v->refine();
  EXPECT_EQ(dialog(), "确定花费5万金币精炼？");
  pressCancel();
  EXPECT_TRUE(nothingSent(673));
  v->refine();
  pressOk();
  EXPECT_EQ(sent(673), Body().i32(2).i8(1).bytes());
}

TEST_F(RefineView, DiamondRefinesGoOutAtOnceOrAfterTheSpendRulesQuestion) {
  auto items = wear({{.guid = 7, .rushLevel = 1}});
  auto v = open<EquipmentRefineView>();
  v->refine();
  EXPECT_TRUE(toasted("请选择需要精炼的装备！"));
  EXPECT_TRUE(nothingSent(673));

  click(items[0]);
  player().Player_Money = 5;  // exactly the protected price
  v->protectBox()->setIsSelected(true);
  v->refine();
  EXPECT_EQ(dialog(), "确定花费5钻石精炼？");
  EXPECT_EQ(game::Alert::okButton()->label(), "确定");
  EXPECT_EQ(game::Alert::cancelButton()->label(), "取消");
  pressOk();
  EXPECT_EQ(sent(673), Body().i32(7).i8(1).bytes());

  game::SystemCtrl::getInstance().setPromptOne(true);  // no question up to 100 diamonds
  v->protectBox()->setIsSelected(false);
  v->refine();
  EXPECT_FALSE(game::Alert::isOpen());
  EXPECT_EQ(sent(673), Body().i32(7).i8(0).bytes());

  player().Player_Money = 4;
  v->protectBox()->setIsSelected(true);
  v->refine();
  EXPECT_EQ(dialog(), "钻石不足精炼需要消耗5钻石，请充值！");
  pressCancel();
  EXPECT_EQ(pays, 0);

  // A question still open when its panel is gone sends what it asked about.
  game::SystemCtrl::getInstance().setPromptOne(false);
  player().Player_Money = 100;
  auto lone = std::make_shared<EquipmentRefineView>(box());
  lone->setData(items[0]);
  lone->refine();
  lone->dispose();
  lone.reset();
  pressOk();
  EXPECT_EQ(sent(673), Body().i32(7).i8(0).bytes());
}

// Base 100 (weapon physical attack, growth 2.5 a level) at level 3 adds 5; the helmet's HP 100 has no growth.
TEST_F(RefineView, ThePreviewShowsTheRowNowBesideTheNextRowAndNoOtherItemsValues) {
  auto items = wear({{.guid = 1, .level = 3, .rushLevel = 0},
                     {.guid = 2, .level = 3, .rushLevel = 1},
                     {.id = 30002, .guid = 3, .rushLevel = 3},
                     {.id = 30003, .guid = 4, .rushLevel = 0}});
  auto v = open<EquipmentRefineView>();
  struct Case {
    const char* what;
    size_t item;
    Preview preview;
  };
  const Case cases[] = {
      {"unrefined: row 0 without gain, row 1 +5 %", 0, {{"物攻:105", "物攻:110"}}},
      {"100 x 1.15 is just under 115 in doubles", 1, {{"物攻:110", "物攻:119"}}},
      {"the last row: no next row, no gain on the right", 2, {{"生命:120", "生命:100"}}},
      {"two stats one under another in slot order", 3, {{"生命:100", "生命:105"}, {"物攻:40", "物攻:42"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    click(items[c.item]);
    EXPECT_EQ(v->preview(), c.preview);
    EXPECT_TRUE(v->refineGroup()->visible());
  }
  EXPECT_EQ(v->nameLabel()->htmlText(), "红手");
  click(items[2]);
  EXPECT_EQ(v->nameLabel()->htmlText(), "蓝盔 <font color='#ed02ed'>+3</font>");
  v->refreshView();
  EXPECT_TRUE(v->preview().empty());
  EXPECT_FALSE(v->data());
  EXPECT_EQ(v->nameLabel()->text(), "");
}

TEST_F(RefineView, TheCapAndTheLevelTipReplaceTheRefineGroup) {
  // Four rows: level 4 is past the last; the refine from level 2 asks player level 70.
  auto items = wear({{.guid = 1, .rushLevel = 4}, {.guid = 2, .rushLevel = 2}, {.guid = 3, .rushLevel = 9}});
  auto v = open<EquipmentRefineView>();
  click(items[0]);
  ASSERT_TRUE(v->capTip());
  EXPECT_EQ(v->capTip()->text(), "该装备已达到精炼上限");
  EXPECT_FALSE(v->refineGroup()->visible());
  EXPECT_TRUE(v->preview().empty());

  click(items[1]);
  ASSERT_TRUE(v->capTip());
  EXPECT_EQ(v->capTip()->text(), "该装备已达到精炼上限\n(继续精炼需要玩家等级：70级)");
  EXPECT_FALSE(v->refineGroup()->visible());
  v->refine();
  EXPECT_TRUE(nothingSent(673)) << "nothing to buy behind the tip";

  click(items[2]);
  EXPECT_EQ(v->capTip()->text(), "该装备已达到精炼上限") << "the tip always shows the latest item's";

  player().Player_Level = 70;
  click(items[1]);
  EXPECT_FALSE(v->capTip());
  EXPECT_TRUE(v->refineGroup()->visible());
  EXPECT_EQ(v->preview().size(), 1u);
}

TEST_F(RefineView, AnswersPlayTheirEffectAndTheGridsItemsAreNotChosen) {
  auto items = wear({{.guid = 5, .rushLevel = 1}});
  dispatch(666, equiptest::sync({{.guid = 6, .pos = 2}}));
  auto v = open<EquipmentRefineView>();
  click(box().getBoxEquipData(6), game::EquipmentModel::POS_BOX);
  EXPECT_FALSE(v->data()) << "a box item is not refined";
  click(items[0]);
  const double x = v->icon()->x(), y = v->icon()->y();

  dispatch(673, Body().i8(1).u32(5).i8(2).bytes());
  ASSERT_TRUE(v->successEffect());
  EXPECT_EQ(v->successEffect()->parent(), v.get());
  EXPECT_EQ(v->successEffect()->atlasName(), "equipRecastSuccess");
  EXPECT_DOUBLE_EQ(v->successEffect()->x(), x - 5);
  EXPECT_DOUBLE_EQ(v->successEffect()->y(), y - 5);
  EXPECT_FALSE(v->lossEffect());
  auto first = v->successEffect();
  dispatch(673, Body().i8(1).u32(5).i8(3).bytes());
  EXPECT_EQ(v->successEffect(), first) << "one effect of a kind";

  dispatch(673, Body().i8(0).u32(5).i8(0).bytes());
  EXPECT_TRUE(toasted("精炼失败！"));
  ASSERT_TRUE(v->lossEffect());
  EXPECT_EQ(v->lossEffect()->atlasName(), "equipLoss");
  EXPECT_DOUBLE_EQ(v->lossEffect()->x(), x - 10);
  EXPECT_DOUBLE_EQ(v->lossEffect()->y(), y - 50);

  auto& bus = game::GameDispatcher::getInstance();
  v->removeFromParent();
  v->dispose();
  EXPECT_FALSE(v->lossEffect());
  EXPECT_FALSE(bus.hasEventListener(game::EquipmentModel::EQUIP_RUSH));
  EXPECT_FALSE(bus.hasEventListener(game::SingleEquipment::CLICK));
  click(items[0]);
  dispatch(673, Body().i8(1).u32(5).i8(4).bytes());
}

}  // namespace
}  // namespace forgetest
