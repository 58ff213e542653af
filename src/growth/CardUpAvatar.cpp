/*
 * Stacks the frame pictures, a big card picture and two labels, and fades the upper frame until a
 * card is shown. The first updateData with a card ends the fade for good, as only the constructor
 * starts it. The tween is registered with the main juggler, so stopFade takes it out there before
 * dropping it.
 */
#include "growth/CardUpAvatar.h"

#include "platform/tween/Juggler.h"
#include "session/records/Card.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

CardUpAvatar::CardUpAvatar() {
  addChild(ComponentsFactory::createCommonInstanceImg("CardStrength.DefCardBgBG"));
  frameTop_ = ComponentsFactory::createCommonInstanceImg("CardStrength.DefCardBg");
  frameTop_->setTouchable(true);
  addChild(frameTop_);
  fade_ = std::make_shared<platform::Tween>(frameTop_, 0.5, platform::Ease::EaseInOut);
  fade_->fadeTo(0.1).setReverse(true).setRepeatCount(0);
  platform::Juggler::main().add(fade_);
  avatar_ = std::make_shared<Avatar>(Avatar::SIZE_BIG, true);
  avatar_->setTipsDelayAndClose(500);
  avatar_->setPosition(20, 15);
  addChild(avatar_);
  addChild(ComponentsFactory::createCommonInstanceImg("CardStrength.CardNameBg", 10, 170));
  name_ = std::make_shared<MyLabel>("", 140, 0xFFFFFF, "center", 26, 18, true);
  name_->setPosition(10, 174);
  addChild(name_);
  pick_ = std::make_shared<MyLabel>(PICK_TEXT, 140, PICK_COLOR, "center", 26, 16, true);
  pick_->setPosition(10, 200);
  pick_->setVisible(false);
  addChild(pick_);
}

CardUpAvatar::~CardUpAvatar() = default;

void CardUpAvatar::stopFade() {
  if (!fade_) return;
  platform::Juggler::main().remove(fade_.get());
  fade_.reset();
  // The fade can stop at any strength down to 0.1, so the frame is made fully opaque again.
  if (frameTop_) frameTop_->setAlpha(1);
}

void CardUpAvatar::updateData(const std::shared_ptr<Card>& card) {
  // A null card keeps the previous picture and name, and a running fade goes on.
  if (!card) return;
  name_->setText(card->pCsv ? card->pCsv->getString("Csv_Name") : "");
  avatar_->updateData(card);
  pick_->setVisible(true);
  stopFade();
}

void CardUpAvatar::dispose() {
  if (isDisposed()) return;
  stopFade();
  if (avatar_) avatar_->dispose();
  platform::Sprite::dispose();
}

}  // namespace game
