#pragma once
#include <memory>

#include "platform/controls/Button.h"
#include "shell/modulebase/BaseModuleView.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The settings screen: music, sound effects, screen shake, the three spend opt-outs and full screen. Every
// change is stored at once; the spend boxes are cumulative (a higher opt-out ticks and greys the lower ones).
class SystemView : public BaseModuleView {
 public:
  SystemView();
  ~SystemView() override;

  // Builds the panel and the boxes and takes the stored choices; runs once, when the screen is shown.
  void configUI() override;

  const std::shared_ptr<platform::Check>& musicBox() const { return music_; }
  const std::shared_ptr<platform::Check>& effectBox() const { return effect_; }
  const std::shared_ptr<platform::Check>& shakeBox() const { return shake_; }
  const std::shared_ptr<platform::Check>& promptOneBox() const { return one_; }
  const std::shared_ptr<platform::Check>& promptTwoBox() const { return two_; }
  const std::shared_ptr<platform::Check>& promptThreeBox() const { return three_; }
  const std::shared_ptr<platform::Check>& fullScreenBox() const { return full_; }
  // Built and set from the player record but not placed on the panel.
  const std::shared_ptr<platform::Check>& chatMarkBox() const { return chat_; }
  std::shared_ptr<platform::Button> backButton() const { return getBackBtn(); }
  bool isGrey(const platform::Check& box) const { return static_cast<bool>(box.filter()); }

 private:
  void onMusic(platform::Event&);
  void onEffect(platform::Event&);
  void onShake(platform::Event&);
  void onPromptOne(platform::Event&);
  void onPromptTwo(platform::Event&);
  void onPromptThree(platform::Event&);
  void onFullScreen(platform::Event&);
  void onChatMark(platform::Event&);
  void refreshGrey();

  bool built_ = false;
  std::shared_ptr<platform::Check> music_, effect_, shake_, one_, two_, three_, full_, chat_;
};

}  // namespace game
