/*
 * Returns FUBEN_BOUT as the interface kind and inherits everything else from the world boss
 * screen.
 */
#include "battle/screens/SceneBurnbossView.h"

#include "battle/BattleSceneModel.h"

namespace game {

int32_t SceneBurnbossView::initSceneUI() const { return BattleSceneModel::FUBEN_BOUT; }

}  // namespace game
