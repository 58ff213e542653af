/*
 * Builds the suit list that the bag screen shows. updataData filters the suit table by player
 * level, turns each row into a Suit through suitOf, then removes or appends the feast suit by
 * server time. It has to run before the list is read, because getSuitList hands out the stored
 * list without refreshing it.
 */
#include "equipment/itembag/BankModel.h"

#include <cmath>

#include "platform/core/Log.h"
#include "session/records/PlayerCtrl.h"
#include "tables/csv/CsvManager.h"
#include "tables/info/CoefInfo.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/Pub.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

namespace {
double coefParam1(const char* key) {
  auto row = CoefInfo::getRecord(key);
  // A missing row reads as 0, so without a stop row any positive server time counts as past the
  // feast's end.
  return row ? row->getNumber("Csv_Param1") : 0;
}
}  // namespace

std::string BankModel::Suit::name() const { return row ? row->getString("Csv_Name") : std::string(); }
int32_t BankModel::Suit::firstId() const { return row ? row->getInt32("Csv_ItemId") : 0; }

// The row must not be null. With first id 100 and Csv_Max 3 the suit shows 100, 101 and 102; the
// goddess suit ignores Csv_Max and shows 100 and 103.
BankModel::SuitPtr BankModel::suitOf(const CsvRowPtr& row) {
  auto suit = std::make_shared<Suit>();
  suit->row = row;
  const int32_t first = row->getInt32("Csv_ItemId");
  if (suit->name() == GODDESS_SUIT) {
    suit->suitItem = {first, first + 3};
  } else {
    const int64_t max = row->getInt("Csv_Max");
    for (int64_t i = 0; i < max; ++i) suit->suitItem.push_back(first + static_cast<int32_t>(i));
  }
  return suit;
}

BankModel::SuitPtr BankModel::feastSuit() {
  auto& table = CsvManager::Instance().bankItemCsv();
  if (auto row = table.findRowByIndex(CsvValue(int64_t{FEAST_ITEM}), "Csv_ItemId")) return suitOf(row);
  // No suit row: the feast item alone, titled by its item row.
  auto item = CsvManager::Instance().itemCsv().getRecord(FEAST_ITEM);
  if (!item) return nullptr;
  auto suit = std::make_shared<Suit>();
  suit->row = item;
  suit->suitItem = {FEAST_ITEM};
  return suit;
}

void BankModel::updataData() {
  suits_->clear();
  auto& table = CsvManager::Instance().bankItemCsv();
  const int32_t level = PlayerCtrl::getInstance().playerData.Player_Level;
  if (const auto* rows = table.csvList()) {
    for (uint32_t key : rows->keys()) {
      auto row = table.getRecord(key);
      if (!row || row->getInt("Csv_Level") > level) continue;
      suits_->push_back(suitOf(row));
    }
  }
  // The checks below call back(), which needs at least one suit.
  if (suits_->empty()) return;
  const double now = Pub::getServerTime();
  // The start is exclusive in whole seconds and the stop is inclusive. With start 100 and stop
  // 200, 100.9 is still too early, 101 and 200 are inside, and 200.5 is over.
  if (now > coefParam1("ActivityItemExchangeTimeStop") && suits_->back()->firstId() == FEAST_ITEM) {
    suits_->pop_back();
  } else if (std::floor(now) > coefParam1("ActivityTimeStart") && now <= coefParam1("ActivityItemExchangeTimeStop") &&
             suits_->back()->firstId() != FEAST_ITEM) {
    // The feast is on: its suit ends the list even when the level filter left it out.
    bool listed = false;
    for (const auto& s : *suits_) listed = listed || s->firstId() == FEAST_ITEM;
    if (!listed)
      if (auto feast = feastSuit()) suits_->push_back(feast);
  }
}

void BankModel::setExChange(int32_t result, int32_t giftId) {
  if (result != 1) return;
  MessageCtrl::getInstance().showMessage(lan(36, giftId));
}

}  // namespace game
