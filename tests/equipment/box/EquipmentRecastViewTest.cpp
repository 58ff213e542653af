// The recast tab on fixture tables: the price from the config table in diamonds and in gold, the ranges of the
// item's slot type, the current and candidate columns, a candidate kept on its record across items, save
// refused without one, the roll button gated by the balance, the 671 requests byte for byte, the layout keys
// and the effect of the answer.
#include <gtest/gtest.h>

#include "ForgeFixture.h"
#include "equipment/box/EquipmentRecastView.h"
#include "shell/resources/Assets.h"
#include "tables/text/KeyWord.h"

namespace forgetest {
namespace {

using game::EquipmentRecastView;
using Texts = std::vector<std::string>;

// The base set-up starts with the gold switch off and both balances at 0, so a test that needs a
// payable roll sets its own balance first.
class RecastView : public ForgeFixture {
 protected:
  // A roll's or a save's answer: guid, kind, result, then type and value.
  void answer(uint32_t guid, int32_t kind, int32_t result, int32_t type = 0, uint32_t value = 0) {
    Body b;
    b.u32(guid).i8(kind).i8(result);
    // A refused answer ends at the result byte; a type or value passed along with result 0 is not
    // written.
    if (result != 0) b.i8(type).u32(value);
    dispatch(671, b.bytes());
  }
};

// The config value 5 under the gold switch.
class GoldRecastView : public RecastView {
 protected:
  // Set in the constructor because the base SetUp writes blushMoney into the config table; a later
  // change would not reach the price.
  GoldRecastView() { blushMoney = 5; }
  void SetUp() override {
    RecastView::SetUp();
    // Must follow the base SetUp, which turns the switch off; TearDown turns it off again for the
    // next test.
    game::GameConfig::ISNEEDCHANGE = true;
  }
};

TEST_F(GoldRecastView, ThePriceIsTheConfigValueInTenThousandsOfGold) {
  auto items = wear({{.guid = 1}});
  auto v = open<EquipmentRecastView>();
  // 5 x 10000 = 50000. The label spells the number out until an item is chosen, then shortens it
  // to 5万.
  EXPECT_EQ(v->price(), 50000);
  EXPECT_EQ(model().recastExpendGold, 50000);
  EXPECT_EQ(v->priceLabel()->text(), "消耗金币：50000");
  player().Player_Gold = 49999;
  click(items[0]);
  EXPECT_EQ(v->priceLabel()->text(), "消耗金币：5万");
  EXPECT_FALSE(v->recastButton()->touchable());
  // Called directly, past the untouchable button: recast() checks the balance itself and stops
  // before the question.
  v->recast();
  EXPECT_TRUE(toasted("金币不足"));
  EXPECT_FALSE(game::Alert::isOpen());

  player().Player_Gold = 50000;
  // Brings the button up to date with the new balance without choosing the item again; a balance
  // equal to the price is enough.
  v->checkGold();
  EXPECT_TRUE(v->recastButton()->touchable());
  v->recast();
  EXPECT_EQ(dialog(), "您确定花费5万金币，重铸吗？");
  pressCancel();
  EXPECT_TRUE(nothingSent(671));
  v->recast();
  pressOk();
  // The guid, then the kind: 0 asks for a roll, 1 for a save.
  EXPECT_EQ(sent(671), Body().i32(1).i8(0).bytes());
}

TEST_F(RecastView, DiamondRollsAreGatedByTheBalanceAndAskAsTheSpendRuleSays) {
  auto items = wear({{.guid = 3}});
  auto v = open<EquipmentRecastView>();
  EXPECT_EQ(v->price(), 20);
  EXPECT_EQ(v->priceLabel()->text(), "消耗钻石：20");
  v->recast();
  v->save();
  EXPECT_FALSE(game::Alert::isOpen()) << "no item: the buttons do nothing";
  EXPECT_TRUE(toasts().empty());

  player().Player_Money = 19;
  click(items[0]);
  EXPECT_FALSE(v->recastButton()->touchable()) << "one diamond short when the item is chosen";
  v->recast();
  // Checked twice: against text entry 94 filled with the price, and against the literal wording.
  EXPECT_EQ(dialog(), game::lan(94, 20));
  EXPECT_EQ(dialog(), "钻石不够了，需要20钻石，去充值？");
  pressOk();
  EXPECT_EQ(pays, 1);

  // Choosing the same item again re-evaluates the button against the new balance.
  player().Player_Money = 20;
  click(items[0]);
  EXPECT_TRUE(v->recastButton()->touchable());
  v->recast();
  EXPECT_EQ(dialog(), "您确定花费20钻石，重铸吗？");
  pressOk();
  EXPECT_EQ(sent(671), Body().i32(3).i8(0).bytes());
  // With this prompt setting on, a 20 diamond roll goes out without a question.
  game::SystemCtrl::getInstance().setPromptOne(true);
  v->recast();
  EXPECT_FALSE(game::Alert::isOpen());
  EXPECT_EQ(sent(671), Body().i32(3).i8(0).bytes());
}

TEST_F(RecastView, RangesFillFourLabelsAtMostFromTheItemsSlotType) {
  auto items = wear({{.guid = 1}, {.id = 30002, .guid = 2}, {.id = 30003, .guid = 3}});
  auto v = open<EquipmentRecastView>();
  EXPECT_EQ(v->ranges(), Texts(4, ""));
  click(items[0]);
  EXPECT_EQ(v->nameLabel()->text(), "绿剑");
  // A range runs from 90 % of the smallest table value to 110 % of the largest, both cut to whole
  // numbers: attack 35 gives 31.5 and 38.5, so 31-38. The helmet's HP has rows of 10 and 20, hence
  // 9-22 below. The gloves' type has no rows and leaves the labels empty.
  EXPECT_EQ(v->ranges(), (Texts{"生命(18-22)", "物攻(31-38)", "法攻(45-55)", "物防(58-71)"}))
      << "six attributes, four shown";
  click(items[1]);
  EXPECT_EQ(v->ranges(), (Texts{"生命(9-22)", "治疗(27-33)", "", ""}));
  click(items[2]);
  EXPECT_EQ(v->ranges(), Texts(4, ""));
}

TEST_F(RecastView, ACandidateStaysOnItsRecordAcrossItemsAndSavingNeedsOne) {
  auto items = wear({{.guid = 1, .attrType = 4, .recastVal = 10}, {.guid = 2}});
  auto& a = items[0];
  auto& b = items[1];
  auto v = open<EquipmentRecastView>();
  click(b);
  EXPECT_EQ(v->current(), Texts{EquipmentRecastView::NO_ATTRIBUTE});
  v->save();
  EXPECT_TRUE(toasted("请先重铸"));
  EXPECT_TRUE(nothingSent(671));

  click(a);
  EXPECT_EQ(v->current(), Texts{"物防：10"});
  EXPECT_TRUE(v->candidate().empty());
  answer(1, 0, 1, 2, 40);  // a roll: physical attack 40
  EXPECT_EQ(a->recastEndAttrType, 2);
  // The text is handed to the panel here; the answer above changed the record.
  v->setEndData({"物攻：40"});
  EXPECT_EQ(v->candidate(), Texts{"物攻：40"});
  click(b);
  EXPECT_TRUE(v->candidate().empty());
  // Choosing b emptied the column, so the text that returns has to be built from a's record.
  click(a);
  EXPECT_EQ(v->candidate(), Texts{"物攻：40"}) << "the candidate is shown again";
  v->save();
  EXPECT_EQ(sent(671), Body().i32(1).i8(1).bytes());

  answer(1, 1, 1, 2, 40);
  // Shows the record again after the save: type 4 with 10 has given way to type 2 with 40, and the
  // pending type is back to 0.
  v->setRecastEquipdata(a);
  EXPECT_EQ(v->current(), Texts{"物攻：40"});
  EXPECT_TRUE(v->candidate().empty());
  EXPECT_EQ(a->physicalDefense, 0) << "the earlier recast stat is gone";
  EXPECT_EQ(a->physicalAttack, 40);
  EXPECT_EQ(a->recastEndAttrType, 0);
}

TEST_F(RecastView, SuccessfulAnswersPlayTheEffectAndTheLayoutPlacesTheButtons) {
  auto items = wear({{.guid = 1}});
  auto v = open<EquipmentRecastView>();
  for (const char* key : {"recastTitleText", "recastText1", "recastText2", "recastText3", "saveBtn", "recastBut"})
    EXPECT_TRUE(game::Assets::getPosition(EquipmentRecastView::LAYOUT, key)) << key;
  auto save = game::Assets::getPosition(EquipmentRecastView::LAYOUT, "saveBtn");
  auto roll = game::Assets::getPosition(EquipmentRecastView::LAYOUT, "recastBut");
  // Stops the test here if a position is missing, since both are dereferenced next.
  ASSERT_TRUE(save && roll);
  EXPECT_DOUBLE_EQ(v->saveButton()->x(), save->x);
  EXPECT_DOUBLE_EQ(v->recastButton()->y(), roll->y);
  EXPECT_EQ(v->saveButton()->label(), "保存");
  EXPECT_EQ(v->recastButton()->label(), "重铸");

  click(items[0]);
  answer(1, 0, 0);
  EXPECT_FALSE(v->successEffect()) << "a refused roll shows nothing";
  answer(1, 0, 1, 3, 12);
  ASSERT_TRUE(v->successEffect());
  EXPECT_EQ(v->successEffect()->atlasName(), "equipRecastSuccess");
  EXPECT_DOUBLE_EQ(v->successEffect()->x(), v->icon()->x() - 5);
  // Kept to show that a second success, here a save, reuses the same effect object.
  auto first = v->successEffect();
  answer(1, 1, 1, 3, 12);
  EXPECT_EQ(v->successEffect(), first);

  click(items[0], game::EquipmentModel::POS_BOX);
  EXPECT_EQ(v->data(), items[0]);
  v->removeFromParent();
  // The test and the fixture's list still hold the panel, so its listener has to go in dispose()
  // and not on destruction.
  v->dispose();
  EXPECT_FALSE(v->successEffect());
  EXPECT_FALSE(game::GameDispatcher::getInstance().hasEventListener(game::EquipmentModel::EQUIP_RECAST));
  // An answer arriving after the panel is disposed has nothing to check but that it passes without
  // a crash.
  answer(1, 0, 1, 3, 12);
}

}  // namespace
}  // namespace forgetest
