#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"
#include "uikit/icons/EffectObject.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class EquipmentInfo;

// What the box screen's refine and recast tabs build alike.
namespace boxtabs {

std::shared_ptr<MyLabel> label(platform::Sprite& into, const std::string& text, double x, double y, double w,
                               uint32_t color = 0xFFFFFF, float size = 18, const std::string& align = "left");
// The item of an icon touch when a worn icon raised it; null for the grid's items, which raise the same event.
std::shared_ptr<EquipmentInfo> wornItem(const platform::Event& click);
// The short-of-diamonds dialog whose confirmation opens the recharge view.
void rechargeDialog(const std::string& text);
// Plays the sheet once at the spot, replaying the effect of that kind the panel already has.
void playEffect(EffectObjectPtr& fx, platform::Sprite& panel, const char* sheet, double x, double y, double scale);
// A price as the spend rule takes it: larger ones are asked about as the largest amount.
int32_t spendAmount(double price);

}  // namespace boxtabs
}  // namespace game
