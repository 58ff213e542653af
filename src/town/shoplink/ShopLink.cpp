/*
 * Fills a link menu with three entries that open SecretShopCtrl through the controller registry,
 * on tab 0, 1 or 2.
 */
#include "town/shoplink/ShopLink.h"

#include "shell/screens/CtrlRegistry.h"

namespace game {

namespace {
void openShop(int32_t tab) { CtrlRegistry::open("SecretShopCtrl", tab); }
}  // namespace

ShopLink::ShopLink() : LinkMenu(FADE_IN_SECONDS) {}

std::vector<LinkMenu::Entry> ShopLink::entries() {
  return {
      {"smsd1", "smsd2", 57, -38, [] { openShop(0); }},
      {"lbsd1", "lbsd2", -17, 67, [] { openShop(1); }},
      {"hzsd1", "hzsd2", 132, 67, [] { openShop(2); }},
  };
}

}  // namespace game
