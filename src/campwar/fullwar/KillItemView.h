#pragma once
#include <cstdint>
#include <memory>

#include "arena/WarNode.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/icons/Avatar.h"
#include "uikit/widgets/Blink.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One current opponent: name, portrait, level, fight power and a blinking "点击挑战"; an opponent lost against
// turns grey and offers its replay instead. A touch on a cell without replay starts the attack checks.
class KillItemView : public platform::Sprite {
 public:
  static constexpr double WIDTH = 170, HEIGHT = 250;
  static constexpr const char* CHALLENGE_TEXT = "点击挑战";
  static constexpr const char* REPLAY_TEXT = "查看战报";

  explicit KillItemView(int32_t index);
  ~KillItemView() override;
  void dispose() override;

  int32_t index() const { return index_; }
  const WarNodePtr& data() const { return data_; }
  // Redraws the cell; null hides it.
  void setData(WarNodePtr node);
  // Greys the blinking label while the day's attacks are used up.
  void setSpent(bool spent);

  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& levelLabel() const { return level_; }
  const std::shared_ptr<MyLabel>& powerLabel() const { return power_; }
  const std::shared_ptr<MyLabel>& challengeLabel() const { return challenge_; }
  const std::shared_ptr<platform::Button>& replayButton() const { return replay_; }
  const std::shared_ptr<Avatar>& avatar() const { return avatar_; }
  bool greyed() const;
  bool blinking() const { return blink_.running(); }

 private:
  void onTouch(platform::Event& e);
  void startBlink();
  void stopBlink();

  int32_t index_;
  WarNodePtr data_;
  std::shared_ptr<platform::Image> bg_;
  std::shared_ptr<MyLabel> name_, level_, power_, challenge_;
  std::shared_ptr<Avatar> avatar_;
  std::shared_ptr<platform::Button> replay_;
  Blink blink_;
};

}  // namespace game
