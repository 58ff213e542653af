#pragma once
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "uikit/controls/ListItemRenderer.h"

namespace game {

// An entry of the leaderboards' sub-bar: a button with the entry's text, disabled while selected.
class RankVerticalBtn : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 128, HEIGHT = 56;
  static constexpr const char* SKIN_UP = "rank_vtype_tab_bar_1";
  static constexpr const char* SKIN_DOWN = "rank_vtype_tab_bar_2";

  RankVerticalBtn();
  ~RankVerticalBtn() override;

  const std::shared_ptr<platform::Button>& button() const { return btn_; }

 protected:
  void initialize() override;
  void commitData() override;
  void selectDraw() override;
  void clickHandler(platform::TouchEvent& event) override;

 private:
  std::shared_ptr<platform::Button> btn_;
};

}  // namespace game
