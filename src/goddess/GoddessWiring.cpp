/*
 * Connects the goddess classes to the registries through which the rest of the program reaches
 * them. install registers a model factory, a message handler, two controllers with their screens
 * and a tip view, then fills the hooks of the town and the cards. What it registers is mostly
 * lambdas, so models, screens and icons are fetched or made when they are asked for.
 */
#include "goddess/GoddessWiring.h"

#include <memory>

#include "cards/CardsHooks.h"
#include "goddess/GoddessModel.h"
#include "goddess/GoddessSigns.h"
#include "goddess/GoddessStarCtrl.h"
#include "goddess/GoddessStarTipsView.h"
#include "goddess/GoldnessSysCtrl.h"
#include "goddess/GoldnessSysScreen.h"
#include "goddess/ProtocalGoddessSystem.h"
#include "goddess/SingleBuff.h"
#include "goddess/SingleSkill.h"
#include "session/models/ModenManager.h"
#include "session/net/SMsgNo.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "town/TownHooks.h"
#include "uikit/tips/TipsManager.h"

namespace game {

namespace {
// Looked up on every call, so the hooks below hold no reference to a particular model.
GoddessModel& model() { return ModenManager::getInstance().initGoddessModel(); }
}  // namespace

void GoddessWiring::install() {
  ModenManager::getInstance().provide<GoddessModel>([] { return std::make_unique<GoddessModel>(); });
  SMsgNo::install("ProtocalGoddessSystem", ProtocalGoddessSystem::getInstance());

  // getInstance is called inside the lambda, at each opening, because a disposed controller is
  // replaced by a new one; a reference captured here would go stale. The same holds for the star
  // controller below.
  CtrlRegistry::add(GoldnessSysCtrl::NAME, [](const std::any& data) { GoldnessSysCtrl::getInstance().openView(data); });
  ScreenManager::registerScreen(ScreenManager::GOLDNESSSYS_SCREEN,
                                [] { return std::make_shared<GoldnessSysScreen>(); });
  CtrlRegistry::add(GoddessStarCtrl::NAME, [](const std::any& data) { GoddessStarCtrl::getInstance().openView(data); });
  ScreenManager::registerScreen(ScreenManager::GODDNESSSTAR_SCREEN, [] { return std::make_shared<GoddessSigns>(); });
  TipsManager::getIns().registerView(GoddessStarTipsView::TIPS_TYPE,
                                     [](const std::any& data) -> platform::DisplayObjectPtr {
                                       auto view = std::make_shared<GoddessStarTipsView>();
                                       // The pointer form of any_cast gives null for any type
                                       // other than int32_t. Such data, an int64_t id for example,
                                       // yields an empty tip instead of an exception.
                                       if (const auto* id = std::any_cast<int32_t>(&data)) view->setData(*id);
                                       return view;
                                     });

  auto& town = TownHooks::instance();
  town.godOpenLevel = [] { return model().godOpenLevel; };
  town.starOpenLevel = [] { return model().starOpenLevel; };
  auto& cards = CardsHooks::instance();
  cards.getGodCardFlagsBattle = [] { return model().getGodCardFlagsBattle(); };
  cards.createGodSkillIcon = [](const std::shared_ptr<Card>& goddess) -> platform::DisplayObjectPtr {
    auto icon = std::make_shared<SingleSkill>(true, 0);
    icon->setData(goddess);
    return icon;
  };
  cards.createGodBuffIcon = [](const std::shared_ptr<Card>& goddess,
                               const GodBuffView& view) -> platform::DisplayObjectPtr {
    auto icon = std::make_shared<SingleBuff>(true, false);
    // Layout and display options go in before setData, so they are already in place when the icon
    // receives its goddess.
    icon->setViewX(view.viewX);
    icon->setViewY(view.viewY);
    icon->setBuffSpaceX(view.buffSpaceX);
    icon->setBuffSpaceY(view.buffSpaceY);
    icon->setOnlyShowBuff(view.onlyShowBuff);
    icon->setShowBuffDi(view.showBuffDi);
    icon->setData(goddess);
    return icon;
  };
}

}  // namespace game
