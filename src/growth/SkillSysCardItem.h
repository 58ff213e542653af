#pragma once
#include <memory>

#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Avatar;
class Card;

// The chosen card on the skill screen: name plate, small portrait with its stars, attack and HP.
class SkillSysCardItem : public platform::Sprite {
 public:
  static constexpr const char* NO_CARD = "请选择卡牌";
  SkillSysCardItem();
  ~SkillSysCardItem() override;
  void setCardData(const std::shared_ptr<Card>& card);
  const std::shared_ptr<MyLabel>& name() const { return name_; }
  const std::shared_ptr<MyLabel>& attack() const { return attack_; }
  const std::shared_ptr<MyLabel>& hp() const { return hp_; }
  const std::shared_ptr<platform::Sprite>& stars() const { return stars_; }

 private:
  std::shared_ptr<MyLabel> name_, attack_, hp_;
  std::shared_ptr<Avatar> avatar_;
  std::shared_ptr<platform::Sprite> stars_;
};

}  // namespace game
