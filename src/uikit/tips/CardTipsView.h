#pragma once
#include <any>
#include <array>
#include <memory>

#include "platform/display/Sprite.h"
#include "uikit/icons/Avatar.h"
#include "uikit/icons/CardInfoFrame.h"
#include "uikit/tips/CardTipSkillItem.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// The card tip: a big portrait, name and career, stars, level, leadership, HP and attack, five skill rows and
// how the card is obtained.
class CardTipsView : public platform::Sprite {
 public:
  static constexpr double SKILL_TOP = 140;
  static constexpr double SKILL_PITCH = 55;

  CardTipsView();
  // A card-table id (a whole number), a std::shared_ptr<Card> or a card-table row.
  void setData(const std::any& data);

  const std::any& data() const { return data_; }
  const std::shared_ptr<Avatar>& portrait() const { return portrait_; }
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& careerLabel() const { return career_; }
  const std::shared_ptr<platform::Sprite>& stars() const { return stars_; }
  const CardInfoFramePtr& levelFrame() const { return level_; }
  const CardInfoFramePtr& leaderFrame() const { return leader_; }
  const CardInfoFramePtr& hpFrame() const { return hp_; }
  const CardInfoFramePtr& attackFrame() const { return attack_; }
  const std::shared_ptr<CardTipSkillItem>& skillRow(size_t i) const { return skills_.at(i); }
  const std::shared_ptr<MyLabel>& obtainLabel() const { return obtain_; }

 private:
  std::any data_;
  std::shared_ptr<Avatar> portrait_;
  std::shared_ptr<MyLabel> name_, career_, obtain_;
  std::shared_ptr<platform::Sprite> stars_;
  CardInfoFramePtr level_, leader_, hp_, attack_;
  std::array<std::shared_ptr<CardTipSkillItem>, 5> skills_;
};

}  // namespace game
