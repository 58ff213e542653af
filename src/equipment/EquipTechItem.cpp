/*
 * Builds one technician cell and switches it between usable and greyed. The constructor creates
 * the frame, picture, hover frame and summon button, then lets setState decide the filter and
 * which button takes input. Touches on the frame pass through onFrameTouch to setPressed, which
 * swaps two textures, while a completed tap goes to EquipmentCtrl.
 */
#include "equipment/EquipTechItem.h"

#include "equipment/EquipmentCtrl.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/TouchEvent.h"
#include "shell/resources/Assets.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

namespace {
// Luminance weights of red, green and blue.
std::shared_ptr<platform::ColorMatrixFilter> greyFilter() {
  // The weights add up to 1, so white stays white; pure red 255 turns into a grey of about 79. The
  // last matrix row keeps alpha as it is.
  constexpr float r = 0.3086f, g = 0.6094f, b = 0.082f;
  return std::make_shared<platform::ColorMatrixFilter>(
      platform::ColorMatrixFilter::Matrix{r, g, b, 0, 0, r, g, b, 0, 0, r, g, b, 0, 0, 0, 0, 0, 1, 0});
}
}  // namespace

EquipTechItem::EquipTechItem(int32_t needindex, std::string techname, int32_t state)
    : needindex_(needindex), techname_(std::move(techname)) {
  frame_ = ComponentsFactory::createButton("btn_equip_tech1", "btn_equip_tech2", "", "", [this](platform::Event&) {
    EquipmentCtrl::getInstance().makeByTech(needindex_);
  });
  frame_->addEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &EquipTechItem::onFrameTouch));
  addChild(frame_);
  picture_ = ComponentsFactory::skinImage(pictureName(false));
  // The picture and the hover frame lie over the frame button, so they must let touches through to
  // it.
  picture_->setTouchable(false);
  picture_->setPosition(8, 8);
  addChild(picture_);
  hover_ = ComponentsFactory::skinImage("btn_equip_hover1");
  hover_->setTouchable(false);
  addChild(hover_);
  summon_ = ComponentsFactory::createButton("btn_equip_call1", "btn_equip_call2", "", lan(601),
                                            [](platform::Event&) { EquipmentCtrl::getInstance().summonTech(); });
  summon_->setPosition(120, 30);
  addChild(summon_);
  // Must come last, since setState uses both buttons.
  setState(state);
}

EquipTechItem::~EquipTechItem() = default;

std::string EquipTechItem::pictureName(bool down) const {
  return "Equipment.Tech" + std::to_string(needindex_) + (down ? "_2" : "_1");
}

void EquipTechItem::setState(int32_t state) {
  state_ = state;
  summon_->setVisible(false);
  summon_->setIsEnabled(false);
  // Starts from the locked look and lifts it only for AVAILABLE. The filter covers the whole cell,
  // so a summon button shown in state 0 is greyed too, though it works.
  setFilter(greyFilter());
  frame_->setTouchable(false);
  if (state == AVAILABLE) {
    setFilter(nullptr);
    frame_->setTouchable(true);
  } else if (state == 0 && needindex_ == SUMMONABLE) {
    summon_->setVisible(true);
    summon_->setIsEnabled(true);
  }
}

void EquipTechItem::onFrameTouch(platform::Event& event) {
  auto* touch = dynamic_cast<platform::TouchEvent*>(&event);
  if (!touch) return;
  // Other touch phases leave the look as it is.
  if (touch->getTouch(frame_.get(), platform::TouchPhase::Began))
    setPressed(true);
  else if (touch->getTouch(frame_.get(), platform::TouchPhase::Ended))
    setPressed(false);
}

void EquipTechItem::setPressed(bool down) {
  if (pressed_ == down) return;
  pressed_ = down;
  picture_->setTexture(Assets::getTexture(pictureName(down)));
  hover_->setTexture(Assets::getTexture(down ? "btn_equip_hover2" : "btn_equip_hover1"));
}

void EquipTechItem::dispose() {
  if (isDisposed()) return;
  frame_->removeEventListeners(platform::TouchEvent::TOUCH);
  setFilter(nullptr);
  platform::Sprite::dispose();
}

}  // namespace game
