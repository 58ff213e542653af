/*
 * Ties the auction controller to its screen's lifetime and passes the scroll position from view to
 * model.
 */
#include "shop/auction/BlackMarketCtrl.h"

#include "shell/modulebase/ScreenBoundInstance.h"
#include "shell/screens/ScreenManager.h"
#include "shop/auction/BlackMarketView.h"
#include "shop/auction/MarketModel.h"

namespace game {

BlackMarketCtrl& BlackMarketCtrl::getInstance() { return ScreenBoundInstance<BlackMarketCtrl>::get(); }

bool BlackMarketCtrl::exists() { return ScreenBoundInstance<BlackMarketCtrl>::exists(); }

BlackMarketCtrl::BlackMarketCtrl() { m_moduleName = ScreenManager::BLACK_MARKET_SCREEN; }

void BlackMarketCtrl::saveLogV() {
  // The cast gives null for no view or one of another class; the saved position then stays as it
  // was.
  auto view = std::dynamic_pointer_cast<BlackMarketView>(getView());
  if (view && view->list()) MarketModel::getInstance().logV = view->list()->verticalScrollPosition();
}

void BlackMarketCtrl::dispose() {
  AModuleCtrl::dispose();
  // Retiring comes last, after the base class has finished with this object.
  ScreenBoundInstance<BlackMarketCtrl>::retire(this);
}

}  // namespace game
