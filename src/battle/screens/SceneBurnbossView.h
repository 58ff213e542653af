#pragma once
#include "battle/screens/SceneWorldBossView.h"

namespace game {

// The cross-server boss's screen: the world boss's, with the campaign's top bar.
class SceneBurnbossView : public SceneWorldBossView {
 protected:
  int32_t initSceneUI() const override;
};

}  // namespace game
