#pragma once
#include <any>
#include <memory>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

// The auction house's controller ("BLACK_MARKET_SCREEN"). The instance goes with its screen; the next
// getInstance makes a new one.
class BlackMarketCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "BlackMarketCtrl";

  static BlackMarketCtrl& getInstance();
  static bool exists();
  BlackMarketCtrl();

  // Keeps the shown offer list's scroll position in the model, for the list the answer redraws.
  void saveLogV();
  void dispose() override;
};

}  // namespace game
