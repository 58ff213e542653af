/*
 * Fills the overlay's list once, at construction, from the fight records in the arena model. It
 * sends no request and listens to no event, so records that arrive later show only when the screen
 * is built again.
 */
#include "arena/ArenaBattleRewardScreen.h"

#include <algorithm>

#include "arena/ArenaModel.h"
#include "arena/RecordItemRender.h"
#include "platform/controls/ListCollection.h"
#include "session/models/ModenManager.h"

namespace game {

ArenaBattleRewardScreen::ArenaBattleRewardScreen()
    : ArenaOverlay(
          "战报", [] { return std::make_shared<RecordItemRender>(); }, GAP) {
  std::vector<platform::DataItem> items;
  if (auto& records = ModenManager::getInstance().initArenaModel().mutableRecordList()) {
    // Sorts the model's own list in place, smallest time first; records with equal times keep
    // their order.
    std::stable_sort(records->begin(), records->end(),
                     [](const RecordInfoPtr& a, const RecordInfoPtr& b) { return a->time < b->time; });
    for (const auto& r : *records) items.emplace_back(r);
  }
  list()->setDataProvider(std::make_shared<platform::ListCollection>(std::move(items)));
}

}  // namespace game
