/*
 * Shows one card of a before-and-after pair, with its picture, name and, in two modes, attack and
 * HP. The role in type1 decides the behaviour: the left side pulses its frame and opens the card
 * list on a touch, while the right side shows gains over the card selected in CardStrengthCtrl.
 * Owned cards and preview records enter through the two setCardData overloads, and both write
 * their numbers through showStats. In modes without stat rows the labels stay null, and hpValue_
 * is the one tested for this.
 */
#include "growth/CardUpEvolutionHandlerView.h"

#include <cmath>

#include "battle/play/SkillManager.h"
#include "cards/CardListCtrl.h"
#include "growth/CardStrengthCtrl.h"
#include "platform/display/TouchEvent.h"
#include "platform/tween/Juggler.h"
#include "session/records/Card.h"
#include "shell/resources/Assets.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Event;
using platform::Listener;

// An unknown skill counts as a plain attack, the same as attribute 0; other attributes give the
// magic icon.
std::string attackIconOf(int32_t activeSkill) {
  const auto skill = SkillManager::getInstance().getSkillInfoById(activeSkill);
  return !skill || skill->getInt32("Csv_Attribute") == 0 ? "card.AttackIcon" : "card.MagicIcon";
}

CardUpEvolutionHandlerView::CardUpEvolutionHandlerView(const std::string& role, const std::string& mode)
    : type1(role), type2(mode) {
  const bool left = role == CardStrengthCtrl::CARD_TYPE_LEFT;
  name_ = std::make_shared<MyLabel>("", WIDTH, 0xFFFFFF, "center", 28, 20, true);
  name_->Glow();
  addChild(name_);
  frame_ = std::make_shared<platform::Sprite>();
  frame_->setPosition(30, 30);
  if (left) {
    frame_->addChild(ComponentsFactory::createCommonInstanceImg("CardStrength.DefCardBgBG"));
    frameTop_ = ComponentsFactory::createCommonInstanceImg("CardStrength.DefCardBg");
    frame_->addChild(frameTop_);
    // This fade runs until dispose; setting a card does not stop it.
    fade_ = std::make_shared<platform::Tween>(frameTop_, 0.5, platform::Ease::EaseInOut);
    fade_->fadeTo(0.1).setReverse(true).setRepeatCount(0);
    platform::Juggler::main().add(fade_);
  } else {
    frame_->addChild(ComponentsFactory::createCommonInstanceImg("CardStrength.DefCardBg3"));
  }
  addChild(frame_);
  cardAvatar = std::make_shared<Avatar>(Avatar::SIZE_BIG, true);
  cardAvatar->setTipsDelayAndClose(500);
  cardAvatar->setPosition(20, 15);
  frame_->addChild(cardAvatar);

  // Other modes create none of these parts, so code that touches them must first know that the
  // rows exist.
  if (mode == "CardEvolution" || mode == "CardCast") {
    attackIcon_ = ComponentsFactory::createCommonInstanceImg("card.AttackIcon", 30, 220);
    addChild(attackIcon_);
    attackValue_ = std::make_shared<MyLabel>("", 80, 0xFFFFFF, "left", 26, 18, true);
    attackValue_->setPosition(62, 222);
    addChild(attackValue_);
    hpIcon_ = ComponentsFactory::createCommonInstanceImg("card.hp", 30, 252);
    addChild(hpIcon_);
    hpValue_ = std::make_shared<MyLabel>("", 80, 0xFFFFFF, "left", 26, 18, true);
    hpValue_->setPosition(62, 254);
    addChild(hpValue_);
    if (!left) {
      attackArrow_ = ComponentsFactory::createCommonInstanceImg("CardStrength.improve", 140, 222);
      hpArrow_ = ComponentsFactory::createCommonInstanceImg("CardStrength.improve", 140, 254);
      attackGain_ = std::make_shared<MyLabel>("", 60, GAIN_COLOR, "left", 26, 18, true);
      attackGain_->setPosition(160, 222);
      hpGain_ = std::make_shared<MyLabel>("", 60, GAIN_COLOR, "left", 26, 18, true);
      hpGain_->setPosition(160, 254);
      // Hidden until a preview has been compared with the selection, because there is no gain to
      // show before that.
      for (auto part :
           std::initializer_list<platform::DisplayObjectPtr>{attackArrow_, hpArrow_, attackGain_, hpGain_}) {
        if (!part) continue;
        part->setVisible(false);
        addChild(part);
      }
    }
  }
  if (left) addEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &CardUpEvolutionHandlerView::onTouch));
}

CardUpEvolutionHandlerView::~CardUpEvolutionHandlerView() = default;

void CardUpEvolutionHandlerView::onTouch(Event& e) {
  auto& te = static_cast<platform::TouchEvent&>(e);
  const auto* t = te.getTouch(this, platform::TouchPhase::Ended);
  // The touch must also end inside this view, so sliding off before lifting opens nothing.
  if (!t || !hitTest(t->getLocation(this))) return;
  if (cardAvatar && cardAvatar->isTipsStopBubble()) return;
  // The mode goes along as the argument, so the list is told which kind of pick it was opened for.
  CardListCtrl::getInstance().openView(type2);
}

// Fractions are cut off, not rounded: 1234.9 shows as 1234.
void CardUpEvolutionHandlerView::showStats(double hp, double attack, int32_t activeSkill) {
  if (!hpValue_) return;
  hpValue_->setText(std::to_string(static_cast<int64_t>(hp)));
  attackValue_->setText(std::to_string(static_cast<int64_t>(attack)));
  if (attackIcon_) attackIcon_->setTexture(Assets::getTexture(attackIconOf(activeSkill)));
}

void CardUpEvolutionHandlerView::setCardData(const std::shared_ptr<Card>& card) {
  if (!card) return;
  cardAvatar->updateData(card);
  name_->setText(card->pCsv ? card->pCsv->getString("Csv_Name") : "");
  const int32_t skill = card->pCsv ? card->pCsv->getInt32("Csv_ActiveSkill") : 0;
  // An HP of 0 or less falls back to the table's maximum, and to 0 when the card has no table row.
  // With Card_HP 0 and Csv_MaxHP 800, the label shows 800.
  const int32_t hp = card->Card_HP() > 0 ? card->Card_HP() : (card->pCsv ? card->pCsv->getInt32("Csv_MaxHP") : 0);
  showStats(hp, card->Card_Attack(), skill);
}

void CardUpEvolutionHandlerView::setCardData(const CsvRowPtr& preview) {
  if (!preview) return;
  cardAvatar->updateData(preview);
  name_->setText(preview->getString("Csv_Name"));
  const int32_t skill = preview->getInt32("Csv_ActiveSkill");
  const double ownHp =
      preview->getNumber("Card_HP") > 0 ? preview->getNumber("Card_HP") : preview->getNumber("Csv_MaxHP");
  // Outside the right role the record's own numbers are shown, with no equipment added and no
  // gains.
  if (type1 != CardStrengthCtrl::CARD_TYPE_RIGHT) {
    showStats(ownHp, preview->getNumber("Card_Attack"), skill);
    return;
  }
  // The gains are measured against the selection.
  auto current = CardStrengthCtrl::getInstance().getSelectCard();
  // Picture and name are already updated here; without a selection or stat rows the numbers stay
  // as they were.
  if (!current || !hpValue_) return;
  const double currentHp =
      current->Card_HP() > 0 ? current->Card_HP() : (current->pCsv ? current->pCsv->getNumber("Csv_MaxHP") : 0);
  // The selection's equipment HP is added to the preview's own. With 900 in the preview, 100 from
  // equipment and 800 on the current card, the label shows 1000 and the gain is 200.
  const double nextHp = ownHp + current->Card_Client_EquipHp();
  const double nextAttack = preview->getNumber("Card_Attack");
  showStats(nextHp, nextAttack, skill);
  hpGain_->setText(std::to_string(static_cast<int64_t>(nextHp - currentHp)));
  // The difference is taken first and then cut toward zero: 150.5 against 120 gives 30. A preview
  // below the selection gives a negative text.
  attackGain_->setText(std::to_string(static_cast<int64_t>(std::trunc(nextAttack - current->Card_Attack()))));
  for (auto part : std::initializer_list<platform::DisplayObjectPtr>{attackArrow_, hpArrow_, attackGain_, hpGain_})
    part->setVisible(true);
}

void CardUpEvolutionHandlerView::dispose() {
  if (isDisposed()) return;
  // The juggler is told which tween to remove by its address, so this comes before the pointer is
  // reset.
  if (fade_) platform::Juggler::main().remove(fade_.get());
  fade_.reset();
  removeEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &CardUpEvolutionHandlerView::onTouch));
  if (cardAvatar) cardAvatar->dispose();
  platform::Sprite::dispose();
}

}  // namespace game
