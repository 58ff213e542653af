#include "equipment/itembag/ItemPanel.h"

#include "platform/display/Quad.h"

namespace game {

void ItemPanel::buildPanel(double w, double h, double x, double y) {
  auto backing = std::make_shared<platform::Quad>(960, 640, 0x000000);
  backing->setAlpha(0);
  addChild(backing);
  initPanel4({}, w, h, x, y, x + w - 30, y - 20, "panel_bg5");
  setViewFloorBg(false);
  setTopView(false);
  setReturnBtn(false);
  setCloseBtn(true);
  defCloseHander = [this] { close(); };
}

void ItemPanel::close() {
  // The caller may be a button of this panel: the panel lives until the call returns.
  auto keep = handle();
  removeFromParent();
  dispose();
}

}  // namespace game
