/*
 * Draws one server as a list cell. The constructor creates every picture and label once,
 * commitData() fills them from the entry held as the cell's data, and selectDraw() shows or hides
 * the frame with the selection state. The info text is shared: a panel may set it through
 * setServerInfo(), and commitData() overwrites it during maintenance.
 */
#include "login/serverlist/ServerItemRenderer.h"

#include "uikit/controls/ComponentsFactory.h"

namespace game {

// The order of the addChild() calls is the drawing order: the frame lies over the background and
// the new mark over everything else.
ServerItemRenderer::ServerItemRenderer() {
  setXlWidth(275);
  setXlHeight(60);
  // Built at once: the panels set the info text and the background before the first draw.
  bg_ = ComponentsFactory::skinImage("loading_item_bg");
  bg_->setPosition(0, 10);
  addChild(bg_);
  frame_ = ComponentsFactory::skinImage("loading_select");
  frame_->setPosition(0, 10);
  frame_->setVisible(false);
  addChild(frame_);
  name_ = std::make_shared<MyLabel>("", 200, 0xFCBD16, "center", 50, 24, false, "center");
  name_->setPosition(0, 10);
  addChild(name_);
  info_ = std::make_shared<MyLabel>("", 150, 0xFFFFFF, "left", 30, 20);
  info_->setPosition(170, 25);
  addChild(info_);
  newMark_ = ComponentsFactory::skinImage("loading_new");
  newMark_->setPosition(220, 0);
  newMark_->setVisible(false);
  addChild(newMark_);
}

ServerItemRenderer::~ServerItemRenderer() = default;

// The cell gets its own copy, so it does not depend on the lifetime of the caller's entry.
platform::DataItem ServerItemRenderer::item(const ServerEntry& entry) { return std::make_shared<ServerEntry>(entry); }

void ServerItemRenderer::setServerInfo(const std::string& text, uint32_t color) {
  info_->setText(text);
  info_->setColor(color);
}

void ServerItemRenderer::setBgImage(bool visible) { bg_->setAlpha(visible ? 1 : 0); }

void ServerItemRenderer::commitData() {
  auto e = entry();
  // Without an entry the name and the mark stay as last drawn.
  if (!e) return;
  name_->setText(e->name);
  newMark_->setVisible(e->is_new);
  // Otherwise the info keeps what it showed: the last-server panel's prompt lives there.
  if (e->inMaintenance()) {
    info_->setUnderline(false);
    setServerInfo(MAINTAIN_TEXT, MAINTAIN_COLOR);
  }
}

void ServerItemRenderer::selectDraw() { frame_->setVisible(isSelected()); }

}  // namespace game
