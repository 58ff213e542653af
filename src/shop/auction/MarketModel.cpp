/*
 * Builds offers from table rows and holds the sorted list that the screen and its rows read.
 * Offers get their live fields from the message handler before setList takes them over.
 */
#include "shop/auction/MarketModel.h"

#include <algorithm>

#include "platform/core/Singleton.h"
#include "tables/info/MarketInfo.h"

namespace game {

MarketOfferPtr MarketOffer::fromRow(int64_t rowId) {
  CsvRowPtr row = MarketInfo::getRecord(rowId);
  if (!row) return nullptr;
  auto o = std::make_shared<MarketOffer>();
  o->pCsv = row;
  o->Csv_Type = static_cast<int32_t>(row->getInt("Csv_Type"));
  o->Csv_ItemIndex = static_cast<int32_t>(row->getInt("Csv_ItemIndex"));
  o->Csv_Num = static_cast<int32_t>(row->getInt("Csv_Num"));
  o->Csv_BasePrice = row->getInt("Csv_BasePrice");
  o->Csv_MaxPrice = row->getInt("Csv_MaxPrice");
  o->Csv_LevelLimit = static_cast<int32_t>(row->getInt("Csv_LevelLimit"));
  o->Csv_Name = row->has("Csv_Name") ? row->getString("Csv_Name") : "";
  o->Csv_Quality = static_cast<int32_t>(row->getInt("Csv_Quality"));
  return o;
}

MarketModel& MarketModel::getInstance() { return platform::Singleton<MarketModel>::getInstance(); }

MarketOfferPtr MarketModel::getOne(int32_t index) const {
  // Sorting moves offers around, so a message index is searched for and not used as a position in
  // marketArr.
  for (const auto& o : marketArr)
    if (o && o->index == index) return o;
  return nullptr;
}

void MarketModel::setList(size_t entries, std::vector<MarketOfferPtr> offers) {
  if (entries == 0) return;
  marketArr.clear();
  if (offers.empty()) return;
  // Equal buyout prices keep the message's order.
  std::stable_sort(offers.begin(), offers.end(),
                   [](const MarketOfferPtr& a, const MarketOfferPtr& b) { return a->Csv_MaxPrice > b->Csv_MaxPrice; });
  marketArr = std::move(offers);
  hotIndex = marketArr.front()->index;
  dispatchEventWith(UPDATE_DATA);
}

}  // namespace game
