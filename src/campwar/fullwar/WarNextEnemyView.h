#pragma once
#include <memory>

#include "platform/display/Sprite.h"
#include "uikit/icons/Avatar.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The first opponent still to come; an empty list leaves what was shown.
class WarNextEnemyView : public platform::Sprite {
 public:
  WarNextEnemyView();
  void dispose() override;

  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& powerLabel() const { return power_; }
  const std::shared_ptr<Avatar>& avatar() const { return avatar_; }

 private:
  void onUpdate(platform::Event&);

  std::shared_ptr<Avatar> avatar_;
  std::shared_ptr<MyLabel> name_, power_;
};

}  // namespace game
