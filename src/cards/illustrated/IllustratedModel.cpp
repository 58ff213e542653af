/*
 * Turns the card table into two independent results: a filtered, ordered card list that
 * returnArray cuts into pages, and five lists of evolution chains that getDateArray searches. Each
 * stays empty until its builder, initArray or getEnvotionDate, has run, and a later run replaces
 * what was there. The two filter states persist between calls, so a page request combines the
 * newest kind with the newest colour.
 */
#include "cards/illustrated/IllustratedModel.h"

#include <algorithm>
#include <functional>
#include <string>

#include "platform/core/Singleton.h"
#include "tables/csv/CsvManager.h"

namespace game {

namespace {

struct Range {
  int32_t lo, hi;
};

// The five chain kinds: their identifier ranges (inclusive), the further condition on the row, the length.
struct ChainKind {
  std::vector<Range> ranges;
  std::function<bool(int32_t quality, int32_t flag)> holds;
  int length;
};

// Built once, on first use. The position in this array is the list index that getDateArray,
// chains, chainListOf and chainLength work with, so reordering the entries renumbers the lists.
// The ranges do not overlap, which puts a card in at most one list.
const std::array<ChainKind, IllustratedModel::CHAIN_LISTS>& chainKinds() {
  static const std::array<ChainKind, IllustratedModel::CHAIN_LISTS> kinds = {{
      {{{12791, 13832}}, [](int32_t q, int32_t) { return q != 2; }, 2},
      {{{16301, 17085}, {20601, 21685}}, [](int32_t q, int32_t) { return q != 3; }, 5},
      {{{13991, 15337}}, [](int32_t q, int32_t) { return q != 2 && q != 3; }, 7},
      {{{10101, 11285}}, [](int32_t, int32_t f) { return f == 1; }, 14},
      {{{30104, 81285}}, [](int32_t q, int32_t) { return q != 4; }, 12},
  }};
  return kinds;
}

bool inRanges(const ChainKind& kind, int32_t id) {
  return std::any_of(kind.ranges.begin(), kind.ranges.end(), [id](const Range& r) { return id >= r.lo && id <= r.hi; });
}

// Every card row in key order, decoded.
template <class F>
void eachCardRow(F&& fn) {
  auto& table = CsvManager::Instance().cardCsv();
  const auto* list = table.csvList();
  if (!list) return;
  // A key whose record cannot be fetched is skipped, so fn only ever sees existing rows.
  for (uint32_t key : list->keys())
    if (auto row = table.getRecord(static_cast<int64_t>(key))) fn(*row);
}

}  // namespace

IllustratedModel& IllustratedModel::getInstance() { return platform::Singleton<IllustratedModel>::getInstance(); }

// Flag 3 passes on its own, flag 1 needs one quality code, and flag 2 needs a quality code
// together with its identifier band. The bounds are exclusive: for quality 14, 16300 fails and
// 16301 passes.
bool IllustratedModel::listed(int32_t id, int32_t quality, int32_t flag) {
  return (flag == 1 && quality == 16) || (flag == 2 && quality == 4 && id > 12790 && id < 17831) ||
         (flag == 2 && quality == 14 && id > 16300 && id < 21686) ||
         (flag == 2 && quality == 18 && id > 13990 && id < 15338) || flag == 3;
}

bool IllustratedModel::excluded(int32_t id) {
  return std::find(unNeedId.begin(), unNeedId.end(), id) != unNeedId.end();
}

// State 9 has no case of its own and lands in the default, which also lets through codes that no
// group holds, such as 1.
bool IllustratedModel::colourHolds(int colorState, int32_t q) {
  switch (colorState) {
    case 4:
      return q == 2;
    case 5:
      return q == 3 || q == 4;
    case 6:
      return (q >= 5 && q <= 9) || q == 17 || q == 18;
    case 7:
      return q >= 10 && q <= 14;
    case 8:
      return q == 15 || q == 16;
    default:
      return true;
  }
}

void IllustratedModel::initArray() {
  // By the decimal text of the identifiers: a shorter text that starts a longer one comes first.
  std::vector<std::pair<std::string, Entry>> keyed;
  eachCardRow([&](const CsvRow& row) {
    Entry e{row.getInt32("Csv_Id"), row.getInt32("Csv_Type"), row.getInt32("Csv_Quality"), row.getInt32("Csv_Flags")};
    if (listed(e.id, e.quality, e.flag) && !excluded(e.id)) keyed.emplace_back(std::to_string(e.id), e);
  });
  // Text order departs from number order once the lengths differ: 10101 comes before 9999.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  cardList_.clear();
  cardList_.reserve(keyed.size());
  for (const auto& k : keyed) cardList_.push_back(k.second);
}

// The default argument sets the kind back to all but keeps the colour. When nothing passes the
// filters the result is an empty list of pages, which differs from the nullopt of a bad index.
std::optional<std::vector<IllustratedModel::Page>> IllustratedModel::returnArray(int index) {
  if (index >= 0 && index <= 3)
    btnstate_ = index;
  else if (index >= 4 && index <= 9)
    colorbtnstate_ = index;
  else
    return std::nullopt;
  std::vector<Page> pages;
  for (const auto& e : cardList_) {
    if (btnstate_ != KIND_ALL && e.flag != btnstate_) continue;
    if (!colourHolds(colorbtnstate_, e.quality)) continue;
    // A page is opened only when an entry needs it, so none is ever empty: 25 matches give pages
    // of 12, 12 and 1.
    if (pages.empty() || pages.back().size() >= static_cast<size_t>(PAGE_SIZE)) pages.emplace_back();
    pages.back().push_back(e.id);
  }
  return pages;
}

void IllustratedModel::getEnvotionDate() {
  std::array<std::vector<int32_t>, CHAIN_LISTS> ids;
  const auto& kinds = chainKinds();
  eachCardRow([&](const CsvRow& row) {
    const int32_t id = row.getInt32("Csv_Id");
    for (size_t k = 0; k < kinds.size(); ++k)
      if (inRanges(kinds[k], id) && kinds[k].holds(row.getInt32("Csv_Quality"), row.getInt32("Csv_Flags")))
        ids[k].push_back(id);
  });
  for (size_t k = 0; k < kinds.size(); ++k) {
    auto& found = ids[k];
    // Chains are cut purely by position, so the ids must be in ascending order first, whatever
    // order the table gave them in.
    std::sort(found.begin(), found.end());
    std::vector<Chain> chains;
    // With length 5, 12 ids give chains of 5, 5 and 2; the min keeps the last end inside the
    // vector. One id more or less in a list shifts the borders of the chains after it.
    for (size_t i = 0; i < found.size(); i += static_cast<size_t>(kinds[k].length))
      chains.emplace_back(found.begin() + static_cast<std::ptrdiff_t>(i),
                          found.begin() + static_cast<std::ptrdiff_t>(
                                              std::min(found.size(), i + static_cast<size_t>(kinds[k].length))));
    chains_[k] = std::move(chains);
  }
}

// Hands out a copy, which stays valid when getEnvotionDate rebuilds the lists; the reference from
// chains shows the rebuilt content instead.
std::optional<IllustratedModel::Chain> IllustratedModel::getDateArray(int index, int32_t id) const {
  if (index < 0 || index >= CHAIN_LISTS) return std::nullopt;
  for (const auto& chain : chains_[static_cast<size_t>(index)])
    if (std::find(chain.begin(), chain.end(), id) != chain.end()) return chain;
  return std::nullopt;
}

const std::vector<IllustratedModel::Chain>& IllustratedModel::chains(int index) const {
  static const std::vector<Chain> none;
  return index >= 0 && index < CHAIN_LISTS ? chains_[static_cast<size_t>(index)] : none;
}

// Looks at the range alone, not at quality or flag, so an index from here does not promise that
// getDateArray finds the id. 14000 gives 2; 16000 lies between two ranges and gives -1.
int IllustratedModel::chainListOf(int32_t id) {
  const auto& kinds = chainKinds();
  for (size_t k = 0; k < kinds.size(); ++k)
    if (inRanges(kinds[k], id)) return static_cast<int>(k);
  return -1;
}

int IllustratedModel::chainLength(int index) {
  return index >= 0 && index < CHAIN_LISTS ? chainKinds()[static_cast<size_t>(index)].length : 0;
}

}  // namespace game
