#pragma once
#include <cstdint>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

// The military rank screen's controller ("HONOR_SCREEN"); it keeps the selected row of the rank list.
class HonorCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "HonorCtrl";

  static HonorCtrl& getInstance();
  HonorCtrl();

  // The selected row of the rank list, -1 while the selection is cleared.
  int32_t indexs = 0;
};

}  // namespace game
