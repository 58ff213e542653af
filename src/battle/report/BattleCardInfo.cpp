/*
 * Decodes one layout record of a report body into a Card that belongs to this record. The position
 * is read first, because it selects the goddess or the card form and, for a card, the formation
 * slot that cardFor looks up. The caller sets ver and isLeft beforehand: ver decides which fields
 * the body holds, isLeft whether the position is mirrored.
 */
#include "battle/report/BattleCardInfo.h"

#include "battle/report/BattleHeaderInfo.h"
#include "battle/report/BattlePos.h"
#include "cards/CardLayoutModel.h"
#include "session/models/ModenManager.h"
#include "session/net/Order.h"
#include "session/net/TextLimits.h"
#include "session/records/EquipmentInfo.h"

namespace game {

void BattleCardInfo::readCardInfo(Order& body) {
  // With isLeft 1 a sent position 12 becomes 3, so cardFor finds the player's own cards at 0 to 8
  // in either case.
  pos = BattlePos::swapLeftRight(isLeft, body.readByte());
  if (BattlePos::isGoddess(pos)) {
    readGoddessInfo(body);
  } else {
    readCommonCard(body);
  }
}

void BattleCardInfo::readGoddessInfo(Order& body) {
  auto c = std::make_shared<Card>();
  c->Card_Id = static_cast<uint32_t>(body.readInt());
  c->pCsv = Card::getRecord(static_cast<int64_t>(c->Card_Id));
  c->Card_Level = body.readByte();
  c->setCard_Attack(body.readInt());
  std::string name = body.readUTF(TextLimits::TEXT);
  c->Card_BuffSkill = static_cast<uint32_t>(body.readInt());
  fury = body.readShort();
  if (ver >= BattleHeaderInfo::VER_7) godSkill = body.readInt();
  setName(*c, std::move(name));
  card = std::move(c);
}

void BattleCardInfo::readCommonCard(Order& body) {
  auto c = cardFor(body.readInt());
  c->Card_Level = body.readInt();
  c->Card_CurHP = body.readInt();
  c->Card_MaxHP = body.readInt();
  c->setCard_Server_Hp(c->Card_MaxHP);
  c->setCard_Attack(body.readInt());
  std::string name = body.readUTF(TextLimits::TEXT);
  if (ver >= BattleHeaderInfo::VER_2) {
    c->Card_BuffSkill = static_cast<uint32_t>(body.readInt());
    c->Card_CaptainSkill = static_cast<uint32_t>(body.readInt());
  }
  auto equipment = std::make_shared<Card::EquipmentList>();
  if (ver >= BattleHeaderInfo::VER_3) {
    for (int slot = 0; slot < 6; ++slot) {
      const int32_t id = body.readShort();
      const int32_t level = body.readByte();
      const int32_t rush = ver >= BattleHeaderInfo::VER_6 ? body.readByte() : 0;
      // An empty slot still carries its level and rush bytes, so the skip comes after they are
      // read; skipping earlier would shift every later field.
      if (id == 0) continue;
      auto piece = std::make_shared<EquipmentInfo>(id);
      piece->level = level;
      piece->rushLevel = rush;
      equipment->push_back(std::move(piece));
    }
  }
  // Set for every version: before VER_3 this is an empty list, which replaces whatever list the
  // copy from cardFor held.
  c->Card_Equipment_Array = std::move(equipment);
  if (ver >= BattleHeaderInfo::VER_5) c->Card_RushLevel = body.readByte();
  setName(*c, std::move(name));
  card = std::move(c);
}

std::shared_ptr<Card> BattleCardInfo::cardFor(int32_t cardId) const {
  auto c = std::make_shared<Card>();
  if (pos >= 0 && pos < BattlePos::LEFT_RIGHT_SPLIT) {
    auto team = ModenManager::getInstance().initCardLayoutModel().getTeamCardByPos(formationType, pos);
    if (team && team->card && static_cast<int64_t>(team->card->Card_Id) == cardId) {
      c->clone(team->card.get());
      c->isFriend = team->card->isFriend;
    }
  }
  c->Card_Id = static_cast<uint32_t>(cardId);
  if (!c->pCsv || static_cast<int64_t>(c->Card_Id) != cardId) c->pCsv = Card::getRecord(cardId);
  return c;
}

void BattleCardInfo::setName(Card& card, std::string name) {
  // The name goes into a copy of the row, since other cards may point at the same one. A card
  // without a row starts from an empty one.
  auto row = card.pCsv ? std::make_shared<CsvRow>(*card.pCsv) : std::make_shared<CsvRow>();
  row->set("Csv_Name", CsvValue(std::move(name)));
  card.pCsv = std::move(row);
}

void BattleCardInfo::clone(const BattleCardInfo& other) {
  if (&other == this) return;
  isLeft = other.isLeft;
  ver = other.ver;
  pos = other.pos;
  fury = other.fury;
  godSkill = other.godSkill;
  formationType = other.formationType;
  if (!other.card) {
    card.reset();
    return;
  }
  auto c = std::make_shared<Card>();
  c->clone(other.card.get());
  // Friend flag, row and equipment are set again after Card::clone; the equipment list is a new
  // one, though its pieces are shared with the other record.
  c->isFriend = other.card->isFriend;
  c->pCsv = other.card->pCsv;  // the report's own row, with the report's name
  c->Card_Equipment_Array = std::make_shared<Card::EquipmentList>(*other.card->Card_Equipment_Array);
  card = std::move(c);
}

}  // namespace game
