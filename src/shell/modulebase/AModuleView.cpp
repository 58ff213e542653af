/*
 * Builds a module's screen once its controller is attached and takes it down on disposal. By
 * default setupctrl leads through loadRes straight into initU_E, which builds the UI, reports to
 * the controller, adds the listeners and opens the curtain.
 */
#include "shell/modulebase/AModuleView.h"

#include "platform/core/Log.h"
#include "shell/config/GameConfig.h"
#include "shell/modulebase/AModuleCtrl.h"
#include "shell/resources/GameLoadinMan.h"
#include "shell/root/Game.h"
#include "shell/root/frontViews.h"
#include "shell/screens/ScreenManager.h"
#include "shell/startup/Global.h"

namespace game {

AModuleView::AModuleView() = default;

AModuleView::~AModuleView() = default;

void AModuleView::setupctrl(AModuleCtrl* ctrl, std::function<void()> ready) {
  _ctrl = ctrl;
  module_ = ctrl ? ctrl->getScreenName() : std::string();
  ready_ = std::move(ready);
  loadRes();
}

void AModuleView::setupData(std::any data) { m_CtrlTransData = std::move(data); }

void AModuleView::loadRes() { initU_E(); }

void AModuleView::initU_E() {
  // Keeps the view alive to the end of this method, even if a step below disposes of it.
  auto keep = handle();
  configUI();
  // configUI may have disposed of the screen, which must not get listeners afterwards.
  if (isDisposed()) return;
  // Calls a copy, because a dispose from inside the callback clears ready_.
  if (auto ready = ready_) ready();
  if (_ctrl) _ctrl->addEvent();
  addEvent();
  if (_ctrl) _ctrl->setIsSetUpcom(true);
  auto* front = Global::currentGame ? Global::currentGame->frontView().get() : nullptr;
  if (!front) return;
  const bool without = GameConfig::preScreen && ScreenManager::isUnEffect(*GameConfig::preScreen);
  // A curtain closed for an earlier open is opened too, so that it never stays over this screen.
  if (!without || front->curtainShown()) front->fadeOut();
}

void AModuleView::configUI() { platform::log::debug("当前页面:{}", _ctrl ? _ctrl->getScreenName() : module_); }

void AModuleView::disponseUI() {
  // Needs _ctrl, so dispose calls this before clearing it; a view that never got a controller has
  // no use to give back.
  if (_ctrl && !module_.empty()) GameLoadinMan::getIns().removeModuleRes(module_);
  removeChildren(0, -1, true);
}

void AModuleView::dispose() {
  if (isDisposed()) return;
  auto keep = handle();
  platform::Screen::dispose();
  removeEvent();
  disponseUI();
  if (auto* ctrl = _ctrl) {
    _ctrl = nullptr;
    ctrl->setIsSetUpcom(false);
    ctrl->dispose();
  }
  m_CtrlTransData.reset();
  ready_ = nullptr;
}

}  // namespace game
