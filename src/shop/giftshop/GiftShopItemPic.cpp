/*
 * Draws a gift pack as a quality frame with its icon on top, and can open a pop-up of the pack's
 * contents. setData keeps the row and builds both images from it. The touch handler reads the kept
 * row at the time of the touch, so it follows later setData calls.
 */
#include "shop/giftshop/GiftShopItemPic.h"

#include <array>

#include "platform/display/TouchEvent.h"
#include "shell/resources/Assets.h"
#include "shop/gift/GiftItemShowView.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
constexpr std::array<const char*, 6> kFrames{"avatar.bai", "avatar.lv",    "avatar.lan",
                                             "avatar.zi",  "avatar.cheng", "avatar.hong"};
}

void GiftShopItemPic::setData(const CsvRowPtr& row) {
  row_ = row;
  if (pic_) pic_->removeFromParent(true);
  pic_.reset();
  if (!row) return;
  const auto q = row->getInt("Csv_GiftQuality", 1);
  // Quality 1 to 6 maps to index 0 to 5, so 3 takes avatar.lan; a quality outside that range, such
  // as 0 or 7, takes the first frame.
  const size_t i = q >= 1 && q <= 6 ? static_cast<size_t>(q - 1) : 0;
  if (frame_) frame_->removeFromParent(true);
  frame_ = ComponentsFactory::skinImage(kFrames[i]);
  frame_->setWidth(SIZE);
  frame_->setHeight(SIZE);
  // Added before the picture, whose old image was removed above, so the picture lies over the
  // frame.
  addChild(frame_);
  // A texture of that name, else the name is a card's and its small head stands in.
  const std::string icon = row->getString("Csv_Icon");
  if (Assets::getTexture(icon)) {
    pic_ = ComponentsFactory::skinImage(icon);
  } else {
    pic_ = std::make_shared<platform::Image>();
    Assets::setSmallCardHead(*pic_, icon);
  }
  pic_->setPosition(6, 6);
  pic_->setWidth(SIZE - 12);
  pic_->setHeight(SIZE - 12);
  addChild(pic_);
}

void GiftShopItemPic::showContentsOnTouch(std::function<void(const std::shared_ptr<platform::DisplayObject>&)> add) {
  addEventListener(platform::TouchEvent::TOUCH, [this, add = std::move(add)](platform::Event& e) {
    auto* t = dynamic_cast<platform::TouchEvent*>(&e);
    if (!t || !t->getTouch(this, platform::TouchPhase::Began) || !row_) return;
    auto show = std::make_shared<GiftItemShowView>();
    add(show);
    show->setData({1, row_});
  });
}

}  // namespace game
