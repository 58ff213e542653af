#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "session/models/IModenDispose.h"
#include "tables/csv/CsvRow.h"

namespace game {

// The item suits of the bag: the rows of the suit table the player's level lists, each with the item ids it
// shows. The list object stays the same across rebuilds; the screen's list shows it directly.
class BankModel : public IModenDispose {
 public:
  static constexpr int suitItemMaxNum = 5;
  static constexpr int32_t FEAST_ITEM = 10081;
  static constexpr const char* EXCHANGE_SUIT = "活动";
  static constexpr const char* GOLDEN_SUIT = "传说进化卷";
  static constexpr const char* PURPLE_SUIT = "史诗进化卷";
  static constexpr const char* GODDESS_SUIT = "女神能量";

  // One listed suit: its table row (title, first id, size, level) and the ids it shows.
  struct Suit {
    CsvRowPtr row;
    std::vector<int32_t> suitItem;
    std::string name() const;
    int32_t firstId() const;
  };
  using SuitPtr = std::shared_ptr<Suit>;
  using SuitList = std::vector<SuitPtr>;

  // Rebuilds the list in place from the suit table, the player's level and the feast window.
  void updataData();
  const std::shared_ptr<SuitList>& getSuitList() const { return suits_; }
  // The exchange's answer: a toast naming the gift for result 1, nothing else.
  void setExChange(int32_t result, int32_t giftId);

  void dispose() override {}

 private:
  static SuitPtr suitOf(const CsvRowPtr& row);
  // The feast suit made from its row, or from the item row alone when the suit table lacks it.
  static SuitPtr feastSuit();

  std::shared_ptr<SuitList> suits_ = std::make_shared<SuitList>();
};

}  // namespace game
