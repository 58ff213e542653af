#pragma once
#include "battle/figures/SceneFormationObject.h"

namespace platform {
class Event;
}

namespace game {

// The player's side: figures that can be dragged between waves, moved to their new places when the server
// sends the new formation, and walking while the field scrolls to the next wave.
class ScenePlayerFormation : public SceneFormationObject {
 public:
  ScenePlayerFormation(bool isLeft, const std::shared_ptr<platform::DisplayObjectContainer>& container);
  ~ScenePlayerFormation() override;

  void setWalkState(bool value);
  void dispose() override;

 protected:
  void initCardList() override;

 private:
  void updateFormation(platform::Event& e);
};

}  // namespace game
