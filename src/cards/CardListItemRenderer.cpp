/*
 * Draws one row of the card list: name plate, avatar, attack, HP, stars, and the lock and team
 * marks. The fixed parts are built once, and commitData refills them each time the row's data is
 * committed, so every state a previous card left behind has to be overwritten. The second class
 * adds a visible info button that opens the card's detail.
 */
#include "cards/CardListItemRenderer.h"

#include "cards/CardListCtrl.h"
#include "cards/CardPartModen.h"
#include "cards/CardPicture.h"
#include "session/records/Card.h"
#include "shell/resources/Assets.h"
#include "uikit/UiKitHooks.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/tips/TipsManager.h"

namespace game {

namespace {

constexpr double kStarScale = 0.9;

}  // namespace

CardListItemRenderer::CardListItemRenderer() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
}

CardListItemRenderer::~CardListItemRenderer() = default;

std::shared_ptr<Card> CardListItemRenderer::card() const { return data().object<Card>(); }

// The null check matters after dispose, which releases the avatar.
bool CardListItemRenderer::isTipsStopBubble() const { return avatar_ && avatar_->isTipsStopBubble(); }

void CardListItemRenderer::initialize() {
  // commitData calls this on every commit, so the guard keeps the parts from being added twice.
  if (built_) return;
  built_ = true;
  if (auto bg = ComponentsFactory::createCommonInstance9Img("cardListItemBg", WIDTH, HEIGHT)) {
    bg->setTouchable(true);
    addChild(bg);
  }
  plate_ = placedPicture("cardNamePlate", 120, 8);
  addChild(plate_);
  name_ = std::make_shared<MyLabel>("", 190, 0xFFFFFF, "left", 26, 18, true);
  name_->setPosition(128, 10);
  addChild(name_);
  avatar_ = std::make_shared<Avatar>(Avatar::SIZE_SMALL, true);
  auto pos = Assets::getPosition("cardlistitem", "carditemhead");
  // The layout entry wins when there is one; otherwise the avatar goes to 10, 15.
  avatar_->setPosition(pos ? pos->x : 10, pos ? pos->y : 15);
  addChild(avatar_);
  attackIcon_ = placedPicture("card.AttackIcon", 120, 48);
  addChild(attackIcon_);
  attack_ = std::make_shared<MyLabel>("", 70, 0xFFFFFF, "left", 24, 16);
  attack_->setPosition(156, 54);
  addChild(attack_);
  hpIcon_ = placedPicture("card.hp", 226, 48);
  addChild(hpIcon_);
  hp_ = std::make_shared<MyLabel>("", 70, 0xFFFFFF, "left", 24, 16);
  hp_->setPosition(262, 54);
  addChild(hp_);
  lock_ = placedPicture("cardLock", 8, 8);
  addChild(lock_);
  team_ = placedPicture("cardInTemIcon", 80, 8);
  addChild(team_);
  info_ = ComponentsFactory::createButton("showInfoBtn1", "showInfoBtn2", "", "",
                                          platform::Listener::bind(this, &CardListItemRenderer::onInfo));
  info_->setPosition(WIDTH - 60, HEIGHT - 50);
  // Hidden in the plain row; CardListItemNorRenderer turns it on after this build.
  info_->setVisible(false);
  addChild(info_);
  setAvatarTips();
}

void CardListItemRenderer::setAvatarTips() { avatar_->setTipsDelay(500); }

void CardListItemRenderer::commitData() {
  initialize();
  auto c = card();
  // The stars are a new object for each card, so the old ones must leave the row first or they
  // would pile up. Doing it before the empty check also clears them from a row without a card.
  if (stars_) {
    stars_->removeFromParent();
    stars_.reset();
  }
  // A card without its table row is treated like no card, since the name, skill and quality are
  // read from that row.
  if (!c || !c->pCsv) {
    avatar_->clearAvatar();
    name_->setText("");
    attack_->setText("");
    hp_->setText("");
    lock_->setVisible(false);
    team_->setVisible(false);
    return;
  }
  name_->setText(c->pCsv->getString("Csv_Name"));
  avatar_->updateData(c);
  TipsManager::resetStopBubble(avatar_.get());
  for (auto& part : {avatar_->_occupationBg, avatar_->_occupation, avatar_->_avatarBg})
    if (part) part->setVisible(true);
  auto& ui = UiKitHooks::instance();
  auto skill = ui.skillInfoById ? ui.skillInfoById(c->pCsv->getInt32("Csv_ActiveSkill")) : nullptr;
  // A skill that cannot be found counts as physical; any attribute other than 0 shows the magic
  // icon.
  const bool physical = !skill || skill->getInt32("Csv_Attribute") == 0;
  attackIcon_->setTexture(Assets::getTexture(physical ? "card.AttackIcon" : "card.MagicIcon"));
  attack_->setText(std::to_string(c->Card_Attack()));
  hp_->setText(std::to_string(c->Card_HP()));
  stars_ = Avatar::getCardAvatarStartSpr(c->pCsv->getInt32("Csv_Quality"));
  // The star sprite may be null, and the row then simply has no stars.
  if (stars_) {
    stars_->setScale(kStarScale);
    stars_->setPosition(124, 92);
    stars_->setTouchable(false);
    addChild(stars_);
  }
  lock_->setVisible(c->CardLockFlags_Protect == 1);
  team_->setVisible(CardPartModen::showPveIcon(*c));
}

void CardListItemRenderer::dispose() {
  // The guard keeps the base class's dispose from running twice.
  if (isDisposed()) return;
  if (avatar_) avatar_->dispose();
  avatar_.reset();
  ListItemRenderer::dispose();
}

CardListItemNorRenderer::CardListItemNorRenderer() = default;

void CardListItemNorRenderer::initialize() {
  CardListItemRenderer::initialize();
  // Has to follow the base build, which creates the button and hides it.
  info_->setVisible(true);
}

void CardListItemNorRenderer::setAvatarTips() { avatar_->setTipsNormal(); }

void CardListItemNorRenderer::onInfo(platform::Event&) {
  // A press on a row without a card does nothing.
  if (auto c = card()) CardListCtrl::getInstance().openseleCardEquip(c);
}

}  // namespace game
