#pragma once
#include <string>

#include "tables/csv/CsvRow.h"

namespace game {
class GoodsItem;
}

namespace game::lottery {

// A prize row as rich text: the id in its kind's link tag, then "x" and the count; "" without a row.
std::string prizeMarkup(const CsvRowPtr& row);
// A prize row drawn on an icon cell: kind Csv_Type + 1, the id and the count. False without a row.
bool showPrize(GoodsItem& icon, const CsvRowPtr& row);

}  // namespace game::lottery
