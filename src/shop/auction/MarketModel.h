#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "tables/csv/CsvRow.h"

namespace game {

// One offer of the auction house: its blackmarket row and the live fields of the last offer list.
struct MarketOffer {
  CsvRowPtr pCsv;
  int32_t Csv_Type = 0;  // 0 item, 1 card, 2 equipment
  int32_t Csv_ItemIndex = 0;
  int32_t Csv_Num = 0;
  int64_t Csv_BasePrice = 0;
  int64_t Csv_MaxPrice = 0;
  int32_t Csv_LevelLimit = 0;
  std::string Csv_Name;
  int32_t Csv_Quality = 0;

  int32_t index = 0;  // position in the last list message, entries without a row counted
  int64_t autionCnt = 0;
  int64_t nowPrice = 0;
  int64_t autionTime = 0;
  int64_t actorId = 0;
  std::string actorName;
  int64_t endTime = 0;  // server time in seconds
  int64_t actorWorldId = 0;
  int64_t actorServerId = 0;

  // The offer of a blackmarket row, or nothing when the table lacks the row.
  static std::shared_ptr<MarketOffer> fromRow(int64_t rowId);
};

using MarketOfferPtr = std::shared_ptr<MarketOffer>;

// The offer list of the auction house, for the whole run; kept while the screen is closed.
class MarketModel : public platform::EventDispatcher {
 public:
  static constexpr const char* UPDATE_DATA = "UPDATE_DATA";

  static MarketModel& getInstance();

  // Highest buyout price first.
  std::vector<MarketOfferPtr> marketArr;
  // The index of the offer with the highest buyout price; -1 before the first list.
  int32_t hotIndex = -1;
  // The offer list's scroll position saved before a request, 0 when none.
  double logV = 0;

  // The offer whose index is the given one, or nothing.
  MarketOfferPtr getOne(int32_t index) const;
  // A list message of `entries` entries and the offers of those whose row is known: any entry at all replaces
  // the list; offers left are sorted and raise UPDATE_DATA, none leave the model empty and raise nothing.
  void setList(size_t entries, std::vector<MarketOfferPtr> offers);
};

}  // namespace game
