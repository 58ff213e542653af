/*
 * Declares the controller through which other code reaches the open activity screen.
 */
#pragma once
#include <any>
#include <memory>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

class ActivityScreen;

// The activity list's controller ("ACTIVITY_SCREEN").
class ActivityCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "ActivityCtrl";

  static ActivityCtrl& getInstance();
  ActivityCtrl();

  void moduleViewInitSucceed() override;
  void dispose() override;
  std::shared_ptr<ActivityScreen> screen() const { return screen_.lock(); }

 private:
  // Weak, so it does not keep the screen alive; screen() gives null before opening and after
  // dispose.
  std::weak_ptr<ActivityScreen> screen_;
};

}  // namespace game
