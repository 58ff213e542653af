#include "goddess/GoldnessSysCtrl.h"

#include "goddess/GoddessModel.h"
#include "goddess/ProtocalGoddessSystem.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "shell/screens/ScreenManager.h"

namespace game {

namespace {
// The run's controller; a disposed one stays alive until the next request replaces it, so a dispose that
// runs inside the controller never frees it under its own feet.
struct Slot {
  std::unique_ptr<GoldnessSysCtrl> ctrl;
  bool stale = false;
};
Slot& slot() { return platform::Singleton<Slot>::getInstance(); }
}  // namespace

GoldnessSysCtrl& GoldnessSysCtrl::getInstance() {
  Slot& s = slot();
  if (!s.ctrl || s.stale) {
    s.ctrl = std::make_unique<GoldnessSysCtrl>();
    s.stale = false;
  }
  return *s.ctrl;
}

GoldnessSysCtrl::GoldnessSysCtrl() { m_moduleName = ScreenManager::GOLDNESSSYS_SCREEN; }

void GoldnessSysCtrl::openView(std::any pdata) {
  AModuleCtrl::openView(std::move(pdata));
  ProtocalGoddessSystem::getInstance().sendActiveGodNeed();
}

void GoldnessSysCtrl::dispose() {
  AModuleCtrl::dispose();
  if (slot().ctrl.get() == this) slot().stale = true;
}

std::vector<std::shared_ptr<Card>>& GoldnessSysCtrl::getGonessList() const {
  return ModenManager::getInstance().initGoddessModel().godCardList;
}

}  // namespace game
