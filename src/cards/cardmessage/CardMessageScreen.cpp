/*
 * Shows a card's table row as a record: name, description, three gauges, two skill names and a row
 * of buff icons. The constructor lays out empty controls once, and setData refills them for each
 * card, replacing only the buff icons with new objects. Skill names come through UI hooks, which
 * may be unset.
 */
#include "cards/cardmessage/CardMessageScreen.h"

#include "cards/cardmessage/CardRowFigures.h"
#include "platform/core/Log.h"
#include "uikit/UiKitHooks.h"

namespace game {

// Id 0 is not logged as missing but still goes to the name hook. Without that hook the name is
// empty.
std::string CardMessageScreen::skillName(int32_t id) {
  auto& ui = UiKitHooks::instance();
  if (id != 0 && ui.skillInfoById && !ui.skillInfoById(id)) platform::log::info("skill {} has no row", id);
  return ui.getSkillNameById ? ui.getSkillNameById(id) : std::string();
}

CardMessageScreen::CardMessageScreen() {
  name_ = std::make_shared<MyLabel>("", 200, 0xFFFFFF, "left", 30, 22, true);
  name_->setPosition(20, 10);
  addChild(name_);
  desc_ = std::make_shared<MyLabel>("", 300, 0xD0D0D0, "left", 60, 16);
  desc_->setPosition(20, 44);
  addChild(desc_);
  // Runs down the panel: the gauges take 110, 140 and 170, which leaves 200 for the skills line
  // and 230 for the buff heading.
  double y = 110;
  for (auto* item : {&attack_, &defense_, &hp_}) {
    *item = std::make_shared<CardMessageAttributeItem>();
    (*item)->setPosition(20, y);
    addChild(*item);
    y += 30;
  }
  auto skillHead = std::make_shared<MyLabel>("技能:", 60, 0xFFD040, "left", 24, 16);
  skillHead->setPosition(20, y);
  addChild(skillHead);
  skills_ = std::make_shared<MyLabel>("", 240, 0xFFFFFF, "left", 24, 16);
  skills_->setPosition(80, y);
  addChild(skills_);
  auto buffHead = std::make_shared<MyLabel>("buff技能:", 80, 0xFFD040, "left", 24, 16);
  buffHead->setPosition(20, y + 30);
  addChild(buffHead);
  buffRow_ = std::make_shared<platform::Sprite>();
  buffRow_->setPosition(100, y + 26);
  addChild(buffRow_);
}

void CardMessageScreen::setData(const CsvRowPtr& card) {
  // A null row leaves the previous card on show.
  if (!card) return;
  name_->setText(card->getString("Csv_Name"));
  desc_->setText(card->getString("Csv_Desc"));
  const auto f = CardRowFigures::of(*card);
  // Each figure becomes a double before it is divided by its scale, so the ratio keeps its
  // fraction.
  attack_->setData("攻击：", static_cast<double>(f.attack) / CardRowFigures::ATTACK_SCALE);
  defense_->setData("防御：", static_cast<double>(f.defense) / CardRowFigures::DEFENSE_SCALE);
  hp_->setData("血量：", static_cast<double>(f.hp) / CardRowFigures::HP_SCALE);
  skills_->setText(skillName(card->getInt32("Csv_GeneralSkill")) + " " + skillName(card->getInt32("Csv_ActiveSkill")));
  // The previous card's icons must go first, or the new ones would be laid over them from x 0.
  buffRow_->removeChildren(0, -1, true);
  icons_ = CardMessageBuffIcon::iconsOf(card, BUFF_SPACING);
  for (const auto& icon : icons_) buffRow_->addChild(icon);
}

void CardMessageScreen::dispose() {
  if (isDisposed()) return;
  // Drops this screen's own references before the children are removed.
  icons_.clear();
  removeChildren(0, -1, true);
  platform::Sprite::dispose();
}

}  // namespace game
