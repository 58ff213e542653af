/*
 * Builds the common frame of the arena's pop-up lists: a full-screen quad at the back, then panel,
 * caption, list and close button. The list starts empty, and the derived screen supplies the cell
 * factory and later the data.
 */
#include "arena/ArenaOverlay.h"

#include "platform/controls/ListCollection.h"
#include "shell/config/GameConfig.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

ArenaOverlay::ArenaOverlay(const std::string& title, platform::List::ItemRendererFactory cell, double gap) {
  shield_ = std::make_shared<platform::Quad>(GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT, 0x000000);
  shield_->setAlpha(0.01);
  addChild(shield_);
  if (auto panel = ComponentsFactory::createCommonInstance9Img("panel_bg4", PANEL_W, PANEL_H)) {
    panel->setPosition(PANEL_X, PANEL_Y);
    addChild(panel);
  }
  auto caption = std::make_shared<MyLabel>(title, PANEL_W, 0xFFE9B5, "center", 30, 22, true);
  caption->setPosition(PANEL_X, PANEL_Y + 14);
  addChild(caption);
  list_ = ComponentsFactory::createList(std::make_shared<platform::ListCollection>(), std::move(cell), gap, {}, false);
  list_->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  list_->setPosition(PANEL_X + 17, PANEL_Y + 55);
  // With the offsets above, this leaves 17 on the left and right, 55 at the top and 20 at the
  // bottom.
  list_->setSize(PANEL_W - 34, PANEL_H - 75);
  addChild(list_);
  close_ = ComponentsFactory::createButton("default_close_btn", "down_close_btn", "", "",
                                           [this](platform::Event&) { close(); });
  close_->setPosition(PANEL_X + PANEL_W - 45, PANEL_Y - 15);
  addChild(close_);
}

void ArenaOverlay::close() {
  if (isDisposed()) return;
  // Leaving the parent can drop the last owning reference, as ArenaChallengeView holds its overlay
  // only weakly; without this handle, dispose() could run on a destroyed object.
  auto keep = handle();  // alive until the call returns
  (void)keep;
  removeFromParent();
  dispose();
}

}  // namespace game
