/*
 * Links the rest of the game to the town screen: calls such as mailPrompbtn reach the view through
 * screen() and do nothing while no town stands.
 */
#include "town/MainUICtrl.h"

#include "platform/core/Singleton.h"
#include "session/net/GameController.h"
#include "shell/modulebase/AModuleView.h"
#include "shell/screens/ScreenManager.h"
#include "town/MainUIScreen.h"
#include "town/TownHooks.h"
#include "uikit/UiKitHooks.h"

namespace game {

MainUICtrl& MainUICtrl::getInstance() { return platform::Singleton<MainUICtrl>::getInstance(); }

MainUICtrl::MainUICtrl() {
  m_moduleName = ScreenManager::MAINUI_SCREEN;
  GameController::getInstance();
}

void MainUICtrl::moduleViewInitSucceed() {
  AModuleCtrl::moduleViewInitSucceed();
  if (auto& init = TownHooks::instance().chatInitData) init();
}

// The weak cache does not keep the town alive. When it is empty the module view is cast again, and
// a disposed screen is reported as null.
std::shared_ptr<MainUIScreen> MainUICtrl::screen() {
  auto s = screen_.lock();
  if (!s) {
    s = std::dynamic_pointer_cast<MainUIScreen>(m_moduleview);
    screen_ = s;
  }
  return s && !s->isDisposed() ? s : nullptr;
}

void MainUICtrl::mailPrompbtn(int num) {
  if (auto s = screen()) s->mailshowNum(num);
}

void MainUICtrl::openCardList() {
  auto& open = UiKitHooks::instance().openCardList;
  if (open) open("index");
}

void MainUICtrl::dispose() {
  screen_.reset();
  AModuleCtrl::dispose();
}

}  // namespace game
