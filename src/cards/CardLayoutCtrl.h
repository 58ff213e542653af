#pragma once
#include <any>
#include <string>

#include "shell/modulebase/AModuleCtrl.h"
#include "tables/csv/CsvRow.h"

namespace game {

class CardLayoutModel;

// The formation screen's controller ("CARDLAYOUT_SCREEN"). It also starts the campaign fight of the selected
// stage, with or without its screen, and holds the rest option between campaign and tower waves (on when the
// run starts, never stored).
class CardLayoutCtrl : public AModuleCtrl {
 public:
  static CardLayoutCtrl& getInstance();
  CardLayoutCtrl();

  CardLayoutModel& getModen();
  // Forgets the controller to return to, then opens the screen; `true` opens it in look mode (before a fight).
  void openView(std::any pdata = {}) override;
  // The controller (by its registry name) that the back button reopens.
  void preScreen(const std::string& ctrlName) { preScreen_ = ctrlName; }
  const std::string& preScreenName() const { return preScreen_; }
  // Reopens the remembered controller, or the main screen.
  void gotoPreScreen();
  // Starts the campaign fight of the selected stage: false when the battle cooldown refused it.
  bool postData();
  // The buff-table row of the captain's skill, or null (with a toast saying why).
  CsvRowPtr getCardLeadSkill();

  bool isrecess = true;

 private:
  std::string preScreen_;
};

}  // namespace game
