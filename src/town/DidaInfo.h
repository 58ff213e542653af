#pragma once
#include <cstdint>
#include <string>

namespace game {

// One notice of the main screen's notice list.
struct DidaInfo {
  int32_t didaType = 0;
  std::string didaObject;
  double didaCurrentTime = 0;  // Unix seconds

  void setDate(int32_t type, std::string obj, double time) {
    didaType = type;
    didaObject = std::move(obj);
    didaCurrentTime = time;
  }
};

}  // namespace game
