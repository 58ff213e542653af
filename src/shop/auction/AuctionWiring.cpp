/*
 * Registers the auction house in three places. The message class is handed over as an existing
 * instance, while the controller and the view are reached through lambdas, so neither is made
 * until its registry calls for it.
 */
#include "shop/auction/AuctionWiring.h"

#include <any>
#include <memory>

#include "session/net/SMsgNo.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "shop/auction/BlackMarketCtrl.h"
#include "shop/auction/BlackMarketView.h"
#include "shop/auction/ProtocalBlackMarket.h"

namespace game {

void AuctionWiring::install() {
  SMsgNo::install("ProtocalBlackMarket", ProtocalBlackMarket::getInstance());
  CtrlRegistry::add(BlackMarketCtrl::NAME, [](const std::any& data) { BlackMarketCtrl::getInstance().openView(data); });
  ScreenManager::registerScreen(ScreenManager::BLACK_MARKET_SCREEN, [] { return std::make_shared<BlackMarketView>(); });
}

}  // namespace game
