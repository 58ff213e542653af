#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "town/DidaInfo.h"

namespace game {

// The recent notices of the main screen, newest first: at most 19, and emptied 30 minutes after the last one
// came in (and every 30 minutes after that) so that the list never grows.
class DidaModel {
 public:
  static constexpr int32_t DIDA_NEW_MAIL = 1;
  static constexpr int32_t DIDA_NEW_FRIEND = 2;
  static constexpr int32_t DIDA_NEW_SHOP = 3;
  static constexpr int32_t DIDA_NEW_Arena1 = 4;
  static constexpr int32_t DIDA_NEW_Arena2 = 7;
  static constexpr int32_t DIDA_ADD_FRIEND = 8;
  static constexpr int32_t DIDA_NEW_Arena3 = 9;
  static constexpr size_t MAX_NOTICES = 19;
  static constexpr int64_t CLEAR_MS = 1800000;

  static DidaModel& getInstance();
  ~DidaModel();

  void memoryData(const DidaInfo& info);
  // The server's notice (message 121): kinds 4, 7 and 9 in state 1 are kept.
  void setDidaDate(int32_t type, int32_t state, const std::string& text);

  const std::vector<DidaInfo>& notices() const { return list_; }

 private:
  void clear();
  std::vector<DidaInfo> list_;
  bool timing_ = false;
};

}  // namespace game
