#include "shop/auction/BlackMarketCtrl.h"

#include <vector>

#include "platform/core/Singleton.h"
#include "shell/screens/ScreenManager.h"
#include "shop/auction/BlackMarketView.h"
#include "shop/auction/MarketModel.h"

namespace game {

namespace {

struct Instances {
  std::shared_ptr<BlackMarketCtrl> live;
  // A disposed controller may still be on the stack that disposes it; it goes at the next getInstance.
  std::vector<std::shared_ptr<BlackMarketCtrl>> retired;
};

Instances& instances() { return platform::Singleton<Instances>::getInstance(); }

}  // namespace

BlackMarketCtrl& BlackMarketCtrl::getInstance() {
  auto& all = instances();
  all.retired.clear();
  if (!all.live) all.live = std::make_shared<BlackMarketCtrl>();
  return *all.live;
}

bool BlackMarketCtrl::exists() { return platform::Singleton<Instances>::exists() && instances().live; }

BlackMarketCtrl::BlackMarketCtrl() { m_moduleName = ScreenManager::BLACK_MARKET_SCREEN; }

void BlackMarketCtrl::saveLogV() {
  auto view = std::dynamic_pointer_cast<BlackMarketView>(getView());
  if (view && view->list()) MarketModel::getInstance().logV = view->list()->verticalScrollPosition();
}

void BlackMarketCtrl::dispose() {
  AModuleCtrl::dispose();
  auto& all = instances();
  if (all.live.get() == this) {
    all.retired.push_back(all.live);
    all.live.reset();
  }
}

}  // namespace game
