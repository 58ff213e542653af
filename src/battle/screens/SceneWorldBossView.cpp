/*
 * Stages the fight on map 2002 through singleScreenMap with the PVP bar; having no entrance to
 * play, move() runs its callback at once.
 */
#include "battle/screens/SceneWorldBossView.h"

#include "battle/BattleSceneModel.h"

namespace game {

namespace {
constexpr int32_t kBossMap = 2002;
}

std::shared_ptr<SceneMap> SceneWorldBossView::initSceneMap(std::function<void()> complete) {
  return singleScreenMap(kBossMap, std::move(complete));
}

int32_t SceneWorldBossView::initSceneUI() const { return BattleSceneModel::PVP_BOUT; }

void SceneWorldBossView::move(std::function<void()> callback) {
  if (callback) callback();
}

}  // namespace game
