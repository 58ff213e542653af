#pragma once
#include <any>
#include <cstdint>
#include <memory>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

class AchieveInfo;
class AchieveView;

// The quest screen's controller ("ACHIEVE_SCREEN"): opens it and sends the claims.
class AchieveCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "AchieveCtrl";

  static AchieveCtrl& getInstance();
  AchieveCtrl();

  void moduleViewInitSucceed() override;
  void dispose() override;
  std::shared_ptr<AchieveView> screen() const { return screen_.lock(); }

  void submitQuest(int32_t questId);
  // A quest with a card reward waits for room in the card bag (the bag-full dialog returns here); any other
  // claim is sent.
  void claim(const AchieveInfo& quest);

 private:
  std::weak_ptr<AchieveView> screen_;
};

}  // namespace game
