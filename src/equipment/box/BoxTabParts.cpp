/*
 * Builds the labels, dialogs and effects that panels share, and holds two small conversions, one
 * for clicks and one for prices.
 */
#include "equipment/box/BoxTabParts.h"

#include <algorithm>

#include "equipment/EquipmentModel.h"
#include "equipment/SingleEquipment.h"
#include "growth/GrowthPanels.h"
#include "session/SessionHooks.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"

namespace game::boxtabs {

std::shared_ptr<MyLabel> label(platform::Sprite& into, const std::string& text, double x, double y, double w,
                               uint32_t color, float size, const std::string& align) {
  auto l = std::make_shared<MyLabel>(text, w, color, align, size + 8, size);
  l->setPosition(x, y);
  into.addChild(l);
  return l;
}

std::shared_ptr<EquipmentInfo> wornItem(const platform::Event& click) {
  // The pointer form of any_cast gives null for an event with other data, so such events are
  // ignored instead of throwing.
  const auto* c = std::any_cast<SingleEquipment::Click>(&click.data());
  return c && c->pos == EquipmentModel::POS_WORN ? c->card : nullptr;
}

void rechargeDialog(const std::string& text) {
  Alert::show(
      text, "提示", 0,
      [] {
        // The hook is read on confirmation, and an unset one does nothing.
        if (auto& pay = SessionHooks::instance().payforweb) pay();
      },
      {}, lan(440), lan(437));
}

void playEffect(EffectObjectPtr& fx, platform::Sprite& panel, const char* sheet, double x, double y, double scale) {
  growthpanels::playOnce(fx, panel, sheet, x, y);
  fx->setEffectScale(scale);
}

// Clamping comes before the cast, as converting a double beyond int32_t is undefined: -5 gives 0
// and 3e9 gives 2147483647.
int32_t spendAmount(double price) { return static_cast<int32_t>(std::clamp<double>(price, 0, INT32_MAX)); }

}  // namespace game::boxtabs
