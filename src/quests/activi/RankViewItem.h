#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "quests/activi/ActiviModel.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Avatar;

// One rank of the category shown: the cup, the caption, the ranked player's name, card head and value, and the
// rank's gift, whose contents a press shows.
class RankViewItem : public platform::Sprite {
 public:
  static constexpr double WIDTH = 270, HEIGHT = 300;

  explicit RankViewItem(int32_t index);
  ~RankViewItem() override;

  // The value text of a held rank under the category's value prefix.
  static std::string valueText(const ActiviModel::Caption& caption, const ActiviModel::RankEntry& entry);

  // Draws rank index + 1 of the model's category InitId.
  void draw();

  const std::shared_ptr<MyLabel>& caption() const { return caption_; }
  const std::shared_ptr<MyLabel>& name() const { return name_; }
  const std::shared_ptr<MyLabel>& value() const { return value_; }
  const std::shared_ptr<platform::Image>& unknown() const { return unknown_; }
  const std::shared_ptr<Avatar>& head() const { return head_; }
  const std::shared_ptr<platform::Sprite>& gift() const { return gift_; }
  int32_t giftId() const { return giftId_; }
  // Opens the gift contents as a touch on the gift picture does.
  void showGift();

  void dispose() override;

 private:
  void onGiftTouch(platform::Event& event);

  int32_t index_;
  int32_t giftId_ = 0;
  std::shared_ptr<MyLabel> caption_, name_, value_;
  std::shared_ptr<platform::Image> unknown_, giftIcon_;
  std::shared_ptr<platform::Sprite> gift_;
  std::shared_ptr<Avatar> head_;
};

}  // namespace game
