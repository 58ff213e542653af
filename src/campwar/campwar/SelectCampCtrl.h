#pragma once
#include <any>
#include <cstdint>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

// The one-time camp choice ("SELECT_CAMP_SCREEN"): it opens at most once per run of the client, also when
// the choice failed or the record still says no camp when the main screen is built again.
class SelectCampCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "SelectCampCtrl";
  static constexpr int32_t RANDOM = 0, ALLIANCE = 1, TRIBE = 2;

  static SelectCampCtrl& getInstance();
  SelectCampCtrl();

  void openView(std::any pdata = {}) override;
  // 364 with the camp code, then the full-war tutorial is queued.
  void setCamp(int32_t id);
  // Back to the main screen.
  void close();

  bool isOpen() const { return _isOpen; }

 private:
  bool _isOpen = false;
};

}  // namespace game
