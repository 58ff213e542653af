#pragma once
#include <any>
#include <functional>
#include <string>

#include "platform/controls/ScreenNavigator.h"
#include "shell/modulebase/IModuleView.h"

namespace game {

class AModuleCtrl;

// Base of every feature screen. The navigator constructs it when its id is shown; the module's controller
// then binds it (setupctrl), it builds itself (configUI), both sides bind their listeners and the curtain
// opens. Its disposal releases the module's resources and unbinds the controller.
class AModuleView : public platform::Screen, public IModuleView {
 public:
  AModuleView();
  ~AModuleView() override;

  // Keeps the controller and the ready callback, then loads what the screen needs (loadRes).
  void setupctrl(AModuleCtrl* ctrl, std::function<void()> ready) override;
  void setupData(std::any data = {}) override;
  // A screen may call it while it loads.
  virtual void loaddingMc() {}
  // Builds at once; a screen that needs more first overrides it and calls initU_E when ready.
  virtual void loadRes();
  // configUI, the controller's ready hook, the controller's and the screen's listeners, the set-up mark, and
  // the curtain opens.
  virtual void initU_E();
  // The screen's own listeners.
  virtual void addEvent() {}
  virtual void removeEvent() {}
  // Releases the module's resources and removes and disposes every child.
  virtual void disponseUI();
  void dispose() override;
  // The subclass builds its interface here and calls the base.
  virtual void configUI();

  AModuleCtrl* ctrl() const { return _ctrl; }
  const std::any& ctrlTransData() const { return m_CtrlTransData; }

 protected:
  AModuleCtrl* _ctrl = nullptr;
  std::any m_CtrlTransData;
  std::function<void()> ready_;

 private:
  friend class AModuleCtrl;
  void forgetCtrl(const AModuleCtrl* ctrl) {
    if (_ctrl == ctrl) _ctrl = nullptr;
  }
  // The module whose resources this screen holds (the controller's module when it bound the screen).
  std::string module_;
};

}  // namespace game
