#pragma once
#include "battle/screens/BattleSceneView.h"

namespace game {

// The tower's screen: the map of the floor to fight, the tower's top bar.
class SceneTowerView : public BattleSceneView {
 protected:
  std::shared_ptr<SceneMap> initSceneMap(std::function<void()> complete) override;
  int32_t initSceneUI() const override;
};

}  // namespace game
