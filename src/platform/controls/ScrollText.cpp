/*
 * Puts one text field into a scroller: setters change the field at once and mark the control, and
 * the next layout fits the field to the view and reports its box as the content size.
 */
#include "platform/controls/ScrollText.h"

namespace platform {

ScrollText::ScrollText() : field_(std::make_shared<TextField>(0, 0)) {
  field_->setWordWrap(true);
  field_->setAutoSize(TextFieldAutoSize::Vertical);
  viewPort()->addChild(field_);
  setHorizontalScrollPolicy(ScrollPolicy::Off);
}

void ScrollText::setText(std::string text) {
  field_->setText(std::move(text));
  invalidate(INVALIDATION_FLAG_DATA);
}

void ScrollText::setHtmlText(std::string markup) {
  field_->setHtmlText(std::move(markup));
  invalidate(INVALIDATION_FLAG_DATA);
}

void ScrollText::setTextFormat(const TextFormat& format) {
  field_->setFormat(format);
  invalidate(INVALIDATION_FLAG_STYLES);
}

void ScrollText::refreshViewPort(double viewW, double, double& contentW, double& contentH) {
  if (std::isfinite(viewW)) {
    field_->setAutoSize(TextFieldAutoSize::Vertical);
    if (field_->boxWidth() != viewW) field_->setWidth(viewW);
  } else {
    // With no width to wrap at, the field's own box decides how wide the scroller becomes.
    field_->setAutoSize(TextFieldAutoSize::BothDirections);
  }
  contentW = field_->boxWidth();
  contentH = field_->boxHeight();
}

}  // namespace platform
