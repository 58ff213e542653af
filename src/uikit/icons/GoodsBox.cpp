/*
 * Draws a border image and an icon image at one shared box size, _tw by _th. The name-based calls
 * create their image on first use, later give it a new texture, and stretch it to the box each
 * time. The border has to be shown before the icon, because showing the icon is what decides
 * whether the border is visible.
 */
#include "uikit/icons/GoodsBox.h"

#include "platform/core/Singleton.h"
#include "platform/tween/Juggler.h"
#include "shell/resources/Assets.h"
#include "uikit/controls/TextureRelease.h"

namespace game {

namespace {
// Sizes an image to w x h; one without a texture takes the size as its own.
void sizeTo(platform::Image& img, double w, double h) {
  // An empty quad has no extent to stretch, so the quad itself takes the size, at scale 1.
  if (!img.texture() || img.quadWidth() == 0 || img.quadHeight() == 0) {
    img.setScale(1);
    img.setQuadSize(w, h);
    return;
  }
  img.setWidth(w);
  img.setHeight(h);
}

// Scale goes back to 1 first, so the stretch made for the old texture does not carry over to the
// new one. A null texture skips the readjusting and leaves the final size to sizeTo.
void retexture(platform::Image& img, const platform::TexturePtr& texture) {
  img.setScale(1);
  img.setTexture(texture);
  if (texture) img.readjustSize();
}
}  // namespace

void GoodsBox::showBoxBorder(int typeIndex, double tw, double th) {
  _typeIndex = typeIndex;
  showBoxBorderTx(std::string(BOX_BORDER_PREFIX) + std::to_string(typeIndex), tw, th);
}

void GoodsBox::showBoxBorderTx(const std::string& boxBorderTxName, double tw, double th) {
  if (tw > 0) _tw = tw;
  if (th > 0) _th = th;
  auto texture = boxBorderTxName.empty() ? nullptr : Assets::getTexture(boxBorderTxName);
  if (!_imgBoxBorder) {
    _imgBoxBorder = std::make_shared<platform::Image>(texture);
    // Index 0 keeps the border under an icon that was added earlier.
    addChildAt(_imgBoxBorder, 0);
  } else {
    retexture(*_imgBoxBorder, texture);
  }
  sizeTo(*_imgBoxBorder, _tw, _th);
}

void GoodsBox::showBoxIcon(const std::shared_ptr<platform::Image>& icon, bool hasBorder, bool hasBlink) {
  if (!icon) return;
  _imgBoxIcon = icon;
  addChild(icon);
  sizeTo(*icon, _tw, _th);
  // A true hasBorder hides the box's own border; GoodsItem passes its unbg flag here.
  if (_imgBoxBorder) _imgBoxBorder->setVisible(!hasBorder);
  if (hasBlink) {
    showBoxBlink(_typeIndex);
  } else {
    releaseBlink();
  }
}

void GoodsBox::showBoxIconTx(const std::string& iconTxName, bool hasBorder, bool hasBlink) {
  auto texture = iconTxName.empty() ? nullptr : Assets::getTexture(iconTxName);
  if (!_imgBoxIcon) {
    _imgBoxIcon = std::make_shared<platform::Image>(texture);
  } else {
    retexture(*_imgBoxIcon, texture);
  }
  showBoxIcon(_imgBoxIcon, hasBorder, hasBlink);
}

void GoodsBox::showBoxBlink(int typeInndex) {
  if (typeInndex != -1) _typeIndex = typeInndex;
}

void GoodsBox::setBoxBlink(bool value) {
  if (value) {
    showBoxBlink();
  } else {
    releaseBlink();
  }
}

// On a 99 x 100 icon, (10, -10) gives 109 x 90; the next showBoxIcon brings it back to the box
// size.
void GoodsBox::setBoxScale(double w, double h) {
  if (!_imgBoxIcon) return;
  _imgBoxIcon->setWidth(_imgBoxIcon->width() + w);
  _imgBoxIcon->setHeight(_imgBoxIcon->height() + h);
}

void GoodsBox::releaseBlink() {
  if (!_efoBoxBlick) return;
  if (platform::Singleton<platform::Juggler>::exists()) platform::Juggler::main().remove(_efoBoxBlick.get());
  _efoBoxBlick->stop();
  _efoBoxBlick->removeFromParent(true);
  _efoBoxBlick.reset();
}

void GoodsBox::dispose() {
  // Border and icon show textures of the registry: they are given back, not destroyed.
  if (_imgBoxBorder) TextureRelease::release(_imgBoxBorder->texture());
  if (_imgBoxIcon) TextureRelease::release(_imgBoxIcon->texture());
  releaseBlink();
  platform::Sprite::dispose();
}

}  // namespace game
