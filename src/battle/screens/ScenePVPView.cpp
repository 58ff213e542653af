/*
 * Stages the fight on map 100001 through singleScreenMap, returns the bout kind for which SceneUI
 * builds BattleTopUIPVP, and leaves the entrance and its callback to poundEntrance.
 */
#include "battle/screens/ScenePVPView.h"

#include "battle/BattleSceneModel.h"

namespace game {

namespace {
constexpr int32_t kPvpMap = 100001;
}

std::shared_ptr<SceneMap> ScenePVPView::initSceneMap(std::function<void()> complete) {
  return singleScreenMap(kPvpMap, std::move(complete));
}

int32_t ScenePVPView::initSceneUI() const { return BattleSceneModel::PVP_BOUT; }

void ScenePVPView::move(std::function<void()> callback) { poundEntrance(std::move(callback), true); }

}  // namespace game
