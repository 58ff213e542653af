/*
 * Draws one hall row from its CampItemData. initialize builds the label, and commitData repaints
 * the row for the member now bound to it, making the two pictures on first use and later only
 * swapping their textures.
 */
#include "campwar/campwar/CampItemView.h"

#include "campwar/campwar/CampWarColours.h"
#include "campwar/campwar/WarSelfInfo.h"
#include "shell/resources/Assets.h"

namespace game {

void CampItemView::initialize() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
  name_ = std::make_shared<MyLabel>("", WIDTH - 36, 0xFFFFFF, "left", HEIGHT, 16);
  name_->setPosition(34, 4);
  addChild(name_);
}

void CampItemView::setPicture(std::shared_ptr<platform::Image>& slot, std::string& held, const std::string& name,
                              double x) {
  // An empty slot must go on even when the names match, or the picture would never be made.
  if (held == name && slot) return;
  held = name;
  auto texture = Assets::getTexture(name);
  if (!slot) {
    slot = std::make_shared<platform::Image>(texture);
    slot->setX(x);
    // The background has x 0 and goes to the bottom; the icon goes to index 1, between it and the
    // label. commitData therefore sets the background first.
    addChildAt(slot, x == 0 ? 0 : 1);
    return;
  }
  slot->setTexture(texture);
  slot->readjustSize();
}

void CampItemView::commitData() {
  const auto* p = data().as<CampItemData>();
  if (!p || !name_) return;
  const bool self = p->actorId == WarSelfInfo::Instance().actorId;
  setPicture(bg_, bgName_, self ? "campBattle.selfitemBg" : "campBattle.itemBg", 0);
  setPicture(icon_, iconName_, p->state == 0 ? "campBattle.playerIcon" : "team.powerIcon", 4);
  // readjustSize follows a texture swap, so the row's fixed size is set again afterwards.
  if (bg_) {
    bg_->setWidth(WIDTH);
    bg_->setHeight(HEIGHT);
  }
  name_->setColor(self ? campwarcolours::SELF : campwarcolours::ofCamp(p->camp));
  name_->setTextFitted(p->actorName);
}

}  // namespace game
