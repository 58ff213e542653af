#pragma once
#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

class ShortcutBuyScreen;

// Quick-buy's controller ("SHORTCUTBUY_SCREEN"): the kind to list, the controller to go back to, and the list
// position saved before a purchase. Lives for the run; the return stays until the next preScreen.
class ShortcutBuyCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "ShortcutBuyCtrl";

  static ShortcutBuyCtrl& getInstance();
  ShortcutBuyCtrl();

  double logV = 0;

  void setType(int32_t kind);
  // The registry name of the controller to reopen on leaving.
  void preScreen(const std::string& ctrlName);
  const std::optional<std::string>& returnCtrl() const { return return_; }
  // 523 first, also when the screen shows already, then the screen.
  void openView(std::any data = {}) override;
  void gotoPreScreen();
  void saveLogV();

  std::shared_ptr<ShortcutBuyScreen> screen() const;

 private:
  std::optional<std::string> return_;
};

}  // namespace game
