/*
 * Connects the quest and activity features to the rest of the game by handing out lambdas: model
 * factories, hook functions, controller openers and screen factories. The lambdas capture nothing
 * and look up their singleton when called, so the models and controllers they name are not fetched
 * during installation. Lotteries are left to their own wiring, which runs last.
 */
#include "quests/QuestsWiring.h"

#include <any>
#include <memory>

#include "quests/achieve/AchieveCtrl.h"
#include "quests/achieve/AchieveModel.h"
#include "quests/achieve/AchieveView.h"
#include "quests/achieve/ProtocalAchieveInfo.h"
#include "quests/activi/ActiviCtrl.h"
#include "quests/activi/ActiviModel.h"
#include "quests/activi/ActiviView.h"
#include "quests/activity/ActivityCtrl.h"
#include "quests/activity/ActivityModel.h"
#include "quests/activity/ActivityScreen.h"
#include "quests/lottery/LotteryWiring.h"
#include "quests/sevenday/SevenDayGiftCtrl.h"
#include "quests/sevenday/SevenDayGiftView.h"
#include "session/SessionHooks.h"
#include "session/models/ModenManager.h"
#include "session/net/SMsgNo.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "shop/ShopHooks.h"
#include "social/SocialHooks.h"
#include "town/TownHooks.h"

namespace game {

void QuestsWiring::install() {
  installQuests();
  installActivities();
  LotteryWiring::install();
}

void QuestsWiring::installQuests() {
  auto& models = ModenManager::getInstance();
  models.provide<AchieveModel>([] { return std::make_unique<AchieveModel>(); });
  // The message handler is passed as an object, so unlike the models and controllers its singleton
  // is fetched right here.
  SMsgNo::install("ProtocalAchieveInfo", ProtocalAchieveInfo::getInstance());
  auto& town = TownHooks::instance();
  // Town code can ask for these values through the hooks without naming AchieveModel; each call
  // reads the model afresh.
  town.achieveFinsh = [] { return AchieveModel::getInstance().getAchieveFinsh(); };
  town.ishappen = [] { return AchieveModel::getInstance().getIshappen(); };
  town.dayAchieveFinsh = [] { return AchieveModel::getInstance().getdayAchieveFinsh(); };
  SocialHooks::instance().sendGmBug = [](int32_t category, const std::string& summary, const std::string& description,
                                         const std::string& contact) {
    ProtocalAchieveInfo::getInstance().SendGmBug(category, summary, description, contact);
  };
  CtrlRegistry::add(AchieveCtrl::NAME, [](const std::any& data) { AchieveCtrl::getInstance().openView(data); });
  CtrlRegistry::add(SevenDayGiftCtrl::NAME,
                    [](const std::any& data) { SevenDayGiftCtrl::getInstance().openView(data); });
  // The key must be the constant that AchieveCtrl's constructor stores as m_moduleName, since that
  // name is what ties the controller to this view.
  ScreenManager::registerScreen(ScreenManager::ACHIEVE_SCREEN, [] { return std::make_shared<AchieveView>(); });
  ScreenManager::registerScreen(ScreenManager::SEVENDAYGIF_SCREEN, [] { return std::make_shared<SevenDayGiftView>(); });
}

void QuestsWiring::installActivities() {
  auto& models = ModenManager::getInstance();
  // ActiviModel and ActivityModel are separate types with their own controllers and screens; the
  // near-identical names are easy to swap.
  models.provide<ActiviModel>([] { return std::make_unique<ActiviModel>(); });
  models.provide<ActivityModel>([] { return std::make_unique<ActivityModel>(); });
  SessionHooks::instance().setActivityData = [](int32_t id, int32_t state) {
    ActivityModel::getInstance().setActivityData(id, state);
  };
  auto& shop = ShopHooks::instance();
  // The Order goes on by reference, so the controller works on the caller's own object.
  shop.getActiviTime = [](Order& body) { ActiviCtrl::getInstance().getActiviTime(body); };
  shop.getActiviList = [](Order& body) { ActiviCtrl::getInstance().getActiviList(body); };
  CtrlRegistry::add(ActivityCtrl::NAME, [](const std::any& data) { ActivityCtrl::getInstance().openView(data); });
  CtrlRegistry::add(ActiviCtrl::NAME, [](const std::any& data) { ActiviCtrl::getInstance().openView(data); });
  ScreenManager::registerScreen(ScreenManager::ACTIVITY_SCREEN, [] { return std::make_shared<ActivityScreen>(); });
  // Despite its name, this key creates the ActiviView.
  ScreenManager::registerScreen(ScreenManager::GAME_TALENT_SCREEN, [] { return std::make_shared<ActiviView>(); });
}

}  // namespace game
