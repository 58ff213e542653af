#pragma once

namespace game {

// The formation controller's part that lives without its screen: the rest option between campaign and tower
// waves, on when the run starts and never stored.
class CardLayoutCtrl {
 public:
  static CardLayoutCtrl& getInstance();
  bool isrecess = true;
};

}  // namespace game
