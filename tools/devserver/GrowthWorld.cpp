/*
 * Answers the requests by which a role's cards grow: feeding, evolving, casting, changing into
 * another hero, breaking through and training skills. onMessage picks the handler by message id,
 * and evolve passes two of its types on to cast. A handler reads the body, makes its checks, and
 * only then takes the price, changes the role and returns the messages for the client; onMessage
 * stores the role when there is a reply. Cards are found by guid as pointers into role.cards, so
 * the order of lookups and erasures matters in all of them. The tables come from tablesOf, which
 * keeps one set for each pack, and veteran and skillVeteran fill a role with cards to grow.
 */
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
constexpr int32_t kRushStone = 20601, kProtectStone = 20602;

}  // namespace

// Loads a pack's tables on the first call and returns the same manager from then on. The lock is
// held during the load, so a second caller waits for it and does not load again. A missing or
// empty archive is remembered too, as a manager that was never filled; that is why the lookups ask
// isCsvInit, and why an archive added later is not noticed while the process runs. The lock covers
// the cache, not the use of the manager afterwards.
std::shared_ptr<game::CsvManager> tablesOf(const PackData& pack) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<game::CsvManager>> cache;
  std::lock_guard<std::mutex> lock(mutex);
  // A root seen for the first time gets a null pointer here, which the next line tells apart from
  // a loaded one.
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
// 0 stands for a missing table, row or value; devour takes a need of 0 as the end of the level
// steps.
int32_t expColumn(game::CsvManager& t, int32_t level, const char* column) {
  if (!t.isCsvInit()) return 0;
  auto row = t.expCsv().getRecord(level);
  return row ? row->getInt32(column) : 0;
}
// Reads just the first parameter. A missing key gives 0, so it adds nothing to a price, and
// evolveRate has to test for it before dividing.
int32_t coef(game::CsvManager& t, const std::string& key) {
  if (!t.isCsvInit()) return 0;
  auto row = t.coefCsv().getRecord(key);
  return row ? row->getInt32("Csv_Param1") : 0;
}

// The pointer goes stale as soon as role.cards is erased from or added to. Handlers that remove
// cards therefore copy the card first or look it up again afterwards.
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
// Stops at 0 when asked for more than is held, which evolve uses when it tries with only part of
// the materials. Entries that reach 0 leave the bag.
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
  // A list of odd length is rejected as a whole, since it cannot be told which value lacks its
  // partner: "20101|6|20102|6" gives two pairs, "20101|6|20102" none.
  if (list.size() < 2 || list.size() % 2) return out;
  for (size_t i = 0; i + 1 < list.size(); i += 2)
    out.emplace_back(std::atoi(std::string(list[i]).c_str()), std::atoi(std::string(list[i + 1]).c_str()));
  return out;
}

// The materials of type 0: the card list when it holds a pair, else the item list; kind 0 cards, 1 items.
std::pair<int, std::vector<std::pair<int32_t, int32_t>>> materials(const game::CsvRowPtr& row) {
  auto cards = pairsOf(row, "Csv_EvolveNeedCardList");
  if (!cards.empty()) return {0, cards};
  // With neither list filled the result is kind 1 without pairs, and evolveRate then finds nothing
  // missing.
  return {1, pairsOf(row, "Csv_EvolveNeedItemList")};
}

// The except guid is the evolving card itself, which may have the same id as its material and must
// not be used up. The pointers lead into role.cards, so take what is needed from them before
// erasing.
std::vector<const OwnedCard*> freeCopies(const Role& role, int32_t cardId, int32_t except) {
  std::vector<const OwnedCard*> out;
  for (const auto& c : role.cards)
    if (c.cardId == cardId && c.guid != except && cardworld::lockOf(c) == 0) out.push_back(&c);
  return out;
}

// The exp a fed card is worth: what it gained since its drop level, scaled, plus a fixed part.
// With 50 exp, totals of 1000 at its level and 200 at its drop level and a fixed part of 100, the
// base is 850. Below its top level that gives 850 * 0.6 + 100 = 610, at the top 850 * 1.2 + 100 =
// 1120. A card without a row gives 0.
int32_t feedExp(game::CsvManager& t, const OwnedCard& c) {
  auto row = cardRow(t, c.cardId);
  if (!row) return 0;
  const int32_t drop = std::max(1, row->getInt32("Csv_DropLevel"));
  // The cap applies only to the table lookup; the factor below compares the real level.
  const int32_t level = std::min(c.level, 90);
  const double base = c.exp + expColumn(t, level, "Csv_CardTotalExp") - expColumn(t, drop, "Csv_CardTotalExp");
  const double factor = row->getInt32("Csv_Level") > c.level ? 0.6 : 1.2;
  return static_cast<int32_t>(std::trunc(base * factor + row->getInt32("Csv_DevourExp")));
}

Message goldUpdate(const Role& role) { return script::playerUpdate(role, {{Attr::Player_Gold, role.gold, {}}}); }
Message evolveAnswer(int32_t result) { return {MsgKey::MsgId_Card_Evolve, Body().i32(result).bytes()}; }

// Qualities 9, 14 and 16 have no stone. The 0 for them makes evolve refuse an attempt that sends
// stones.
int32_t stoneOf(int32_t quality) {
  if (quality >= 5 && quality <= 8) return kLuckyBlue;
  if (quality >= 10 && quality <= 13) return kLuckyPurple;
  if (quality == 15) return kLuckyGold;
  return 0;
}

// The coef keys of the rate: base by quality and style, lucky by band; "" without a key.
std::pair<std::string, std::string> rateKeys(int32_t quality, int32_t style) {
  // Quality 10 with style 2 gives "TPurple_Exp75" and "PurpleLucky"; with style 0 the prefix is
  // left out. An unlisted style or quality gives two empty keys, and stones then add nothing to
  // the rate.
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

// A search limited to position 0 can match only at the start, so this tests for the prefix without
// scanning the rest of the name.
bool isVeteran(const std::string& accountName) { return accountName.rfind(kVeteranPrefix, 0) == 0; }

// Meant for one call per role: the cards are added to those already held, so a second call would
// add them all again. The level is only ever raised, while camp, rank, gold, money and honour are
// overwritten.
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
  // Each card stands at least at its drop level (the card table's Csv_DropLevel), where it is found.
  static constexpr Owned kCards[] = {{kVeteranTarget, kVeteranTargetLevel, 1},
                                     {kVeteranTarget, 3, 1},
                                     {2103, 20, 2},
                                     {2106, 30, 1},
                                     {2107, 30, 2},
                                     {2108, 30, 2},
                                     {2110, 40, 1},
                                     {2111, 50, 2},
                                     {2112, 50, 1},
                                     {2113, 50, 2},
                                     {2115, 60, 2}};
  // Cast and breakthrough: a card casting both ways and one casting only to S; orange two-star cards, one of
  // them at a step that offers protect stones.
  struct Ranked {
    int32_t id, level, rush;
  };
  static constexpr Ranked kLater[] = {
      {2121, 30, 0}, {2124, 30, 0}, {kVeteranRushCard, 60, kVeteranRushLevel}, {10114, 40, 0}};
  // Each copy takes its own guid from nextGuid, because the requests name cards by guid alone.
  for (const auto& o : kCards)
    for (int32_t i = 0; i < o.copies; ++i) {
      OwnedCard c;
      c.guid = nextGuid();
      c.cardId = o.id;
      c.level = o.level;
      role.cards.push_back(c);
    }
  for (const auto& o : kLater) {
    OwnedCard c;
    c.guid = nextGuid();
    c.cardId = o.id;
    c.level = o.level;
    c.rushLevel = o.rush;
    role.cards.push_back(c);
  }
  // The target stands in formation 0 beside the starters, so the card list shows it first; the green chain's
  // cards are protected, so select-all does not feed them.
  bool placed = false;
  // Two cards share the target's id, so the level tells the one to place from its material copy.
  // The flag keeps the position to a single card even if the role held another like it.
  for (auto& c : role.cards) {
    if (!placed && c.cardId == kVeteranTarget && c.level == kVeteranTargetLevel) {
      c.formationPos = kVeteranTargetPos;
      placed = true;
    }
    if (c.cardId == 2103) c.lock = cardworld::kProtectBit;
  }
  // This assignment replaces the whole bag, so the items added further down must come after it.
  role.items = {{kLuckyBlue, 10}, {kLuckyPurple, 10}, {kLuckyGold, 5},  {20101, 6},         {20102, 6},
                {20401, 6},       {20402, 3},         {kRushStone, 40}, {kProtectStone, 10}};
  role.honour = kVeteranHonour;

  // Card skills: magic stones for buff re-rolls, the skill books of breakthroughs.
  role.items.emplace_back(10026, 5);
  for (int32_t book = 20502; book <= 20505; ++book) role.items.emplace_back(book, 20);

  // The shops: refresh stones for the secret shop, badges for the badge exchange.
  role.items.emplace_back(20801, 3);
  for (int32_t badge = 10021; badge <= 10024; ++badge) role.items.emplace_back(badge, 30);
}

bool isSkillVeteran(const std::string& accountName) { return accountName.rfind(kSkillVeteranPrefix, 0) == 0; }

// Adds cards and nothing else, with the level and items of the role left as they are. Like
// veteran, it adds them again on each call.
void skillVeteran(Role& role, const std::function<int32_t()>& nextGuid) {
  for (const auto& hero : kVeteranDropHeroes) {
    OwnedCard c;
    c.guid = nextGuid();
    c.cardId = hero.id;
    c.level = hero.level;
    role.cards.push_back(c);
  }
}

// Sends the whole bag, not the changes, so one message after several takes and gifts is enough.
// The goddess requests use it as well.
Message itemBag(const Role& role) {
  Body body;
  body.i32(static_cast<int32_t>(role.items.size()));
  for (const auto& [id, n] : role.items) body.i32(id).u32(static_cast<uint32_t>(n));
  return {MsgKey::MsgId_Item_Update, body.bytes()};
}

// Feeds cards to a target: their exp is added up, gold is charged for it, the target rises as far
// as the exp carries it, and the fed cards are destroyed. The body holds the target's guid, a
// count and that many guids.
std::vector<Message> devour(Role& role, const Bytes& body, const PackData& pack, std::string& problem) {
  BodyReader r(body);
  int32_t target = 0, high = 0, count = 0;
  // Each guid takes 8 bytes, so a count that the rest of the body cannot hold is turned away
  // before the loop begins.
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
    // A refusal has no result code; the client gets its unchanged gold back as the answer.
    return std::vector<Message>{goldUpdate(role)};
  };
  if (!card) return refuse("the target is not the role's");
  int64_t exp = 0;
  // A fed card must be the role's, unlocked, not the target, and not named earlier in the list.
  // Without the last test one card sent twice would give its exp twice but be destroyed once.
  for (size_t i = 0; i < fed.size(); ++i) {
    const OwnedCard* c = owned(role, fed[i]);
    if (!c || c->guid == target || cardworld::lockOf(*c) != 0 ||
        std::count(fed.begin(), fed.begin() + static_cast<ptrdiff_t>(i), fed[i]))
      return refuse("card " + std::to_string(fed[i]) + " cannot be fed");
    exp += feedExp(*tables, *c);
  }
  // The price follows the exp given: a coefficient of 5000 and 610 exp cost 5000 * 610 / 10000 =
  // 305 gold, rounded down. It is checked before anything changes.
  const int32_t gold = static_cast<int32_t>(coef(*tables, "CardDevourGold") * exp / 10000);
  if (gold > role.gold) return refuse("too little gold");
  auto row = cardRow(*tables, card->cardId);
  // Without a row the current level is the top, so the card cannot rise.
  const int32_t maxLevel = row ? std::max(1, row->getInt32("Csv_Level")) : card->level;
  int64_t have = card->exp + exp;
  // Each step uses up the exp of that level. With 230 exp and needs of 100 and then 150, the card
  // rises once, keeps 130 and stops. A level without a need ends the climb, since otherwise the
  // levels would be free.
  while (card->level < maxLevel) {
    const int32_t need = expColumn(*tables, card->level, "Csv_CardExp");
    if (need <= 0 || have < need) break;
    have -= need;
    ++card->level;
  }
  // At the maximum the rest of the exp is lost.
  const int32_t need = expColumn(*tables, card->level, "Csv_CardExp");
  // Below the top the exp is held to one less than the next step needs, and to 0 where the table
  // gives no need.
  card->exp = static_cast<int32_t>(card->level >= maxLevel ? 0 : std::min<int64_t>(have, std::max(0, need - 1)));
  // The copy is needed because the erase below moves the cards and leaves the pointer stale.
  const OwnedCard levelled = *card;
  Body destroyed;
  for (int32_t g : fed) destroyed.i32(g).i32(0);
  role.cards.erase(std::remove_if(role.cards.begin(), role.cards.end(),
                                  [&](const OwnedCard& c) { return std::count(fed.begin(), fed.end(), c.guid) > 0; }),
                   role.cards.end());
  role.gold -= gold;
  return {
      {MsgKey::MsgId_Card_DestroyCards, destroyed.bytes()}, script::cardUpdate(role, levelled, pack), goldUpdate(role)};
}

// The chance in tenths of a percent, where 1000 is certain. It only reads the role, so it has to
// be asked while the materials are still there.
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
  // With everything held the stones do not matter, as the chance cannot go higher.
  if (all) return 1000;
  // A try with too little is possible only when the card asks for a single material. With two or
  // more, one shortage gives 0, which evolve refuses.
  if (pairs.size() != 1 || pairs[0].second <= 0) return 0;
  const auto [id, n] = pairs[0];
  const int32_t have = kind == 0 ? static_cast<int32_t>(freeCopies(role, id, card.guid).size()) : itemCount(role, id);
  // The share held gives whole percents, and each stone adds a fixed amount. With 1 of 2 copies
  // the base is 50, or 500 tenths. Coefficients of 3 for luck and 30 for the base give 3 * 1000 /
  // 30 / 2 = 50 per stone, so 4 stones make it 700.
  const int64_t base = static_cast<int64_t>(std::trunc(static_cast<double>(have) / n * 100));
  const auto [baseKey, luckyKey] = rateKeys(row->getInt32("Csv_Quality"), row->getInt32("Csv_Style"));
  int64_t per = 0;
  if (!baseKey.empty()) {
    const double c = coef(*tables, baseKey), l = coef(*tables, luckyKey);
    if (c != 0) per = static_cast<int64_t>(std::trunc(l * 1000 / c / n));
  }
  return static_cast<int32_t>(std::min<int64_t>(1000, base * 10 + per * std::max(0, stones)));
}

// Tries to turn a card into its next form. After the checks the gold, stones and materials are
// gone whether the roll succeeds or not; only cardId depends on the roll, and guid and level stay.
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
  // Handed over before the card is tested, because cast looks it up itself and words its own
  // refusals.
  if (type == 1 || type == 2) return cast(role, guid, type, stones, pack, problem);
  if (type != 0) return refuse("type " + std::to_string(type) + " is not an evolution");
  if (!card) return refuse("the card is not the role's");
  auto row = cardRow(*tables, card->cardId);
  const int32_t target = row ? row->getInt32("Csv_EvolveCardId") : 0;
  // The next form needs a row of its own, or the card would become one the tables do not know.
  if (!row || target == 0 || !cardRow(*tables, target)) return refuse("the card does not evolve");
  if (card->level < row->getInt32("Csv_Level")) return refuse("the card is below its level");
  const int32_t gold = row->getInt32("Csv_EvolveNeedGold");
  if (gold > role.gold) return refuse("too little gold");
  const int32_t stone = stoneOf(row->getInt32("Csv_Quality"));
  // The sign is tested first: a negative count would pass the comparison with the bag.
  if (stones < 0 || (stones > 0 && (stone == 0 || itemCount(role, stone) < stones)))
    return refuse("the stones are not held");
  // Must come before the price is taken, because the rate counts the stones' and materials' worth
  // from what the role still holds.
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
      // On a try with part of the items, n is more than the bag has, and takeItem then takes what
      // there is.
      takeItem(role, id, n);
      itemsUsed = true;
      continue;
    }
    auto copies = freeCopies(role, id, guid);
    std::vector<int32_t> gone;
    // Takes up to n copies, or all of them when fewer are held. The guids are copied out first
    // because the erase below invalidates the pointers in copies.
    for (size_t i = 0; i < copies.size() && static_cast<int32_t>(i) < n; ++i) gone.push_back(copies[i]->guid);
    for (int32_t g : gone) destroyed.i32(g).i32(0);
    cardsGone = cardsGone || !gone.empty();
    role.cards.erase(
        std::remove_if(role.cards.begin(), role.cards.end(),
                       [&](const OwnedCard& c) { return std::count(gone.begin(), gone.end(), c.guid) > 0; }),
        role.cards.end());
  }
  // The erasures may have moved the card, so the pointer is fetched anew. It cannot be null, as
  // freeCopies left this guid out.
  card = owned(role, guid);
  std::vector<Message> out;
  if (cardsGone) out.push_back({MsgKey::MsgId_Card_DestroyCards, destroyed.bytes()});
  if (itemsUsed) out.push_back(itemBag(role));
  out.push_back(goldUpdate(role));
  // The roll gives 0 to 999, so a rate of 700 succeeds on 0 to 699. At 1000 no number is drawn.
  const bool success = rate >= 1000 || static_cast<int32_t>(roll() % 1000) < rate;
  if (!success) {
    // A lost roll is not a refusal, but problem is set so that the session's notes show it. The
    // messages already in out tell the client what was used up.
    problem = "evolution of card " + std::to_string(guid) + " failed its roll at " + std::to_string(rate / 10.0) + "%";
    out.push_back(evolveAnswer(0));
    return out;
  }
  card->cardId = target;
  out.push_back(script::cardUpdate(role, *card, pack));
  out.push_back(evolveAnswer(1));
  return out;
}

// --- change ----------------------------------------------------------------------------------------------------

namespace {
// Indexed by quality minus 5, so quality 10 reads entry 5, "Purple_BlushMoney". The twelve entries
// match the range 5 to 16 that change lets through.
constexpr const char* kChangePrices[] = {"Blue_BlushMoney",       "BlueKin_BlushMoney",    "BlueKin1_BlushMoney",
                                         "BlueKin2_BlushMoney",   "BlueKin3_BlushMoney",   "Purple_BlushMoney",
                                         "PurpleKin_BlushMoney",  "PurpleKin1_BlushMoney", "PurpleKin2_BlushMoney",
                                         "PurpleKin3_BlushMoney", "Orange_BlushMoney",     "OrangeKin_BlushMoney"};
Message changeAnswer(int32_t result, int32_t id) {
  return {MsgKey::MsgId_Card_Change, Body().i32(result).i32(id).bytes()};
}
}  // namespace

// Swaps a hero card for another of the same quality and takes diamonds for it. The guid stays, so
// whatever refers to the card by guid still finds it.
std::vector<Message> change(Role& role, const Bytes& body, const PackData& pack, std::string& problem) {
  BodyReader r(body);
  int32_t guid = 0, high = 0;
  if (!(r.i32(guid) && r.i32(high))) {
    problem = "message 218 is shorter than its guid";
    return {};
  }
  OwnedCard* card = owned(role, guid);
  auto refuse = [&](const std::string& why) {
    problem = "message 218 refused: " + why;
    // The lambda holds card by reference and is also used when it is null, hence the id 0 in that
    // case.
    return std::vector<Message>{changeAnswer(0, card ? card->cardId : 0)};
  };
  if (!card) return refuse("the card is not the role's");
  const auto tables = tablesOf(pack);
  auto row = cardRow(*tables, card->cardId);
  const int32_t quality = row ? row->getInt32("Csv_Quality") : 0;
  // The quality range is also what keeps the index into kChangePrices inside the array.
  if (!row || row->getInt32("Csv_Flags") != 1 || quality < 5 || quality > 16)
    return refuse("the card is no hero card of quality 5 to 16");
  const int32_t price = tables->configCsv().configValueByName(kChangePrices[quality - 5]);
  if (price > role.money) return refuse("too few diamonds");
  std::vector<int32_t> others;
  // Without a card list nothing is collected, and the request is refused before any diamonds are
  // taken.
  if (const auto* rows = tables->cardCsv().csvList())
    rows->forEach([&](const game::CsvRowPtr& other) {
      const int32_t id = other->getInt32("Csv_Id");
      if (id != card->cardId && other->getInt32("Csv_Flags") == 1 && other->getInt32("Csv_Quality") == quality)
        others.push_back(id);
      return true;
    });
  if (others.empty()) return refuse("no other hero card of quality " + std::to_string(quality));
  role.money -= price;
  // The next id of the quality after the card's own, round to the first: one answer a road can expect.
  std::sort(others.begin(), others.end());
  // With 2103, 2106 and 2110 to choose from, card 2107 becomes 2110, and card 2111 goes round to
  // 2103. The card's own id was left out above, so the result is a different card.
  auto next = std::upper_bound(others.begin(), others.end(), card->cardId);
  card->cardId = next == others.end() ? others.front() : *next;
  return {script::cardUpdate(role, *card, pack), script::playerUpdate(role, {{Attr::Player_Money, role.money, {}}}),
          changeAnswer(1, card->cardId)};
}

// --- cast ------------------------------------------------------------------------------------------------------

namespace {
// The extra gold for a cast by quality, read like kChangePrices from quality 5 to 16.
constexpr const char* kCastGold[] = {"TS_Money_B0", "TS_Money_B1", "TS_Money_B2", "TS_Money_B3",
                                     "TS_Money_B4", "TS_Money",    "TS_Money_0",  "TS_Money_1",
                                     "TS_Money_2",  "TS_Money_3",  "TS_Money_4",  "TS_Money_5"};
}  // namespace

// Turns a card into its T form (type 1) for items, or its S form for military rank and honour;
// both take gold. There is no roll: once the checks pass, the cast succeeds.
std::vector<Message> cast(Role& role, int32_t guid, int32_t type, int32_t stones, const PackData& pack,
                          std::string& problem) {
  const auto tables = tablesOf(pack);
  auto refuse = [&](const std::string& why) {
    problem = "message 205 (cast " + std::string(type == 1 ? "T" : "S") + ") refused: " + why;
    return std::vector<Message>{evolveAnswer(0)};
  };
  OwnedCard* card = owned(role, guid);
  if (!card) return refuse("the card is not the role's");
  auto row = cardRow(*tables, card->cardId);
  const int32_t target = row ? row->getInt32(type == 1 ? "Csv_TEvolveCardId" : "Csv_SEvolveCardId") : 0;
  if (!row || target == 0 || !cardRow(*tables, target)) return refuse("the card does not cast that way");
  if (stones != 0) return refuse("a cast takes no stones");
  const int32_t quality = row->getInt32("Csv_Quality");
  // The evolution price plus an extra by quality. Outside 5 to 16 there is no extra, and the test
  // keeps the index inside kCastGold.
  const int32_t gold =
      row->getInt32("Csv_EvolveNeedGold") + (quality >= 5 && quality <= 16 ? coef(*tables, kCastGold[quality - 5]) : 0);
  // For the S form the list is a single pair of rank and honour, the honour counted in ten
  // thousands: "3|2" asks for rank 3 and 20000 honour. The rank is only compared; the honour is
  // spent.
  const auto pairs = pairsOf(row, type == 1 ? "Csv_TEvolveNeedItemList" : "Csv_SEvolveNeedHonour");
  if (type == 1) {
    for (const auto& [id, n] : pairs)
      if (itemCount(role, id) < n) return refuse("item " + std::to_string(id) + " is short");
  } else {
    if (pairs.size() != 1) return refuse("the card's honour requirement is not one rank and honour pair");
    if (role.rank < pairs[0].first) return refuse("the military rank is below " + std::to_string(pairs[0].first));
    // Compared in 64 bits, since the product could overflow. Once it is known to be no more than
    // role.honour, the plain multiplication further down is within range.
    if (int64_t(role.honour) < int64_t(pairs[0].second) * 10000) return refuse("too little honour");
  }
  if (gold > role.gold) return refuse("too little gold");

  role.gold -= gold;
  std::vector<Message> out;
  if (type == 1) {
    for (const auto& [id, n] : pairs) takeItem(role, id, n);
    out.push_back(itemBag(role));
    out.push_back(goldUpdate(role));
  } else {
    role.honour -= pairs[0].second * 10000;
    out.push_back(
        script::playerUpdate(role, {{Attr::Player_Gold, role.gold, {}}, {Attr::Player_Honour, role.honour, {}}}));
  }
  // No card is removed in a cast, so the pointer from the start is still good here.
  card->cardId = target;
  out.push_back(script::cardUpdate(role, *card, pack));
  out.push_back(evolveAnswer(1));
  return out;
}

// --- breakthrough ----------------------------------------------------------------------------------------------

namespace {
Message rushAnswer(int8_t result) { return {MsgKey::MsgId_Rush_Interactive, Body().i8(result).bytes()}; }
}  // namespace

// Raises the rush level of a quality 16 card by one. Gold and stones are spent before the roll, so
// a failure costs the same as a success. The card itself is not harmed by one.
std::vector<Message> breakThrough(Role& role, const Bytes& body, const PackData& pack, std::mt19937& roll,
                                  std::string& problem) {
  BodyReader r(body);
  int32_t guid = 0, high = 0, flag = 0;
  if (!(r.i32(guid) && r.i32(high) && r.i8(flag))) {
    problem = "message 881 is shorter than its guid and protect flag";
    return {};
  }
  auto refuse = [&](const std::string& why) {
    problem = "message 881 refused: " + why;
    return std::vector<Message>{rushAnswer(0)};
  };
  OwnedCard* card = owned(role, guid);
  if (!card) return refuse("the card is not the role's");
  const auto tables = tablesOf(pack);
  auto row = cardRow(*tables, card->cardId);
  if (!row || row->getInt32("Csv_Quality") != 16) return refuse("the card is not of quality 16");
  if (!tables->isCsvInit()) return refuse("no rush table");
  auto step = tables->RushCfgCsv().getRecord(card->rushLevel);
  // The row of the current level holds the price of leaving it. The row after it must exist as
  // well, otherwise the card is at the last level and there is nothing to buy.
  if (!step || !tables->RushCfgCsv().getRecord(card->rushLevel + 1))
    return refuse("rush level " + std::to_string(card->rushLevel) + " has no next step");
  const int32_t stones = step->getInt32("Csv_RushStoneCount"), gold = step->getInt32("Csv_Money");
  const int32_t protects = step->getInt32("Csv_PertectStoneCount");
  // The flag counts only at a step that has a protect price. At other steps it is ignored, and the
  // try is rolled like an unprotected one.
  const bool protect = flag != 0 && protects > 0;
  if (itemCount(role, kRushStone) < stones) return refuse("too few breakthrough stones");
  if (protect && itemCount(role, kProtectStone) < protects) return refuse("too few protect stones");
  if (gold > role.gold) return refuse("too little gold");

  // A protected step always holds; an unprotected one holds one time in two and keeps the level when not.
  role.gold -= gold;
  takeItem(role, kRushStone, stones);
  if (protect) takeItem(role, kProtectStone, protects);
  std::vector<Message> out = {itemBag(role), goldUpdate(role)};
  // With protection no number is drawn.
  const bool success = protect || roll() % 2 == 0;
  if (!success) {
    problem = "breakthrough of card " + std::to_string(guid) + " failed its roll";
    out.push_back(rushAnswer(0));
    return out;
  }
  ++card->rushLevel;
  out.push_back(script::cardUpdate(role, *card, pack));
  out.push_back(rushAnswer(1));
  return out;
}

// --- card skills ------------------------------------------------------------------------------------------

namespace {

// Values that read as 0 are left out, so an empty or unreadable entry cannot be offered as a
// skill.
std::vector<int32_t> idsOf(const game::CsvRowPtr& row, const char* column) {
  std::vector<int32_t> out;
  if (!row) return out;
  for (auto v : row->getList(column))
    if (int32_t n = std::atoi(std::string(v).c_str())) out.push_back(n);
  return out;
}

// Updates the card on the client with its four skill fields alone, so it fits only where nothing
// else about the card has changed.
Message skillUpdate(const OwnedCard& c) {
  Block block(kCardSlots);
  block.u32(Attr::Card_CaptainSkill, static_cast<uint32_t>(c.captainSkill))
      .u32(Attr::Card_BuffSkill, static_cast<uint32_t>(c.buffSkill))
      .i32(Attr::Card_SkillLevel, c.skillLevel)
      .i32(Attr::Card_SkillExp, c.skillExp);
  Body body;
  body.u32(kEntityCard).u32(static_cast<uint32_t>(c.guid)).u32(kEntityCard).raw(block.bytes());
  return {MsgKey::MsgId_Entity_UpdateEntity, body.bytes()};
}

// The colour group of a card's quality: 2 green, 3 blue, 4 purple, 5 orange, else 0.
int32_t colourOf(game::CsvManager& t, int32_t cardId) {
  auto row = cardRow(t, cardId);
  const int32_t q = row ? row->getInt32("Csv_Quality") : 0;
  if (q == 3 || q == 4) return 2;
  if ((q >= 5 && q <= 9) || q == 17 || q == 18) return 3;
  if (q >= 10 && q <= 14) return 4;
  if (q == 15 || q == 16) return 5;
  return 0;
}
const char* skillTotalColumn(int32_t group) {
  static constexpr const char* kColumns[] = {"Csv_GreenSkillTotalExp", "Csv_BlueSkillTotalExp",
                                             "Csv_PurpleSkillTotalExp", "Csv_OrangeSkillTotalExp"};
  // Null for a card outside the four colours, which stops the level loop after feeding.
  return group >= 2 && group <= 5 ? kColumns[group - 2] : nullptr;
}
// The skill exp a fed card gives by its colour.
int32_t heroExp(game::CsvManager& t, int32_t cardId) {
  static constexpr const char* kKeys[] = {"GreenHeroCardExp", "BlueHeroCardExp", "PurpleHeroCardExp",
                                          "OrangeHeroCardExp"};
  // Groups start at 2, so the index is shifted by 2. A card of no colour group gives no exp, but
  // it can still be fed.
  const int32_t group = colourOf(t, cardId);
  return group >= 2 ? coef(t, kKeys[group - 2]) : 0;
}

bool readFed(BodyReader& r, int32_t& target, std::vector<int32_t>& fed) {
  int32_t high = 0, count = 0;
  // Unlike in devour, a count of 0 is readable here; the caller decides that feeding nothing is
  // not fine. The limit of 8 bytes per guid is the same.
  if (!(r.i32(target) && r.i32(high) && r.i32(count)) || count < 0 || static_cast<size_t>(count) > r.remaining() / 8)
    return false;
  for (int32_t i = 0; i < count; ++i) {
    int32_t g = 0;
    if (!(r.i32(g) && r.i32(high))) return false;
    fed.push_back(g);
  }
  return true;
}

}  // namespace

// onMessage must ask this first, because the choice that follows there treats an id it does not
// name as an evolution.
bool isSkillMessage(int32_t id) {
  return id == MsgKey::MsgId_Card_RefreshSkill || id == MsgKey::MsgId_Card_Study ||
         id == MsgKey::MsgId_Skill_DevourTest || id == MsgKey::MsgId_Skill_Devour || id == MsgKey::MsgId_Skill_LevelUp;
}

// Three kinds of request in one function: offering and learning a skill, feeding cards for skill
// exp with its dry run, and the breakthrough. The last has no test of its id and takes what is
// left over, so call this only for ids that isSkillMessage accepts.
std::vector<Message> skillMessage(Role& role, int32_t id, const Bytes& body, const PackData& pack,
                                  std::string& problem) {
  const auto tables = tablesOf(pack);
  BodyReader r(body);
  if (id == MsgKey::MsgId_Card_RefreshSkill || id == MsgKey::MsgId_Card_Study) {
    int32_t kind = 0, guid = 0, high = 0;
    // The kind picks the captain skill (0) or the buff skill (1) and serves as an index into
    // role.skillOffers, so it has to be checked before use.
    if (!(r.i32(kind) && r.i32(guid) && r.i32(high)) || kind < 0 || kind > 1) {
      problem = "message " + std::to_string(id) + " has no kind and guid";
      return {};
    }
    OwnedCard* card = owned(role, guid);
    if (!card) {
      problem = "message " + std::to_string(id) + " names no card of the role";
      return {};
    }
    auto row = cardRow(*tables, card->cardId);
    // Offers are kept by guid between the two requests. Looking up a card without one makes an
    // entry of 0, which the study branch below takes as "no offer".
    auto& offer = role.skillOffers[static_cast<size_t>(kind)][guid];
    if (id == MsgKey::MsgId_Card_RefreshSkill) {
      // Captain skills are drawn from 1 to 5, buff skills from the card's own list. An empty list
      // gets a 1, which also keeps the modulo below from dividing by 0.
      auto list = kind == 0 ? std::vector<int32_t>{1, 2, 3, 4, 5} : idsOf(row, "Csv_BuffSkill");
      if (list.empty()) list.push_back(1);
      // A fixed seed, shared by all roles: the numbers drawn come in the same order in each run of
      // the server.
      static std::mt19937 roll(7);
      offer = list[roll() % list.size()];
      return {{MsgKey::MsgId_Card_RefreshResponse, Body().i32(kind).i32(guid).i32(0).i32(offer).bytes()}};
    }
    if (offer == 0) {
      problem = "message 214 without an offer";
      return {};
    }
    (kind == 0 ? card->captainSkill : card->buffSkill) = offer;
    // An offer can be learned once. The erase also ends the life of the reference offer, so its
    // value must have been copied to the card before this.
    role.skillOffers[static_cast<size_t>(kind)].erase(guid);
    std::vector<Message> out{skillUpdate(*card)};
    if (kind == 0) {
      // Only captain skills are charged. The free studies go first, and after them each one takes
      // diamonds, down to 0 at the lowest.
      auto& used = role.freeStudyUsed;
      if (used < kFreeStudyCount)
        ++used;
      else
        role.money = std::max(0, role.money - coef(*tables, "CardStudySkillMoney"));
      out.push_back(
          script::playerUpdate(role, {{Attr::Player_FreeStudyCount, used, {}}, {Attr::Player_Money, role.money, {}}}));
    }
    return out;
  }
  if (id == MsgKey::MsgId_Skill_DevourTest || id == MsgKey::MsgId_Skill_Devour) {
    int32_t target = 0;
    std::vector<int32_t> fed;
    if (!readFed(r, target, fed)) {
      problem = "message " + std::to_string(id) + " is malformed";
      return {};
    }
    // The dry run and the real request share these checks, so the client gets the same verdict
    // from both. The dry run returns before anything changes.
    bool fine = owned(role, target) && !fed.empty();
    int32_t fedExp = 0;
    for (int32_t g : fed) {
      const OwnedCard* c = owned(role, g);
      fine = fine && c && g != target && cardworld::lockOf(*c) == 0;
      if (c) fedExp += heroExp(*tables, c->cardId);
    }
    if (id == MsgKey::MsgId_Skill_DevourTest)
      return {{MsgKey::MsgId_Skill_DevourResponseTest, Body().i8(fine ? 1 : 0).bytes()}};
    if (!fine) {
      problem = "message 783 refused: a fed card cannot be fed";
      return {{MsgKey::MsgId_Skill_DevourResponse, Body().i8(0).bytes()}};
    }
    Body destroyed;
    for (int32_t g : fed) destroyed.i32(g).i32(0);
    role.cards.erase(std::remove_if(role.cards.begin(), role.cards.end(),
                                    [&](const OwnedCard& c) { return std::count(fed.begin(), fed.end(), c.guid) > 0; }),
                     role.cards.end());
    // The fed cards no longer exist, so skills offered to them are forgotten too.
    for (auto& offers : role.skillOffers)
      for (int32_t g : fed) offers.erase(g);
    // Looked up only after the erase. It cannot be null, because the checks asked for an owned
    // target that is not among the fed.
    OwnedCard* card = owned(role, target);
    // Skill exp is a running sum that is not reduced when a level is gained, which is why it is
    // compared with total columns.
    card->skillExp += fedExp;
    // Levels rise within the tier; the tenth level waits for the breakthrough.
    const char* total = skillTotalColumn(colourOf(*tables, card->cardId));
    // Stops at each multiple of ten: a card at level 8 with exp enough for 12 goes to 9 and 10 and
    // waits there. The exp is kept, so the next feeding after the breakthrough counts it again.
    while (total && card->skillLevel < kSkillMaxLevel && card->skillLevel % 10 != 0 &&
           card->skillExp >= expColumn(*tables, card->skillLevel + 1, total))
      ++card->skillLevel;
    return {{MsgKey::MsgId_Card_DestroyCards, destroyed.bytes()},
            skillUpdate(*card),
            {MsgKey::MsgId_Skill_DevourResponse, Body().i8(1).bytes()}};
  }
  // 781: the breakthrough.
  int32_t guid = 0, high = 0;
  if (!(r.i32(guid) && r.i32(high))) {
    problem = "message 781 has no guid";
    return {};
  }
  OwnedCard* card = owned(role, guid);
  if (!card) {
    problem = "message 781 names no card of the role";
    return {};
  }
  // The cost row by the card's colour group, as the client's level-up tab reads it; a colour without one (white)
  // has no breakthrough.
  const int32_t group = colourOf(*tables, card->cardId);
  // Groups 2 to 5 use the keys ActiveSkillLevelUp1 to ActiveSkillLevelUp4.
  auto costRow = tables->isCsvInit() && group >= 2
                     ? tables->coefCsv().getRecord("ActiveSkillLevelUp" + std::to_string(group - 1))
                     : nullptr;
  const int32_t bookId = costRow ? costRow->getInt32("Csv_Param1") : 0;
  // The number of books grows with the level and is cut to a whole number: with parameters 2 and
  // 3, level 10 takes 2 + 3 * 10 / 10 = 5 books and level 20 takes 8.
  const int32_t books = costRow ? static_cast<int32_t>(costRow->getNumber("Csv_Param2") +
                                                       costRow->getNumber("Csv_Param3") * card->skillLevel / 10)
                                : 0;
  const int32_t gold = costRow ? costRow->getInt32("Csv_Param4") : 0;
  if (!costRow || itemCount(role, bookId) < books || role.gold < gold) {
    problem = costRow ? "message 781 refused: books or gold short" : "message 781 refused: no cost for the card";
    return {{MsgKey::MsgId_Skill_LevelUp, Body().i32(guid).i32(0).bytes()}};
  }
  takeItem(role, bookId, books);
  role.gold -= gold;
  // Going from 10 to 11 leaves the multiple of ten behind, so feeding can raise the level again.
  ++card->skillLevel;
  return {skillUpdate(*card),
          itemBag(role),
          goldUpdate(role),
          {MsgKey::MsgId_Skill_LevelUp, Body().i32(guid).i32(0).bytes()}};
}

// Fetches the role, lets one handler change it, and stores it if there is a reply. That includes a
// lost roll, whose price must be kept as paid. An empty reply means the request could not be used;
// it is noted as dropped and nothing is stored.
std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body) {
  auto role = session.role();
  if (!role) return {};
  // Seeded once per process and shared by evolutions and breakthroughs, so their outcomes differ
  // from run to run, unlike the skill offers.
  static std::mt19937 roll(std::random_device{}());
  std::string problem;
  if (isSkillMessage(id)) {
    auto out = skillMessage(*role, id, body, session.pack(), problem);
    if (!problem.empty()) session.note(problem + (out.empty() ? "; dropped" : ""));
    if (!out.empty()) session.storeRole(*role);
    return out;
  }
  // An id that is not one of the three named goes to evolve, so the caller must pass on only ids
  // meant for this code.
  std::vector<Message> out = id == MsgKey::MsgId_Card_Devour   ? devour(*role, body, session.pack(), problem)
                             : id == MsgKey::MsgId_Card_Change ? change(*role, body, session.pack(), problem)
                             : id == MsgKey::MsgId_Rush_Interactive
                                 ? breakThrough(*role, body, session.pack(), roll, problem)
                                 : evolve(*role, body, session.pack(), roll, problem);
  if (!problem.empty()) session.note(problem + (out.empty() ? "; dropped" : ""));
  if (!out.empty()) session.storeRole(*role);
  return out;
}

}  // namespace growthworld

}  // namespace devserver
