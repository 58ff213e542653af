/*
 * Shows one buff picture over a background, and builds the row of such icons for a card. iconsOf
 * takes each list entry from text to a skill number, from there to a buff id through a UI hook,
 * and on to the table row whose picture setIcon loads. An entry that is a number but leads to no
 * buff row still gets an icon, with the default picture.
 */
#include "cards/cardmessage/CardMessageBuffIcon.h"

#include <cmath>

#include "platform/core/Log.h"
#include "shell/resources/Assets.h"
#include "tables/managers/BuffMananger.h"
#include "uikit/UiKitHooks.h"

namespace game {

CardMessageBuffIcon::CardMessageBuffIcon() {
  bg_ = std::make_shared<platform::Image>(Assets::getTexture(BG));
  if (bg_->texture()) bg_->readjustSize();
  addChild(bg_);
  icon_ = std::make_shared<platform::Image>(Assets::getBuffSkillIcon(DEFAULT_ICON));
  iconName_ = DEFAULT_ICON;
  icon_->setWidth(ICON_SIZE);
  icon_->setHeight(ICON_SIZE);
  icon_->setPosition(INSET, INSET);
  addChild(icon_);
}

void CardMessageBuffIcon::setIcon(const CsvRowPtr& buffInfo) {
  if (!buffInfo) return;
  const std::string name = buffInfo->getString("Csv_ClassName");
  auto texture = Assets::getBuffSkillIcon(name);
  // The name is recorded below even when its texture is missing.
  if (!texture) platform::log::debug("no buff icon '{}'", name);
  icon_->setTexture(texture);
  // Set again so that a picture of another size still fills the same square.
  icon_->setWidth(ICON_SIZE);
  icon_->setHeight(ICON_SIZE);
  iconName_ = name;
}

void CardMessageBuffIcon::dispose() {
  if (isDisposed()) return;
  removeChildren(0, -1, true);
  FixedSizeSprite::dispose();
}

std::vector<std::shared_ptr<CardMessageBuffIcon>> CardMessageBuffIcon::iconsOf(const CsvRowPtr& card, double spacing) {
  std::vector<std::shared_ptr<CardMessageBuffIcon>> icons;
  if (!card) return icons;
  auto& ui = UiKitHooks::instance();
  for (const auto& entry : card->getList("Csv_BuffSkill")) {
    if (entry.empty()) continue;
    const double skill = csv::textToNumber(entry);
    if (!std::isfinite(skill)) {
      platform::log::warn("card {}: buff skill '{}' is no number; left out", card->getInt32("Csv_Id"), entry);
      continue;
    }
    // Without the hook the buff id is 0, and the lookup goes on with that.
    const int32_t buffId = ui.getBuffInfoIdBySkillId ? ui.getBuffInfoIdBySkillId(csv::toInt32(skill)) : 0;
    auto buff = BuffMananger::getInstance().getBuffInfoById(buffId);
    if (!buff)
      platform::log::info("card {}: buff skill {} has no buff row (buff {})", card->getInt32("Csv_Id"),
                          csv::toInt32(skill), buffId);
    auto icon = std::make_shared<CardMessageBuffIcon>();
    icon->setIcon(buff);
    icon->setWidth(spacing);
    icon->setHeight(spacing);
    // Counts the icons made, not the entries read, so a skipped entry leaves no gap: for entries
    // 5, x, 7 at spacing 40, the icons sit at 0 and 40.
    icon->setX(static_cast<double>(icons.size()) * spacing);
    icons.push_back(std::move(icon));
  }
  return icons;
}

}  // namespace game
