#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cards/cardmessage/CardMessageAttributeItem.h"
#include "cards/cardmessage/CardMessageBuffIcon.h"
#include "platform/display/Sprite.h"
#include "tables/csv/CsvRow.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// A panel summing up one card-table row: name, description, attack, defence and HP gauges, the skill names and
// the buff icons. Registered as "CARDMESSAGE_SCREEN"; no feature opens it.
class CardMessageScreen : public platform::Sprite {
 public:
  static constexpr double BUFF_SPACING = 40;

  CardMessageScreen();
  // Fills the panel from a card row; none empties nothing.
  void setData(const CsvRowPtr& card);
  void dispose() override;
  // The name of a skill (SkillManager.getSkillNameById); empty, with a log line, for a skill without a row.
  static std::string skillName(int32_t id);

  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& descLabel() const { return desc_; }
  const std::shared_ptr<MyLabel>& skillLabel() const { return skills_; }
  const std::shared_ptr<CardMessageAttributeItem>& attack() const { return attack_; }
  const std::shared_ptr<CardMessageAttributeItem>& defense() const { return defense_; }
  const std::shared_ptr<CardMessageAttributeItem>& hp() const { return hp_; }
  const std::vector<std::shared_ptr<CardMessageBuffIcon>>& buffIcons() const { return icons_; }

 private:
  std::shared_ptr<MyLabel> name_, desc_, skills_;
  std::shared_ptr<CardMessageAttributeItem> attack_, defense_, hp_;
  std::shared_ptr<platform::Sprite> buffRow_;
  std::vector<std::shared_ptr<CardMessageBuffIcon>> icons_;
};

}  // namespace game
