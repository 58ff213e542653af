#pragma once
#include <array>
#include <memory>

#include "goddess/ISeleGold.h"
#include "goddess/SingleBuffSkillIcon.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The halo editor over the goddess screen: the selected goddess's nine halo slots, whose buffs are dragged
// between slots; its close button saves the layout (833) and removes the editor.
class GoddLayout : public platform::Sprite, public ISeleGold {
 public:
  static constexpr double WINDOW_W = 498, WINDOW_H = 581;
  static constexpr double COLUMN_GAP = 150, ROW_GAP = 100;
  static constexpr const char* GUIDE = "手指点击光环可拖动光环，手指放开时光环将移动到新的阵型位置。";

  GoddLayout();
  ~GoddLayout() override;

  void updata() override;
  void removedata() override;
  void dispose() override;
  // Saves, then removes the editor.
  void close();

  const std::array<std::shared_ptr<SingleBuffSkillIcon>, 9>& slots() const { return slots_; }
  const std::shared_ptr<MyLabel>& header() const { return header_; }
  const std::shared_ptr<platform::Button>& closeButton() const { return close_; }

 private:
  void save();

  std::shared_ptr<platform::Image> window_;
  std::shared_ptr<MyLabel> header_;
  std::shared_ptr<platform::Button> close_;
  std::array<std::shared_ptr<SingleBuffSkillIcon>, 9> slots_;
  bool requested_ = false;
};

}  // namespace game
