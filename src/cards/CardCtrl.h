#pragma once
#include <vector>

#include "shell/control/Controller.h"

namespace game {

// The command layer between the card screens and the card messages for selling, resolving and feeding, and
// the relay of two growth results to the strengthening screen.
class CardCtrl : public Controller {
 public:
  static CardCtrl& getInstance();

  void sellCard(const std::vector<double>& guids);
  void resolveCard(const std::vector<double>& guids);
  // Sends the feed selection to the card (204) and clears the selection at once; nothing without a selection.
  void eatCard(double handlerCard);
  void beginUpAnimation();
  void rushSuccess(bool succ);
};

}  // namespace game
