#pragma once
#include <any>
#include <memory>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

class Card;

// Card detail's controller: the card shown (the collection's own object, so the server's updates reach the
// screen) and the lock request.
class CardInfoCtrl : public AModuleCtrl {
 public:
  static constexpr const char* SCREEN_ID = "CARD_INFO_SCREEN";
  static constexpr const char* NAME = "CardInfoCtrl";

  // Stores the card (when given) and returns the one instance.
  static CardInfoCtrl& getInstance(const std::shared_ptr<Card>& card = nullptr);
  CardInfoCtrl();

  // Opens "CARD_INFO_SCREEN" without data.
  void openView(std::any data = {}) override;
  void setCard(const std::shared_ptr<Card>& card) { card_ = card; }
  const std::shared_ptr<Card>& getCard() const { return card_; }
  // Asks the server to lock (true) or unlock the card (202); the card's update tells the outcome.
  static void protectCard(double guid, bool lock);

 private:
  std::shared_ptr<Card> card_;
};

}  // namespace game
