#pragma once
#include <any>
#include <memory>
#include <string>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

class Card;

// The card list's controller: opens "CARDLIST_SCREEN" with a mode and remembers where the list returns to.
class CardListCtrl : public AModuleCtrl {
 public:
  static constexpr const char* SCREEN_ID = "CARDLIST_SCREEN";
  static constexpr const char* NAME = "CardListCtrl";

  static CardListCtrl& getInstance();
  CardListCtrl();

  // data: the mode (a std::string); anything else opens the browser ("index").
  void openView(std::any data = {}) override;
  // The controller (by its registry name) to reopen on return; "" forgets it.
  void preScreen(const std::string& ctrlName) { pre_ = ctrlName; }
  const std::string& previous() const { return pre_; }
  // Back to the previous controller, else the dialog origin with its value, else the main screen.
  void gotoPreScreen();
  // Card detail of the card.
  void openseleCardEquip(const std::shared_ptr<Card>& card);

 private:
  std::string pre_;
};

}  // namespace game
