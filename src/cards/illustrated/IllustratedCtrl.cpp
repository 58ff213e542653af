/*
 * Opens the handbook and passes its panes' requests on to the screen, which does nothing while no
 * such screen is up.
 */
#include "cards/illustrated/IllustratedCtrl.h"

#include "cards/illustrated/IllustratedModel.h"
#include "cards/illustrated/IllustratedScreen.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"

namespace game {

IllustratedCtrl& IllustratedCtrl::getInstance() { return platform::Singleton<IllustratedCtrl>::getInstance(); }

IllustratedCtrl::IllustratedCtrl() { m_moduleName = SCREEN_ID; }

void IllustratedCtrl::openView(std::any pdata) {
  // Only a card row is opening data; anything else opens the grid.
  if (pdata.has_value() && !std::any_cast<CsvRowPtr>(&pdata)) {
    platform::log::warn("the handbook was opened with data that is no card row; opening the grid");
    pdata.reset();
  }
  AModuleCtrl::openView(std::move(pdata));
}

// Null both when no view exists and when the view is of another type, so each caller tests it.
std::shared_ptr<IllustratedScreen> IllustratedCtrl::screen() const {
  return std::dynamic_pointer_cast<IllustratedScreen>(m_moduleview);
}

void IllustratedCtrl::openCard(const CsvRowPtr& card) {
  // Comes before the screen call because the card's page reads its chain from the model while it
  // draws.
  IllustratedModel::getInstance().getEnvotionDate();
  if (auto s = screen()) s->openCard(card);
}

void IllustratedCtrl::openNextCardEvloution(const std::vector<int32_t>& cardarr) {
  if (auto s = screen()) s->openNextCardEvloution(cardarr);
}

void IllustratedCtrl::setViewState(int state) {
  if (auto s = screen()) s->setViewState(state);
}

}  // namespace game
