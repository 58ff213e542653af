#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "session/models/IModenDispose.h"
#include "tables/csv/CsvRow.h"

namespace game {

// One winner of an egg: the prize is a row key of the prize table of its kind.
struct LuckEntry {
  std::string name;
  int32_t Id = 0;
  int32_t time = 0;
  int32_t type = 0;  // 0 golden, 1 colour
};

// The egg lotteries' state: lucky lists, own winnings and the last smash result of both eggs. Lists stay unset
// (nullopt) until the server first sends them.
class GoldenEggModel : public platform::EventDispatcher, public IModenDispose {
 public:
  static constexpr int32_t GOLDENEGG_STYPE = 0;
  static constexpr int32_t COLOREGG_STYPE = 1;
  static constexpr const char* UPDATE_LUCKLY_LIST = "update_luckly_list";
  static constexpr const char* UPDATE_PRIZE_LIST = "update_prize_list";
  static constexpr const char* UPDATE_SELF_LIST = "update_self_list";
  static constexpr const char* UPDATE_SELFEX_LIST = "update_selfex_list";
  static constexpr size_t MAX_LIST = 20;

  using LuckList = std::vector<LuckEntry>;
  using IdList = std::vector<int32_t>;

  static GoldenEggModel& getInstance();

  int32_t GOLD_EGG_OPEN_LEVEL = 20;
  int32_t GOLD_EGG_PURPLE_OPEN_LEVEL = 40;
  int32_t prizeType = 0;
  std::optional<LuckList> _allLuckList;

  const std::optional<LuckList>& luckList() const { return luckList_; }
  const std::optional<LuckList>& luckExList() const { return luckExList_; }
  const std::optional<IdList>& selfList() const { return selfList_; }
  const std::optional<IdList>& selfExList() const { return selfExList_; }
  const std::optional<IdList>& prizeList() const { return prizeList_; }
  const std::optional<IdList>& prizeExList() const { return prizeExList_; }

  // Stores that kind's list whole and rebuilds the merged list: newest first, at most 20.
  void setLuckList(LuckList list);
  void setLuckExList(LuckList list);
  // Stores an own list reversed (last received first), cut to 20.
  void setSelfList(IdList ids);
  void setSelfExList(IdList ids);
  void addSelfItem(int32_t id);
  void addExSelfItem(int32_t id);
  void setPrizeList(IdList ids);
  void setPrizeExList(IdList ids);

  // Showcase rows: keys 1000 .. 1000 + rows - 1 whose ShowItem is 1, ascending.
  std::vector<CsvRowPtr> getGoldenObjectData() const;
  std::vector<CsvRowPtr> getColorEggObjectData() const;
  // The prize row of a kind's table (golden for 0, colour for any other kind); null when missing.
  static CsvRowPtr prizeRow(int32_t kind, int32_t id);

  void dispose() override {}

 private:
  void merge(const LuckList& fresh, const std::optional<LuckList>& other);
  static void storeOwn(std::optional<IdList>& slot, IdList ids);
  static void addOwn(std::optional<IdList>& slot, int32_t id);

  std::optional<LuckList> luckList_, luckExList_;
  std::optional<IdList> selfList_, selfExList_, prizeList_, prizeExList_;
};

}  // namespace game
