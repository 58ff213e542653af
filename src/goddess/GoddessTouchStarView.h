#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The star panel over the constellation: a star's name, stat and skill lines, its cost and the light button.
// A touch on the cover or the panel's background closes it.
class GoddessTouchStarView : public platform::Sprite {
 public:
  static constexpr double WIDTH = 320, LINE = 28;
  using LightCallback = std::function<void(int index)>;

  GoddessTouchStarView();
  ~GoddessTouchStarView() override;

  void initData(LightCallback light, int index, int state);
  void setData(int32_t starId);
  void close();
  void light();

  const std::vector<std::shared_ptr<MyLabel>>& lines() const { return lines_; }
  const std::shared_ptr<platform::Button>& button() const { return button_; }

  void dispose() override;

 private:
  void onTouch(platform::Event& e);

  LightCallback light_;
  int index_ = 0;
  int state_ = 1;
  std::shared_ptr<platform::DisplayObject> cover_;
  std::shared_ptr<platform::Scale9Image> bg_;
  std::vector<std::shared_ptr<MyLabel>> lines_;
  std::shared_ptr<platform::Button> button_;
};

}  // namespace game
