/*
 * Trades bag items for gold, diamonds or other items by changing the counts in the role's item
 * list. A request enters at onMessage, which picks one handler; the handler looks up its rule in
 * the pack's tables, tests what the role holds and only then changes counts. Handlers edit the
 * role in place and leave saving to the single storeRole after the switch, so a new request kind
 * must leave through it too.
 */
#include "devserver/ItemWorld.h"

#include <algorithm>
#include <array>
#include <string>

#include "devserver/GameSession.h"
#include "devserver/GrowthWorld.h"
#include "session/net/MsgKey.h"
#include "session/records/Attr.h"
#include "tables/csv/CsvManager.h"
#include "tables/csv/CsvValue.h"

namespace devserver {

namespace itemworld {

using game::Attr;
using game::MsgKey;
using peer::Body;

namespace {

constexpr std::array<int32_t, 5> kOrange = {10034, 10035, 10036, 10037, 10038};
constexpr std::array<int32_t, 5> kPurple = {10016, 10017, 10018, 10019, 10020};

// The reference points into role.items, and adding an entry can move the list's storage, so finish
// with it before asking for another item. An item the role lacks gets a new entry of 0.
int32_t& slotOf(Role& role, int32_t itemId) {
  for (auto& [id, n] : role.items)
    if (id == itemId) return n;
  return role.items.emplace_back(itemId, 0).second;
}

// Reads a count without adding an entry, so the tests made before a refusal leave the bag as it
// was.
int32_t heldOf(const Role& role, int32_t itemId) {
  for (const auto& [id, n] : role.items)
    if (id == itemId) return n;
  return 0;
}

// The item's product and how many one compound takes, from "product|per" (0, 0 for none).
std::pair<int32_t, int32_t> formulaOf(const game::CsvRowPtr& row) {
  if (!row) return {0, 0};
  const game::CsvValue v = row->get("Csv_Material");
  std::vector<std::string> parts;
  // The cell can come already split into a list or as plain text; the text "10016|3" is cut at the
  // bar into product 10016 and 3 taken per compound. Text without a bar leaves no parts and ends
  // as 0, 0.
  if (const auto* list = std::get_if<game::TextList>(&v)) {
    parts = *list;
  } else {
    const std::string text = game::csv::toText(v);
    const size_t bar = text.find('|');
    if (bar != std::string::npos) parts = {text.substr(0, bar), text.substr(bar + 1)};
  }
  if (parts.size() < 2) return {0, 0};
  return {game::csv::toInt32(game::csv::textToNumber(parts[0])), game::csv::toInt32(game::csv::textToNumber(parts[1]))};
}

Message gold(const Role& role) { return script::playerUpdate(role, {{Attr::Player_Gold, role.gold, {}}}); }

std::vector<Message> onExchange(GameSession& session, Role& role) {
  const auto tables = growthworld::tablesOf(session.pack());
  game::CsvRowPtr suit;
  if (tables)
    if (const auto* rows = tables->bankItemCsv().csvList())
      for (uint32_t key : rows->keys())
        if (auto row = tables->bankItemCsv().getRecord(key); row && row->getString("Csv_Name") == kFeastSuit)
          suit = row;
  std::vector<int32_t> ids;
  // A row with Csv_ItemId 10081 and Csv_Max 4 asks for 10081 to 10084; at most five consecutive
  // ids are taken, and a Csv_Max of 0 gives none.
  if (suit)
    for (int64_t i = 0; i < std::min<int64_t>(suit->getInt("Csv_Max"), 5); ++i)
      ids.push_back(suit->getInt32("Csv_ItemId") + static_cast<int32_t>(i));
  // The empty test is needed because all_of is true for an empty range, so a suit missing from the
  // table would otherwise count as complete.
  const bool complete =
      !ids.empty() && std::all_of(ids.begin(), ids.end(), [&](int32_t id) { return heldOf(role, id) > 0; });
  if (!complete) {
    session.note("222: the feast suit is not complete; refused");
    return {{MsgKey::MsgId_Item_ExChange, Body().i8(0).i32(0).bytes()}, growthworld::itemBag(role)};
  }
  for (int32_t id : ids) --slotOf(role, id);
  return {{MsgKey::MsgId_Item_ExChange, Body().i8(1).i32(kFeastGift).bytes()}, growthworld::itemBag(role)};
}

std::vector<Message> onCompound(GameSession& session, Role& role, const Bytes& body) {
  BodyReader r(body);
  int32_t itemId = 0, number = 0;
  if (!r.i32(itemId) || !r.i32(number)) return {growthworld::itemBag(role)};
  const auto tables = growthworld::tablesOf(session.pack());
  const auto row = tables ? tables->itemCsv().getRecord(itemId) : nullptr;
  const auto [product, per] = formulaOf(row);
  const int64_t cost = row ? row->getInt("Csv_CombineMoney") * static_cast<int64_t>(number) : 0;
  // A missing row gives product 0 and is refused here. The amount needed is worked out in 64 bits,
  // so a huge number cannot wrap round to a small one and pass.
  if (product <= 0 || per <= 0 || number <= 0 || heldOf(role, itemId) < static_cast<int64_t>(per) * number ||
      role.gold < cost) {
    session.note("223: item " + std::to_string(itemId) + " x" + std::to_string(number) +
                 " cannot be compounded; refused");
    return {growthworld::itemBag(role)};
  }
  // The test above bounds per * number by the held count and cost by the role's gold, so both fit
  // 32 bits. Each slotOf result is used up within its own statement, since the product may need a
  // new entry.
  slotOf(role, itemId) -= per * number;
  slotOf(role, product) += number;
  role.gold -= static_cast<int32_t>(cost);
  return {gold(role), growthworld::itemBag(role)};
}

std::vector<Message> onSell(GameSession& session, Role& role, const Bytes& body) {
  BodyReader r(body);
  int32_t itemId = 0, number = 0;
  if (!r.i32(itemId) || !r.i32(number)) return {growthworld::itemBag(role)};
  const auto tables = growthworld::tablesOf(session.pack());
  const auto row = tables ? tables->itemCsv().getRecord(itemId) : nullptr;
  const int64_t price = row ? row->getInt("Csv_SellMoney") : 0;
  // A price of 0 marks an item that cannot be sold, which also covers an unknown item or missing
  // tables.
  if (price <= 0 || number <= 0 || heldOf(role, itemId) < number) {
    session.note("224: item " + std::to_string(itemId) + " x" + std::to_string(number) + " cannot be sold; refused");
    return {growthworld::itemBag(role)};
  }
  slotOf(role, itemId) -= number;
  role.gold += static_cast<int32_t>(price * number);
  return {gold(role), growthworld::itemBag(role)};
}

// The stack of that colour held most becomes the next number of the same colour.
std::vector<Message> onReRoll(GameSession& session, Role& role, const Bytes& body) {
  BodyReader r(body);
  int32_t kind = 0;
  if (!r.i8(kind)) return {growthworld::itemBag(role)};
  const auto& ids = kind == 1 ? kOrange : kPurple;
  // The strict comparison keeps the lowest index on a tie. With 7 of 10034 and 2 of 10035 held,
  // index 0 wins.
  size_t most = 0;
  for (size_t i = 1; i < ids.size(); ++i)
    if (heldOf(role, ids[i]) > heldOf(role, ids[most])) most = i;
  const auto tables = growthworld::tablesOf(session.pack());
  const auto coef = tables ? tables->coefCsv().getRecord("BookChangeConsume") : nullptr;
  const int32_t cost = coef ? coef->getInt32(kind == 1 ? "Csv_Param1" : "Csv_Param2") : 0;
  if (heldOf(role, ids[most]) <= 0 || role.money < cost) {
    session.note("704: no scroll of kind " + std::to_string(kind) + " or too few diamonds; refused");
    return {growthworld::itemBag(role)};
  }
  // The count is copied before its slot is cleared. In that example 10034 drops to 0 and 10035
  // rises from 2 to 9; the remainder wraps the last scroll, 10038, round to 10034.
  const int32_t moved = heldOf(role, ids[most]);
  slotOf(role, ids[most]) = 0;
  slotOf(role, ids[(most + 1) % ids.size()]) += moved;
  role.money -= cost;
  return {script::playerUpdate(role, {{Attr::Player_Money, role.money, {}}}), growthworld::itemBag(role)};
}

}  // namespace

void veteran(Role& role) {
  // Counts are added to what the role already holds, so a second call would double them.
  for (const auto& [id, n] : std::vector<std::pair<int32_t, int32_t>>{
           {10081, 1}, {10082, 1}, {10083, 1}, {10084, 1}, {10034, 7}, {10035, 2}, {10016, 4}})
    slotOf(role, id) += n;
}

std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body) {
  auto role = session.role();
  if (!role) return {};
  std::vector<Message> out;
  switch (id) {
    case MsgKey::MsgId_Item_ExChange:
      out = onExchange(session, *role);
      break;
    case MsgKey::MsgId_Item_Combine:
      out = onCompound(session, *role, body);
      break;
    case MsgKey::MsgId_Item_Sell:
      out = onSell(session, *role, body);
      break;
    case MsgKey::MsgId_Lottery_BookChg:
      out = onReRoll(session, *role, body);
      break;
    default:
      return {};
  }
  session.storeRole(*role);
  return out;
}

}  // namespace itemworld

}  // namespace devserver
