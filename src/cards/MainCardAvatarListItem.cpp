/*
 * Draws a card cell that shows either a card's head or a placeholder with an add mark. The fixed
 * children are built once, and show() then picks which of them are visible and replaces the head
 * for the current card. Whether the level is wanted is remembered apart from the card, so the
 * label follows both.
 */
#include "cards/MainCardAvatarListItem.h"

#include "session/records/Card.h"
#include "shell/resources/Assets.h"

namespace game {

namespace {
// The small head is drawn 100 px wide; the cell shows it at 70.
constexpr double kHeadScale = 0.7;
}  // namespace

MainCardAvatarListItem::MainCardAvatarListItem() {
  setXlWidth(SIZE);
  setXlHeight(SIZE);
  initialize();
}

MainCardAvatarListItem::~MainCardAvatarListItem() = default;

void MainCardAvatarListItem::initialize() {
  if (built_) return;
  defHead_ = std::make_shared<platform::Image>(Assets::getTexture(DEFAULT_HEAD));
  if (defHead_->texture()) defHead_->readjustSize();
  defHead_->setQuadSize(SIZE, SIZE);
  addChild(defHead_);
  add_ = std::make_shared<platform::Image>(Assets::getTexture(ADD_MARK));
  if (add_->texture()) {
    add_->readjustSize();
    // Centres the mark by its real size: one 30 wide lands at x = (70 - 30) / 2 = 20.
    add_->setPosition((SIZE - add_->width()) / 2, (SIZE - add_->height()) / 2);
  }
  add_->setTouchable(false);
  addChild(add_);
  lv_ = std::make_shared<MyLabel>("", SIZE, 0xFFFFFF, "center", 22, 16, true);
  lv_->setPosition(0, SIZE - 4);
  lv_->Glow();
  addChild(lv_);
  CardAvatarListItem::initialize();
  if (frame_) frame_->setQuadSize(SIZE, SIZE);
}

void MainCardAvatarListItem::show() {
  if (!built_) return;
  if (avatar_) {
    avatar_->removeFromParent();
    avatar_->dispose();
    avatar_.reset();
  }
  const bool empty = !card_ || !card_->pCsv;
  defHead_->setVisible(empty);
  add_->setVisible(empty);
  if (!empty) {
    avatar_ = std::make_shared<Avatar>(Avatar::SIZE_SMALL, false);
    avatar_->updateData(card_);
    avatar_->setScale(kHeadScale);
    // Index 0 keeps the head beneath the label and the other children already added.
    addChildAt(avatar_, 0);
  }
  lv_->setText(card_ ? "LV." + std::to_string(card_->Card_Level) : "");
  // The label depends on the card alone, so a card without a pCsv row shows its level under the
  // default head.
  lv_->setVisible(lvWanted_ && card_);
}

void MainCardAvatarListItem::showLv(bool value) {
  lvWanted_ = value;
  if (lv_) lv_->setVisible(value && card_);
}

}  // namespace game
