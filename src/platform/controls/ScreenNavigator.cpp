#include "platform/controls/ScreenNavigator.h"

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"

namespace platform {

void Screen::setOriginalDPI(double dpi) {
  if (!std::isfinite(dpi) || dpi < 0) {
    log::warn("controls: screen DPI {} ignored", dpi);
    return;
  }
  originalDPI_ = dpi;
}

double Screen::dpiScale() const {
  if (originalDPI_ <= 0) return 1;
  double device = device::Device::getInstance().dpi();
  return device > 0 ? device / originalDPI_ : 1;
}

ScreenNavigator::ScreenNavigator() = default;
ScreenNavigator::~ScreenNavigator() = default;

void ScreenNavigator::addScreen(const std::string& id, ScreenFactory factory) {
  if (!factory) {
    log::warn("controls: screen '{}' registered without a factory; ignored", id);
    return;
  }
  factories_[id] = std::move(factory);
}

void ScreenNavigator::removeScreen(const std::string& id) {
  if (id == activeId_) clearScreen();
  factories_.erase(id);
}

void ScreenNavigator::disposeActive() {
  if (!active_) return;
  DisplayObjectPtr old = std::move(active_);
  if (auto* s = dynamic_cast<Screen*>(old.get())) s->owner_ = nullptr;
  activeId_.clear();
  removeChild(old.get());
  old->dispose();
}

DisplayObjectPtr ScreenNavigator::showScreen(const std::string& id) {
  if (id == activeId_ && active_) return active_;
  if (showing_) {
    log::error("controls: showScreen('{}') while another screen is being shown; ignored", id);
    return active_;
  }
  auto it = factories_.find(id);
  if (it == factories_.end()) {
    log::error("controls: no screen registered as '{}'", id);
    return active_;
  }
  showing_ = true;
  ScreenFactory factory = it->second;  // a screen's constructor may register ids
  disposeActive();
  DisplayObjectPtr screen = factory();
  if (!screen) {
    log::error("controls: the factory of screen '{}' built nothing", id);
    showing_ = false;
    return active_;
  }
  active_ = screen;
  activeId_ = id;
  if (auto* s = dynamic_cast<Screen*>(screen.get())) {
    s->screenID_ = id;
    s->owner_ = this;
  }
  fitActive();
  addChild(screen);
  showing_ = false;
  dispatchEventWith(TRANSITION_START);
  dispatchEventWith(TRANSITION_COMPLETE);
  return active_;
}

void ScreenNavigator::clearScreen() {
  if (!active_) return;
  disposeActive();
}

void ScreenNavigator::fitActive() {
  // Without a size of its own the navigator fills the stage; screens that are controls fill the navigator.
  double w = actualWidth(), h = actualHeight();
  if (Stage* s = stage()) {
    if (!hasExplicitWidth()) w = s->stageWidth();
    if (!hasExplicitHeight()) h = s->stageHeight();
  }
  setSizeInternal(w, h, false);
  if (auto* c = dynamic_cast<Control*>(active_.get()); c && actualWidth() > 0 && actualHeight() > 0)
    c->setSize(actualWidth(), actualHeight());
}

void ScreenNavigator::draw() { fitActive(); }

void ScreenNavigator::dispose() {
  disposeActive();
  factories_.clear();
  Control::dispose();
}

}  // namespace platform
