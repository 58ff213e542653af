/*
 * Arranges three labels as one row, which its owner fills through the setters.
 */
#include "uikit/tips/CardTipSkillItem.h"

namespace game {

CardTipSkillItem::CardTipSkillItem(bool, bool, bool) {
  title_ = std::make_shared<MyLabel>("", 240, 0xFFD27A, "left", 26, 18, true);
  name_ = std::make_shared<MyLabel>("", 240, 0xFFFFFF, "left", 26, 18);
  // Title and name share the first line, the name starting at 120; the description begins 30
  // below.
  name_->setX(120);
  desc_ = std::make_shared<MyLabel>("", 350, 0xD8D8D8, "left", 24, 18, false, "top", "SourceSansPro", "vertical");
  desc_->setWordWrap(true);
  desc_->setY(30);
  addChild(title_);
  addChild(name_);
  addChild(desc_);
}

void CardTipSkillItem::setType(const std::string& text) { title_->setText(text); }
void CardTipSkillItem::setTarget(const std::string& text) { name_->setText(text); }
// Takes markup, while the two setters above pass plain text.
void CardTipSkillItem::setEffect(const std::string& markup) { desc_->setHtmltext(markup); }

}  // namespace game
