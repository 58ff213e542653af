#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "platform/display/Sprite.h"

namespace platform {
class Event;
}

namespace game {

class Avatar;
class EffectObject;
class EquipmentBoxCtrl;
class EquipmentInfo;
class HighlLightBox;
class MyLabel;
class SingleEmptyBox;
class SingleEquipment;

// The box screen's worn slots: the chosen card's name and picture between two columns of three slots, its
// worn icons, auto-wear by a tap on an empty slot or on the picture, the charge effect on a charged slot and
// the charge mode's highlight.
class EquipmentPutOnView : public platform::Sprite {
 public:
  static constexpr double SLOT = 80, SLOT_GAP = 16;
  static constexpr double AVATAR_W = 151, AVATAR_H = 192;
  static constexpr double AVATAR_X = SLOT + 12, TOP = 36;
  static constexpr double WIDTH = AVATAR_X * 2 + AVATAR_W - 12 + 12;
  static constexpr double HEIGHT = TOP + 3 * SLOT + 2 * SLOT_GAP;
  // The slot types in the order of the slots: left and right column, top to bottom.
  static constexpr std::array<int32_t, 6> SLOT_TYPES = {1, 3, 2, 4, 0, 5};
  static constexpr const char* CHARGE_EFFECT = "equipRecastSuccess.png";
  static constexpr int32_t TIP_DELAY_MS = 500;

  explicit EquipmentPutOnView(EquipmentBoxCtrl& ctrl);
  ~EquipmentPutOnView() override;

  // Shows the model's chosen card and its worn items; nothing without a card.
  void setCard();
  // Redraws the worn icons of the card shown, then raises "refreshCardValue".
  void cardEquipUpdate();
  void setHighlLightBox(bool on);
  void disposeFromBox() { setHighlLightBox(false); }
  // No card can wear equipment.
  void setZore();

  // The slot of a type, the worn icons, the parts.
  std::shared_ptr<SingleEmptyBox> slotOf(int32_t type) const;
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<Avatar>& avatar() const { return avatar_; }
  const std::shared_ptr<MyLabel>& noCardText() const { return noCard_; }
  const std::shared_ptr<HighlLightBox>& highlight() const { return highlight_; }
  const std::shared_ptr<EffectObject>& chargeEffect() const { return effect_; }
  bool filled(int32_t type) const { return type >= 0 && type < 6 && filled_[static_cast<size_t>(type)]; }

  // Wears the best box item of that slot type on the chosen card; -1: of the first empty slot that has one.
  void autoWear(int32_t type);

  void dispose() override;

 private:
  void onAutoWear(platform::Event& event);
  void onPower(platform::Event& event);
  void onAvatarTouch(platform::Event& event);
  void clearIcons();
  void stopEffect();

  EquipmentBoxCtrl& ctrl_;
  std::shared_ptr<MyLabel> name_, noCard_;
  std::shared_ptr<Avatar> avatar_;
  std::shared_ptr<HighlLightBox> highlight_;
  std::shared_ptr<EffectObject> effect_;
  std::array<bool, 6> filled_{};
  bool listening_ = false;
};

}  // namespace game
