#pragma once
#include <any>
#include <cstdint>
#include <memory>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

class MainUIScreen;

// The controller of the town, "MAINUI_SCREEN": one for the run.
class MainUICtrl : public AModuleCtrl {
 public:
  static constexpr const char* UPDATE_ICON_STATE = "update_icon_state";
  static constexpr const char* UPDATE_COLORFUL_ICON_STATE = "update_colorful_icon_state";

  static MainUICtrl& getInstance();
  MainUICtrl();

  void moduleViewInitSucceed() override;
  // The unread-mail count changed; the next build reads it from the mail model when no town stands.
  void mailPrompbtn(int num);
  void openCardList();
  void showCamp(int32_t campId) { (void)campId; }
  void setDidaContent(int32_t kind) { (void)kind; }
  void dispose() override;

  // The town while it stands.
  std::shared_ptr<MainUIScreen> screen();

 private:
  std::weak_ptr<MainUIScreen> screen_;
};

}  // namespace game
