#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

// The shop frame's controller ("SHOP_SCREEN"): opens the frame with a tab index or a ShopOpenData, always asks
// for the secret-shop list and the gift sales counts, remembers where the frame returns to and sends the
// secret-shop requests. The instance goes with its screen (forgetting the return); the next getInstance makes
// a new one.
class SecretShopCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "SecretShopCtrl";
  static constexpr int32_t REFRESH_STONE_ITEM = 20801;
  static constexpr int32_t SENIOR_REFRESH_PAY = 5000;

  // The scroll position saved before a purchase; the redrawn list restores it once and resets it to 0.
  static inline double logV = 0;

  static SecretShopCtrl& getInstance();
  static bool exists();
  SecretShopCtrl();

  void openView(std::any data = {}) override;
  // The controller (registry name) to reopen with that value when the frame is closed.
  void preScreen(const std::string& ctrlName, std::any value = {});
  const std::optional<std::string>& preScreenCtrl() const { return _preScreenCtrl; }

  // The tab the open data asks for: 1 or 2 as an int or a ShopOpenData's shopindex, else 0.
  static int32_t tabOf(const std::any& data);
  // The back button: the open data's callback, else the remembered controller, else the main screen.
  void closeFrame();

  void sendSecretShop();
  void sendRefSecretShop(int32_t type, int kind);
  void sendBuySecretShop(int32_t rowId, int32_t slot);

  void dispose() override;

 private:
  std::optional<std::string> _preScreenCtrl;
  std::any _preScreenCard;
};

}  // namespace game
