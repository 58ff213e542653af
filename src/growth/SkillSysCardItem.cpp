/*
 * Draws a summary of a single card from parts built once in the constructor. setCardData() then
 * rewrites the name, portrait, attack and HP in place and swaps the star sprite for a new one.
 * Until the first card comes, the plate shows the NO_CARD text and both figures read 0.
 */
#include "growth/SkillSysCardItem.h"

#include <string>

#include "session/records/Card.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/icons/Avatar.h"

namespace game {

SkillSysCardItem::SkillSysCardItem() {
  if (auto plate = ComponentsFactory::createCommonInstanceImg("cardNamebg", 0, 0)) addChild(plate);
  name_ = std::make_shared<MyLabel>(NO_CARD, 200, 0xFFFFFF, "center", 30, 20, true);
  addChild(name_);
  avatar_ = std::make_shared<Avatar>(Avatar::SIZE_SMALL);
  avatar_->setTipsDelayAndClose(500);
  avatar_->setPosition(10, 40);
  addChild(avatar_);
  if (auto icon = ComponentsFactory::createCommonInstanceImg("card.AttackIcon", 110, 50)) addChild(icon);
  if (auto icon = ComponentsFactory::createCommonInstanceImg("card.hp", 110, 85)) addChild(icon);
  attack_ = std::make_shared<MyLabel>("0", 80, 0xFFFFFF, "left", 26, 18);
  attack_->setPosition(140, 50);
  addChild(attack_);
  hp_ = std::make_shared<MyLabel>("0", 80, 0xFFFFFF, "left", 26, 18);
  hp_->setPosition(140, 85);
  addChild(hp_);
}

SkillSysCardItem::~SkillSysCardItem() = default;

void SkillSysCardItem::setCardData(const std::shared_ptr<Card>& card) {
  // Null keeps the last card on show; it does not bring NO_CARD back.
  if (!card) return;
  name_->setHtmltext(card->pCsv ? card->pCsv->getString("Csv_Name") : "");
  avatar_->updateData(card);
  attack_->setText(std::to_string(card->Card_Attack()));
  hp_->setText(std::to_string(card->Card_HP()));
  // The old stars must go first, or each new card would stack another sprite on the last one. A
  // card without a table row asks for quality 0.
  if (stars_) {
    stars_->removeFromParent();
    stars_->dispose();
  }
  stars_ = Avatar::getCardAvatarStartSpr(card->pCsv ? card->pCsv->getInt32("Csv_Quality") : 0);
  if (stars_) {
    stars_->setPosition(10, 130);
    addChild(stars_);
  }
}

}  // namespace game
