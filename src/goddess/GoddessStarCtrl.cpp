#include "goddess/GoddessStarCtrl.h"

#include <memory>

#include "platform/core/Singleton.h"
#include "shell/screens/ScreenManager.h"

namespace game {

namespace {
// A disposed controller stays alive until the next request replaces it, so a dispose that runs inside it never
// frees it under its own feet.
struct Slot {
  std::unique_ptr<GoddessStarCtrl> ctrl;
  bool stale = false;
};
Slot& slot() { return platform::Singleton<Slot>::getInstance(); }
}  // namespace

GoddessStarCtrl& GoddessStarCtrl::getInstance() {
  Slot& s = slot();
  if (!s.ctrl || s.stale) {
    s.ctrl = std::make_unique<GoddessStarCtrl>();
    s.stale = false;
  }
  return *s.ctrl;
}

GoddessStarCtrl::GoddessStarCtrl() { m_moduleName = ScreenManager::GODDNESSSTAR_SCREEN; }

void GoddessStarCtrl::dispose() {
  AModuleCtrl::dispose();
  if (slot().ctrl.get() == this) slot().stale = true;
}

}  // namespace game
