#pragma once
#include <any>
#include <memory>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

class FirstPayView;

// The first-recharge gift's controller ("FIRST_PAY_SCREEN"). Its state lives in FirstPayModel; the instance is
// dropped when its screen goes, and the next getInstance makes a new one.
class FirstPayCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "FirstPayCtrl";

  static FirstPayCtrl& getInstance();
  // Whether an instance lives now (the gift handler redraws only an open screen).
  static bool exists();
  FirstPayCtrl();

  int getGiftId() const;
  int getFirstState() const;
  // State 2: the town's red dot.
  static bool getFirstPayCanGet();
  // Neither 1 nor 2: the town hides its entry (before the first 641 and after the claim).
  static bool getFirstPayIsGet();

  void moduleViewInitSucceed() override;
  void dispose() override;
  std::shared_ptr<FirstPayView> view() const;
  // Redraws the claim button of an open screen.
  void changeButState();
};

}  // namespace game
