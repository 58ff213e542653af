/*
 * Holds the egg lottery's lists for both egg kinds and announces each change with an event
 * carrying the new list. Winner lists of the two kinds are kept apart but published as one merged
 * list, while the player's own results stay separate and have separate events. Winner lists and
 * own results are capped at MAX_LIST, newest first. Prize rows come from one of two tables, chosen
 * by kind.
 */
#include "quests/lottery/GoldenEggModel.h"

#include <algorithm>

#include "session/models/ModenManager.h"
#include "tables/csv/CsvManager.h"
#include "tables/info/ColorEggInfo.h"
#include "tables/info/GoldenInfo.h"

namespace game {

namespace {

constexpr int32_t kFirstKey = 1000;

// Walks n consecutive keys from 1000, where n is the table's length: three rows mean keys 1000,
// 1001 and 1002. Keys without a row are skipped, so the table has to be numbered without gaps for
// its last rows to be reached.
std::vector<CsvRowPtr> showcase(CsvData& table) {
  std::vector<CsvRowPtr> out;
  const int64_t n = table.getDataLength();
  for (int64_t k = kFirstKey; k < kFirstKey + n; ++k) {
    auto row = table.getRecord(static_cast<int32_t>(k));
    if (row && row->getInt("Csv_ShowItem") == 1) out.push_back(std::move(row));
  }
  return out;
}

}  // namespace

GoldenEggModel& GoldenEggModel::getInstance() { return ModenManager::getInstance().initGoldenEggModel(); }

// Works on a copy, so both source lists stay whole for the next merge. The sort is stable and the
// fresh list comes first, so it wins ties: fresh times 5, 3 and other times 5, 4 give fresh 5,
// other 5, 4, 3. Cutting after the sort drops the oldest entries.
void GoldenEggModel::merge(const LuckList& fresh, const std::optional<LuckList>& other) {
  LuckList all = fresh;
  if (other) all.insert(all.end(), other->begin(), other->end());
  std::stable_sort(all.begin(), all.end(), [](const LuckEntry& a, const LuckEntry& b) { return a.time > b.time; });
  if (all.size() > MAX_LIST) all.resize(MAX_LIST);
  _allLuckList = all;
  dispatchEventWith(UPDATE_LUCKLY_LIST, false, *_allLuckList);
}

void GoldenEggModel::setLuckList(LuckList list) {
  luckList_ = std::move(list);
  merge(*luckList_, luckExList_);
}

void GoldenEggModel::setLuckExList(LuckList list) {
  luckExList_ = std::move(list);
  merge(*luckExList_, luckList_);
}

// Turns the incoming order round so that its last id comes first: 1, 2, 3 is stored as 3, 2, 1.
// The cut must follow the reversal, or it would drop the ids meant to lead the list.
void GoldenEggModel::storeOwn(std::optional<IdList>& slot, IdList ids) {
  std::reverse(ids.begin(), ids.end());
  if (ids.size() > MAX_LIST) ids.resize(MAX_LIST);
  slot = std::move(ids);
}

// Puts the new id at the front. A full list first loses its last entry, so it stays at MAX_LIST.
void GoldenEggModel::addOwn(std::optional<IdList>& slot, int32_t id) {
  if (!slot) slot.emplace();
  if (slot->size() > MAX_LIST - 1) slot->pop_back();
  slot->insert(slot->begin(), id);
}

void GoldenEggModel::setSelfList(IdList ids) {
  storeOwn(selfList_, std::move(ids));
  dispatchEventWith(UPDATE_SELF_LIST, false, *selfList_);
}

void GoldenEggModel::setSelfExList(IdList ids) {
  storeOwn(selfExList_, std::move(ids));
  dispatchEventWith(UPDATE_SELFEX_LIST, false, *selfExList_);
}

void GoldenEggModel::addSelfItem(int32_t id) {
  addOwn(selfList_, id);
  dispatchEventWith(UPDATE_SELF_LIST, false, *selfList_);
}

void GoldenEggModel::addExSelfItem(int32_t id) {
  addOwn(selfExList_, id);
  dispatchEventWith(UPDATE_SELFEX_LIST, false, *selfExList_);
}

void GoldenEggModel::setPrizeList(IdList ids) {
  prizeList_ = std::move(ids);
  dispatchEventWith(UPDATE_PRIZE_LIST, false, *prizeList_);
}

// Sends the same event as setPrizeList, so a listener cannot tell from the event type which kind
// has changed.
void GoldenEggModel::setPrizeExList(IdList ids) {
  prizeExList_ = std::move(ids);
  dispatchEventWith(UPDATE_PRIZE_LIST, false, *prizeExList_);
}

std::vector<CsvRowPtr> GoldenEggModel::getGoldenObjectData() const {
  return showcase(CsvManager::Instance().luckyHammerCsv());
}

std::vector<CsvRowPtr> GoldenEggModel::getColorEggObjectData() const {
  return showcase(CsvManager::Instance().luckyHammerCsvEx());
}

// Any kind other than GOLDENEGG_STYPE is looked up in the colour egg table.
CsvRowPtr GoldenEggModel::prizeRow(int32_t kind, int32_t id) {
  return kind == GOLDENEGG_STYPE ? GoldenInfo::getRecord(id) : ColorEggInfo::getRecord(id);
}

}  // namespace game
