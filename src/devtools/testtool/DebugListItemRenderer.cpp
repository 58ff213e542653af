/*
 * Builds a list row from two flat textures and a text field, then fills the field from the row's
 * data. The textures go into skin members inherited from the base class, and the text is added
 * after the background so that it is drawn on top.
 */
#include "devtools/testtool/DebugListItemRenderer.h"

#include "platform/display/Image.h"
#include "platform/display/Texture.h"

namespace game {

void DebugListItemRenderer::initialize() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
  setSize(WIDTH, HEIGHT);
  defaultSkinTexture = platform::Texture::fromColor(static_cast<int>(WIDTH), static_cast<int>(HEIGHT), NORMAL);
  defaultSelectedSkinTexture = platform::Texture::fromColor(static_cast<int>(WIDTH), static_cast<int>(HEIGHT), PRESSED);
  defaultSkin = std::make_shared<platform::Image>(defaultSkinTexture);
  addChild(defaultSkin);
  platform::TextFormat f;
  f.font = "Verdana";
  f.size = 14;
  f.color = 0xFFFFFF;
  f.vAlign = platform::VAlign::Center;
  text_ = std::make_shared<platform::TextField>(WIDTH, HEIGHT, "", f);
  // Keeps the text from taking touches meant for the row.
  text_->setTouchable(false);
  addChild(text_);
}

void DebugListItemRenderer::commitData() {
  const std::string line = data().toText();
  if (!line.empty() && text_) text_->setText(line);
}

}  // namespace game
