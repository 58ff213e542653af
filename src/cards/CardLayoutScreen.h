#pragma once
#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "cards/LayoutItem.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "shell/modulebase/BaseModuleView.h"
#include "shell/modulebase/GuideScreenHooks.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The formation screen ("CARDLAYOUT_SCREEN"): formation 0 on its nine cells with drag and drop, the
// leadership, the fight power, the captain's skill and the goddess chosen for battle. Opened with `true` it is
// the last step before a campaign fight (look mode, a start-battle button); otherwise a team-settings button
// leads to team selection. It draws the model once and does not follow later formation messages.
class CardLayoutScreen : public BaseModuleView, public ICardLayoutScreenHooks {
 public:
  using Target = GuideTarget;
  static constexpr const char* LAYOUT = "cardlayout";
  static constexpr int CELLS = 9;
  // The goddess hint shows its second picture above this player level.
  static constexpr int32_t HINT_LEVEL = 42;

  CardLayoutScreen();
  ~CardLayoutScreen() override;

  void configUI() override;
  void dispose() override;

  // --- the tutorial's hooks --------------------------------------------------------------------------------
  Target getOKBtn() override;      // the start-battle button; nullopt in edit mode
  Target getLayoutBtn() override;  // the team-settings button; nullopt in look mode
  platform::DisplayObjectPtr getLayoutItem(int32_t index) override;

  // --- parts, for tests ------------------------------------------------------------------------------------
  bool lookMode() const { return look_; }
  bool fightStarted() const { return started_; }
  const std::shared_ptr<LayoutItem>& cell(int pos) const { return cells_[static_cast<size_t>(pos)]; }
  const std::shared_ptr<platform::Button>& startButton() const { return startBtn_; }
  const std::shared_ptr<platform::Button>& teamButton() const { return teamBtn_; }
  const std::shared_ptr<MyLabel>& leadLabel() const { return lead_; }
  const std::shared_ptr<MyLabel>& powerLabel() const { return power_; }
  const std::shared_ptr<MyLabel>& captainSkillLabel() const { return skill_; }
  const std::shared_ptr<platform::Image>& hint() const { return hint_; }
  const platform::DisplayObjectPtr& godSkillIcon() const { return godSkill_; }
  const platform::DisplayObjectPtr& godBuffIcon() const { return godBuff_; }
  // The start-battle button's action.
  void onStart();

 private:
  std::shared_ptr<platform::Image> picture(const std::string& texture, const std::string& item, double x, double y);
  std::shared_ptr<MyLabel> label(const std::string& text, const std::string& item, double x, double y,
                                 double width = 160);
  void fillGoddess();

  bool built_ = false;
  bool look_ = false;
  bool started_ = false;
  std::shared_ptr<platform::Sprite> grid_;
  std::array<std::shared_ptr<LayoutItem>, CELLS> cells_;
  std::shared_ptr<platform::Button> startBtn_, teamBtn_;
  std::shared_ptr<MyLabel> lead_, power_, skill_;
  std::shared_ptr<platform::Image> hint_;
  platform::DisplayObjectPtr godSkill_, godBuff_;
};

}  // namespace game
