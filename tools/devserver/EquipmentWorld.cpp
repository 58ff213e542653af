/*
 * Plays the equipment messages against a role: onMessage picks the handler, which checks the
 * request, changes the role in place and returns the answers. An item's pos tells where it is (1
 * the workshop output, 2 the box, 3 on a card), and index is its cell in the output or the box.
 * Handlers keep output indexes gapless and box cells unique. Rolls and refine results come from
 * counters kept in the role, so the same sequence of requests gives the same results. After the
 * handler, onMessage compares each card's worn HP with the value from before, adds updates for the
 * cards that changed and stores the role.
 */
#include "devserver/EquipmentWorld.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "devserver/GameSession.h"
#include "devserver/GrowthWorld.h"
#include "session/net/MsgKey.h"
#include "session/records/Attr.h"
#include "tables/csv/CsvManager.h"

namespace devserver {

namespace equipmentworld {

using game::Attr;
using game::MsgKey;
using peer::Body;

namespace {

// Kind byte that makes a request act on every item or technician that qualifies, instead of the
// one it names.
constexpr int32_t kOneKey = 1;
constexpr int32_t kOneKeyOutput = 2;  // a decomposition of the output area

int32_t heldOf(const Role& role, int32_t itemId) {
  for (const auto& [id, n] : role.items)
    if (id == itemId) return n;
  return 0;
}

// The count stops at zero, and the entry stays in the list with 0 left.
void takeItem(Role& role, int32_t itemId) {
  for (auto& [id, n] : role.items)
    if (id == itemId && n > 0) --n;
}

size_t countAt(const Role& role, int32_t pos) {
  return static_cast<size_t>(
      std::count_if(role.equipment.begin(), role.equipment.end(), [pos](const OwnedEquip& e) { return e.pos == pos; }));
}

// The first open box cell no item holds, or -1.
int32_t freeCell(const Role& role) {
  // Capped by the cells the role has opened and by the box size. With cells 0, 1 and 3 held the
  // result is 2, so gaps are filled first.
  for (int32_t cell = 0; cell < std::min(role.equipGrids, kBoxCells); ++cell)
    if (std::none_of(role.equipment.begin(), role.equipment.end(),
                     [cell](const OwnedEquip& e) { return e.pos == 2 && e.index == cell; }))
      return cell;
  return -1;
}

// Must follow every removal from the output: onMake uses the item count as the next index, which
// is free only while the indexes run from 0 without gaps. If 1 leaves 0, 1, 2, the last item
// becomes 1 and the next make gets 2.
void reindexOutput(Role& role) {
  int32_t i = 0;
  for (auto& e : role.equipment)
    if (e.pos == 1) e.index = i++;
}

// Technicians count from 1 and techStates from 0, so techStates[technician] is the next one in the
// chain. After technician 2 makes, state 2 (technician 3) turns on and state 1 (technician 2)
// turns off; technician 1 always stays, and technician 5 calls nobody.
void passOn(Role& role, int32_t technician) {
  if (technician < 1 || technician > 5) return;
  if (technician < 5) role.techStates[static_cast<size_t>(technician)] = 1;
  if (technician > 1) role.techStates[static_cast<size_t>(technician - 1)] = 0;
}

// The technician's number becomes the quality, and the guid picks one of six slots. Guid 13 from
// technician 3 gives 30000 + 300 + 1 + 1 = 30302, which qualityOf reads as 3 and slotOf as 1. The
// caller still has to set index and add the item to the role.
OwnedEquip make(Role& role, int32_t technician) {
  OwnedEquip e;
  e.guid = role.nextEquipGuid++;
  const int32_t quality = std::clamp(technician, 0, 6);
  e.equipId = 30000 + 100 * quality + (e.guid % 6) + 1;
  e.pos = 1;
  return e;
}

std::vector<Message> onMake(Role& role, const Bytes& body, GameSession& session) {
  BodyReader r(body);
  int32_t index = 0, type = 0;
  if (!r.i32(index) || !r.i8(type)) {
    session.note("message 675 shorter than its index and kind; answered with the bag as it stands");
    return {growthworld::itemBag(role)};
  }
  // One technician makes one item; the one-key make lets every technician available at the press make one.
  std::vector<int32_t> makers;
  // The makers are fixed before anything is made, so a technician called by passOn during this
  // press does not make an item until the next one. The one-key kind ignores index; otherwise the
  // range check keeps the array access in bounds.
  if (type == kOneKey) {
    for (int32_t t = 0; t < 5; ++t)
      if (role.techStates[static_cast<size_t>(t)] == 1) makers.push_back(t + 1);
  } else if (index >= 1 && index <= 5 && role.techStates[static_cast<size_t>(index - 1)] == 1) {
    makers.push_back(index);
  }
  std::vector<OwnedEquip> made;
  // Ascending order matters, because passOn switches the next technician on and the maker off.
  // With makers 2 and 3, technician 3 is switched on again by 2 and then leaves after its own
  // make, so only 4 remains called.
  for (int32_t t : makers) {
    // Checked for each item, so a one-key press can stop partway and keep what it has made.
    if (heldOf(role, kHammer) <= 0 || static_cast<int32_t>(countAt(role, 1)) >= kOutputCap) break;
    takeItem(role, kHammer);
    auto e = make(role, t);
    // Counted before the item is added, which makes it the first index after the existing ones.
    e.index = static_cast<int32_t>(countAt(role, 1));
    role.equipment.push_back(e);
    made.push_back(e);
    passOn(role, t);
  }
  if (made.empty()) {
    session.note("message 675 made nothing (no hammer, no technician or a full output area)");
    return {sync(made), growthworld::itemBag(role)};
  }
  return {sync(made), growthworld::itemBag(role), techStatus(role)};
}

// Moves items from the output to the box, with one answer for each item moved. A refusal is a
// single answer with result 0.
std::vector<Message> onGet(Role& role, const Bytes& body) {
  BodyReader r(body);
  int32_t guid = 0, type = 0;
  if (!r.i32(guid) || !r.i8(type)) return {{MsgKey::MsgId_EquipGet, Body().i32(0).i8(0).i8(0).bytes()}};
  std::vector<Message> out;
  for (auto& e : role.equipment) {
    // Items of quality 0 cannot enter the box; they can only be sold from the output.
    if (e.pos != 1 || (type != kOneKey && e.guid != guid) || qualityOf(e.equipId) < 1) continue;
    // Searched anew for each item, since the one moved before it now holds a cell. Once the box is
    // full, the remaining items stay in the output.
    const int32_t cell = freeCell(role);
    if (cell < 0) break;
    e.pos = 2;
    e.index = cell;
    out.push_back({MsgKey::MsgId_EquipGet, Body().i32(e.guid).i8(1).i8(cell).bytes()});
  }
  reindexOutput(role);
  if (out.empty()) out.push_back({MsgKey::MsgId_EquipGet, Body().i32(guid).i8(0).i8(0).bytes()});
  return out;
}

std::vector<Message> onSell(Role& role, const Bytes& body) {
  BodyReader r(body);
  int32_t guid = 0, type = 0;
  if (!r.i32(guid) || !r.i8(type)) return {{MsgKey::MsgId_EquipSell, Body().i32(0).i8(0).bytes()}};
  std::vector<Message> out;
  // Used both for the answers and for the removal, so the two cover the same items. One-key sells
  // only quality 0, while a sale by guid takes any quality, in both cases from the output alone.
  auto sold = [&](const OwnedEquip& e) {
    return e.pos == 1 && (type == kOneKey ? qualityOf(e.equipId) <= 0 : e.guid == guid);
  };
  for (const auto& e : role.equipment)
    if (sold(e)) out.push_back({MsgKey::MsgId_EquipSell, Body().i32(e.guid).i8(1).bytes()});
  if (out.empty()) return {{MsgKey::MsgId_EquipSell, Body().i32(guid).i8(0).bytes()}};
  // One answer stands for each item sold, so out.size() is the number sold as long as the gold
  // update has not been added: three items bring 300.
  role.gold += kSellGold * static_cast<int32_t>(out.size());
  std::erase_if(role.equipment, sold);
  reindexOutput(role);
  out.push_back(script::playerUpdate(role, {{Attr::Player_Gold, role.gold, {}}}));
  return out;
}

std::vector<Message> onDecompose(Role& role, const Bytes& body) {
  BodyReader r(body);
  int32_t guid = 0, type = 0;
  if (!r.i32(guid) || !r.i8(type)) return {{MsgKey::MsgId_EquipDecompose, Body().i32(0).i8(0).bytes()}};
  // Three choices: kind 2 takes output items of quality 1 and 2, kind 1 takes unlocked box items
  // below quality 3, and any other kind takes the one unlocked box item with that guid, whatever
  // its quality. Worn items never match.
  auto gone = [&](const OwnedEquip& e) {
    const int32_t q = qualityOf(e.equipId);
    if (type == kOneKeyOutput) return e.pos == 1 && q >= 1 && q < 3;
    if (e.pos != 2 || e.lock == 1) return false;
    return type == kOneKey ? q < 3 : e.guid == guid;
  };
  std::vector<Message> out;
  for (const auto& e : role.equipment) {
    if (!gone(e)) continue;
    // An item of quality 2 with 15 charged towards its next level returns 10 x 3 + 15 = 45. The
    // answers and the energy are worked out before the erase, while the items still exist.
    role.equipPower += 10 * (qualityOf(e.equipId) + 1) + e.power;
    out.push_back({MsgKey::MsgId_EquipDecompose, Body().i32(e.guid).i8(1).bytes()});
  }
  if (out.empty()) return {{MsgKey::MsgId_EquipDecompose, Body().i32(guid).i8(0).bytes()}};
  std::erase_if(role.equipment, gone);
  reindexOutput(role);
  out.push_back(script::playerUpdate(role, {{Attr::Player_EquipPower, role.equipPower, {}}}));
  return out;
}

std::vector<Message> onSummon(Role& role, GameSession& session) {
  // Index 3 is technician 4. A refusal answers with the unchanged states and takes no diamonds.
  auto& fourth = role.techStates[3];
  if (fourth == 1 || role.money < kSummonPrice) {
    session.note("message 670: technician 4 not summoned (already there or too few diamonds)");
    return {techStatus(role)};
  }
  role.money -= kSummonPrice;
  fourth = 1;
  return {script::playerUpdate(role, {{Attr::Player_Money, role.money, {}}}), techStatus(role)};
}

// Null when no item has the guid. The pointer goes into role.equipment, so adding or erasing items
// makes it invalid.
OwnedEquip* findEquip(Role& role, int32_t guid) {
  auto it =
      std::find_if(role.equipment.begin(), role.equipment.end(), [guid](const auto& e) { return e.guid == guid; });
  return it == role.equipment.end() ? nullptr : &*it;
}

// The item layout shared by sync and dragAnswer; field order and widths are the message format, so
// a change here alters both. A recast roll not yet saved is not part of it.
void record(Body& b, const OwnedEquip& e) {
  b.u32(static_cast<uint32_t>(e.equipId)).u32(static_cast<uint32_t>(e.guid)).i32(e.cardGuid).i32(0);
  b.i8(e.level).u32(static_cast<uint32_t>(e.power)).i8(e.lock).i8(e.pos).i8(e.index).i8(e.attrType);
  b.u32(static_cast<uint32_t>(e.recastVal)).i32(e.rushLevel);
}

// Kind 0 reports an item put on, 1 an item taken off and 2 a move that changes nothing. Only kind
// 1 carries the extra two numbers, the first being the card the item left.
Message dragAnswer(int32_t kind, const OwnedEquip& e, int32_t fromCard = 0) {
  Body b;
  b.i8(kind);
  record(b, e);
  if (kind == 1) b.i32(fromCard).i32(0);
  return {MsgKey::MsgId_EquipDrag, b.bytes()};
}

// Off the card into the first free cell; false when the box is full.
bool takeOff(Role& role, OwnedEquip& e, std::vector<Message>& out) {
  const int32_t cell = freeCell(role);
  if (cell < 0) return false;
  // Saved before cardGuid is cleared, because the answer has to name the card.
  const int32_t from = e.cardGuid;
  e.pos = 2;
  e.index = cell;
  e.cardGuid = 0;
  out.push_back(dragAnswer(1, e, from));
  return true;
}

std::vector<Message> onDrag(Role& role, const Bytes& body, GameSession& session) {
  BodyReader r(body);
  int32_t guid = 0, card = 0, high = 0, pos = 0, index = 0, action = 0;
  // high, pos and index are read to reach action; the server chooses the slot and the cell itself.
  if (!r.i32(guid) || !r.i32(card) || !r.i32(high) || !r.i8(pos) || !r.i8(index) || !r.i8(action)) {
    session.note("message 667 shorter than its fields; answered with an empty move");
    return {dragAnswer(2, OwnedEquip{})};
  }
  auto* e = findEquip(role, guid);
  const bool owned =
      std::any_of(role.cards.begin(), role.cards.end(), [card](const auto& c) { return c.guid == card; });
  std::vector<Message> out;
  if (e && action == 0 && e->pos == 2 && owned) {
    // The item takes its own slot; what the card wore there goes to the box first.
    auto worn = std::find_if(role.equipment.begin(), role.equipment.end(), [&](const OwnedEquip& w) {
      return w.pos == 3 && w.cardGuid == card && slotOf(w.equipId) == slotOf(e->equipId);
    });
    // The old item goes into the cell the new one leaves, so a swap needs no free cell and works
    // with a full box.
    const int32_t cell = e->index;
    if (worn != role.equipment.end()) {
      const int32_t from = worn->cardGuid;
      worn->pos = 2;
      worn->index = cell;
      worn->cardGuid = 0;
      out.push_back(dragAnswer(1, *worn, from));
    }
    e->pos = 3;
    e->index = 0;
    e->cardGuid = card;
    out.push_back(dragAnswer(0, *e));
    return out;
  }
  if (e && action == 1 && e->pos == 3 && takeOff(role, *e, out)) return out;
  // Refused (no such item or card, a full box): the item as it stands, as a move that changes nothing.
  session.note("message 667 refused for item " + std::to_string(guid));
  return {dragAnswer(2, e ? *e : OwnedEquip{})};
}

std::vector<Message> onLock(Role& role, const Bytes& body) {
  BodyReader r(body);
  int32_t guid = 0, unlock = 0;
  if (!r.i32(guid) || !r.i8(unlock)) return {{MsgKey::MsgId_EquipLock, Body().i32(0).i8(0).bytes()}};
  auto* e = findEquip(role, guid);
  // The byte asks for unlocking, so its sense is reversed: 0 locks, anything else unlocks. A
  // locked item in the box is passed over by onDecompose.
  if (e) e->lock = unlock == 0 ? 1 : 0;
  return {{MsgKey::MsgId_EquipLock, Body().i32(guid).i8(e ? e->lock : 0).bytes()}};
}

// Charges an item from the role's equipment energy, by at most one level for each message.
// Whatever the level does not need stays with the role.
std::vector<Message> onPower(Role& role, const Bytes& body) {
  BodyReader r(body);
  int32_t guid = 0;
  const Message refused{MsgKey::MsgId_EquipPower, Body().i8(0).bytes()};
  if (!r.i32(guid)) return {refused};
  auto* e = findEquip(role, guid);
  if (!e || role.equipPower <= 0) return {refused};
  const int32_t q = qualityOf(e->equipId);
  // Quality 0 is refused here; its steps would cost nothing, as totalPowerAt multiplies by
  // quality.
  if (q < 1 || e->level >= maxLevelOf(q)) return {refused};
  const int32_t step = totalPowerAt(e->level + 1, q) - totalPowerAt(e->level, q);
  // Quality 2 at level 3 needs 120 - 60 = 60. With 10 already charged and 80 in stock, 50 is
  // given, 30 remains and the item reaches level 4; with 25 in stock all of it goes in and the
  // level stays. The lower bound of 0 prevents a negative charge.
  const int32_t given = std::min(role.equipPower, std::max(step - e->power, 0));
  role.equipPower -= given;
  e->power += given;
  if (e->power >= step) {
    ++e->level;
    e->power = 0;
  }
  return {
      {MsgKey::MsgId_EquipPower, Body().i8(1).i32(e->guid).i8(e->level).u32(static_cast<uint32_t>(e->power)).bytes()},
      script::playerUpdate(role, {{Attr::Player_EquipPower, role.equipPower, {}}})};
}

std::vector<Message> onAddGrid(Role& role, const Bytes& body, GameSession& session) {
  BodyReader r(body);
  int32_t index = -1;
  if (!r.i32(index)) session.note("message 669 shorter than its cell index");
  // Opens every cell up to index in one purchase, all or nothing. Cells already open and indexes
  // past the box change nothing, and the answer then repeats the current values.
  if (index >= role.equipGrids && index < kBoxCells) {
    const int32_t price = gridPrice(role.equipGrids, index);
    if (price <= role.money) {
      role.money -= price;
      role.equipGrids = index + 1;
    } else {
      session.note("message 669: too few diamonds for cells up to " + std::to_string(index));
    }
  }
  return {script::playerUpdate(
      role, {{Attr::Player_EquipGridNum, role.equipGrids, {}}, {Attr::Player_Money, role.money, {}}})};
}

std::vector<Message> onRecast(Role& role, const Bytes& body) {
  BodyReader r(body);
  int32_t guid = 0, type = 0;
  // Captures guid and type by reference, so each refusal carries the values read by the time it is
  // called.
  auto refuse = [&] { return Message{MsgKey::MsgId_EquipRecast, Body().i32(guid).i8(type).i8(0).bytes()}; };
  if (!r.i32(guid) || !r.i8(type)) return {refuse()};
  auto* e = findEquip(role, guid);
  if (!e || e->pos != 3) return {refuse()};
  // Kind 0 pays for a roll and only parks the result in rolledType and rolledVal; the item keeps
  // its current attribute until another message saves the roll. Rolling again replaces an unsaved
  // result.
  if (type == 0) {
    if (role.money < kRecastPrice) return {refuse()};
    role.money -= kRecastPrice;
    const auto [attr, value] = rollRecast(slotOf(e->equipId), role.equipRolls++);
    e->rolledType = attr;
    e->rolledVal = value;
    return {
        {MsgKey::MsgId_EquipRecast, Body().i32(guid).i8(0).i8(1).i8(attr).u32(static_cast<uint32_t>(value)).bytes()},
        script::playerUpdate(role, {{Attr::Player_Money, role.money, {}}})};
  }
  // Type 0 means no roll is waiting, which works because rollRecast numbers attribute types from
  // 1.
  if (e->rolledType == 0) return {refuse()};
  e->attrType = e->rolledType;
  e->recastVal = e->rolledVal;
  // Cleared so that one roll can be saved only once.
  e->rolledType = e->rolledVal = 0;
  return {{MsgKey::MsgId_EquipRecast,
           Body().i32(guid).i8(1).i8(1).i8(e->attrType).u32(static_cast<uint32_t>(e->recastVal)).bytes()}};
}

std::vector<Message> onRush(Role& role, const Bytes& body) {
  BodyReader r(body);
  int32_t guid = 0, protect = 0;
  if (!r.i32(guid) || !r.i8(protect)) return {{MsgKey::MsgId_EquipRush, Body().i8(0).i32(0).i8(0).bytes()}};
  auto* e = findEquip(role, guid);
  if (!e) return {{MsgKey::MsgId_EquipRush, Body().i8(0).i32(guid).i8(0).bytes()}};
  const int32_t q = qualityOf(e->equipId);
  const int32_t step = e->rushLevel;
  // Step 4 at quality 2 costs 10 x 2 x 5 = 100, and protection adds 5 x 4 x 2 = 40. Protection is
  // refused where its price is 0, which covers every step below 3.
  const int32_t price = rushPrice(step, q) + (protect == 1 ? protectPrice(step, q) : 0);
  const bool protectable = protectPrice(step, q) > 0;
  if (q < 1 || step >= kRushSteps || role.level < rushLevelAsked(step) || role.money < price ||
      (protect == 1 && !protectable))
    return {{MsgKey::MsgId_EquipRush, Body().i8(0).i32(guid).i8(step).bytes()}};
  // From here on the attempt counts: the diamonds are gone even if it fails, and equipRushes moves
  // on. Refused requests return earlier and leave both alone.
  role.money -= price;
  // The counter is shared by all the role's items and also grows on the certain steps below 3. A
  // failure without protection costs one level, never going below 0.
  const bool success = rushSucceeds(step, role.equipRushes++);
  if (success)
    ++e->rushLevel;
  else if (protect != 1 && e->rushLevel > 0)
    --e->rushLevel;
  return {{MsgKey::MsgId_EquipRush, Body().i8(success ? 1 : 0).i32(guid).i8(e->rushLevel).bytes()},
          script::playerUpdate(role, {{Attr::Player_Money, role.money, {}}})};
}

}  // namespace

// Quality 2 allows level 30, while quality 0 stays at level 1.
int32_t maxLevelOf(int32_t quality) { return quality <= 0 ? 1 : 10 * (quality + 1); }
// The total from level 1, where it is 0; the cost of one level is the difference between two
// totals, which comes to 10 x quality x level.
int32_t totalPowerAt(int32_t level, int32_t quality) { return 5 * quality * level * (level - 1); }
int32_t gridPrice(int32_t open, int32_t index) {
  int32_t total = 0;
  // Cells 0 to 9 are free, cell 10 costs 2 and each further one 2 more. With 20 open, reaching
  // index 22 costs 22 + 24 + 26 = 72.
  for (int32_t i = std::max(open, 0); i <= index; ++i) total += i < 10 ? 0 : (i - 10 + 1) * 2;
  return total;
}
int32_t rushPrice(int32_t step, int32_t quality) { return 10 * quality * (step + 1); }
int32_t protectPrice(int32_t step, int32_t quality) { return step >= 3 ? 5 * step * quality : 0; }
int32_t rushLevelAsked(int32_t step) { return 20 + 5 * step; }
// From step 3 on, attempts 0 and 1 succeed, 2 fails, 3 and 4 succeed, 5 fails.
bool rushSucceeds(int32_t step, int32_t attempt) { return step < 3 || attempt % 3 != 2; }
std::pair<int32_t, int32_t> rollRecast(int32_t slot, int32_t roll) {
  // The double remainder keeps the row within 0 to 4 for a negative roll too. Slot 4 with roll 7
  // gives row 2, hence attribute type 7 and value 50.
  const int32_t row = ((roll % 5) + 5) % 5;
  return {(slot + row) % 10 + 1, 20 + 15 * row};
}

int32_t qualityOf(int32_t equipId) { return (equipId - 30000) / 100; }
// Slots count from 0 while ids end from 1: 30305 has quality 3 and slot 4.
int32_t slotOf(int32_t equipId) { return (equipId - 30001) % 100; }

// Fills a role with a prepared set of equipment. The output and box indexes start at 0, so the
// role must have no items in those places beforehand.
void veteran(Role& role) {
  const OwnedCard* wearer = nullptr;
  for (const auto& c : role.cards)
    if (c.formationPos >= 0 && c.cardId != growthworld::kVeteranTarget) {
      wearer = &c;
      break;
    }
  struct Piece {
    int32_t id, pos, level, rush;
  };
  static constexpr Piece kPieces[] = {{30201, 1, 1, 0}, {30001, 1, 1, 0}, {30305, 1, 1, 0}, {30101, 2, 3, 0},
                                      {30203, 2, 5, 1}, {30406, 2, 2, 0}, {30601, 3, 7, 3}, {30402, 3, 4, 0}};
  int32_t output = 0, box = 0;
  for (const auto& p : kPieces) {
    // Without a suitable card in the formation the worn pieces are left out, which also keeps the
    // wearer access below from using a null pointer.
    if (p.pos == 3 && !wearer) continue;
    OwnedEquip e;
    e.equipId = p.id;
    e.guid = role.nextEquipGuid++;
    e.pos = p.pos;
    e.level = p.level;
    e.rushLevel = p.rush;
    e.index = p.pos == 1 ? output++ : p.pos == 2 ? box++ : 0;
    if (p.pos == 3) e.cardGuid = wearer->guid;
    role.equipment.push_back(e);
  }
  // Every card the box screen lists (quality 10 to 16) wears a weapon and a helmet; the other slots are empty.
  for (const auto& c : role.cards) {
    if (std::find(std::begin(kDressedCards), std::end(kDressedCards), c.cardId) == std::end(kDressedCards)) continue;
    for (const auto& p : {Piece{30301, 3, 2, 1}, Piece{30202, 3, 3, 0}}) {
      OwnedEquip e;
      e.equipId = p.id;
      e.guid = role.nextEquipGuid++;
      e.pos = 3;
      e.level = p.level;
      e.rushLevel = p.rush;
      e.cardGuid = c.guid;
      role.equipment.push_back(e);
    }
  }
  role.items.emplace_back(kHammer, kVeteranHammers);
  role.equipPower = kVeteranPower;
  // The maximum keeps a higher total the role may already have.
  role.equipGrids = kVeteranGrids;
  // Past the one-key make's recharge threshold; the first recharge's gift waits to be claimed.
  role.pay = std::max(role.pay, kVeteranPay);
  if (role.firstPay == 1) role.firstPay = 2;
}

Message sync(const std::vector<OwnedEquip>& items) {
  Body b;
  b.u32(static_cast<uint32_t>(items.size()));
  for (const auto& e : items) record(b, e);
  return {MsgKey::MsgId_EquipSync, b.bytes()};
}

Message techStatus(const Role& role) {
  Body b;
  for (int32_t s : role.techStates) b.i8(s);
  return {MsgKey::MsgId_TechStatus, b.bytes()};
}

std::vector<Message> entry(const Role& role) { return {sync(role.equipment), techStatus(role)}; }

// Returns 0 while the tables are not loaded, and skips items that have no row in the equipment
// table.
int32_t wornHp(const Role& role, int32_t cardGuid, const PackData& pack) {
  const auto tables = growthworld::tablesOf(pack);
  if (!tables->isCsvInit()) return 0;
  double sum = 0;
  for (const auto& e : role.equipment) {
    if (e.pos != 3 || e.cardGuid != cardGuid) continue;
    auto row = tables->equipmentCsv().getRecord(e.equipId);
    if (!row) continue;
    double gain = 0;
    if (auto rush = tables->equipRushCfgCsv().getRecord(e.rushLevel)) {
      const auto gains = rush->getList("Csv_Gain");
      const int32_t q = row->getInt32("Csv_Quality");
      // The gain list has one entry for each quality from 1 on. A quality outside the list, or a
      // missing refine row, leaves the gain at 0.
      if (q >= 1 && static_cast<size_t>(q) <= gains.size())
        gain = std::atof(std::string(gains[static_cast<size_t>(q - 1)]).c_str());
    }
    const double base = row->getNumber("Csv_MaxHP");
    // Each part is cut to a whole number before adding. Base 201 with gain 5000 gives 301, and
    // growth 12.5 at level 4 gives 37, together 338. Without a base the growth is dropped as well,
    // but an HP recast value still counts.
    if (base > 0)
      sum += std::trunc(std::trunc(base) * (1 + gain / 10000)) +
             std::trunc(row->getNumber("Csv_GrowMaxHP") * (e.level - 1));
    if (e.attrType == 1 && e.recastVal > 0) sum += e.recastVal;
  }
  return static_cast<int32_t>(sum);
}

std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body) {
  auto role = session.role();
  if (!role) return {};
  std::map<int32_t, int32_t> hpBefore;
  // Taken before the handler runs, because handlers change the role in place and the old values
  // could not be worked out afterwards.
  for (const auto& c : role->cards) hpBefore[c.guid] = wornHp(*role, c.guid, session.pack());
  std::vector<Message> out;
  switch (id) {
    case MsgKey::MsgId_EquipCreateNew:
      out = onMake(*role, body, session);
      break;
    case MsgKey::MsgId_EquipGet:
      out = onGet(*role, body);
      break;
    case MsgKey::MsgId_EquipSell:
      out = onSell(*role, body);
      break;
    case MsgKey::MsgId_EquipDecompose:
      out = onDecompose(*role, body);
      break;
    case MsgKey::MsgId_TechStatus:
      out = onSummon(*role, session);
      break;
    case MsgKey::MsgId_EquipDrag:
      out = onDrag(*role, body, session);
      break;
    case MsgKey::MsgId_EquipLock:
      out = onLock(*role, body);
      break;
    case MsgKey::MsgId_EquipPower:
      out = onPower(*role, body);
      break;
    case MsgKey::MsgId_Equip_AddGrid:
      out = onAddGrid(*role, body, session);
      break;
    case MsgKey::MsgId_EquipRecast:
      out = onRecast(*role, body);
      break;
    case MsgKey::MsgId_EquipRush:
      out = onRush(*role, body);
      break;
    default:
      // An unknown id leaves without an answer and without storing the role.
      return {};
  }
  // Comparing totals spares the handlers from tracking which cards they affect; a swap, a level, a
  // saved recast or a refine step is noticed only if the HP really differs.
  for (const auto& c : role->cards)
    if (wornHp(*role, c.guid, session.pack()) != hpBefore[c.guid])
      out.push_back(script::cardUpdate(*role, c, session.pack()));
  session.storeRole(*role);
  return out;
}

}  // namespace equipmentworld

}  // namespace devserver
