#pragma once
#include <cstdint>
#include <vector>

namespace game {

// The rank levels of the military rank screen's list, 0 to 34 in order.
class HonorModel {
 public:
  static constexpr int32_t RANK_COUNT = 35;

  static HonorModel& getInstance();
  HonorModel();

  const std::vector<int32_t>& dataList() const { return dataList_; }

 private:
  std::vector<int32_t> dataList_;
};

}  // namespace game
