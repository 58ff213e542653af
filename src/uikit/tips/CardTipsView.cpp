/*
 * Shows a card from an id, a live card or a bare table row. The constructor builds the widgets
 * once, and setData() refills them, first reducing its input to a row and, if there is one, a
 * card. Where a card exists its own values win; otherwise they come from the table. Skills and
 * buffs are looked up by id, and fillRow() writes a placeholder for those not found.
 */
#include "uikit/tips/CardTipsView.h"

#include <cmath>

#include "session/records/Card.h"
#include "tables/managers/BuffMananger.h"
#include "tables/text/KeyWord.h"
#include "uikit/UiKitHooks.h"
#include "uikit/tips/TipsBag.h"

namespace game {

namespace {

constexpr double kRightColumn = 115;
const char* const kNone = "无";

CardInfoFramePtr frame(const char* icon, double x, double y) {
  auto f = std::make_shared<CardInfoFrame>(icon);
  f->setPosition(x, y);
  f->setTxtNumParam(28, 1, 70, 24);
  f->label()->setFontSize(16);
  f->setTxtColor(0xFFFFFF);
  return f;
}

// Serves skill rows and buff rows alike, since both are read through the same two columns. A null
// source is allowed.
void fillRow(CardTipSkillItem& row, const std::string& title, const CsvRowPtr& source) {
  row.setType(title);
  row.setTarget(source ? source->getString("Csv_Name") : kNone);
  row.setEffect(source ? source->getString("Csv_Desc") : kNone);
}

}  // namespace

CardTipsView::CardTipsView() {
  portrait_ = std::make_shared<Avatar>(Avatar::SIZE_BIG, false);
  addChild(portrait_);
  name_ = std::make_shared<MyLabel>("", 200, 0xFFFFFF, "left", 24, 18, true);
  name_->setPosition(kRightColumn, 0);
  career_ = std::make_shared<MyLabel>("", 200, 0xCCCCCC, "left", 24, 16);
  career_->setPosition(kRightColumn, 22);
  stars_ = std::make_shared<platform::Sprite>();
  stars_->setPosition(kRightColumn, 48);
  level_ = frame(CardInfoFrame::TYPE_NEWLEVEL, kRightColumn, 82);
  leader_ = frame(CardInfoFrame::TYPE_LEADER, kRightColumn, 108);
  hp_ = frame(CardInfoFrame::TYPE_HP, kRightColumn + 100, 82);
  attack_ = frame(CardInfoFrame::TYPE_ATTACK, kRightColumn + 100, 108);
  addChild(name_);
  addChild(career_);
  addChild(stars_);
  for (auto& f : {level_, leader_, hp_, attack_}) addChild(f);
  for (size_t i = 0; i < skills_.size(); ++i) {
    skills_[i] = std::make_shared<CardTipSkillItem>();
    // The five rows start at 140, 195, 250, 305 and 360; the obtain text follows at 140 + 220 + 65
    // = 425.
    skills_[i]->setPosition(0, SKILL_TOP + SKILL_PITCH * static_cast<double>(i));
    addChild(skills_[i]);
  }
  obtain_ = std::make_shared<MyLabel>("", 300, 0xFFFFFF, "left", 60, 16);
  obtain_->setWordWrap(true);
  obtain_->setPosition(0, SKILL_TOP + SKILL_PITCH * 4 + 65);
  addChild(obtain_);
}

void CardTipsView::setData(const std::any& data) {
  auto& hooks = UiKitHooks::instance();
  std::any shown = data;
  // An id is exchanged for its table entry first, so the casts below treat it like a row passed in
  // directly.
  if (auto id = TipsBag::number(data)) shown = hooks.getCardConfigById(static_cast<int32_t>(*id));
  data_ = shown;
  std::shared_ptr<Card> card;
  CsvRowPtr row;
  // any_cast matches the exact type, so the value must hold precisely one of these two pointer
  // types.
  if (const auto* c = std::any_cast<std::shared_ptr<Card>>(&shown)) {
    card = *c;
    if (card) row = card->pCsv;
  } else if (const auto* r = std::any_cast<CsvRowPtr>(&shown)) {
    row = *r;
  }
  // Everything below reads the row. Without one, as with a null card, the widgets are left
  // untouched.
  if (!row) return;

  portrait_->updateData(shown);
  career_->setText("(" + hooks.getCareerName(row->getInt32("Csv_Vocation")) + ")");
  name_->setText(row->getString("Csv_Name"));
  // Emptied first, or the stars of the previous card would stay under the new ones.
  stars_->removeChildren(0, -1, true);
  stars_->addChild(Avatar::getCardAvatarStartSpr(row->getInt32("Csv_Quality")));

  hp_->setNum(card ? card->Card_HP() : row->getNumber("Csv_MaxHP"));
  auto active = hooks.skillInfoById(row->getInt32("Csv_ActiveSkill"));
  // A card whose active skill is not in the table is shown as a physical attacker.
  const bool physical = !active || active->getInt32("Csv_Attribute") == 0;
  attack_->setIconType(physical ? CardInfoFrame::TYPE_ATTACK : CardInfoFrame::TYPE_MAGIC_ICON);
  if (card) {
    attack_->setNum(card->Card_Attack());
  } else {
    const double grow = row->getNumber(physical ? "Csv_GrowPhysicalAttack" : "Csv_GrowSpellAttack");
    const double base = row->getNumber(physical ? "Csv_PhysicalAttack" : "Csv_SpellAttack");
    // Growth counts in hundredths per level above the first. Level 4, growth 150 and base 40 give
    // 3 * 150 / 100 + 40 = 44.5, cut to 44.
    attack_->setNum(std::trunc((row->getNumber("Csv_Level") - 1) * grow / 100 + base));
  }
  leader_->setNum(row->getNumber("Csv_Leadership"));
  const std::string cap = row->getString("Csv_Level");
  // The table level is the cap: a card at level 7 with cap 30 shows "7/30", a bare row "30/30".
  level_->setText((card ? std::to_string(card->Card_Level) : cap) + "/" + cap);
  obtain_->setHtmltext(lan(KeyWord::StrId_CardTips_GetWay, "") + "<br>" + row->getString("Csv_ObtainAvenue"));

  auto& buffs = BuffMananger::getInstance();
  fillRow(*skills_[0], lan(KeyWord::StrId_CardTips_Common), hooks.skillInfoById(row->getInt32("Csv_GeneralSkill")));
  fillRow(*skills_[1], lan(KeyWord::StrId_CardTips_Active), active);
  fillRow(*skills_[2], lan(KeyWord::StrId_CardTips_Passive), buffs.getBuffInfoById(row->getInt32("Csv_PassiveSkill")));
  CsvRowPtr buff, captain;
  // These two ids are taken from the card, so a bare row leaves both pointers null and their rows
  // show the placeholder. The buff takes two steps: from skill id to skill entry, then from its
  // Csv_BuffId to the buff.
  if (card) {
    if (auto buffSkill = hooks.buffSkillInfoBySkillId(card->Card_BuffSkill))
      buff = buffs.getBuffInfoById(buffSkill->getInt32("Csv_BuffId"));
    captain = buffs.getBuffInfoById(card->Card_CaptainSkill);
  }
  fillRow(*skills_[3], lan(KeyWord::StrId_CardTips_Buff), buff);
  fillRow(*skills_[4], lan(KeyWord::StrId_CardTips_LeaderShip), captain);
}

}  // namespace game
