#include "devserver/GrowthWorld.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

#include "devserver/CardWorld.h"
#include "devserver/GameSession.h"
#include "platform/core/ByteArray.h"
#include "session/net/MsgKey.h"
#include "session/records/Attr.h"
#include "tables/csv/CsvManager.h"

namespace devserver {

namespace growthworld {

using game::Attr;
using game::MsgKey;
using peer::Block;
using peer::Body;

namespace {

constexpr size_t kCardSlots = 33;
constexpr uint32_t kEntityCard = 1;
constexpr int32_t kLuckyBlue = 10050, kLuckyPurple = 10051, kLuckyGold = 10052;

}  // namespace

std::shared_ptr<game::CsvManager> tablesOf(const PackData& pack) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<game::CsvManager>> cache;
  std::lock_guard<std::mutex> lock(mutex);
  auto& slot = cache[pack.root.string()];
  if (slot) return slot;
  auto tables = std::make_shared<game::CsvManager>();
  std::ifstream in(pack.root / "res/csv/csv_config.zip", std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  const std::string bytes = s.str();
  if (!bytes.empty()) {
    platform::ByteArray archive(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    tables->configData(archive);
  }
  slot = tables;
  return slot;
}

namespace {

game::CsvRowPtr cardRow(game::CsvManager& t, int32_t id) { return t.isCsvInit() ? t.cardCsv().getRecord(id) : nullptr; }
int32_t expColumn(game::CsvManager& t, int32_t level, const char* column) {
  if (!t.isCsvInit()) return 0;
  auto row = t.expCsv().getRecord(level);
  return row ? row->getInt32(column) : 0;
}
int32_t coef(game::CsvManager& t, const std::string& key) {
  if (!t.isCsvInit()) return 0;
  auto row = t.coefCsv().getRecord(key);
  return row ? row->getInt32("Csv_Param1") : 0;
}

OwnedCard* owned(Role& role, int32_t guid) {
  for (auto& c : role.cards)
    if (c.guid == guid) return &c;
  return nullptr;
}

int32_t itemCount(const Role& role, int32_t id) {
  for (const auto& [item, n] : role.items)
    if (item == id) return n;
  return 0;
}
void takeItem(Role& role, int32_t id, int32_t n) {
  for (auto& [item, count] : role.items)
    if (item == id) count = std::max(0, count - n);
  role.items.erase(std::remove_if(role.items.begin(), role.items.end(), [](const auto& e) { return e.second <= 0; }),
                   role.items.end());
}

// Pairs id, count of a "|" list.
std::vector<std::pair<int32_t, int32_t>> pairsOf(const game::CsvRowPtr& row, const char* column) {
  std::vector<std::pair<int32_t, int32_t>> out;
  if (!row) return out;
  const auto list = row->getList(column);
  if (list.size() < 2 || list.size() % 2) return out;
  for (size_t i = 0; i + 1 < list.size(); i += 2)
    out.emplace_back(std::atoi(std::string(list[i]).c_str()), std::atoi(std::string(list[i + 1]).c_str()));
  return out;
}

// The materials of type 0: the card list when it holds a pair, else the item list; kind 0 cards, 1 items.
std::pair<int, std::vector<std::pair<int32_t, int32_t>>> materials(const game::CsvRowPtr& row) {
  auto cards = pairsOf(row, "Csv_EvolveNeedCardList");
  if (!cards.empty()) return {0, cards};
  return {1, pairsOf(row, "Csv_EvolveNeedItemList")};
}

std::vector<const OwnedCard*> freeCopies(const Role& role, int32_t cardId, int32_t except) {
  std::vector<const OwnedCard*> out;
  for (const auto& c : role.cards)
    if (c.cardId == cardId && c.guid != except && cardworld::lockOf(c) == 0) out.push_back(&c);
  return out;
}

int32_t feedExp(game::CsvManager& t, const OwnedCard& c) {
  auto row = cardRow(t, c.cardId);
  if (!row) return 0;
  const int32_t drop = std::max(1, row->getInt32("Csv_DropLevel"));
  const int32_t level = std::min(c.level, 90);
  const double base = c.exp + expColumn(t, level, "Csv_CardTotalExp") - expColumn(t, drop, "Csv_CardTotalExp");
  const double factor = row->getInt32("Csv_Level") > c.level ? 0.6 : 1.2;
  return static_cast<int32_t>(std::trunc(base * factor + row->getInt32("Csv_DevourExp")));
}

Message cardUpdate(const OwnedCard& c, const CardStats* stats) {
  Block block(kCardSlots);
  block.u32(Attr::Card_Id, static_cast<uint32_t>(c.cardId)).i32(Attr::Card_Level, c.level).i32(Attr::Card_Exp, c.exp);
  if (stats)
    block.i32(Attr::Card_MaxHP, stats->maxHp)
        .i32(Attr::Card_CurHP, stats->maxHp)
        .i32(Attr::Card_PhysicalAttack, stats->physicalAttack)
        .i32(Attr::Card_SpellAttack, stats->spellAttack);
  Body body;
  body.u32(kEntityCard).u32(static_cast<uint32_t>(c.guid)).u32(kEntityCard).raw(block.bytes());
  return {MsgKey::MsgId_Entity_UpdateEntity, body.bytes()};
}

Message goldUpdate(const Role& role) { return script::playerUpdate(role, {{Attr::Player_Gold, role.gold, {}}}); }
Message evolveAnswer(int32_t result) { return {MsgKey::MsgId_Card_Evolve, Body().i32(result).bytes()}; }

int32_t stoneOf(int32_t quality) {
  if (quality >= 5 && quality <= 8) return kLuckyBlue;
  if (quality >= 10 && quality <= 13) return kLuckyPurple;
  if (quality == 15) return kLuckyGold;
  return 0;
}

// The coef keys of the rate: base by quality and style, lucky by band; "" without a key.
std::pair<std::string, std::string> rateKeys(int32_t quality, int32_t style) {
  std::string base, lucky;
  if (quality == 5 || quality == 6) base = "Blue_Exp30", lucky = "BlueLucky";
  if (quality == 7 || quality == 8) base = "KinBlue_Exp60", lucky = "BlueLucky";
  if (quality == 10 || quality == 11) base = "Purple_Exp75", lucky = "PurpleLucky";
  if (quality == 12 || quality == 13) base = "KinPurple_Exp75", lucky = "PurpleLucky";
  if (quality == 15) base = "Orange_Exp", lucky = "OrangeLucky";
  std::string prefix;
  if (style >= 1 && style <= 4)
    prefix = "T";
  else if (style == 11)
    prefix = "S1";
  else if (style == 12)
    prefix = "S2";
  else if (style != 0)
    return {};
  if (base.empty()) return {};
  return {prefix + base, lucky};
}

}  // namespace

bool isVeteran(const std::string& accountName) { return accountName.rfind(kVeteranPrefix, 0) == 0; }

void veteran(Role& role, const std::function<int32_t()>& nextGuid) {
  role.level = std::max(role.level, kVeteranLevel);
  role.camp = kVeteranCamp;
  role.rank = kVeteranRank;
  role.gold = kVeteranGold;
  role.money = kVeteranMoney;
  struct Owned {
    int32_t id, level, copies;
  };
  // The road's target first, then its material copy and the other chains, two copies where a chain needs them.
  static constexpr Owned kCards[] = {{kVeteranTarget, kVeteranTargetLevel, 1},
                                     {kVeteranTarget, 1, 1},
                                     {2103, 20, 2},
                                     {2106, 30, 1},
                                     {2107, 30, 2},
                                     {2108, 30, 2},
                                     {2110, 40, 1},
                                     {2111, 50, 2},
                                     {2112, 50, 1},
                                     {2113, 50, 2},
                                     {2115, 60, 2}};
  for (const auto& o : kCards)
    for (int32_t i = 0; i < o.copies; ++i) {
      OwnedCard c;
      c.guid = nextGuid();
      c.cardId = o.id;
      c.level = o.level;
      role.cards.push_back(c);
    }
  // The target stands in formation 0 beside the starters, so the card list shows it first; the green chain's
  // cards are protected, so select-all does not feed them.
  bool placed = false;
  for (auto& c : role.cards) {
    if (!placed && c.cardId == kVeteranTarget && c.level == kVeteranTargetLevel) {
      c.formationPos = kVeteranTargetPos;
      placed = true;
    }
    if (c.cardId == 2103) c.lock = cardworld::kProtectBit;
  }
  role.items = {{kLuckyBlue, 10}, {kLuckyPurple, 10}, {kLuckyGold, 5}, {20101, 6}, {20102, 6}};
}

Message itemBag(const Role& role) {
  Body body;
  body.i32(static_cast<int32_t>(role.items.size()));
  for (const auto& [id, n] : role.items) body.i32(id).u32(static_cast<uint32_t>(n));
  return {MsgKey::MsgId_Item_Update, body.bytes()};
}

std::vector<Message> devour(Role& role, const Bytes& body, const PackData& pack, std::string& problem) {
  BodyReader r(body);
  int32_t target = 0, high = 0, count = 0;
  if (!(r.i32(target) && r.i32(high) && r.i32(count)) || count <= 0 || static_cast<size_t>(count) > r.remaining() / 8) {
    problem = "message 204 has no target or no sensible card count";
    return {};
  }
  std::vector<int32_t> fed;
  for (int32_t i = 0; i < count; ++i) {
    int32_t guid = 0;
    if (!(r.i32(guid) && r.i32(high))) {
      problem = "message 204 is shorter than its " + std::to_string(count) + " guids";
      return {};
    }
    fed.push_back(guid);
  }
  const auto tables = tablesOf(pack);
  OwnedCard* card = owned(role, target);
  auto refuse = [&](const std::string& why) {
    problem = "message 204 refused: " + why;
    return std::vector<Message>{goldUpdate(role)};
  };
  if (!card) return refuse("the target is not the role's");
  int64_t exp = 0;
  for (size_t i = 0; i < fed.size(); ++i) {
    const OwnedCard* c = owned(role, fed[i]);
    if (!c || c->guid == target || cardworld::lockOf(*c) != 0 ||
        std::count(fed.begin(), fed.begin() + static_cast<ptrdiff_t>(i), fed[i]))
      return refuse("card " + std::to_string(fed[i]) + " cannot be fed");
    exp += feedExp(*tables, *c);
  }
  const int32_t gold = static_cast<int32_t>(coef(*tables, "CardDevourGold") * exp / 10000);
  if (gold > role.gold) return refuse("too little gold");
  auto row = cardRow(*tables, card->cardId);
  const int32_t maxLevel = row ? std::max(1, row->getInt32("Csv_Level")) : card->level;
  int64_t have = card->exp + exp;
  while (card->level < maxLevel) {
    const int32_t need = expColumn(*tables, card->level, "Csv_CardExp");
    if (need <= 0 || have < need) break;
    have -= need;
    ++card->level;
  }
  // At the maximum the rest of the exp is lost.
  const int32_t need = expColumn(*tables, card->level, "Csv_CardExp");
  card->exp = static_cast<int32_t>(card->level >= maxLevel ? 0 : std::min<int64_t>(have, std::max(0, need - 1)));
  const OwnedCard levelled = *card;
  Body destroyed;
  for (int32_t g : fed) destroyed.i32(g).i32(0);
  role.cards.erase(std::remove_if(role.cards.begin(), role.cards.end(),
                                  [&](const OwnedCard& c) { return std::count(fed.begin(), fed.end(), c.guid) > 0; }),
                   role.cards.end());
  role.gold -= gold;
  return {{MsgKey::MsgId_Card_DestroyCards, destroyed.bytes()}, cardUpdate(levelled, nullptr), goldUpdate(role)};
}

int32_t evolveRate(const Role& role, const OwnedCard& card, int32_t stones, const PackData& pack) {
  const auto tables = tablesOf(pack);
  auto row = cardRow(*tables, card.cardId);
  if (!row) return 0;
  const auto [kind, pairs] = materials(row);
  bool all = true;
  for (const auto& [id, n] : pairs) {
    const int32_t have = kind == 0 ? static_cast<int32_t>(freeCopies(role, id, card.guid).size()) : itemCount(role, id);
    all = all && have >= n;
  }
  if (all) return 1000;
  if (pairs.size() != 1 || pairs[0].second <= 0) return 0;
  const auto [id, n] = pairs[0];
  const int32_t have = kind == 0 ? static_cast<int32_t>(freeCopies(role, id, card.guid).size()) : itemCount(role, id);
  const int64_t base = static_cast<int64_t>(std::trunc(static_cast<double>(have) / n * 100));
  const auto [baseKey, luckyKey] = rateKeys(row->getInt32("Csv_Quality"), row->getInt32("Csv_Style"));
  int64_t per = 0;
  if (!baseKey.empty()) {
    const double c = coef(*tables, baseKey), l = coef(*tables, luckyKey);
    if (c != 0) per = static_cast<int64_t>(std::trunc(l * 1000 / c / n));
  }
  return static_cast<int32_t>(std::min<int64_t>(1000, base * 10 + per * std::max(0, stones)));
}

std::vector<Message> evolve(Role& role, const Bytes& body, const PackData& pack, std::mt19937& roll,
                            std::string& problem) {
  BodyReader r(body);
  int32_t guid = 0, high = 0, type = 0, stones = 0;
  if (!(r.i32(guid) && r.i32(high) && r.i32(type) && r.i32(stones))) {
    problem = "message 205 is shorter than its guid, type and stones";
    return {};
  }
  const auto tables = tablesOf(pack);
  auto refuse = [&](const std::string& why) {
    problem = "message 205 refused: " + why;
    return std::vector<Message>{evolveAnswer(0)};
  };
  OwnedCard* card = owned(role, guid);
  if (type != 0) return refuse("type " + std::to_string(type) + " is not an evolution");
  if (!card) return refuse("the card is not the role's");
  auto row = cardRow(*tables, card->cardId);
  const int32_t target = row ? row->getInt32("Csv_EvolveCardId") : 0;
  if (!row || target == 0 || !cardRow(*tables, target)) return refuse("the card does not evolve");
  if (card->level < row->getInt32("Csv_Level")) return refuse("the card is below its level");
  const int32_t gold = row->getInt32("Csv_EvolveNeedGold");
  if (gold > role.gold) return refuse("too little gold");
  const int32_t stone = stoneOf(row->getInt32("Csv_Quality"));
  if (stones < 0 || (stones > 0 && (stone == 0 || itemCount(role, stone) < stones)))
    return refuse("the stones are not held");
  const int32_t rate = evolveRate(role, *card, stones, pack);
  if (rate <= 0) return refuse("the materials are missing");

  // The attempt takes its price whatever the roll gives.
  role.gold -= gold;
  if (stones > 0) takeItem(role, stone, stones);
  const auto [kind, pairs] = materials(row);
  Body destroyed;
  bool cardsGone = false, itemsUsed = stones > 0;
  for (const auto& [id, n] : pairs) {
    if (kind == 1) {
      takeItem(role, id, n);
      itemsUsed = true;
      continue;
    }
    auto copies = freeCopies(role, id, guid);
    std::vector<int32_t> gone;
    for (size_t i = 0; i < copies.size() && static_cast<int32_t>(i) < n; ++i) gone.push_back(copies[i]->guid);
    for (int32_t g : gone) destroyed.i32(g).i32(0);
    cardsGone = cardsGone || !gone.empty();
    role.cards.erase(
        std::remove_if(role.cards.begin(), role.cards.end(),
                       [&](const OwnedCard& c) { return std::count(gone.begin(), gone.end(), c.guid) > 0; }),
        role.cards.end());
  }
  card = owned(role, guid);
  std::vector<Message> out;
  if (cardsGone) out.push_back({MsgKey::MsgId_Card_DestroyCards, destroyed.bytes()});
  if (itemsUsed) out.push_back(itemBag(role));
  out.push_back(goldUpdate(role));
  const bool success = rate >= 1000 || static_cast<int32_t>(roll() % 1000) < rate;
  if (!success) {
    problem = "evolution of card " + std::to_string(guid) + " failed its roll at " + std::to_string(rate / 10.0) + "%";
    out.push_back(evolveAnswer(0));
    return out;
  }
  card->cardId = target;
  out.push_back(cardUpdate(*card, pack.card(target)));
  out.push_back(evolveAnswer(1));
  return out;
}

std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body) {
  auto role = session.role();
  if (!role) return {};
  static std::mt19937 roll(std::random_device{}());
  std::string problem;
  std::vector<Message> out = id == MsgKey::MsgId_Card_Devour ? devour(*role, body, session.pack(), problem)
                                                             : evolve(*role, body, session.pack(), roll, problem);
  if (!problem.empty()) session.note(problem + (out.empty() ? "; dropped" : ""));
  if (!out.empty()) session.storeRole(*role);
  return out;
}

}  // namespace growthworld

}  // namespace devserver
