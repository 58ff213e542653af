/*
 * Keeps one small avatar in a list cell in step with the card it holds. Cards arrive through
 * setCard(), directly or from commitData(), and are drawn by show(), which waits for initialize();
 * a card given earlier is stored and drawn at the end of initialize(). Selection changes only the
 * frame's visibility.
 */
#include "cards/CardAvatarListItem.h"

#include "session/records/Card.h"
#include "shell/resources/Assets.h"

namespace game {

CardAvatarListItem::CardAvatarListItem() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
}

CardAvatarListItem::~CardAvatarListItem() = default;

void CardAvatarListItem::initialize() {
  if (built_) return;
  built_ = true;
  frame_ = std::make_shared<platform::Image>(Assets::getTexture(SELECTED_FRAME));
  if (frame_->texture()) frame_->readjustSize();
  frame_->setTouchable(false);
  frame_->setVisible(false);
  addChild(frame_);
  show();
}

void CardAvatarListItem::commitData() {
  // A cell filled through setCard keeps its card until a list gives it data.
  if (!data().empty()) setCard(data().object<Card>());
}

void CardAvatarListItem::setCard(const std::shared_ptr<Card>& card) {
  card_ = card;
  show();
}

void CardAvatarListItem::show() {
  if (!built_) return;
  if (avatar_) {
    avatar_->removeFromParent();
    avatar_->dispose();
    avatar_.reset();
  }
  // The old avatar is already gone here, so a null card, or one without its table row, leaves the
  // cell empty.
  if (!card_ || !card_->pCsv) return;
  avatar_ = std::make_shared<Avatar>(Avatar::SIZE_SMALL, false);
  avatar_->updateData(card_);
  avatar_->setPosition(10, 10);
  addChild(avatar_);
}

void CardAvatarListItem::selectDraw() {
  if (frame_) frame_->setVisible(isSelected());
}

void CardAvatarListItem::clickHandler(platform::TouchEvent& event) {
  ListItemRenderer::clickHandler(event);
  setIsSelected(true);
}

void CardAvatarListItem::dispose() {
  if (isDisposed()) return;
  if (avatar_) avatar_->dispose();
  avatar_.reset();
  card_.reset();
  ListItemRenderer::dispose();
}

}  // namespace game
