#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <vector>

namespace game {

// The shop's opening data for a visit that returns to its caller: the tab to show and what its back button
// calls instead of going to the main screen (SecretShopCtrl.openView({shopindex, callback, callbackparams})).
struct ShopOpenData {
  int32_t shopindex = 1;
  std::function<void(const std::vector<std::any>&)> callback;
  std::vector<std::any> callbackparams;
};

}  // namespace game
