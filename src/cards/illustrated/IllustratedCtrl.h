#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "shell/modulebase/AModuleCtrl.h"
#include "tables/csv/CsvRow.h"

namespace game {

class IllustratedScreen;

// The handbook's controller: opens "ILLUSTRATED_SCREEN" (with a card-table row it opens on that card's page) and
// passes the panes' moves to the screen shown.
class IllustratedCtrl : public AModuleCtrl {
 public:
  static constexpr const char* SCREEN_ID = "ILLUSTRATED_SCREEN";
  static constexpr const char* NAME = "IllustratedCtrl";

  static IllustratedCtrl& getInstance();
  IllustratedCtrl();

  // Data: nothing, or the CsvRowPtr of the card whose page the screen opens on.
  void openView(std::any pdata = {}) override;
  // Rebuilds the evolution chains and shows the card's page.
  void openCard(const CsvRowPtr& card);
  // Shows the second page of a chain.
  void openNextCardEvloution(const std::vector<int32_t>& cardarr);
  void setViewState(int state);

  // The screen shown, or null.
  std::shared_ptr<IllustratedScreen> screen() const;
};

}  // namespace game
