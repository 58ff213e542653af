/*
 * Connects the gift controllers, views and message handlers to the registries and hooks through
 * which the rest of the game reaches them. Opening goes through CtrlRegistry to a controller,
 * screens are built by the ScreenManager factories, and incoming gift messages and the town's
 * questions arrive through function hooks. The hooks capture nothing and fetch their singleton
 * when called, so install itself asks for no controller instance.
 */
#include "shop/gift/GiftWiring.h"

#include <any>
#include <memory>

#include "session/net/SMsgNo.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "shop/gift/ColorfulCtrl.h"
#include "shop/gift/ColorfulView.h"
#include "shop/gift/GiveCardCtrl.h"
#include "shop/gift/GiveCardView.h"
#include "shop/gift/LimitationCtrl.h"
#include "shop/gift/LimitationView.h"
#include "shop/gift/ProtocalActiviData.h"
#include "shop/gift/ProtocalGiveCard.h"
#include "shop/gift/WeekGiftCtrl.h"
#include "shop/gift/WeekGiftView.h"
#include "town/TownHooks.h"

namespace game {

void GiftWiring::install() {
  SMsgNo::install("ProtocalGiveCard", ProtocalGiveCard::getInstance());

  CtrlRegistry::add(ColorfulCtrl::NAME, [](const std::any& d) { ColorfulCtrl::getInstance().openView(d); });
  CtrlRegistry::add(LimitationCtrl::NAME, [](const std::any& d) { LimitationCtrl::getInstance().openView(d); });
  CtrlRegistry::add(WeekGiftCtrl::NAME, [](const std::any& d) { WeekGiftCtrl::getInstance().openView(d); });
  CtrlRegistry::add(GiveCardCtrl::NAME, [](const std::any& d) { GiveCardCtrl::getInstance().openView(d); });
  // Each factory call builds a new view. LimitationCtrl and GiveCardCtrl put these same screen
  // names in m_moduleName, so a name has to change in both places.
  ScreenManager::registerScreen(ScreenManager::COLORFUL_SCREEN, [] { return std::make_shared<ColorfulView>(); });
  ScreenManager::registerScreen(ScreenManager::LIMITATION_SCREEN, [] { return std::make_shared<LimitationView>(); });
  ScreenManager::registerScreen(ScreenManager::WEEK_GIFT_SCREEN, [] { return std::make_shared<WeekGiftView>(); });
  ScreenManager::registerScreen(ScreenManager::GIVECARD_SCREEN, [] { return std::make_shared<GiveCardView>(); });

  auto& msgs = ProtocalActiviData::getInstance();
  // One message redraws all three parts of the colourful gifts.
  msgs.refreshColorful = [] {
    auto& c = ColorfulCtrl::getInstance();
    c.refreshOpenGiftState();
    c.refreshSevenGiftState();
    c.refreshAccumulatedGiftState();
  };
  // Does nothing while the limited gifts have no view, so the message may arrive with the screen
  // closed.
  msgs.refreshLimitation = [] { LimitationCtrl::getInstance().refreshData(); };
  msgs.refreshWeekGift = [] { WeekGiftCtrl::getInstance().refreshData(); };

  auto& town = TownHooks::instance();
  town.weekShow = [] { return WeekGiftCtrl::getWeekShow(); };
  town.weekGiftCanGet = [] { return WeekGiftCtrl::getWeekGiftCanGet(); };
  // Passes through LimitationCtrl to GiftQueries, while the time gift below is just the model's
  // canGet flag.
  town.numGiftCanGet = [] { return LimitationCtrl::getNumGiftCanGet(); };
  town.timeGiftCanGet = [] { return LimitationCtrl::getTimeGiftCanGet(); };
  town.colorfulCanGet = [] { return ColorfulCtrl::getColorfulCanGet(); };
}

}  // namespace game
