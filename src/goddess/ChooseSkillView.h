#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "goddess/ISeleGold.h"
#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Card;
class SingleSkill;

// The skill choice over the goddess screen: the goddess's own active skill and those of the lit stars; choosing
// another than the current one sends 838, and the server's 1001 moves the mark.
class ChooseSkillView : public platform::Sprite, public ISeleGold {
 public:
  static constexpr double WINDOW_W = 498, WINDOW_H = 581;
  static constexpr double GRID_W = 392, GRID_H = 290, GRID_GAP = 5;
  static constexpr int32_t FIRST_STAR = 1000;
  static constexpr const char* HINT = "点击可上阵";

  ChooseSkillView();
  ~ChooseSkillView() override;

  void updata() override;
  void removedata() override;
  void dispose() override;

  const std::vector<int32_t>& skills() const { return skills_; }
  const std::shared_ptr<platform::List>& grid() const { return grid_; }
  const std::shared_ptr<SingleSkill>& nowSkill() const { return now_; }
  const std::shared_ptr<MyLabel>& description() const { return desc_; }
  const std::shared_ptr<platform::Button>& closeButton() const { return close_; }

 private:
  void showCurrent();
  void onUpdateSkill(platform::Event&);
  void onChoose(platform::Event&);
  void listen(bool on);

  std::shared_ptr<Card> card_;
  std::vector<int32_t> skills_;
  std::shared_ptr<platform::Image> window_;
  std::shared_ptr<platform::List> grid_;
  std::shared_ptr<SingleSkill> now_;
  std::shared_ptr<MyLabel> desc_;
  std::shared_ptr<platform::Button> close_;
  bool requested_ = false;
  bool listening_ = false;
};

}  // namespace game
