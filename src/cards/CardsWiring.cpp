/*
 * Connects the card controllers, models and screens to the registries through which the rest of
 * the program reaches them. install provides the models and the message handler first, then fills
 * the session and UI kit hooks, then registers screens, controllers and tips. What it registers is
 * mostly lambdas and factories, so a screen or tip is built when its factory is called and the
 * collection is looked up when a hook fires.
 */
#include "cards/CardsWiring.h"

#include "cards/CardInfoCtrl.h"
#include "cards/CardInfoView.h"
#include "cards/CardLayoutCtrl.h"
#include "cards/CardLayoutModel.h"
#include "cards/CardLayoutScreen.h"
#include "cards/CardListCtrl.h"
#include "cards/CardListScreen.h"
#include "cards/CardPartModen.h"
#include "cards/CardsHooks.h"
#include "cards/GodSkillTips.h"
#include "cards/ProtocalCardInfo.h"
#include "cards/TeamSelectCtrl.h"
#include "cards/TeamSelectScreen.h"
#include "cards/cardmessage/CardMessageScreen.h"
#include "cards/illustrated/IllustratedCtrl.h"
#include "cards/illustrated/IllustratedItemTips.h"
#include "cards/illustrated/IllustratedScreen.h"
#include "session/SessionHooks.h"
#include "session/models/ModenManager.h"
#include "session/net/SMsgNo.h"
#include "shell/ShellHooks.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "uikit/UiKitHooks.h"
#include "uikit/tips/TipsManager.h"

namespace game {

namespace {
// Looked up on each call, so the hooks below hold no model reference of their own.
CardPartModen& cards() { return ModenManager::getInstance().initCardPartModel(); }

// The formation controller in the registry: its preScreen takes the registry name of the controller that the
// back button reopens ("HelpBattleFctrl").
class CardLayoutViewCtrl : public IViewCtrl {
 public:
  // Team selection and the handbook register a plain open function; this controller needs a class
  // because the registry must also pass it the way back.
  void openView(std::any data) override { CardLayoutCtrl::getInstance().openView(std::move(data)); }
  void preScreen(const std::string& ctrlName) override { CardLayoutCtrl::getInstance().preScreen(ctrlName); }
};

// The formation screen, team selection and the goddess skill tip.
void installFormation() {
  // The factory builds a new screen each time it is called, so anything that must outlast a screen
  // belongs in its controller or model.
  ScreenManager::registerScreen(ScreenManager::CARDLAYOUT_SCREEN, [] { return std::make_shared<CardLayoutScreen>(); });
  ScreenManager::registerScreen(ScreenManager::TEAMSELECT_SCREEN, [] { return std::make_shared<TeamSelectScreen>(); });
  CtrlRegistry::add("CardLayoutCtrl", std::make_shared<CardLayoutViewCtrl>());
  CtrlRegistry::add("TeamSelectCtrl", [](const std::any& data) { TeamSelectCtrl::getInstance().openView(data); });
  ShellHooks::instance().clearAssistFriend = [] {
    // Goes through the hook rather than sending directly, so a replacement by the friends feature
    // takes effect here too. Actor 0 at position 0 withdraws the friend, and true says that the
    // answer is to be ignored.
    CardsHooks::fire(CardsHooks::instance().requestChangeAssistPos, 0, 0, true);
  };
  TipsManager::getIns().registerView(TipsManager::GOD_TIPS, [](const std::any& data) -> platform::DisplayObjectPtr {
    // The pointer form of any_cast gives null for another payload type instead of throwing. The
    // type must match exactly: the payload has to be a std::shared_ptr<Card>, and a raw pointer or
    // a pointer to const yields no tip.
    const auto* goddess = std::any_cast<std::shared_ptr<Card>>(&data);
    if (!goddess || !*goddess) return nullptr;
    auto tip = std::make_shared<GodSkillTips>();
    // The data is set before the tip is returned, so the caller receives it with its text filled
    // in.
    tip->setData(*goddess);
    return tip;
  });
}

// The handbook, its step tip and the card record panel.
void installHandbook() {
  ScreenManager::registerScreen(IllustratedCtrl::SCREEN_ID, [] { return std::make_shared<IllustratedScreen>(); });
  ScreenManager::registerScreen(ScreenManager::CARDMESSAGE_SCREEN,
                                [] { return std::make_shared<CardMessageScreen>(); });
  CtrlRegistry::add(IllustratedCtrl::NAME, [](const std::any& data) { IllustratedCtrl::getInstance().openView(data); });
  TipsManager::getIns().registerView(TipsManager::ILLUSTRATEDEVLOUTIONTIPS,
                                     [](const std::any& data) -> platform::DisplayObjectPtr {
                                       auto id = TipsBag::number(data);
                                       // A payload that holds no number gives no tip instead of
                                       // one for id 0.
                                       if (!id) return nullptr;
                                       auto tip = std::make_shared<IllustratedItemTips>();
                                       tip->setEvolveNeedTips(static_cast<int32_t>(*id));
                                       return tip;
                                     });
}

}  // namespace

void CardsWiring::install() {
  auto& models = ModenManager::getInstance();
  // Both models are handed over as factories. The lambdas below reach for the collection only when
  // they are called, but it must be provided before the first such call.
  models.provide<CardPartModen>([] { return std::make_unique<CardPartModen>(); });
  models.provide<CardLayoutModel>([] { return std::make_unique<CardLayoutModel>(); });
  SMsgNo::install("ProtocalCardInfo", ProtocalCardInfo::getInstance());

  // The message body is passed on by reference, so the model works on the caller's Order and not
  // on a copy.
  SessionHooks::instance().updateCardByUid = [](const Int64& uid, Order& body) { cards().updateCardByUid(uid, body); };

  auto& ui = UiKitHooks::instance();
  // The functions assigned by address carry no model instance; the three lambdas after them ask
  // the player's collection and fetch the model on each call.
  ui.getHeadAvatarParam = &CardPartModen::getHeadAvatarParam;
  ui.getAvatarParam = &CardPartModen::getAvatarParam;
  ui.getCareerBg = &CardPartModen::getCareerBg;
  ui.transformHeroListQuality = &CardPartModen::transformHeroListQuality;
  ui.getItemParam = &CardPartModen::getItemParam;
  ui.getCardConfigById = &CardPartModen::getCardConfigById;
  ui.getCareerName = &CardPartModen::getCareerName;
  ui.hasCardById = [](int32_t id, int32_t num) { return cards().hasCardById(id, num); };
  ui.hasEvolueCardById = [](int32_t id, int32_t num, double guid) { return cards().hasEvolueCardById(id, num, guid); };
  ui.getCardNumById = [](int32_t id, double guid) { return cards().getCardNumById(id, guid); };

  installFormation();
  installHandbook();
  // The card list and card detail.
  ScreenManager::registerScreen(CardListCtrl::SCREEN_ID, [] { return std::make_shared<CardListScreen>(); });
  ScreenManager::registerScreen(CardInfoCtrl::SCREEN_ID, [] { return std::make_shared<CardInfoView>(); });
  CtrlRegistry::add(CardListCtrl::NAME, [](const std::any& data) { CardListCtrl::getInstance().openView(data); });
  // Data given to the registry is dropped here, unlike the card list above: opening card detail by
  // name cannot choose the card through its argument.
  CtrlRegistry::add(CardInfoCtrl::NAME, [](const std::any&) { CardInfoCtrl::getInstance().openView(); });
  // Takes the same entry point as the registry's open, with the mode as the data.
  ui.openCardList = [](const std::string& mode) { CardListCtrl::getInstance().openView(mode); };
  ui.clearCardListPreScreen = [] { CardListCtrl::getInstance().preScreen(""); };
}

}  // namespace game
