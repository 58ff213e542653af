#pragma once

namespace game {

// Puts the auction house in place: its message class, its controller under "BlackMarketCtrl" and its screen.
class AuctionWiring {
 public:
  static void install();
};

}  // namespace game
