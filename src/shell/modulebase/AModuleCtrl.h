#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "shell/control/Controller.h"
#include "shell/modulebase/IModuleCtrl.h"

namespace platform {
class ScreenNavigator;
}

namespace game {

class AModuleView;
class frontViews;

// Base of every feature controller; its module name is a screen id. An open loads the module's resource
// list, closes the curtain (unless the id opens without it), shows the screen once both are done, hands the
// open data and the controller to the new screen and lets it build itself. The screen's disposal releases the
// module and unbinds the controller.
class AModuleCtrl : public Controller, public IModuleCtrl {
 public:
  AModuleCtrl();
  ~AModuleCtrl() override;
  AModuleCtrl(const AModuleCtrl&) = delete;
  AModuleCtrl& operator=(const AModuleCtrl&) = delete;

  void initialize() override {}
  // Calls removeEvent; the shell itself never closes a module this way.
  void closeView() override;
  // The controller's listeners while its screen lives.
  virtual void addEvent() {}
  virtual void removeEvent() {}
  // Called by the bound screen when it is disposed: removeEvent, forget the screen, clear the open flag.
  virtual void dispose();
  // Keeps data for the screen, then opens the module unless it is the one opened last.
  void openView(std::any data = {}) override;
  // The module's resource paths; a subclass may append more.
  virtual void addMyRes(std::vector<std::string>& paths);
  // The module's files are loaded: show the screen now, or once the closing curtain is fully closed.
  virtual void asyncOpenView();
  // Shows the module's screen on the navigator.
  virtual void myOpenView();
  // The navigator's transition start: binds the new screen when it is this module's.
  virtual void screenCreateStart(platform::Event& event);
  // The bound screen has built itself (after its configUI, before any listener is bound).
  virtual void moduleViewInitSucceed() {}
  void uninit() override {}

  std::string getScreenName() const final { return m_moduleName; }
  std::shared_ptr<AModuleView> getView() const final { return m_moduleview; }

  bool isSetUpcom() const { return isSetUpcom_; }
  void setIsSetUpcom(bool on) { isSetUpcom_ = on; }
  bool isTranslating() const { return _isTranslating; }
  // The data of the last openView call.
  const std::any& openData() const { return data_; }

 protected:
  std::shared_ptr<AModuleView> m_moduleview;
  std::string m_moduleName;
  bool _isTranslating = false;

  static platform::ScreenNavigator* navigator();
  static frontViews* overlay();

 private:
  void onLoaded(const std::string& module);
  void onTransitionStart(platform::Event& event);
  void onTransitionComplete(platform::Event& event);
  void handToCurtain();
  void abandonShow();
  void releaseUse(const std::string& module);
  void releaseUses();
  void unlisten();

  std::any data_;
  bool isSetUpcom_ = false;
  bool bound_ = false;
  // One module-resource use per open whose screen is not bound yet; a bound screen takes one over and gives it
  // back when it is disposed, the others are given back at once.
  std::vector<std::string> unbound_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // The controller whose show waits for the curtain to close.
  static inline AModuleCtrl* handed_ = nullptr;
};

}  // namespace game
