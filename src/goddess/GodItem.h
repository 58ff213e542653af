#pragma once
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/icons/Avatar.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Card;
class GoddessModel;

// One goddess of the goddess screen's list: portrait, name with level in her quality colour, battle score, the
// battle mark and, while selected, a glow. A goddess not yet activated is drawn in black and white. The cell of
// the goddess on show stays selected when it is tapped again.
class GodItem : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 334, HEIGHT = 98;

  GodItem();
  ~GodItem() override;

  const std::shared_ptr<Card>& card() const { return card_; }
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& scoreLabel() const { return score_; }
  const std::shared_ptr<platform::Image>& battleMark() const { return battle_; }
  const platform::MovieClipPtr& glow() const { return glow_; }
  const std::shared_ptr<Avatar>& avatar() const { return avatar_; }

  void dispose() override;

 protected:
  void initialize() override;
  void commitData() override;
  void selectDraw() override;
  void clickHandler(platform::TouchEvent& event) override;

 private:
  void redraw();
  void onProperty(platform::Event&);
  void listen(bool on);

  std::shared_ptr<Card> card_;
  std::shared_ptr<platform::Image> bg_;
  std::shared_ptr<Avatar> avatar_;
  std::shared_ptr<MyLabel> name_;
  std::shared_ptr<MyLabel> score_;
  std::shared_ptr<platform::Image> battle_;
  platform::MovieClipPtr glow_;
  bool built_ = false;
  bool listening_ = false;
};

}  // namespace game
