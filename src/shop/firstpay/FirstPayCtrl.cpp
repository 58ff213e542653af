/*
 * Answers questions about the first-recharge gift from FirstPayModel at each call and keeps no
 * state of its own, so the static ones work without creating a controller. Redraws are passed on
 * to the view, and dispose gives the instance up.
 */
#include "shop/firstpay/FirstPayCtrl.h"

#include "shell/modulebase/ScreenBoundInstance.h"
#include "shell/screens/ScreenManager.h"
#include "shop/firstpay/FirstPayView.h"
#include "shop/gift/FirstPayModel.h"

namespace game {

FirstPayCtrl& FirstPayCtrl::getInstance() { return ScreenBoundInstance<FirstPayCtrl>::get(); }

bool FirstPayCtrl::exists() { return ScreenBoundInstance<FirstPayCtrl>::exists(); }

FirstPayCtrl::FirstPayCtrl() { m_moduleName = ScreenManager::FIRST_PAY_SCREEN; }

int FirstPayCtrl::getGiftId() const { return FirstPayModel::getInstance().giftID; }
int FirstPayCtrl::getFirstState() const { return FirstPayModel::getInstance().firstState; }
bool FirstPayCtrl::getFirstPayCanGet() { return FirstPayModel::getInstance().firstState == 2; }

bool FirstPayCtrl::getFirstPayIsGet() {
  const int s = FirstPayModel::getInstance().firstState;
  return s != 1 && s != 2;
}

std::shared_ptr<FirstPayView> FirstPayCtrl::view() const { return std::dynamic_pointer_cast<FirstPayView>(getView()); }

void FirstPayCtrl::moduleViewInitSucceed() { changeButState(); }

void FirstPayCtrl::changeButState() {
  // The view is null before it exists or when it is of another type; the redraw is then skipped.
  if (auto v = view()) v->changeButState();
}

void FirstPayCtrl::dispose() {
  AModuleCtrl::dispose();
  // Retiring comes last, as it may end this object; no member may be used after it.
  ScreenBoundInstance<FirstPayCtrl>::retire(this);
}

}  // namespace game
