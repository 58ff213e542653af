/*
 * Opens the card list in a given mode and finds the way back from it. Return targets are tried in
 * order: the remembered controller, the origin stored in Alert, then the main screen.
 */
#include "cards/CardListCtrl.h"

#include "cards/CardInfoCtrl.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "shell/screens/CtrlRegistry.h"
#include "uikit/alert/Alert.h"

namespace game {

CardListCtrl& CardListCtrl::getInstance() { return platform::Singleton<CardListCtrl>::getInstance(); }

CardListCtrl::CardListCtrl() { m_moduleName = SCREEN_ID; }

void CardListCtrl::openView(std::any data) {
  // Only a stored std::string matches; a string literal put into the any as const char* does not.
  const auto* mode = std::any_cast<std::string>(&data);
  AModuleCtrl::openView(std::string(mode ? *mode : "index"));
}

void CardListCtrl::gotoPreScreen() {
  if (!pre_.empty()) {
    // The name is taken out before opening, so it serves one return and a name set during the
    // opening survives.
    const std::string name = std::exchange(pre_, std::string());
    CtrlRegistry::open(name);
    return;
  }
  const auto* origin = std::any_cast<std::string>(&Alert::alertFormTheCtrl);
  if (origin && !origin->empty()) {
    // Copied first, because origin points into the any that is reset below.
    const std::string name = *origin;
    const std::any value = Alert::alertValue;
    Alert::alertFormTheCtrl.reset();
    Alert::alertValue.reset();
    CtrlRegistry::open(name, value);
    return;
  }
  if (Alert::alertFormTheCtrl.has_value())
    platform::log::warn("card list: the dialog origin is no controller name; back to the main screen");
  Alert::alertFormTheCtrl.reset();
  Alert::alertValue.reset();
  CtrlRegistry::open("MainUICtrl");
}

void CardListCtrl::openseleCardEquip(const std::shared_ptr<Card>& card) {
  if (card) CardInfoCtrl::getInstance(card).openView();
}

}  // namespace game
