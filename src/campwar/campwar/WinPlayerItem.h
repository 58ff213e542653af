#pragma once
#include <memory>

#include "campwar/campwar/PlayerInfo.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One line of the best streaks: the name coloured by camp, and with the streak flag the streak after it.
class WinPlayerItem : public platform::Sprite {
 public:
  explicit WinPlayerItem(bool showStreak = true);

  // No record leaves the line as it is.
  void updata(const PlayerInfoPtr& info, int index = 0);
  void clearData();

  const std::shared_ptr<MyLabel>& label() const { return label_; }

 private:
  bool showStreak_;
  std::shared_ptr<MyLabel> label_;
};

}  // namespace game
