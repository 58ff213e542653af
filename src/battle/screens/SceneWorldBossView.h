#pragma once
#include "battle/screens/BattleSceneView.h"

namespace game {

// The world boss's screen: the boss map, both formations shown, no entrance.
class SceneWorldBossView : public BattleSceneView {
 public:
  void move(std::function<void()> callback) override;

 protected:
  std::shared_ptr<SceneMap> initSceneMap(std::function<void()> complete) override;
  int32_t initSceneUI() const override;
  bool enemyShownAtOnce() const override { return true; }
};

}  // namespace game
