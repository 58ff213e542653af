#pragma once
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"
#include "uikit/icons/Avatar.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Card;

// The frame of the card to level up: the frame pictures (the upper one fading until a card shows), a big card
// picture with its delayed tip, the name plate and the green "点击选择卡牌". Its owner listens for touches on it.
class CardUpAvatar : public platform::Sprite {
 public:
  static constexpr const char* PICK_TEXT = "点击选择卡牌";
  static constexpr uint32_t PICK_COLOR = 0x23B53B;

  CardUpAvatar();
  ~CardUpAvatar() override;

  void updateData(const std::shared_ptr<Card>& card);
  platform::DisplayObjectPtr getSelCardBtn() const { return frameTop_; }

  const std::shared_ptr<Avatar>& avatar() const { return avatar_; }
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& pickLabel() const { return pick_; }
  bool fading() const { return fade_ != nullptr; }

  void dispose() override;

 private:
  void stopFade();

  std::shared_ptr<platform::Image> frameTop_;
  std::shared_ptr<Avatar> avatar_;
  std::shared_ptr<MyLabel> name_, pick_;
  std::shared_ptr<platform::Tween> fade_;
};

}  // namespace game
