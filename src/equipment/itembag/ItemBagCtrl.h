#pragma once
#include <any>
#include <cstdint>
#include <memory>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

class ItemBagScreen;

// The item bag ("GOODS_SCREEN"). The open data is the registry name of the controller the return button goes
// back to; without one it goes to the main screen.
class ItemBagCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "ItemBagCtrl";
  static constexpr const char* MAIN_CTRL = "MainUICtrl";

  static ItemBagCtrl& getInstance();
  ItemBagCtrl();

  // Rebuilds the suits, then shows the bag (nothing more when it is shown already).
  void openView(std::any data = {}) override;
  void moduleViewInitSucceed() override;
  void dispose() override;
  std::shared_ptr<ItemBagScreen> screen() const { return screen_.lock(); }

  // The list's saved vertical offset; an opener may set it before opening.
  double logV = 0;
  // Stores the shown list's offset in logV.
  void saveLogV();
  // The scroll re-roll of kind 1 (orange scrolls) or 2 (purple), after its checks.
  void sendRefreshItem(int32_t kind);
  int32_t refreshKind() const { return refreshKind_; }

 private:
  void confirmRefresh();

  std::weak_ptr<ItemBagScreen> screen_;
  int32_t refreshKind_ = 1;
};

}  // namespace game
