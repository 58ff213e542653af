#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The server-opening ranking event: its phase, the time left in it, the season shown and the three ranks of
// every category of the three seasons.
class ActiviModel {
 public:
  struct RankEntry {
    std::string name = "未确定";
    int32_t cardid = 1;  // 1 marks a rank nobody holds yet
    uint32_t data = 0;
    uint32_t data1 = 0;
    int32_t giftid = 0;
    bool placeholder() const { return cardid == 1; }
  };
  using Category = std::array<RankEntry, 3>;
  struct Caption {
    std::string rankstr;
    std::string infostr;
  };

  static constexpr const char* PLACEHOLDER_VALUE = "???";

  static ActiviModel& getInstance();
  ActiviModel();

  int32_t activiState = 0;
  double openTimes = 0;
  int32_t endTime = 0;
  int32_t tallyIndex = 0;
  int32_t InitId = 0;
  bool downTopTab = true;
  int32_t rankItemNum = 3;
  std::vector<std::string> tabList;
  std::vector<Caption> rankLocalData;
  std::vector<Category>* rankData = nullptr;
  std::vector<Category> rankDataOne;
  std::vector<Category> rankDataTwo;
  std::vector<Category> rankDataThree;

  // The season shown for a phase or season bar choice: 1 and 2 season 1, 3 season 2, 4 season 3.
  void setNewData(int32_t type);
  // The ranking array of a reply's category k (0 to 11), or nullptr.
  Category* category(int32_t k);
  // The categories a 622 reply carries in the phase it was asked in.
  static int32_t categoryCount(int32_t phase);
};

}  // namespace game
