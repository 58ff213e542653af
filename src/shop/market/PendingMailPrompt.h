#pragma once
#include <cstdint>
#include <string>

namespace game {

// Goods bought with diamonds arrive as mails to be opened; a shop screen that is left with such mails
// waiting offers to claim them all at once.
class PendingMailPrompt {
 public:
  // The stamina from which the warning is added: above 60000 when leaving the shop frame, from 60000 on when
  // leaving quick-buy.
  static constexpr int32_t SHOP_FRAME_LIMIT = 60001;
  static constexpr int32_t QUICK_BUY_LIMIT = 60000;

  // The question for that stamina.
  static std::string text(int32_t stamina, int32_t warnFrom = SHOP_FRAME_LIMIT);
  // Shows the dialog when mails wait: OK claims each and empties the list, Cancel empties it. True if shown.
  static bool offer(int32_t warnFrom = SHOP_FRAME_LIMIT);
};

}  // namespace game
