#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/display/Sprite.h"
#include "shell/modulebase/BaseModuleView.h"

namespace game {

// The developer menu: six tools in rows of four and the panel of tip switches. A chosen tool clears the
// screen and stays alone on it until the screen is left.
class TestToolScreen : public BaseModuleView {
 public:
  struct Switch {
    const char* key;
    const char* label;
  };
  static const std::vector<Switch>& switches();
  static constexpr double BUTTON_GAP = 10;

  TestToolScreen();
  ~TestToolScreen() override;

  void configUI() override;
  void dispose() override;

  // --- what the tests press and read ---
  const std::vector<std::shared_ptr<platform::Button>>& menuButtons() const { return menu_; }
  std::shared_ptr<platform::Button> menuButton(const std::string& caption) const;
  const std::shared_ptr<platform::Sprite>& tipPanel() const { return tipPanel_; }
  const std::vector<std::shared_ptr<platform::Button>>& switchButtons() const { return switchBtns_; }
  const platform::DisplayObjectPtr& tool() const { return tool_; }
  // The caption of a switch button: its label and the switch's value.
  static std::string caption(const Switch& s, bool value);

 private:
  void showTool(platform::DisplayObjectPtr tool);
  void toggleTips();
  void buildTipPanel();

  bool built_ = false;
  std::vector<std::shared_ptr<platform::Button>> menu_;
  std::shared_ptr<platform::Sprite> tipPanel_;
  std::vector<std::shared_ptr<platform::Button>> switchBtns_;
  platform::DisplayObjectPtr tool_;
};

}  // namespace game
