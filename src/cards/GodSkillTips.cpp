/*
 * Stacks a fixed title over a description that setData looks up in the skill table.
 */
#include "cards/GodSkillTips.h"

#include "session/records/Card.h"
#include "tables/info/SkillInfo.h"
#include "tables/text/KeyWord.h"

namespace game {

GodSkillTips::GodSkillTips() {
  title_ = std::make_shared<MyLabel>(lan(KeyWord::StrId_Goddess_Str10), WIDTH, 0xFFE080, "left", 24, 18, true);
  addChild(title_);
  desc_ = std::make_shared<MyLabel>("", WIDTH, 0xFFFFFF, "left", 80, 16);
  desc_->setPosition(0, 20);
  addChild(desc_);
}

void GodSkillTips::setData(const std::shared_ptr<Card>& goddess) {
  auto row = goddess ? SkillInfo::getRecord(goddess->CardGoddess_Skill) : nullptr;
  // A null goddess or a skill without a row clears the text, so a reused tip does not keep the
  // previous description.
  desc_->setHtmltext(row ? row->getString("Csv_Desc") : "");
}

}  // namespace game
