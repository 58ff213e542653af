/*
 * Turns a prize table row into link text or an icon, and handles a null row without reading it.
 */
#include "quests/lottery/LotteryText.h"

#include "uikit/icons/GoodsItem.h"

namespace game::lottery {

std::string prizeMarkup(const CsvRowPtr& row) {
  if (!row) return {};
  static constexpr const char* TAGS[][2] = {{"{item}", "{/item}"}, {"{card}", "{/card}"}, {"{equip}", "{/equip}"}};
  const int64_t t = row->getInt("Csv_Type");
  const std::string id = std::to_string(row->getInt("Csv_ItemOrCardId"));
  // Type 1, id 205 and count 3 give "{card}205{/card}x3". A type outside 0..2 has no tag and gives
  // "205x3", which also keeps the index inside TAGS.
  const std::string mark = t >= 0 && t <= 2 ? TAGS[t][0] + id + TAGS[t][1] : id;
  return mark + "x" + std::to_string(row->getInt("Csv_Num"));
}

bool showPrize(GoodsItem& icon, const CsvRowPtr& row) {
  if (!row) return false;
  icon.setData(static_cast<int>(row->getInt("Csv_Type")) + 1, static_cast<int32_t>(row->getInt("Csv_ItemOrCardId")),
               static_cast<double>(row->getInt("Csv_Num")));
  return true;
}

}  // namespace game::lottery
