/*
 * Draws one card cell, for selling or for resolving. The child controls are built once, at the
 * latest by the first data commit, and later commits refill them from the row's card; only the
 * star strip is made anew each time. The list-wide kind decides whether the price with its gold
 * icon or the yield text is visible. setIsSelected can turn a change away, and selectDraw makes
 * the check mark follow the state that results.
 */
#include "cards/SellListItemRenderer.h"

#include "cards/CardPicture.h"
#include "cards/CardSellCtrl.h"
#include "session/records/Card.h"
#include "shell/resources/Assets.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/tips/TipsManager.h"

namespace game {

namespace {

constexpr double kStarScale = 0.9;

}  // namespace

SellListItemRenderer::SellListItemRenderer() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
}

SellListItemRenderer::~SellListItemRenderer() = default;

std::shared_ptr<Card> SellListItemRenderer::card() const { return data().object<Card>(); }

void SellListItemRenderer::initialize() {
  // commitData calls this as well, so the guard keeps a second call from adding another full set
  // of children.
  if (built_) return;
  built_ = true;
  if (auto bg = ComponentsFactory::createCommonInstance9Img("cardListItemBg", WIDTH, HEIGHT)) {
    bg->setTouchable(true);
    addChild(bg);
  }
  addChild(placedPicture("cardNamePlate", 120, 8));
  name_ = std::make_shared<MyLabel>("", 190, 0xFFFFFF, "left", 26, 18, true);
  name_->setPosition(128, 10);
  addChild(name_);
  avatar_ = std::make_shared<Avatar>(Avatar::SIZE_SMALL, true);
  auto pos = Assets::getPosition("cardSellListitem", "carditemhead");
  // The fixed 10, 15 serves when the layout has no entry for the head.
  avatar_->setPosition(pos ? pos->x : 10, pos ? pos->y : 15);
  avatar_->setTipsNormal();
  addChild(avatar_);
  gold_ = placedPicture("gold_icon", 124, 48);
  addChild(gold_);
  price_ = std::make_shared<MyLabel>("", 120, 0xFFE040, "left", 26, 18, true);
  price_->setPosition(170, 54);
  addChild(price_);
  yield_ = std::make_shared<MyLabel>("", 190, 0xFFE040, "left", 26, 18, true);
  yield_->setPosition(124, 54);
  addChild(yield_);
  check_ = placedPicture("cardSellCheck", WIDTH - 50, HEIGHT - 48);
  addChild(check_);
}

// Only a change of state is dropped; a call that repeats the current state still reaches the base
// class.
void SellListItemRenderer::setIsSelected(bool selected) {
  // The touch opened the card tip: the tap is the tip's, not the selection's.
  if (selected != isSelected() && avatar_ && avatar_->isTipsStopBubble()) return;
  ListItemRenderer::setIsSelected(selected);
}

void SellListItemRenderer::commitData() {
  initialize();
  // Done before the card check, so a cell that turns empty does not keep the stars of its previous
  // card.
  if (stars_) {
    stars_->removeFromParent();
    stars_.reset();
  }
  auto c = card();
  // A tip state left from the previous row would make setIsSelected refuse the next tap.
  TipsManager::resetStopBubble(avatar_.get());
  const bool sell = kind == Kind::Sell;
  gold_->setVisible(sell);
  price_->setVisible(sell);
  yield_->setVisible(!sell);
  // A row without a card, or a card without its table row, blanks the cell but still draws the
  // check mark.
  if (!c || !c->pCsv) {
    avatar_->clearAvatar();
    name_->setText("");
    price_->setText("");
    yield_->setText("");
    selectDraw();
    return;
  }
  name_->setText(c->pCsv->getString("Csv_Name"));
  avatar_->updateData(c);
  // Repeated after each updateData, because the cell shows the quality as stars instead.
  if (avatar_->_qualityNum) avatar_->_qualityNum->setVisible(false);
  for (auto& part : {avatar_->_occupationBg, avatar_->_occupation, avatar_->_avatarBg})
    if (part) part->setVisible(true);
  const int32_t quality = c->pCsv->getInt32("Csv_Quality");
  stars_ = Avatar::getCardAvatarStartSpr(quality);
  if (stars_) {
    stars_->setScale(kStarScale);
    stars_->setPosition(124, 92);
    stars_->setTouchable(false);
    addChild(stars_);
  }
  price_->setText(sell ? std::to_string(CardSellCtrl::getCardSellSellGold(*c)) : "");
  yield_->setText(sell ? "" : CardSellCtrl::resolveYield(quality));
  selectDraw();
}

void SellListItemRenderer::selectDraw() {
  if (check_) check_->setTexture(Assets::getTexture(isSelected() ? "cardSellChecked" : "cardSellCheck"));
}

void SellListItemRenderer::dispose() {
  if (isDisposed()) return;
  if (avatar_) avatar_->dispose();
  avatar_.reset();
  ListItemRenderer::dispose();
}

}  // namespace game
