#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "session/records/Entity.h"
#include "session/records/Goddess.h"
#include "tables/csv/CsvKey.h"
#include "tables/csv/CsvRow.h"

namespace game {

class EquipmentInfo;

// One card instance: the server's card attributes over the card's table row, its worn equipment, the buff
// layout of a goddess card, and the combat values worked out when the server has not given them.
class Card : public Entity {
 public:
  using EquipmentList = std::vector<std::shared_ptr<EquipmentInfo>>;

  // Slot = id, 0 to 32.
  static const std::array<int32_t, 33> AttrList;

  Card();

#define QUOR_CARD_FIELD(id, name, wire) AttrField<Attr::Wire::wire>::type name{};
  QUOR_CARD_ATTRS(QUOR_CARD_FIELD)
#undef QUOR_CARD_FIELD

  CsvRowPtr pCsv;
  int32_t _Card_Server_Level = -1;
  int32_t _Card_Server_Attack = -1;
  int32_t _Card_Server_Hp = -1;
  int32_t _Card_Client_EquipHp = -1;
  int32_t _Card_Client_EquipAttack = -1;
  // Worn pieces; by equipment type with gaps (null) or packed, depending on who filled it. Shared by clones.
  std::shared_ptr<EquipmentList> Card_Equipment_Array = std::make_shared<EquipmentList>();
  Goddess CardGoddess_Buff;
  int32_t CardGoddess_Skill = 0;
  bool isFriend = false;

  // Card_Lock AND the bit: a set flag equals its bit value.
  int32_t CardLockFlags_Protect = 0;
  int32_t CardLockFlags_Barrier = 0;
  int32_t CardLockFlags_WhiteCard = 0;
  int32_t CardLockFlags_GreenCard = 0;
  int32_t CardLockFlags_BlueCard = 0;
  int32_t CardLockFlags_PurpleCard = 0;
  int32_t CardLockFlags_OrangeCard = 0;
  int32_t CardLockFlags_MixedCard = 0;
  int32_t CardLockFlags_War = 0;
  // The goddess meanings of the two lowest bits.
  int32_t CardLockFlags_Inherit = 0;
  int32_t CardLockFlags_Battle = 0;

  static CsvRowPtr getRecord(const CsvKey& cardId);

  // Applies one block, then sets the named fields, the server level, the lock flags and the row.
  void RefreshCard(Order& body, std::span<const int32_t> attrList = AttrList);

  // The server attack when given, else the worked-out attack of the skill's kind plus the equipment bonus.
  int32_t Card_Attack();
  void setCard_Attack(int32_t v) { _Card_Server_Attack = v; }
  // The server hp when given, else the hp of the level (the maximum level before any block) plus equipment.
  int32_t Card_HP();
  int32_t Card_Server_Hp() const { return _Card_Server_Hp; }
  void setCard_Server_Hp(int32_t v) { _Card_Server_Hp = v; }
  int32_t Card_CurHPEx() const;
  uint32_t Card_Battle();
  // A stored bonus of 0 or below is worked out again from the worn pieces before it is read.
  int32_t Card_Client_EquipAttack();
  void setCard_Client_EquipAttack(int32_t v) { _Card_Client_EquipAttack = v; }
  int32_t Card_Client_EquipHp();
  void setCard_Client_EquipHp(int32_t v) { _Card_Client_EquipHp = v; }

  void setCardGoddess_Buff(double guid, int32_t buffSkill, int32_t b1, int32_t b2, int32_t b3, int32_t b4, int32_t b5,
                           int32_t b6, int32_t b7, int32_t b8, int32_t b9) {
    CardGoddess_Buff.reSet(guid, buffSkill, b1, b2, b3, b4, b5, b6, b7, b8, b9);
  }

  // Makes this record a copy of the source's attributes, with the source's attack as server attack and the
  // source's equipment list itself; keeps its own slots, goddess layout and skill. No source, no change.
  void clone(Card* source);

  // A lock or formation flag by its field name ("CardLockFlags_Barrier" ...); 0 for another name.
  int32_t lockFlag(std::string_view fieldName) const;

 private:
  void setLockFlags();
  bool physicalSkill() const;
};

}  // namespace game
