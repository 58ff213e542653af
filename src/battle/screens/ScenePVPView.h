#pragma once
#include "battle/screens/BattleSceneView.h"

namespace game {

// The two-player screens: one still screen, both formations shown, both sides pound at every entrance.
class ScenePVPView : public BattleSceneView {
 public:
  void move(std::function<void()> callback) override;

 protected:
  std::shared_ptr<SceneMap> initSceneMap(std::function<void()> complete) override;
  int32_t initSceneUI() const override;
  bool enemyShownAtOnce() const override { return true; }
};

}  // namespace game
