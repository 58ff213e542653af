#pragma once
#include <any>
#include <cstdint>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

// The boss screen's controller ("BURNBOSS_SCREEN"). Every open announces the player to the event (810), also
// while the screen is up already; so does leaving the screen for the main screen.
class BurnBossCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "BurnBossCtrl";

  static BurnBossCtrl& getInstance();
  BurnBossCtrl();
  ~BurnBossCtrl() override;

  void openView(std::any data = {}) override;
  // The attack with weapon 1 to 4: refused while the boss's HP is below 2, else a battle of kind 5 (808).
  void killBurnBoss(int32_t weapon);
  void buyShopItem(int32_t key);
  void buyCD(int32_t type = 0);
  void dispose() override;

 private:
  void onNavigated(platform::Event& event);
  void listenNavigator(bool on);
};

// The coin shop's controller ("BURNBOSS_SHOP_SCREEN"): opens the shop and sends nothing.
class BurnBossShopCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "BurnBossShopCtrl";

  static BurnBossShopCtrl& getInstance();
  BurnBossShopCtrl();
};

}  // namespace game
