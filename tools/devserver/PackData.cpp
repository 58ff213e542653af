/*
 * Fills the settings, signing keys, card stats and rush bonuses that the dev servers use from a
 * pack folder holding two JSON files and a zip of tables. load sets the built-in values first and
 * then overlays what each source yields, so a part that cannot be read keeps its default. Table
 * rows are copied into plain structs, so the opened archive is needed only while reading.
 * Afterwards card finds a row by id and statsAt scales it to a level and rush level.
 */
#include "devserver/PackData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "login/LoginSettings.h"
#include "platform/codec/Json.h"
#include "platform/core/ByteArray.h"
#include "tables/csv/CsvManager.h"

namespace devserver {

namespace fs = std::filesystem;
using platform::codec::Json;

namespace {

constexpr uintmax_t kMaxFile = uintmax_t(64) << 20;

std::optional<std::string> readFile(const fs::path& file) {
  std::error_code ec;
  // The error_code overload reports a missing file through ec instead of throwing, and checking
  // the size first keeps an oversized file out of memory.
  auto size = fs::file_size(file, ec);
  if (ec || size > kMaxFile) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

std::optional<Json> readPackJson(const fs::path& file, DevLog& log) {
  auto text = readFile(file);
  if (!text) {
    log.line("pack: no " + file.filename().string() + "; built-in values are used");
    return std::nullopt;
  }
  std::string_view body = *text;
  // A text shorter than three bytes is fine here, because substr cuts its count to what is there.
  if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
  std::string why;
  auto json = platform::codec::parseJson(body, &why);
  if (!json || !json->is_object()) {
    log.line("pack: " + file.filename().string() + " is not a JSON object (" + why + "); built-in values are used");
    return std::nullopt;
  }
  return json;
}

namespace {

// A member given as a number or as its decimal text.
std::optional<int32_t> intMember(const Json& o, const char* name) {
  auto it = o.find(name);
  if (it == o.end()) return std::nullopt;
  if (it->is_number_integer()) {
    // Read wide and then range-checked, so 3000000000 counts as absent instead of wrapping to a
    // negative int32.
    int64_t v = it->get<int64_t>();
    if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<int32_t>(v);
    return std::nullopt;
  }
  if (it->is_string()) {
    const auto& s = it->get_ref<const std::string&>();
    int32_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be the number: "8080" passes, while "8080x", "+8080" and an empty text
    // count as absent, as does a value beyond int32.
    if (ec == std::errc() && p == s.data() + s.size()) return v;
  }
  return std::nullopt;
}

// Overwrites out only with a non-empty string; a member that is absent, empty or of another type
// leaves the default already in out.
void textMember(const Json& o, const char* name, std::string& out) {
  auto it = o.find(name);
  if (it != o.end() && it->is_string() && !it->get_ref<const std::string&>().empty()) out = it->get<std::string>();
}

// Expects pack.root to be set and appends to the card and rush lists, so a second run on the same
// pack would duplicate the rows.
void readTables(PackData& pack, DevLog& log) {
  fs::path file = pack.root / "res/csv/csv_config.zip";
  auto bytes = readFile(file);
  if (!bytes) {
    log.line("pack: no table archive at " + file.string() + "; new roles get no cards");
    return;
  }
  platform::ByteArray archive(std::vector<uint8_t>(bytes->begin(), bytes->end()));
  game::CsvManager tables;
  tables.configData(archive);
  if (!tables.isCsvInit()) {
    log.line("pack: the table archive cannot be opened; new roles get no cards");
    return;
  }
  // An id without a row is logged and leaves no gap, so a list can be shorter than its id array
  // and positions in the two need not match.
  auto read = [&](int32_t id, std::vector<CardStats>& into) {
    auto row = tables.cardCsv().getRecord(id);
    if (!row) {
      log.line("pack: the card table has no card " + std::to_string(id));
      return;
    }
    CardStats c;
    c.id = id;
    c.leadership = row->getInt32("Csv_Leadership");
    c.maxHp = row->getInt32("Csv_MaxHP");
    c.physicalAttack = row->getInt32("Csv_PhysicalAttack");
    c.spellAttack = row->getInt32("Csv_SpellAttack");
    c.physicalDefense = row->getInt32("Csv_PhysicalDefense");
    c.spellDefense = row->getInt32("Csv_SpellDefense");
    c.present = row->getInt32("Csv_Present");
    c.dodge = row->getInt32("Csv_Dodge");
    c.fatal = row->getInt32("Csv_Fatal");
    c.sellGold = row->getInt32("Csv_SellGold");
    c.name = row->getString("Csv_Name");
    // A level cell of 0 or less becomes 1, the level at which statsAt adds no growth.
    c.level = std::max(1, row->getInt32("Csv_Level"));
    c.generalSkill = row->getInt32("Csv_GeneralSkill");
    c.activeSkill = row->getInt32("Csv_ActiveSkill");
    c.growMaxHp = row->getNumber("Csv_GrowMaxHP");
    c.growPhysicalAttack = row->getNumber("Csv_GrowPhysicalAttack");
    c.growSpellAttack = row->getNumber("Csv_GrowSpellAttack");
    c.growPhysicalDefense = row->getNumber("Csv_GrowPhysicalDefense");
    c.growSpellDefense = row->getNumber("Csv_GrowSpellDefense");
    c.growPresent = row->getNumber("Csv_GrowPresent");
    c.growDodge = row->getNumber("Csv_GrowDodge");
    c.growFatal = row->getNumber("Csv_GrowFatal");
    into.push_back(c);
  };
  for (int32_t id : PackData::kStarterCards) read(id, pack.starterCards);
  for (int32_t id : PackData::kTutorialCards) read(id, pack.tutorialCards);
  for (int32_t id : PackData::kFodderCards) read(id, pack.fodderCards);
  if (const auto* rows = tables.cardCsv().csvList())
    for (uint32_t id : rows->keys()) read(static_cast<int32_t>(id), pack.tableCards);
  // Rush levels must run from 0 without a gap, since statsAt uses the level as the index: with
  // rows 0, 1 and 3 the loop stops at 2 and row 3 is not loaded.
  for (int32_t level = 0;; ++level) {
    auto rush = tables.RushCfgCsv().getRecord(level);
    if (!rush) break;
    pack.rushBonuses.push_back({rush->getNumber("Csv_PhysicalAttack"), rush->getNumber("Csv_SpellAttack")});
  }
  if (auto level1 = tables.expCsv().getRecord(1)) {
    if (level1->has("Csv_Stamina")) pack.stamina = level1->getInt32("Csv_Stamina");
    if (level1->has("Csv_FriendLimit")) pack.friendLimit = level1->getInt32("Csv_FriendLimit");
  }
}

}  // namespace

PackData PackData::load(const fs::path& root, DevLog& log) {
  using Defaults = game::LoginSettings::Defaults;
  PackData pack;
  pack.root = root;
  pack.gameId = Defaults::gameId;
  pack.regSignKey = Defaults::regSignKey;
  pack.loginSignKey = Defaults::loginSignKey;
  pack.directLoginSuffix = Defaults::directLoginSuffix;
  // The client reads the same members from the same file, so both sides agree on the keys.
  if (auto config = readPackJson(root / "config.xml", log)) {
    if (auto v = intMember(*config, "gameid")) pack.gameId = *v;
    if (auto v = intMember(*config, "pid")) pack.pid = *v;
    textMember(*config, "reg_sign_key", pack.regSignKey);
    textMember(*config, "login_sign_key", pack.loginSignKey);
    textMember(*config, "login_suffix", pack.directLoginSuffix);
  }
  if (auto list = readPackJson(root / "serverlist.xml", log)) {
    auto servers = list->find("servers");
    if (servers != list->end() && servers->is_array() && !servers->empty() && (*servers)[0].is_object()) {
      const Json& first = (*servers)[0];
      if (auto v = intMember(first, "worldid")) pack.worldId = *v;
      pack.listedGamePort = intMember(first, "port");
    }
  }
  readTables(pack, log);
  return pack;
}

// Returns the first match in list order, or null. tutorialCards is not searched because its ids
// are all among the starter ids. The pointer leads into this object's vectors, so it must not
// outlive them or a change to them.
const CardStats* PackData::card(int32_t id) const {
  for (const auto* list : {&starterCards, &fodderCards, &tableCards})
    for (const auto& c : *list)
      if (c.id == id) return &c;
  return nullptr;
}

std::optional<CardStats> PackData::statsAt(int32_t id, int32_t level, int32_t rushLevel) const {
  const CardStats* base = card(id);
  if (!base) return std::nullopt;
  CardStats s = *base;
  const double steps = static_cast<double>(level) - 1;
  // A rush level without a row adds nothing.
  const RushBonus rush = rushLevel >= 0 && static_cast<size_t>(rushLevel) < rushBonuses.size()
                             ? rushBonuses[static_cast<size_t>(rushLevel)]
                             : RushBonus{};
  // Growth is in hundredths and the sum is cut toward zero once, at the end. With base 100, growth
  // 150, level 4 and bonus 0.5 it is 150 x 3 / 100 + 100 + 0.5 = 105; cutting the growth before
  // adding the bonus would give 104.
  auto grown = [steps](double grow, int32_t value, double bonus = 0) {
    return static_cast<int32_t>(std::trunc(grow * steps / 100 + value + bonus));
  };
  s.level = level;
  s.maxHp = grown(base->growMaxHp, base->maxHp);
  s.physicalAttack = grown(base->growPhysicalAttack, base->physicalAttack, rush.physicalAttack);
  s.spellAttack = grown(base->growSpellAttack, base->spellAttack, rush.spellAttack);
  s.physicalDefense = grown(base->growPhysicalDefense, base->physicalDefense);
  s.spellDefense = grown(base->growSpellDefense, base->spellDefense);
  s.present = grown(base->growPresent, base->present);
  s.dodge = grown(base->growDodge, base->dodge);
  s.fatal = grown(base->growFatal, base->fatal);
  return s;
}

}  // namespace devserver
