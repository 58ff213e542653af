/*
 * Checks the values that card, equipment, item and formation records work out from table rows,
 * received blocks and set fields. Small tables are loaded before each test, and records are then
 * built by hand or refreshed from a block. The numbers follow one scheme: a base from the row plus
 * growth per level in hundredths, cut to a whole number, with bonuses on top, unless a value has
 * been set from outside.
 */
#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "peer/PeerFrames.h"
#include "session/records/Card.h"
#include "session/records/CardTeam.h"
#include "session/records/EquipmentInfo.h"
#include "session/records/Item.h"

namespace game {
namespace {

class CardRecord : public sessiontest::SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    // Each table is a line of column names, a line of column types, then the rows. Skill 201 has
    // attribute 0 and skill 202 has attribute 1, which is what makes card 1101 use its physical
    // attack and card 1102 its spell attack.
    loadTables({
        {"card",
         "Id,Name,Quality,Level,MaxHP,GrowMaxHP,PhysicalAttack,GrowPhysicalAttack,SpellAttack,GrowSpellAttack,"
         "ActiveSkill\n"
         "key,nstr,i8,i16,i32,i32,i32,i32,i32,i32,i32\n"
         "1101,剑士,3,10,1000,250,100,155,80,120,201\n"
         "1102,法师,3,10,800,100,60,100,200,300,202\n"},
        {"skill", "Id,Name,Attribute\nkey,nstr,i8\n201,斩,0\n202,火球,1\n"},
        {"RushCfg", "Id,PhysicalAttack,SpellAttack\nkey,i32,i32\n0,0,0\n2,50,70\n"},
        {"item", "ItemId,Name,Quality,Material\nkey,nstr,i8,i32a\n10050,蓝石,3,2001|10\n10051,紫石,4,0\n"},
        {"equipment", "ID,Name,Type\nkey,nstr,i8\n30101,剑,0\n"},
    });
  }
  // The row has to be attached by hand, because no block has arrived that would set the card id.
  static Card withRow(int32_t cardId, int32_t level) {
    Card c;
    c.Card_Id = cardId;
    c.Card_Level = level;
    c.pCsv = Card::getRecord(cardId);
    return c;
  }
};

TEST_F(CardRecord, AttackGrowsByLevelFromTheRow) {
  Card c = withRow(1101, 4);
  EXPECT_EQ(c.Card_Attack(), 104);  // 155 x 3 / 100 + 100 = 104.65
  EXPECT_EQ(c.Card_PhysicalAttack, 104) << "the worked-out value stays in the field";

  // The step count is level minus one, so it is negative here: 155 x -1 / 100 + 100 = 98.45, cut
  // to 98.
  Card fresh = withRow(1101, 0);
  EXPECT_EQ(fresh.Card_Attack(), 98) << "level 0 is one growth step below the base";

  Card spell = withRow(1102, 2);
  EXPECT_EQ(spell.Card_Attack(), 203);  // the spell skill picks the spell attack: 300 / 100 + 200

  // Rush level 2 has a row that adds 50 to the 104. Level 7 has no row and adds nothing.
  Card rushed = withRow(1101, 4);
  rushed.Card_RushLevel = 2;
  EXPECT_EQ(rushed.Card_Attack(), 154);
  Card unknownRush = withRow(1101, 4);
  unknownRush.Card_RushLevel = 7;
  EXPECT_EQ(unknownRush.Card_Attack(), 104);

  // A set attack wins over the one worked out from the row.
  Card reported = withRow(1101, 4);
  reported.setCard_Attack(500);
  EXPECT_EQ(reported.Card_Attack(), 500);

  Card noRow;
  noRow.Card_Level = 5;
  EXPECT_EQ(noRow.Card_Attack(), 0);
}

TEST_F(CardRecord, HpOfACardWithoutBlockUsesTheMaximumLevel) {
  Card c = withRow(1101, 2);
  EXPECT_EQ(c.Card_CurHPEx(), 1000) << "a new record's current hp is the row's";
  EXPECT_EQ(c.Card_HP(), 1022);  // (10 - 1) x 250 / 100 + 1000
  // Attack goes by the card's own level 2, 155 / 100 + 100 = 101.55, while the hp above went by
  // the row's level 10.
  EXPECT_EQ(c.Card_Attack(), 101);
  Order block(peer::Block(33).u32(Attr::Card_Id, 1101).i32(Attr::Card_Level, 3).bytes());
  c.RefreshCard(block);
  // After a block the hp goes by the received level 3: 2 x 250 / 100 + 1000 = 1005. A server hp,
  // once set, replaces this sum.
  EXPECT_EQ(c.Card_HP(), 1005);
  c.setCard_Server_Hp(77);
  EXPECT_EQ(c.Card_HP(), 77);
  EXPECT_EQ(c.Card_CurHPEx(), 0) << "the block set the current hp from its empty slot";
}

// The hook fills in both bonuses at its first call, so the hp finds its own already positive and
// does not ask again: 104 + 40 = 144 and 1022 + 300 = 1322.
TEST_F(CardRecord, EquipmentBonusesAreAskedForWhenNotPositive) {
  int asked = 0;
  SessionHooks::instance().checkEquipRecast = [&](Card& card) {
    ++asked;
    card.setCard_Client_EquipAttack(40);
    card.setCard_Client_EquipHp(300);
  };
  Card c = withRow(1101, 4);
  EXPECT_EQ(c.Card_Attack(), 144);
  EXPECT_EQ(c.Card_HP(), 1322);
  EXPECT_EQ(asked, 1);
}

TEST_F(CardRecord, BattleScoreAddsTheServerHpShare) {
  // The share loses its fraction, so 75 gives 10 and 74 only 9. With 75 the score is 104 + 3 + 10
  // = 117.
  for (auto [maxHp, share] : {std::pair{75, 10u}, std::pair{74, 9u}, std::pair{0, 0u}}) {
    Card c = withRow(1101, 4);
    c.Card_MaxHP = maxHp;
    c.Card_Fatal = 1;
    c.Card_Cure = 2;
    EXPECT_EQ(c.Card_Battle(), 104u + 3u + share) << maxHp;
  }
}

TEST_F(CardRecord, LockBitsSetTheirFlagsWithTheirValues) {
  Card c;
  // 6 is 2 + 4. A flag holds the value of its bit and not 1, and Barrier and Battle both show the
  // 2.
  Order block(peer::Block(33).u32(Attr::Card_Lock, 6).bytes());
  c.RefreshCard(block);
  EXPECT_EQ(c.CardLockFlags_Barrier, 2);
  EXPECT_EQ(c.CardLockFlags_WhiteCard, 4);
  EXPECT_EQ(c.CardLockFlags_Battle, 2);
  EXPECT_EQ(c.CardLockFlags_Protect, 0);
  EXPECT_EQ(c.CardLockFlags_Inherit, 0);
  EXPECT_EQ(c.lockFlag("CardLockFlags_WhiteCard"), 4);
  // Only flag names are looked up; another field's name gives 0 even though that field holds 6.
  EXPECT_EQ(c.lockFlag("Card_Lock"), 0);
}

TEST_F(CardRecord, CloneFreezesTheAttackAndSharesTheEquipment) {
  Card source = withRow(1101, 4);
  source.setCardGoddess_Buff(9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
  Card copy;
  copy.CardGoddess_Skill = 301;
  copy.clone(&source);
  EXPECT_EQ(copy._Card_Server_Attack, 104);
  EXPECT_EQ(copy.Card_Level, 4);
  EXPECT_EQ(copy.CardGoddess_Skill, 301);
  EXPECT_EQ(copy.CardGoddess_Buff.God_BuffId9, 0) << "the copy keeps its own layout";
  EXPECT_EQ(copy._Card_Server_Level, -1);
  // These changes would give the source another attack, but the copy holds the 104 worked out when
  // it was cloned.
  source.Card_Level = 9;
  source.Card_PhysicalAttack = 0;
  EXPECT_EQ(copy.Card_Attack(), 104);
  // Both cards point to the same equipment list, so an item added through the source shows up in
  // the copy.
  source.Card_Equipment_Array->push_back(std::make_shared<EquipmentInfo>(30101));
  ASSERT_EQ(copy.Card_Equipment_Array->size(), 1u);
  EXPECT_TRUE((*copy.Card_Equipment_Array)[0]->pCsv);
  // Cloning from null leaves the card as it is.
  copy.clone(nullptr);
  EXPECT_EQ(copy.Card_Level, 4);
}

TEST_F(CardRecord, RecastValueLandsInTheFieldOfItsType) {
  EquipmentInfo e(30101);
  e.attrType = 4;
  e.setRecastVal(30);
  EXPECT_EQ(e.physicalDefense, 30);
  EXPECT_EQ(e.maxHP + e.physicalAttack + e.spellAttack + e.spellDefense + e.present + e.dodge + e.fatal + e.ductility +
                e.cure,
            0);
  // Type 11 belongs to none of the fields. The earlier 30 is taken back from physicalDefense, and
  // the new value is kept only in recastVal.
  e.attrType = 11;
  e.setRecastVal(30);
  EXPECT_EQ(e.physicalDefense, 0);
  EXPECT_EQ(e.recastVal(), 30);
  EXPECT_EQ(EquipmentInfo().pCsv, nullptr);
}

// checkMaterial is true for a count of 9 and false for 10, the second number of "2001|10". A
// material of 0 or an unknown item id means the item cannot be mixed.
TEST_F(CardRecord, ItemMaterialDecidesCompounding) {
  Item nine(10050, 9);
  EXPECT_EQ(nine.material, "2001|10");
  EXPECT_TRUE(nine.ifCanMix());
  EXPECT_TRUE(nine.checkMaterial());
  Item ten(10050, 10);
  EXPECT_FALSE(ten.checkMaterial());
  Item none(10051, 1);
  EXPECT_FALSE(none.ifCanMix());
  EXPECT_FALSE(none.checkMaterial());
  Item unknown(99999, 1);
  EXPECT_EQ(unknown.pCsv, nullptr);
  EXPECT_FALSE(unknown.ifCanMix());
}

// Guid 0 stands for a slot without a card.
TEST_F(CardRecord, EmptyFormationSlotHasNoGuid) {
  CardTeam slot;
  EXPECT_EQ(slot.guid(), 0);
  slot.card = std::make_shared<Card>();
  slot.card->Card_Guid = 42;
  EXPECT_EQ(slot.guid(), 42);
}

}  // namespace
}  // namespace game
