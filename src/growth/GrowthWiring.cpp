/*
 * Registers the strengthening and skill controllers, their screens and the skill model, and fills
 * the hooks through which the card side reaches them. Small adapters with no state give the
 * registry an IViewCtrl and pass each call on to the controller singletons. The screens, the skill
 * model and the hooks are handed over as lambdas, so install() builds no screen or model itself,
 * and the controllers are looked up when a hook runs.
 */
#include "growth/GrowthWiring.h"

#include "cards/CardsHooks.h"
#include "growth/CardSkillModel.h"
#include "growth/CardStrengthCtrl.h"
#include "growth/CardStrengthScreen.h"
#include "growth/SkillSystemCtrl.h"
#include "growth/SkillSystemScreen.h"
#include "session/models/ModenManager.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"

namespace game {

namespace {

// The registry's face of the strengthening controller.
class StrengthEntry : public IViewCtrl {
 public:
  void openView(std::any data) override { CardStrengthCtrl::getInstance().openView(std::move(data)); }
  void preScreen(const std::string& ctrlName) override { CardStrengthCtrl::getInstance().preScreen(ctrlName); }
  void setSelectCardId(int32_t cardId) override { CardStrengthCtrl::getInstance().setSelectCardId(cardId); }
};

// The registry's face of the skill controller.
class SkillEntry : public IViewCtrl {
 public:
  // Unlike the strengthening entry, this one does not override preScreen() and setSelectCardId(),
  // so IViewCtrl's own versions answer for the skill controller.
  void openView(std::any data) override { SkillSystemCtrl::getInstance().openView(std::move(data)); }
};

void installSkills() {
  CtrlRegistry::add(SkillSystemCtrl::NAME, std::make_shared<SkillEntry>());
  ScreenManager::registerScreen(ScreenManager::CARDSKILL_SCREEN, [] { return std::make_shared<SkillSystemScreen>(); });
  ModenManager::getInstance().provide<CardSkillModel>([] { return std::make_unique<CardSkillModel>(); });
  CardsHooks::instance().skillBeginUpAnimation = [] { SkillSystemCtrl::getInstance().beginUpAnimation(); };
}

}  // namespace

void GrowthWiring::install() {
  CtrlRegistry::add(CardStrengthCtrl::NAME, std::make_shared<StrengthEntry>());
  ScreenManager::registerScreen(ScreenManager::CARD_STRENGTH_SCREEN,
                                [] { return std::make_shared<CardStrengthScreen>(); });

  auto& cards = CardsHooks::instance();
  cards.strengthSetSelectCard = [](const std::shared_ptr<Card>& card) {
    // A null card is dropped here, so the earlier selection stays.
    if (card) CardStrengthCtrl::getInstance().setSelectCardId(card);
  };
  cards.strengthSelectTabIndex = [](int32_t tab) { CardStrengthCtrl::getInstance().selectTabIndex = tab; };
  // This hook and strengthOpenView go by name through the registry, so they depend on the entry
  // added above, while the other hooks call the controller directly.
  cards.strengthPreScreen = [](const std::string& name) { CtrlRegistry::preScreen(CardStrengthCtrl::NAME, name); };
  cards.strengthOpenView = [] { CtrlRegistry::open(CardStrengthCtrl::NAME); };
  cards.showEvolutionSucceed = [] { CardStrengthCtrl::getInstance().showEvolutionSucceed(); };
  cards.playEvolveEff = [](bool succ) { CardStrengthCtrl::getInstance().playEvolveEff(succ); };
  cards.playChangeEff = [](bool succ) { CardStrengthCtrl::getInstance().playChangeEff(succ); };
  cards.breakThroughCardRushSuccess = [](bool succ) {
    CardStrengthCtrl::getInstance().breakThroughCardRushSuccess(succ);
  };

  installSkills();
}

}  // namespace game
