/*
 * Reads a goddess's halo skills from her table row as (level, skill) pairs and picks the one for
 * her level and the one after it, beside small lookups for saved buffs and buff texts.
 */
#include "goddess/GoddessHalo.h"

#include <charconv>
#include <vector>

#include "tables/csv/CsvManager.h"

namespace game {

namespace goddesshalo {

namespace {
// The (level, skill) pairs of the card's row.
std::vector<std::pair<int32_t, int32_t>> pairsOf(const Card& card) {
  std::vector<std::pair<int32_t, int32_t>> out;
  if (!card.pCsv) return out;
  std::vector<int32_t> values;
  for (const auto& v : card.pCsv->getList("Csv_GoddessBuffSkill")) {
    int32_t n = 0;
    const std::string s(v);
    // Text that is no number leaves n at 0 and still takes its place in the list, so the later
    // pairs don't shift.
    std::from_chars(s.data(), s.data() + s.size(), n);
    values.push_back(n);
  }
  // A last value without a partner is dropped.
  for (size_t i = 0; i + 1 < values.size(); i += 2) out.emplace_back(values[i], values[i + 1]);
  return out;
}
}  // namespace

int32_t currentSkill(const Card& card) {
  const auto pairs = pairsOf(card);
  if (pairs.empty()) return 0;
  int32_t skill = pairs.front().second;
  for (const auto& [level, id] : pairs) {
    // Stopping at the first level not reached relies on pairs in rising level order. With (1, 501)
    // and (20, 502), level 10 gives 501 here and 502 from nextSkill; level 25 gives 502 and 0.
    if (card.Card_Level < level) break;
    skill = id;
  }
  return skill;
}

int32_t nextSkill(const Card& card) {
  const auto pairs = pairsOf(card);
  if (pairs.empty()) return 0;
  int32_t skill = pairs.front().second;
  for (size_t i = 0; i < pairs.size(); ++i) {
    if (card.Card_Level < pairs[i].first) break;
    skill = i + 1 < pairs.size() ? pairs[i + 1].second : 0;
  }
  return skill;
}

// The bounds are exclusive: 90071 to 90079 and 90091 to 90099.
bool weakensEnemy(int32_t id) { return (id > 90070 && id < 90080) || (id > 90090 && id < 90100); }

std::array<int32_t, 9> savedIds(const Card& card) {
  const auto& g = card.CardGoddess_Buff;
  return {g.God_BuffId1, g.God_BuffId2, g.God_BuffId3, g.God_BuffId4, g.God_BuffId5,
          g.God_BuffId6, g.God_BuffId7, g.God_BuffId8, g.God_BuffId9};
}

std::string buffText(int32_t buffId) {
  if (buffId <= 0 || !CsvManager::Instance().isCsvInit()) return {};
  auto row = CsvManager::Instance().buffCsv().getRecord(buffId);
  return row ? row->getString("Csv_Desc") : std::string();
}

}  // namespace goddesshalo

}  // namespace game
