#pragma once
#include <memory>

#include "platform/controls/Button.h"
#include "shell/modulebase/BaseModuleView.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The entrance ("WORLDBOSS_ENTRANCE"): when the event runs, what it rewards, how its scenes follow each other,
// and the start button to the battlefield from level 15.
class WorldBossEntranceScreen : public BaseModuleView {
 public:
  static constexpr const char* START = "开始";

  WorldBossEntranceScreen();
  ~WorldBossEntranceScreen() override;

  void configUI() override;
  void dispose() override;
  // The start button's action.
  void start();

  const std::shared_ptr<platform::Button>& startButton() const { return start_; }
  const std::shared_ptr<MyLabel>& rules() const { return rules_; }

 private:
  std::shared_ptr<platform::Button> start_;
  std::shared_ptr<MyLabel> rules_;
  bool built_ = false;
};

}  // namespace game
