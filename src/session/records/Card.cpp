/*
 * Turns attribute blocks into the named fields of a card and works out attack, hp and battle power
 * from them. RefreshCard lets Entity decode the block, copies the slots into the fields, then
 * derives the lock flags and the table row from those fields. The combat methods prefer a value
 * set as the server's, and otherwise combine the row's growth columns with an equipment bonus that
 * a session hook supplies on demand.
 */
#include "session/records/Card.h"

#include "session/SessionHooks.h"
#include "tables/csv/CsvManager.h"
#include "tables/csv/CsvValue.h"
#include "tables/info/RushInfo.h"

namespace game {

namespace {
constexpr std::array<int32_t, 33> makeList() {
  std::array<int32_t, 33> list{};
  for (int32_t i = 0; i < 33; ++i) list[static_cast<size_t>(i)] = i;
  return list;
}

// A missing row counts as 0, so the formulas below still run for an unknown card or rush level.
double column(const CsvRowPtr& row, std::string_view name) { return row ? row->getNumber(name) : 0.0; }

// Sums of 32-bit values wrap as the stored integers do.
int32_t wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }
}  // namespace

const std::array<int32_t, 33> Card::AttrList = makeList();

// The -1 values mean not given yet: Card_Attack works out an attack of 0 or below, and
// Card_CurHPEx falls back to the row's maximum for a negative hp.
Card::Card() {
  Card_SkillLevel = 1;
  Card_CurHP = -1;
  Card_MaxHP = 0;
  Card_PhysicalAttack = -1;
  Card_SpellAttack = -1;
}

CsvRowPtr Card::getRecord(const CsvKey& cardId) { return CsvManager::Instance().cardCsv().getRecord(cardId); }

// The attribute id is used as the slot number, so attrList must keep slot equal to id as AttrList
// does. Slots that no block has carried read 0, which also replaces the constructor's -1 values.
void Card::RefreshCard(Order& body, std::span<const int32_t> attrList) {
  RefreshEntity(body, attrList);
#define QUOR_CARD_SET(id, name, wire) name = static_cast<AttrField<Attr::Wire::wire>::type>(numberAt(id));
  QUOR_CARD_ATTRS(QUOR_CARD_SET)
#undef QUOR_CARD_SET
  _Card_Server_Level = Card_Level;
  // Must follow the field copy, as the flags and the row come from the new Card_Lock and Card_Id.
  setLockFlags();
  pCsv = getRecord(Card_Id);
}

// For example, Card_Lock 18 gives Barrier 2, BlueCard 16 and Battle 2, and the other flags 0.
void Card::setLockFlags() {
  CardLockFlags_Protect = Card_Lock & 1;
  CardLockFlags_Barrier = Card_Lock & 2;
  CardLockFlags_WhiteCard = Card_Lock & 4;
  CardLockFlags_GreenCard = Card_Lock & 8;
  CardLockFlags_BlueCard = Card_Lock & 16;
  CardLockFlags_PurpleCard = Card_Lock & 32;
  CardLockFlags_OrangeCard = Card_Lock & 64;
  CardLockFlags_MixedCard = Card_Lock & 128;
  CardLockFlags_War = Card_Lock & 256;
  CardLockFlags_Inherit = Card_Lock & 1;
  CardLockFlags_Battle = Card_Lock & 2;
}

int32_t Card::lockFlag(std::string_view fieldName) const {
  struct Named {
    std::string_view name;
    int32_t Card::*field;
  };
  static constexpr Named kFlags[] = {
      {"CardLockFlags_Protect", &Card::CardLockFlags_Protect},
      {"CardLockFlags_Barrier", &Card::CardLockFlags_Barrier},
      {"CardLockFlags_WhiteCard", &Card::CardLockFlags_WhiteCard},
      {"CardLockFlags_GreenCard", &Card::CardLockFlags_GreenCard},
      {"CardLockFlags_BlueCard", &Card::CardLockFlags_BlueCard},
      {"CardLockFlags_PurpleCard", &Card::CardLockFlags_PurpleCard},
      {"CardLockFlags_OrangeCard", &Card::CardLockFlags_OrangeCard},
      {"CardLockFlags_MixedCard", &Card::CardLockFlags_MixedCard},
      {"CardLockFlags_War", &Card::CardLockFlags_War},
      {"CardLockFlags_Inherit", &Card::CardLockFlags_Inherit},
      {"CardLockFlags_Battle", &Card::CardLockFlags_Battle},
  };
  for (const auto& f : kFlags)
    if (f.name == fieldName) return this->*f.field;
  return 0;
}

// Counts as physical when the row, the lookup hook or the skill is absent.
bool Card::physicalSkill() const {
  if (!pCsv) return true;
  auto& lookup = SessionHooks::instance().skillInfoById;
  CsvRowPtr skill = lookup ? lookup(pCsv->getInt32("Csv_ActiveSkill")) : nullptr;
  return !skill || skill->getInt("Csv_Attribute") == 0;
}

int32_t Card::Card_Attack() {
  if (_Card_Server_Attack != -1) return _Card_Server_Attack;
  CsvRowPtr rush = RushInfo::getRecord(Card_RushLevel);
  const double steps = static_cast<double>(Card_Level) - 1;
  // The result is stored in the field and reused until a refresh overwrites it. With growth 250,
  // level 11, base 100 and rush bonus 20 it is 250 * 10 / 100 + 100 + 20 = 145.
  if (Card_PhysicalAttack <= 0)
    Card_PhysicalAttack = csv::toInt32(column(pCsv, "Csv_GrowPhysicalAttack") * steps / 100 +
                                       column(pCsv, "Csv_PhysicalAttack") + column(rush, "Csv_PhysicalAttack"));
  if (Card_SpellAttack <= 0)
    Card_SpellAttack = csv::toInt32(column(pCsv, "Csv_GrowSpellAttack") * steps / 100 +
                                    column(pCsv, "Csv_SpellAttack") + column(rush, "Csv_SpellAttack"));
  int32_t base = physicalSkill() ? Card_PhysicalAttack : Card_SpellAttack;
  return wrap(static_cast<int64_t>(base) + Card_Client_EquipAttack());
}

int32_t Card::Card_HP() {
  if (_Card_Server_Hp != -1) return _Card_Server_Hp;
  // Level 21 with growth 500 and base 1000 gives 20 * 500 / 100 + 1000 = 1100 before equipment.
  double level = _Card_Server_Level > 0 ? _Card_Server_Level : column(pCsv, "Csv_Level");
  int32_t hp = csv::toInt32((level - 1) * column(pCsv, "Csv_GrowMaxHP") / 100 + column(pCsv, "Csv_MaxHP"));
  return wrap(static_cast<int64_t>(hp) + Card_Client_EquipHp());
}

int32_t Card::Card_CurHPEx() const { return Card_CurHP >= 0 ? Card_CurHP : csv::toInt32(column(pCsv, "Csv_MaxHP")); }

// Hp is weighted by 10 / 75, so a Card_MaxHP of 750 adds 100.
uint32_t Card::Card_Battle() {
  int64_t sum = static_cast<int64_t>(Card_Attack()) + Card_Fatal + Card_Ductility + Card_PhysicalDefense +
                Card_SpellDefense + Card_Present + Card_Dodge + Card_Cure +
                csv::toInt32(static_cast<double>(Card_MaxHP) * 10 / 75);
  return static_cast<uint32_t>(sum);
}

// The hook receives the card and has to store its result through the setter, because the member is
// read again after the call.
int32_t Card::Card_Client_EquipAttack() {
  if (_Card_Client_EquipAttack <= 0) SessionHooks::fire(SessionHooks::instance().checkEquipRecast, *this);
  return _Card_Client_EquipAttack;
}

int32_t Card::Card_Client_EquipHp() {
  if (_Card_Client_EquipHp <= 0) SessionHooks::fire(SessionHooks::instance().checkEquipRecast, *this);
  return _Card_Client_EquipHp;
}

// The source's attack is taken with its equipment bonus included and becomes a fixed server attack
// here, so later level changes do not alter it.
void Card::clone(Card* source) {
  if (!source) return;
#define QUOR_CARD_COPY(id, name, wire) name = source->name;
  QUOR_CARD_ATTRS(QUOR_CARD_COPY)
#undef QUOR_CARD_COPY
  _Card_Server_Attack = source->Card_Attack();
  _Card_Server_Hp = source->_Card_Server_Hp;
  Card_Equipment_Array = source->Card_Equipment_Array;
  setLockFlags();
  pCsv = getRecord(Card_Id);
}

}  // namespace game
