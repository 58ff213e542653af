#pragma once
#include <any>
#include <functional>

namespace game {

class AModuleCtrl;

// What every feature screen offers its controller.
class IModuleView {
 public:
  virtual ~IModuleView() = default;
  // Binds the controller; ready runs once the screen has built itself.
  virtual void setupctrl(AModuleCtrl* ctrl, std::function<void()> ready) = 0;
  virtual void setupData(std::any data = {}) = 0;
};

}  // namespace game
