#include "shop/firstpay/FirstPayCtrl.h"

#include <vector>

#include "platform/core/Singleton.h"
#include "shell/screens/ScreenManager.h"
#include "shop/firstpay/FirstPayView.h"
#include "shop/gift/FirstPayModel.h"

namespace game {

namespace {

// The live instance and the ones whose screens went; those are freed at the next getInstance, outside the
// dispose call that retired them.
struct Instances {
  std::shared_ptr<FirstPayCtrl> live;
  std::vector<std::shared_ptr<FirstPayCtrl>> retired;
};

Instances& instances() { return platform::Singleton<Instances>::getInstance(); }

}  // namespace

FirstPayCtrl& FirstPayCtrl::getInstance() {
  auto& all = instances();
  all.retired.clear();
  if (!all.live) all.live = std::make_shared<FirstPayCtrl>();
  return *all.live;
}

bool FirstPayCtrl::exists() { return platform::Singleton<Instances>::exists() && instances().live; }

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
  if (auto v = view()) v->changeButState();
}

void FirstPayCtrl::dispose() {
  AModuleCtrl::dispose();
  auto& all = instances();
  if (all.live.get() == this) {
    all.retired.push_back(all.live);
    all.live.reset();
  }
}

}  // namespace game
