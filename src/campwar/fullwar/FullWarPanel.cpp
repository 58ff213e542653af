/*
 * Builds the parts the overlays have in common and takes them down again. frame comes first,
 * because children added later lie above its mask and background; list then adds a heading and an
 * empty list whose data the caller fills in through the returned pointer.
 */
#include "campwar/fullwar/FullWarPanel.h"

#include "platform/controls/ListCollection.h"
#include "platform/display/Quad.h"
#include "shell/config/GameConfig.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/widgets/MyLabel.h"

namespace game::fullwarpanel {

std::shared_ptr<platform::Button> frame(platform::Sprite& panel, std::function<void()> onClose) {
  auto mask = std::make_shared<platform::Quad>(GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT, 0x000000);
  mask->setAlpha(0.6);
  panel.addChild(mask);
  // The background may be missing; the panel then still gets its mask and close button.
  if (auto bg = ComponentsFactory::createCommonInstance9Img("panel_bg4", PANEL_W, PANEL_H)) {
    bg->setPosition(PANEL_X, PANEL_Y);
    panel.addChild(bg);
  }
  auto close = ComponentsFactory::createButton("default_close_btn", "down_close_btn", "", "",
                                               [onClose = std::move(onClose)](platform::Event&) { onClose(); });
  close->setPosition(PANEL_X + PANEL_W - 45, PANEL_Y - 15);
  panel.addChild(close);
  return close;
}

std::shared_ptr<platform::List> list(platform::Sprite& panel, const std::string& heading, double x,
                                     platform::List::ItemRendererFactory cell, double gap, double width) {
  auto caption = std::make_shared<MyLabel>(heading, width, 0xFFE070, "center", 32, 22, true);
  // The heading sits 44 above the list, at y = 86.
  caption->setPosition(x, LIST_Y - 44);
  panel.addChild(caption);
  auto l = ComponentsFactory::createList(std::make_shared<platform::ListCollection>(), std::move(cell), gap, {}, false);
  l->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  l->setPosition(x, LIST_Y);
  l->setSize(width, LIST_H);
  panel.addChild(l);
  return l;
}

void close(platform::Sprite& panel) {
  // Closing twice does nothing.
  if (panel.isDisposed()) return;
  // removeFromParent can drop the last other reference, and dispose is still to be called on the
  // panel.
  auto keep = panel.handle();  // alive until the call returns
  (void)keep;
  panel.removeFromParent();
  panel.dispose();
}

}  // namespace game::fullwarpanel
