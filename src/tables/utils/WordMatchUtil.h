#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tables/csv/CsvRow.h"

namespace game {

// Turns "{card}id{/card}", "{item}id{/item}", "{gift}id{/gift}" and "{equip}id{/equip}" in rich texts into
// links named and coloured after the table row of the id.
class WordMatchUtil {
 public:
  static constexpr std::string_view CARD = "CARD";
  static constexpr std::string_view ITEM = "item";
  static constexpr std::string_view GIFT = "gift";
  static constexpr std::string_view EUQIP = "equip";

  // What a link needs of a row: the key written into the link (the item id for items, else the row id),
  // the name and the quality.
  struct LinkRow {
    int64_t key = 0;
    std::string name;
    int quality = 0;
  };
  using Lookup = std::function<std::optional<LinkRow>(int32_t id)>;
  // The row lookups of the four kinds (card collection, item bag, gift shop, equipment); a kind without
  // one expands nothing.
  struct Lookups {
    Lookup card;
    Lookup item;
    Lookup gift;
    Lookup equip;
  };
  static void setLookups(Lookups lookups);

  // The same from the table rows of each kind: the link key is the row's Csv_Id (Csv_ItemId for items), the
  // name its Csv_Name and the quality its Csv_Quality (Csv_GiftQuality for gifts).
  using RowLookup = std::function<CsvRowPtr(int32_t id)>;
  struct RowLookups {
    RowLookup card;
    RowLookup item;
    RowLookup gift;
    RowLookup equip;
  };
  static void setRowLookups(RowLookups rows);

  // Every tag pair of the four kinds expanded, kind by kind (card, item, gift, equipment).
  static std::string matchTxt(std::string_view text);
  // One pass of one kind; the text unchanged when it expands nothing.
  static std::string matchCard(std::string_view text);
  static std::string matchItem(std::string_view text);
  static std::string matchGift(std::string_view text);
  static std::string matchEquiptment(std::string_view text);

  // A text put into a rich text so that it shows as typed: no tags, links or item tags of its own
  // (names of other players, table texts).
  static std::string asText(std::string_view text);
};

}  // namespace game
