/*
 * Turns workshop and box actions into outgoing orders and applies the server's answers to the
 * equipment records. init binds the incoming message ids to their handlers; the senders change no
 * record themselves. A handler reads the fields it needs into locals first, so a body that ends
 * too early is dropped before anything is changed. Records are then put into the lists of
 * EquipmentModel, and a card's slot shares the same record object as the list. Last, the workshop
 * or box controller is told to refresh, or an event goes out.
 */
#include "equipment/ProtocalEquipmentSystem.h"

#include <string>
#include <vector>

#include "cards/CardPartModen.h"
#include "equipment/EquipmentBoxCtrl.h"
#include "equipment/EquipmentCtrl.h"
#include "equipment/EquipmentModel.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/records/Card.h"
#include "session/records/EquipmentInfo.h"
#include "shell/events/GameDispatcher.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/Utils.h"
#include "uikit/alert/Alert.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

namespace {

constexpr const char* NO_HAMMER = "铁锤数量不足，无法继续制造";
constexpr const char* RUSH_FAILED = "精炼失败！";

EquipmentModel& model() { return ModenManager::getInstance().initEquipmentModel(); }
EquipmentBoxCtrl& box() { return EquipmentBoxCtrl::getInstance(); }
EquipmentCtrl& workshop() { return EquipmentCtrl::getInstance(); }

void send(int32_t id, const Order& body) { Connection::getInstance().sendOrder(id, body); }

// The common body of the get, sell, decompose, lock, recast and rush orders: the guid first, then
// one byte whose meaning depends on the message.
Order guidAndByte(int32_t guid, int32_t value) {
  Order body;
  body.writeInt(guid);
  body.writeByte(value);
  return body;
}

// Guids arrive unsigned but are held signed. The bits stay the same, so 4294967295 is held as -1
// and goes out again through writeInt as the same four bytes.
int32_t as32(uint32_t v) { return static_cast<int32_t>(v); }

// Only logs. That the equipment is kept rests on the handlers, which must finish reading before
// they touch a record.
void dropped(int32_t id, const Order& body) {
  platform::log::warn("message {}: body of {} bytes ends inside a field; dropped, equipment kept", id, body.length());
}

// Without a table row the answer is -1, which slotRef turns away as out of range.
int32_t slotOf(const EquipmentInfo& e) { return e.pCsv ? static_cast<int32_t>(e.pCsv->getInt("Csv_Type")) : -1; }

std::shared_ptr<Card> cardOf(double guid) {
  // A guid of 0 stands for no card, so unworn items skip the lookup.
  if (guid == 0) return nullptr;
  return ModenManager::getInstance().initCardPartModel().getCardByGuid(guid);
}

// The card's slot of the item's type; null when the type names no slot.
std::shared_ptr<EquipmentInfo>* slotRef(Card& card, const EquipmentInfo& e) {
  const int32_t slot = slotOf(e);
  if (slot < 0 || slot >= static_cast<int32_t>(EquipmentInfo::eType.size())) {
    platform::log::warn("equipment {} has slot type {}, which no card slot has", e.guid, slot);
    return nullptr;
  }
  // The list is created and grown on first use, so a card that never wore anything still gets its
  // slots. The returned pointer leads into that vector and is good only until the vector is
  // resized; use it at once.
  if (!card.Card_Equipment_Array) card.Card_Equipment_Array = std::make_shared<Card::EquipmentList>();
  auto& slots = *card.Card_Equipment_Array;
  if (slots.size() < EquipmentInfo::eType.size()) slots.resize(EquipmentInfo::eType.size());
  return &slots[static_cast<size_t>(slot)];
}

// A record already held in any place leaves it, and the slot of a card that wore it, before its new copy.
void forgetHeld(int32_t guid) {
  auto& m = model();
  for (auto* list : {&m.outputEquipData, &m.equipmentData, &m.userEquipData}) {
    // Repeats until the list holds no more records with this guid, so duplicates go too.
    while (auto held = EquipmentModel::take(*list, guid)) {
      // The slot is emptied only if it holds this very object. Another item that has taken the
      // slot in the meantime stays.
      if (auto card = cardOf(held->card_guid))
        if (auto* slot = slotRef(*card, *held); slot && *slot == held) slot->reset();
    }
  }
}

}  // namespace

ProtocalEquipmentSystem& ProtocalEquipmentSystem::getInstance() {
  return platform::Singleton<ProtocalEquipmentSystem>::getInstance();
}

// The handlers capture this, so the object has to outlive the map; being a singleton, it is not
// tied to the caller's scope.
void ProtocalEquipmentSystem::init(MsgMap& map) {
  map[MsgKey::MsgId_EquipGet] = [this](Order& o) { backEquipGet(o); };
  map[MsgKey::MsgId_EquipSell] = [this](Order& o) { backEquipSell(o); };
  map[MsgKey::MsgId_EquipDecompose] = [this](Order& o) { backEquipDecompose(o); };
  map[MsgKey::MsgId_EquipLock] = [this](Order& o) { backEquipLock(o); };
  map[MsgKey::MsgId_EquipSync] = [this](Order& o) { backEquipSync(o); };
  map[MsgKey::MsgId_EquipDrag] = [this](Order& o) { backEquipDrag(o); };
  map[MsgKey::MsgId_EquipPower] = [this](Order& o) { backEquipPower(o); };
  map[MsgKey::MsgId_TechStatus] = [this](Order& o) { backTechStatus(o); };
  map[MsgKey::MsgId_EquipRecast] = [this](Order& o) { backEquipRecast(o); };
  map[MsgKey::MsgId_EquipSort] = [this](Order& o) { backEquipSort(o); };
  map[MsgKey::MsgId_EquipRush] = [this](Order& o) { backEquipRush(o); };
}

// --- senders ----------------------------------------------------------------------------------------------

void ProtocalEquipmentSystem::equipmentMadeByHammer(int32_t index, int32_t type) {
  // With no hammer left the player gets a message and nothing is sent. The count is only read
  // here, not lowered.
  if (ModenManager::getInstance().initItemPartModen().getItemNumById(HAMMER_ITEM) <= 0) {
    MessageCtrl::getInstance().showMessage(NO_HAMMER);
    return;
  }
  Order body;
  body.writeInt(index);
  body.writeByte(type);
  send(MsgKey::MsgId_EquipCreateNew, body);
}

void ProtocalEquipmentSystem::equipmentGet(int32_t guid, int32_t type) {
  send(MsgKey::MsgId_EquipGet, guidAndByte(guid, type));
}

void ProtocalEquipmentSystem::equipmentSell(int32_t guid, int32_t type) {
  send(MsgKey::MsgId_EquipSell, guidAndByte(guid, type));
}

void ProtocalEquipmentSystem::equipmentDecompose(int32_t guid, int32_t type) {
  send(MsgKey::MsgId_EquipDecompose, guidAndByte(guid, type));
}

void ProtocalEquipmentSystem::equipmentLock(int32_t guid, int32_t type) {
  send(MsgKey::MsgId_EquipLock, guidAndByte(guid, type));
}

void ProtocalEquipmentSystem::equipmentOnOff(int32_t guid, double cardguid, int32_t pos, int32_t index,
                                             int32_t action) {
  // Only action 1 is held back by a full box; other actions are sent without this check.
  if (action == 1 && workshop().checkBoxFull()) {
    Alert::show(lan(608));
    return;
  }
  Order body;
  body.writeInt(guid);
  Utils::writeGuid(body, cardguid);
  body.writeByte(pos);
  body.writeByte(index);
  body.writeByte(action);
  send(MsgKey::MsgId_EquipDrag, body);
}

void ProtocalEquipmentSystem::equipmentRecharge(int32_t guid) {
  Order body;
  body.writeInt(guid);
  send(MsgKey::MsgId_EquipPower, body);
}

void ProtocalEquipmentSystem::equipmentCost(int32_t index) {
  Order body;
  body.writeInt(index);
  send(MsgKey::MsgId_Equip_AddGrid, body);
}

// The order has no fields. The states come back under the same message id and are handled in
// backTechStatus.
void ProtocalEquipmentSystem::callTech() { send(MsgKey::MsgId_TechStatus, Order()); }

void ProtocalEquipmentSystem::equipRecast(int32_t guid, int32_t type) {
  send(MsgKey::MsgId_EquipRecast, guidAndByte(guid, type));
}

void ProtocalEquipmentSystem::rushEquip(int32_t guid, int32_t isPertect) {
  send(MsgKey::MsgId_EquipRush, guidAndByte(guid, isPertect));
}

// --- records ----------------------------------------------------------------------------------------------

ProtocalEquipmentSystem::SyncRecord ProtocalEquipmentSystem::readRecord(Order& body) {
  // The reads follow the order of the fields in the message, so they can't be rearranged. A short
  // body throws EofError, which the calling handler catches.
  SyncRecord r;
  r.equipId = body.readUnsignedInt();
  r.guid = as32(body.readUnsignedInt());
  r.cardGuid = Utils::readerGuid(body);
  r.level = body.readByte();
  // The charged energy feeds the decompose energy, the recast value the card's stat sums.
  r.power = body.readCount("power");
  r.lock = body.readByte();
  r.pos = body.readByte();
  r.index = body.readByte();
  r.attrType = body.readByte();
  r.recastVal = body.readCount("recast value");
  r.rushLevel = body.readInt();
  return r;
}

std::shared_ptr<EquipmentInfo> ProtocalEquipmentSystem::build(const SyncRecord& r, int32_t msgId) {
  // The range test comes before the cast, since an id such as 3000000000 would turn into a
  // negative number. A null result tells the caller to skip the record; takeOffCardGuid is left
  // for backEquipDrag to set.
  if (r.equipId > static_cast<uint32_t>(INT32_MAX) || !EquipmentInfo::getRecord(static_cast<int32_t>(r.equipId))) {
    platform::log::warn("message {}: equipment id {} of item {} has no table row; record dropped", msgId, r.equipId,
                        r.guid);
    return nullptr;
  }
  auto e = std::make_shared<EquipmentInfo>(static_cast<int32_t>(r.equipId));
  e->guid = r.guid;
  e->card_guid = r.cardGuid;
  e->level = r.level;
  e->power = r.power;
  e->lock = r.lock;
  e->pos = r.pos;
  e->index = r.index;
  e->attrType = r.attrType;
  e->setRecastVal(r.recastVal);
  e->rushLevel = r.rushLevel;
  return e;
}

// --- handlers ---------------------------------------------------------------------------------------------

void ProtocalEquipmentSystem::backEquipSync(Order& body) {
  std::vector<SyncRecord> records;
  try {
    const uint32_t count = body.readUnsignedInt();
    // Compares by division, so a huge count can't overflow a product, and it is done before
    // reserve, so the announced count can't ask for more memory than the body justifies.
    if (count > body.bytesAvailable() / RECORD_BYTES) {
      platform::log::warn("message 666: {} records announced, the body holds {} bytes; dropped", count,
                          body.bytesAvailable());
      return;
    }
    records.reserve(count);
    for (uint32_t i = 0; i < count; ++i) records.push_back(readRecord(body));
  } catch (const platform::EofError&) {
    dropped(MsgKey::MsgId_EquipSync, body);
    return;
  }
  // From here on the whole list has been read, so a truncated message can't leave half of it
  // applied.
  auto& m = model();
  for (const auto& r : records) {
    auto e = build(r, MsgKey::MsgId_EquipSync);
    // Skipped before forgetHeld, so a record with an unknown equipment id does not push out the
    // copy already held. The rest of the list still goes through.
    if (!e) continue;
    // A list sent again (after a reconnect) brings items already held: the new record replaces the old.
    forgetHeld(e->guid);
    switch (e->pos) {
      case EquipmentModel::POS_OUTPUT:
        m.outputEquipData.push_back(e);
        workshop().addOutputEquip(e);
        break;
      case EquipmentModel::POS_BOX:
        m.equipmentData.push_back(e);
        break;
      case EquipmentModel::POS_WORN:
        m.userEquipData.push_back(e);
        break;
      default:
        break;
    }
    // The slot follows the card guid, not the place: a guid of 0 or an unknown card changes no
    // slot.
    if (auto card = cardOf(e->card_guid))
      if (auto* slot = slotRef(*card, *e)) *slot = e;
    // forgetHeld does not take guids out of guidArr, so an item sent again is already known and is
    // not added twice.
    if (!m.knowsGuid(e->guid)) m.guidArr.push_back(e->guid);
  }
  // Called once after the loop, when all the output items have been added.
  workshop().refreshOutputEquipIndex();
}

void ProtocalEquipmentSystem::backEquipDrag(Order& body) {
  int32_t kind = 0;
  SyncRecord r;
  double takeOff = 0;
  try {
    kind = body.readByte();
    r = readRecord(body);
    // The guid of the card that loses the item follows the record only for kind 1, so it must not
    // be read for the others.
    if (kind == 1) takeOff = Utils::readerGuid(body);
  } catch (const platform::EofError&) {
    dropped(MsgKey::MsgId_EquipDrag, body);
    return;
  }
  // A move needs just the guid and the index, so it is done before build and does not depend on
  // the table row.
  if (kind == 2) {
    box().sortEquipment(r.guid, r.index);
    return;
  }
  if (kind != 0 && kind != 1) {
    platform::log::warn("message 667: kind {} is none of worn, taken off, moved; dropped", kind);
    return;
  }
  auto e = build(r, MsgKey::MsgId_EquipDrag);
  if (!e) return;
  e->takeOffCardGuid = takeOff;
  if (kind == 0) {
    if (auto card = cardOf(e->card_guid))
      if (auto* slot = slotRef(*card, *e)) *slot = e;
  } else if (auto card = cardOf(takeOff)) {
    // The slot is emptied only if the item in it matches by guid, table row and level. If guid 8
    // already sits there when guid 7 is reported taken off, guid 8 stays.
    if (auto* slot = slotRef(*card, *e); slot && *slot) {
      const auto& worn = **slot;
      if (worn.guid == e->guid && worn.pCsv == e->pCsv && worn.level == e->level) slot->reset();
    }
  }
  auto& m = model();
  // The list is chosen by the record's place, not by the kind of the message. Any place other than
  // worn or box leaves both lists as they are.
  if (e->pos == EquipmentModel::POS_WORN) {
    box().removeBoxEquipById(e->guid);
    m.userEquipData.push_back(e);
    box().addSingleUserEquip();
  } else if (e->pos == EquipmentModel::POS_BOX) {
    m.equipmentData.push_back(e);
    box().removeUserEquipById(e->guid);
    box().addSingleUserEquip();
  }
}

void ProtocalEquipmentSystem::backEquipPower(Order& body) {
  int32_t result = 0, guid = 0, level = 0, power = 0;
  try {
    result = body.readByte();
    // Leaves before the other fields are read, so a failure needs no more than its first byte and
    // is not logged as truncated.
    if (result == 0) return;
    guid = as32(body.readUnsignedInt());
    level = body.readByte();
    power = body.readCount("power");
  } catch (const platform::EofError&) {
    dropped(MsgKey::MsgId_EquipPower, body);
    return;
  }
  // Sent before the record is updated, so a listener that runs at once still finds the old level
  // and power.
  GameDispatcher::getInstance().dispatch(EquipmentModel::EQUIP_POWER, EquipmentModel::EquipResult{result, guid});
  // Worn items are looked up first, and only they raise REFRESH_CARD_VALUE; an item in the box has
  // just its own display refreshed.
  if (auto worn = box().getUserEquipData(guid)) {
    worn->level = level;
    worn->power = power;
    box().refreshUserEquipProperty(worn);
    GameDispatcher::getInstance().dispatch(EquipmentModel::REFRESH_CARD_VALUE);
  } else if (auto held = box().getBoxEquipData(guid)) {
    held->level = level;
    held->power = power;
    box().refreshBoxEquipProperty(held);
  }
}

void ProtocalEquipmentSystem::backEquipRecast(Order& body) {
  int32_t guid = 0, type = 0, result = 0, attrType = 0, value = 0;
  try {
    guid = as32(body.readUnsignedInt());
    type = body.readByte();
    result = body.readByte();
    // The attribute and its value are read only after a success, so a failed recast may end right
    // after the result byte.
    if (result != 0) {
      attrType = body.readByte();
      value = body.readCount("recast value");
    }
  } catch (const platform::EofError&) {
    dropped(MsgKey::MsgId_EquipRecast, body);
    return;
  }
  // Goes out for failures too, and with guid 0, so listeners can't tell from it which item was
  // meant.
  GameDispatcher::getInstance().dispatch(EquipmentModel::EQUIP_RECAST, EquipmentModel::EquipResult{result, 0});
  if (result == 0) return;
  auto worn = box().getUserEquipData(guid);
  if (!worn) return;
  // Type 0 parks the new pair in the recastEnd fields and leaves the item's own attribute in
  // force. With attribute 2 at 10 held and 3 at 15 received, the item keeps 2 at 10 until a type 1
  // answer writes its pair into the item and clears the parked one.
  if (type == 0) {
    worn->recastEndAttrType = attrType;
    worn->recastEndVal = value;
    box().refreshRecastEndData(attrType, value);
  } else if (type == 1) {
    worn->recastEndAttrType = 0;
    worn->recastEndVal = 0;
    worn->attrType = attrType;
    worn->setRecastVal(value);
    box().refreshRecastInitData(worn);
  }
}

void ProtocalEquipmentSystem::backEquipRush(Order& body) {
  int32_t result = 0, guid = 0, level = 0;
  try {
    result = body.readByte();
    guid = as32(body.readUnsignedInt());
    level = body.readByte();
  } catch (const platform::EofError&) {
    dropped(MsgKey::MsgId_EquipRush, body);
    return;
  }
  // A failure does not end the handler: the level in the message is still applied, and the event
  // below carries the result.
  if (result == 0) MessageCtrl::getInstance().showMessage(RUSH_FAILED);
  auto worn = box().getUserEquipData(guid);
  if (!worn) return;
  worn->rushLevel = level;
  box().refreshUserEquipProperty(worn);
  box().refreshRefineInitData(worn);
  // Sent last, so listeners find the new refine level already in the record. An item that is not
  // worn raises no event.
  GameDispatcher::getInstance().dispatch(EquipmentModel::EQUIP_RUSH, EquipmentModel::EquipResult{result, 0});
}

void ProtocalEquipmentSystem::backEquipGet(Order& body) {
  int32_t guid = 0, result = 0, index = 0;
  try {
    guid = as32(body.readUnsignedInt());
    result = body.readByte();
    index = body.readByte();
  } catch (const platform::EofError&) {
    dropped(MsgKey::MsgId_EquipGet, body);
    return;
  }
  if (result == 0) return;
  // Holding the record here keeps it alive once it is taken out of the output area; the same
  // object, with its new index and place, then goes into the box list.
  auto e = workshop().getOutEquipData(guid);
  if (!e) return;
  auto& m = model();
  workshop().removeEquipmentItem(guid, "getequip");
  ++m.indexOut;
  e->index = index;
  e->pos = EquipmentModel::POS_BOX;
  workshop().refreshOutputEquipIndex();
  // The check keeps an item that is already in the box list from being entered twice.
  if (!EquipmentModel::find(m.equipmentData, guid)) m.equipmentData.push_back(e);
}

void ProtocalEquipmentSystem::backEquipSell(Order& body) {
  int32_t guid = 0, result = 0;
  try {
    guid = as32(body.readUnsignedInt());
    result = body.readByte();
  } catch (const platform::EofError&) {
    dropped(MsgKey::MsgId_EquipSell, body);
    return;
  }
  // A refused sale changes nothing, so the item stays where it is.
  if (result == 0) return;
  workshop().removeEquipmentItem(guid, "sell");
  workshop().refreshOutputEquipIndex();
}

void ProtocalEquipmentSystem::backEquipDecompose(Order& body) {
  int32_t guid = 0, result = 0;
  try {
    guid = as32(body.readUnsignedInt());
    result = body.readByte();
  } catch (const platform::EofError&) {
    dropped(MsgKey::MsgId_EquipDecompose, body);
    return;
  }
  if (result == 0) return;
  // The answer does not say where the item lay, so both the box and the output area are told to
  // drop it.
  box().removeBoxEquipById(guid);
  workshop().removeEquipmentItem(guid, "decompose");
  workshop().refreshOutputEquipIndex();
}

void ProtocalEquipmentSystem::backEquipLock(Order& body) {
  int32_t guid = 0, lock = 0;
  try {
    guid = as32(body.readUnsignedInt());
    lock = body.readByte();
  } catch (const platform::EofError&) {
    dropped(MsgKey::MsgId_EquipLock, body);
    return;
  }
  // The box is searched before the worn items, and the first match takes the new lock state. A
  // guid found in neither is ignored.
  if (auto held = box().getBoxEquipData(guid)) {
    held->lock = lock;
    box().refreshBoxEquipProperty(held);
  } else if (auto worn = box().getUserEquipData(guid)) {
    worn->lock = lock;
    box().refreshUserEquipProperty(worn);
  }
}

void ProtocalEquipmentSystem::backTechStatus(Order& body) {
  int32_t states[5] = {};
  try {
    // All five bytes go into a local array first, so a short body leaves every technician's state
    // as it was.
    for (int32_t& s : states) s = body.readByte();
  } catch (const platform::EofError&) {
    dropped(MsgKey::MsgId_TechStatus, body);
    return;
  }
  auto& m = model();
  // The loop runs over techData but reads from states, so techData must not hold more than the
  // five entries read above.
  for (size_t i = 0; i < m.techData.size(); ++i) {
    m.techData[i].state = states[i];
    workshop().refreshTechState(static_cast<int32_t>(i));
  }
}

void ProtocalEquipmentSystem::backEquipSort(Order& body) {
  std::vector<std::pair<int32_t, int32_t>> moves;
  try {
    const int32_t count = body.readByte();
    // A move takes five bytes, four for the guid and one for the index: with 12 bytes left, two
    // moves fit and a count of 3 is dropped. The negative test comes first because the cast to
    // size_t would make such a count enormous.
    if (count < 0 || static_cast<size_t>(count) > body.bytesAvailable() / 5) {
      platform::log::warn("message 672: {} moves announced, the body holds {} bytes; dropped", count,
                          body.bytesAvailable());
      return;
    }
    for (int32_t i = 0; i < count; ++i) {
      const int32_t guid = as32(body.readUnsignedInt());
      moves.emplace_back(guid, body.readByte());
    }
  } catch (const platform::EofError&) {
    dropped(MsgKey::MsgId_EquipSort, body);
    return;
  }
  // Applied in the order received, and only after every move has been read.
  for (auto [guid, index] : moves) box().sortEquipment(guid, index);
}

}  // namespace game
