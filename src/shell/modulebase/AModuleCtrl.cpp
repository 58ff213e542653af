/*
 * Drives a module from an open request to a bound screen: openView queues the load, onLoaded
 * checks that the module is still wanted, asyncOpenView goes on or waits for the curtain,
 * myOpenView asks for the scene, and the navigator's transition start binds the view.
 * GameConfig::preScreen settles which controller may show, as a late load finds another name
 * there. Each queued open adds an entry to unbound_, which is either taken over by the screen or
 * released. Deferred callbacks check the alive_ flag, because the controller may be gone before
 * they run.
 */
#include "shell/modulebase/AModuleCtrl.h"

#include <algorithm>

#include "platform/controls/ScreenNavigator.h"
#include "platform/core/Log.h"
#include "shell/config/GameConfig.h"
#include "shell/modulebase/AModuleView.h"
#include "shell/resources/Assets.h"
#include "shell/resources/GameLoadinMan.h"
#include "shell/root/Game.h"
#include "shell/root/frontViews.h"
#include "shell/screens/ScreenManager.h"
#include "shell/startup/Global.h"

namespace game {

using platform::Listener;
using platform::ScreenNavigator;

AModuleCtrl::AModuleCtrl() = default;

AModuleCtrl::~AModuleCtrl() {
  *alive_ = false;
  if (handed_ == this) handed_ = nullptr;
  unlisten();
  // The view holds a raw pointer to this controller and may outlive it.
  if (m_moduleview) m_moduleview->forgetCtrl(this);
}

platform::ScreenNavigator* AModuleCtrl::navigator() { return dynamic_cast<ScreenNavigator*>(Global::navigator.get()); }

frontViews* AModuleCtrl::overlay() { return Global::currentGame ? Global::currentGame->frontView().get() : nullptr; }

void AModuleCtrl::closeView() { removeEvent(); }

void AModuleCtrl::dispose() {
  removeEvent();
  // Clearing this lets a later transition start bind a new screen. The disposing view holds a
  // handle to itself, so it is not destroyed in the middle of its own dispose.
  m_moduleview = nullptr;
  _isTranslating = false;
}

void AModuleCtrl::addMyRes(std::vector<std::string>&) {}

void AModuleCtrl::openView(std::any data) {
  data_ = std::move(data);
  // The data is stored before this test, so a repeated open changes openData() but passes nothing
  // to a screen already built.
  if (GameConfig::preScreen == m_moduleName) return;
  GameConfig::preScreen = m_moduleName;
  if (!ScreenManager::isUnEffect(m_moduleName))
    if (auto* front = overlay()) front->fadeIn();
  auto files = GameLoadinMan::getIns().getModuleResFile(m_moduleName,
                                                        [this](std::vector<std::string>& paths) { addMyRes(paths); });
  // If another module is opened and then this one again before the first load ends, the name
  // stands here twice, once for each use to give back.
  unbound_.push_back(m_moduleName);
  std::weak_ptr<bool> alive = alive_;
  const std::string module = m_moduleName;
  Assets::enqueue({},
                  [this, alive, module](const std::any&) {
                    if (auto a = alive.lock(); a && *a) onLoaded(module);
                  },
                  {}, true, {files});
}

void AModuleCtrl::onLoaded(const std::string& module) {
  // A later open of another module owns the screen now: this one is not shown.
  if (GameConfig::preScreen != module) {
    platform::log::info("module {} loaded after {} was opened; not shown", module, GameConfig::preScreen.value_or(""));
    releaseUse(module);
    return;
  }
  asyncOpenView();
}

void AModuleCtrl::asyncOpenView() {
  auto* front = overlay();
  if (front && front->isClosing()) {
    handToCurtain();
    return;
  }
  myOpenView();
}

void AModuleCtrl::handToCurtain() {
  // The curtain keeps one show: an earlier one of another controller is given up.
  if (handed_ && handed_ != this && !handed_->unbound_.empty()) handed_->releaseUse(handed_->unbound_.back());
  handed_ = this;
  std::weak_ptr<bool> alive = alive_;
  const std::string module = m_moduleName;
  // overlay() needs no null check: asyncOpenView, the one caller, has just found it.
  overlay()->setCompleteFunction([this, alive, module] {
    if (auto a = alive.lock(); !a || !*a) return;
    // Cleared before the show, so that a later handover does not take this one for still waiting.
    if (handed_ == this) handed_ = nullptr;
    // Another module was opened while the curtain closed; that open shows its own screen and opens the curtain.
    if (GameConfig::preScreen != module) {
      releaseUse(module);
      return;
    }
    myOpenView();
  });
}

void AModuleCtrl::myOpenView() {
  auto* nav = navigator();
  if (!nav) {
    platform::log::error("module {} cannot be shown: there is no screen navigator", m_moduleName);
    abandonShow();
    return;
  }
  // Removing first keeps a single registration when an earlier show left its listeners behind.
  nav->removeEventListener(ScreenNavigator::TRANSITION_START, Listener::bind(this, &AModuleCtrl::onTransitionStart));
  nav->addEventListener(ScreenNavigator::TRANSITION_START, Listener::bind(this, &AModuleCtrl::onTransitionStart));
  nav->removeEventListener(ScreenNavigator::TRANSITION_COMPLETE,
                           Listener::bind(this, &AModuleCtrl::onTransitionComplete));
  nav->addEventListener(ScreenNavigator::TRANSITION_COMPLETE, Listener::bind(this, &AModuleCtrl::onTransitionComplete));
  _isTranslating = true;
  // Must be cleared before gotoScene: screenCreateStart sets it during that call, and it is read
  // right after.
  bound_ = false;
  std::weak_ptr<bool> alive = alive_;
  ScreenManager::getInstance().gotoScene(m_moduleName);
  // Listeners run by the scene change may have destroyed this controller, and then no member may
  // be touched.
  if (auto a = alive.lock(); !a || !*a) return;
  // Nothing new came up for this module (its screen was up already, or could not be built): the curtain and its
  // touch blocker must not stay.
  if (!bound_) abandonShow();
}

void AModuleCtrl::abandonShow() {
  unlisten();
  _isTranslating = false;
  // Gives back every waiting use, not just the one of this show, as no screen will take them over.
  releaseUses();
  if (auto* front = overlay()) {
    front->removeMask();
    front->fadeOut();
  }
}

void AModuleCtrl::onTransitionStart(platform::Event& event) { screenCreateStart(event); }

void AModuleCtrl::screenCreateStart(platform::Event&) {
  auto* nav = navigator();
  if (!nav) return;
  // Removed whatever the checks below decide, so one show reacts to one transition start at most.
  nav->removeEventListener(ScreenNavigator::TRANSITION_START, Listener::bind(this, &AModuleCtrl::onTransitionStart));
  // A view that is still bound is kept; bound_ then stays false and myOpenView abandons the show.
  if (nav->activeScreenID() != m_moduleName || m_moduleview) return;
  auto view = std::dynamic_pointer_cast<AModuleView>(nav->activeScreen());
  if (!view) {
    platform::log::warn("screen {} is not a module view; nothing is bound", m_moduleName);
    return;
  }
  m_moduleview = view;
  _isTranslating = false;
  bound_ = true;
  // The screen holds one use of its module from now on.
  if (auto it = std::find(unbound_.begin(), unbound_.end(), m_moduleName); it != unbound_.end()) unbound_.erase(it);
  // With two entries for this module, the one just erased passes to the view, which gives it back
  // in disponseUI, and the other is released here.
  releaseUses();
  // setupctrl starts the build, so the data must be in place first for configUI to find it.
  if (data_.has_value()) view->setupData(data_);
  std::weak_ptr<bool> alive = alive_;
  view->setupctrl(this, [this, alive] {
    if (auto a = alive.lock(); a && *a) moduleViewInitSucceed();
  });
}

void AModuleCtrl::onTransitionComplete(platform::Event&) {
  if (auto* nav = navigator())
    nav->removeEventListener(ScreenNavigator::TRANSITION_COMPLETE,
                             Listener::bind(this, &AModuleCtrl::onTransitionComplete));
  if (auto* front = overlay()) front->removeMask();
}

void AModuleCtrl::unlisten() {
  auto* nav = navigator();
  if (!nav) return;
  nav->removeEventListener(ScreenNavigator::TRANSITION_START, Listener::bind(this, &AModuleCtrl::onTransitionStart));
  nav->removeEventListener(ScreenNavigator::TRANSITION_COMPLETE,
                           Listener::bind(this, &AModuleCtrl::onTransitionComplete));
}

void AModuleCtrl::releaseUse(const std::string& module) {
  const std::string name = module;  // may name an entry of the list itself
  auto it = std::find(unbound_.begin(), unbound_.end(), name);
  // A use that a screen took over, or that was already given back, is no longer listed and so is
  // not released twice.
  if (it == unbound_.end()) return;
  unbound_.erase(it);
  GameLoadinMan::getIns().removeModuleRes(name);
}

void AModuleCtrl::releaseUses() {
  // The list is emptied before the calls, so a release that leads back here finds nothing to
  // release again.
  auto uses = std::move(unbound_);
  unbound_.clear();
  for (const auto& module : uses) GameLoadinMan::getIns().removeModuleRes(module);
}

}  // namespace game
