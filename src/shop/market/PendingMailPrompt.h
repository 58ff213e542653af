#pragma once
#include <cstdint>
#include <string>

namespace game {

// Goods bought with diamonds arrive as mails to be opened; a shop screen that is left with such mails
// waiting offers to claim them all at once.
class PendingMailPrompt {
 public:
  static constexpr int32_t STAMINA_WARN_ABOVE = 60000;

  // The question for that stamina: the stamina warning is added above the limit.
  static std::string text(int32_t stamina);
  // Shows the dialog when mails wait: OK claims each and empties the list, Cancel empties it. True if shown.
  static bool offer();
};

}  // namespace game
