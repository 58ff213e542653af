/*
 * Shows an icon with an optional label beside it. The text, colour and layout setters all go
 * through label(), which creates the label on first use, so a frame that only shows an icon never
 * has one.
 */
#include "uikit/icons/CardInfoFrame.h"

#include "shell/resources/Assets.h"
#include "tables/csv/CsvValue.h"

namespace game {

CardInfoFrame::CardInfoFrame(const std::string& type, bool, double bgX, double bgY, double, double, bool bool_)
    : _bgX(bgX), _bgY(bgY), _bool(bool_) {
  icon = std::make_shared<platform::Image>(type.empty() ? nullptr : Assets::getTexture(type));
  addChild(icon);
}

const std::shared_ptr<MyLabel>& CardInfoFrame::label() {
  if (!_txtNum) {
    _txtNum = std::make_shared<MyLabel>("", 125, 0xFFFFFF, _bool ? "left" : "right", 30, 24, true, "bottom");
    _txtNum->setPosition(_bgX + 20, _bgY + 10);
    addChild(_txtNum);
  }
  return _txtNum;
}

void CardInfoFrame::setIconType(const std::string& type) {
  if (icon) icon->removeFromParent();
  // The icon is replaced by a new image, so a pointer to the earlier one no longer refers to what
  // is shown.
  icon = std::make_shared<platform::Image>(type.empty() ? nullptr : Assets::getTexture(type));
  addChild(icon);
}

void CardInfoFrame::setTxtNumParam(double x, double y, double w, double h) {
  auto& l = label();
  // With bgX 24 and bgY 0, passing only x = 60 puts the label at 60, 10 with size 125 x 30;
  // passing nothing puts it at 44, 10.
  l->setX(x > 0 ? x : _bgX + 20);
  l->setY(y > 0 ? y : _bgY + 10);
  l->setWidth(w > 0 ? w : 125);
  l->setHeight(h > 0 ? h : 30);
}

void CardInfoFrame::setTxtColor(uint32_t color) { label()->setColor(color); }
void CardInfoFrame::setText(const std::string& text) { label()->setText(text); }
void CardInfoFrame::setNum(double value) { label()->setText(csv::numberToText(value)); }
// Reading makes no label; before first use the result is an empty string.
std::string CardInfoFrame::num() const { return _txtNum ? _txtNum->text() : std::string(); }

void CardInfoFrame::dispose() {
  platform::Sprite::dispose();
  icon.reset();
  _txtNum.reset();
}

}  // namespace game
