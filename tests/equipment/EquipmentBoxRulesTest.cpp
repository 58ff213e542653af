// The box rules on fixture tables: the sums worn items add to a card, the stat and recast lines, the
// decomposition choices and the price of box cells.
#include <gtest/gtest.h>

#include "EquipmentFixture.h"
#include "peer/GamePeer.h"
#include "session/SessionHooks.h"

namespace equiptest {
namespace {

using game::EquipmentBoxCtrl;
using game::EquipmentInfo;

// The server member is idle until a test connects to it; the tests of pure sums and prices work on
// dispatched messages alone.
class EquipmentBoxRules : public EquipmentFixture {
 protected:
  // Card guid's slots hold these items (slot by the item's type).
  void wear(double guid, const std::vector<Item>& items) {
    // Goes through the sync message instead of writing the slots, so the place lists, the slots
    // and the card's values are filled by the code under test. Works on copies, as the caller's
    // items are const.
    std::vector<Item> worn;
    for (auto i : items) {
      i.card = static_cast<int32_t>(guid);
      i.pos = 3;
      worn.push_back(i);
    }
    dispatch(666, sync(worn));
  }
  // checkEquipRecast returns nothing without a card. The fallback to zeros lets the test go on
  // after the failed expectation instead of reading an empty optional.
  static EquipmentBoxCtrl::Sums sumsOf(const std::shared_ptr<game::Card>& c) {
    auto sums = box().checkEquipRecast(c.get());
    EXPECT_TRUE(sums);
    return sums.value_or(EquipmentBoxCtrl::Sums{});
  }
  peer::GamePeer server;
};

TEST_F(EquipmentBoxRules, SumsAddBaseWithRefineGainGrowthAndRecastWithoutGain) {
  // stat is the index into the sums: 0 is HP, 2 physical attack and 3 spell attack.
  struct Case {
    const char* what;
    Item item;
    size_t stat;
    int64_t sum;
  };
  // Growth counts the levels above 1, so level 3 gives 2.5 x 2 = 5, and 105 + 5 = 110; the recast
  // of 7 makes it 117. Base and growth are cut to integers separately, which is why 100 x 1.15
  // ends at 114. The level 9 sword has spell growth but a spell base of 0, so that stat stays 0.
  const Case cases[] = {
      {"level 3, +5 %: int(100 x 1.05) + int(2.5 x 2)", {.level = 3, .rushLevel = 1}, 2, 110},
      {"with a recast of 7 on the same stat, without gain",
       {.level = 3, .attrType = 2, .recastVal = 7, .rushLevel = 1},
       2,
       117},
      {"100 x 1.15 is just under 115 in doubles", {.id = 30002, .rushLevel = 2}, 0, 114},
      {"a base of 0 adds no growth", {.level = 9}, 3, 0},
      {"a refine level without a row adds no gain", {.rushLevel = 40}, 2, 100},
      {"quality 0 has no gain entry", {.id = 30005, .rushLevel = 2}, 2, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The worn list and the card's slots still hold the previous case's item. Both are emptied so
    // that each sum comes from one item.
    model().userEquipData.clear();
    card(11)->Card_Equipment_Array->clear();
    wear(11, {c.item});
    EXPECT_EQ(sumsOf(card(11))[c.stat], c.sum);
  }
}

TEST_F(EquipmentBoxRules, TheCardTakesHpAndTheAttackOfItsSkillsKind) {
  // Card 11 fights with a physical skill, card 12 with a spell skill; both wear physical attack and HP.
  wear(11, {{.guid = 1, .level = 3}, {.id = 30003, .guid = 2}});
  // Both cards wear the same pair under different guids. Level 3 gives the sword 100 + 5 = 105,
  // the gloves add 40 and bring the 100 HP.
  wear(12, {{.guid = 3, .level = 3}, {.id = 30003, .guid = 4}});
  auto physical = card(11);
  auto spell = card(12);
  // Nothing here has called checkEquipRecast yet: handling the sync list is enough to update the
  // values on the cards.
  EXPECT_EQ(physical->Card_Client_EquipHp(), 100);
  EXPECT_EQ(physical->Card_Client_EquipAttack(), 105 + 40);
  EXPECT_EQ(spell->Card_Client_EquipHp(), 100);
  EXPECT_EQ(spell->Card_Client_EquipAttack(), 0);

  // A card wearing nothing gets 0 for both; without a card nothing is written.
  auto bare = std::make_shared<game::Card>();
  EXPECT_EQ(sumsOf(bare), EquipmentBoxCtrl::Sums{});
  EXPECT_EQ(bare->Card_Client_EquipHp(), 0);
  EXPECT_FALSE(box().checkEquipRecast(nullptr));
}

TEST_F(EquipmentBoxRules, StatLinesFollowTheLineOrderAndRecastLinesCarryTheValue) {
  dispatch(666, sync({{.id = 30003, .guid = 1, .level = 2}}));
  auto lines = box().getEquipmentCvsAttribute(*box().getBoxEquipData(1));
  // The gloves have two stats above 0 and get two lines; stats of 0 are left out. HP comes before
  // physical attack.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].name, "生命");
  EXPECT_EQ(lines[1].name, "物攻");
  EXPECT_EQ(lines[1].value, 40);

  EquipmentBoxCtrl::StatLists arr;
  EquipmentInfo sword(30001);
  // Level 5 is four levels above the first, so the growth part is 2.5 x 4 = 10. The list for spell
  // attack stays empty because its base is 0.
  sword.level = 5;
  EquipmentBoxCtrl::check(arr, sword);
  ASSERT_EQ(arr[2].size(), 1u);
  EXPECT_EQ(arr[2][0]._value, 10);
  EXPECT_TRUE(arr[3].empty());

  sword.attrType = 2;
  sword.setRecastVal(35);
  box().updateEquipmentAttribute(&sword);
  EXPECT_EQ(box().equipAttribute_one, std::vector<std::string>{"物攻：35"});
  // Each call rebuilds the recast texts, so a null item clears those of the sword.
  box().updateEquipmentAttribute(nullptr);
  EXPECT_TRUE(box().equipAttribute_one.empty());
  EquipmentBoxCtrl::StatLists recast;
  EquipmentBoxCtrl::checkRecast(recast, sword);
  ASSERT_EQ(recast[2].size(), 1u);
  EXPECT_EQ(recast[2][0].value, 35);
}

TEST_F(EquipmentBoxRules, DecompositionRefusesLockedItemsAndConfirmsBlueOnes) {
  ASSERT_TRUE(cardstest::connectTo(server));
  dispatch(666, sync({{.id = 30002, .guid = 1, .lock = 1}, {.id = 30002, .guid = 2}, {.guid = 3}}));
  // Item 1 is blue as well as locked. No dialog opens, so the lock is checked before the question
  // about quality.
  box().decomposeEquip(box().getBoxEquipData(1));
  EXPECT_TRUE(toasted("锁定装备无法分解！"));
  EXPECT_FALSE(game::Alert::isOpen());

  box().decomposeEquip(box().getBoxEquipData(2));
  EXPECT_EQ(dialog(), "您确定分解该高品质装备吗？");
  game::Alert::close();  // cancelled: nothing goes out
  box().decomposeEquip(box().getBoxEquipData(3));
  // Requests arrive in the order sent. With item 3 as the first and sole one received, the
  // cancelled item 2 cannot have sent any.
  ASSERT_TRUE(peer::pumpUntil([&] { return server.count(664) == 1; }));
  EXPECT_EQ(server.received(664)[0].body, Body().i32(3).i8(0).bytes());

  EXPECT_TRUE(box().canDecompose(3));
  EXPECT_FALSE(box().canDecompose(2));
}

// Cell i costs 2 x (i - 9) from index 9 on: 2 for index 10, 80 for index 49. With 10 cells open,
// tapping the 13th pays for indexes 10 to 12, 2 + 4 + 6 = 12; the 50th costs 2 x (1 + ... + 40) =
// 1640. With 12 open, the 13th costs 6 alone.
TEST_F(EquipmentBoxRules, LockedCellsCostTwoDiamondsMoreEachAndOpenUpToTheTappedOne) {
  EXPECT_EQ(EquipmentBoxCtrl::cellPrice(9), 0);
  EXPECT_EQ(EquipmentBoxCtrl::cellPrice(10), 2);
  EXPECT_EQ(EquipmentBoxCtrl::cellPrice(49), 80);
  model().openBoxNum = 10;
  EXPECT_EQ(box().getBoxExpend(11), 2);
  EXPECT_EQ(box().getBoxExpend(13), 12);
  EXPECT_EQ(box().getBoxExpend(50), 1640);
  model().openBoxNum = 12;
  EXPECT_EQ(box().getBoxExpend(13), 6);
}

}  // namespace
}  // namespace equiptest
