#pragma once
#include <memory>

#include "platform/display/Image.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/icons/Avatar.h"
#include "uikit/widgets/Blink.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

struct HeroesInfo;

// One ladder entry: name, portrait of the lead card, level and rank beside their caption picture, and a
// blinking "点击挑战" on every entry but the player's own.
class ChallengeItem : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 183, HEIGHT = 275;
  static constexpr const char* CHALLENGE_TEXT = "点击挑战";

  ChallengeItem();
  ~ChallengeItem() override;
  void dispose() override;

  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& levelLabel() const { return level_; }
  const std::shared_ptr<MyLabel>& orderLabel() const { return order_; }
  const std::shared_ptr<MyLabel>& challengeLabel() const { return challenge_; }
  const std::shared_ptr<Avatar>& avatar() const { return avatar_; }
  const std::string& captionName() const { return captionName_; }
  bool blinking() const { return blink_.running(); }

 protected:
  void initialize() override;
  void commitData() override;
  void selectDraw() override;

 private:
  void startBlink();
  void stopBlink();

  std::shared_ptr<platform::Image> bg_, select_, caption_;
  std::shared_ptr<MyLabel> name_, level_, order_, challenge_;
  std::shared_ptr<Avatar> avatar_;
  Blink blink_;
  std::string captionName_;
};

}  // namespace game
