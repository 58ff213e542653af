/*
 * Turns one tab's data into a button, with the text on it or on a label of its own. commitData()
 * picks the style and rebuilds the children, then selectDraw() puts the selection state on the new
 * ones. The static btnComInfo is shared by all cells but read only at a commit, so setting it
 * later leaves built cells as they are.
 */
#include "arena/rankings/TabBtnHorizontalItemRenderer.h"

#include "uikit/controls/ComponentsFactory.h"

namespace game {

std::optional<TabBtnItem> TabBtnHorizontalItemRenderer::btnComInfo;

TabBtnHorizontalItemRenderer::TabBtnHorizontalItemRenderer() = default;
TabBtnHorizontalItemRenderer::~TabBtnHorizontalItemRenderer() = default;

void TabBtnHorizontalItemRenderer::initialize() {
  setXlWidth(DEFAULT_W);
  setXlHeight(DEFAULT_H);
}

std::string TabBtnHorizontalItemRenderer::text() const {
  if (label_) return label_->text();
  return btn_ ? btn_->label() : std::string();
}

void TabBtnHorizontalItemRenderer::commitData() {
  const auto* item = data().as<TabBtnItem>();
  if (!item) return;
  // If btnComInfo has px 100 and the item px 150, the cell is 100 wide and still shows the item's
  // label.
  build(btnComInfo ? *btnComInfo : *item, item->label.value_or(NO_LABEL));
  selectDraw();
}

void TabBtnHorizontalItemRenderer::build(const TabBtnItem& style, const std::string& text) {
  // Each commit builds new children, so the old ones go first. label_ must also be reset: an
  // islable style makes none, and text() would go on reading the old one.
  if (btn_) btn_->removeFromParent(true);
  if (label_) label_->removeFromParent(true);
  label_.reset();
  const double w = style.px.value_or(DEFAULT_W), h = style.py.value_or(DEFAULT_H);
  setXlWidth(w);
  setXlHeight(h);
  const std::string up = style.item_bg_1.empty() ? DEFAULT_UP : style.item_bg_1;
  const std::string down = style.item_bg_2.empty() ? DEFAULT_DOWN : style.item_bg_2;
  btn_ = ComponentsFactory::createButton(up, down, down, style.islable ? text : std::string());
  btn_->setSize(w, h);
  addChild(btn_);
  if (style.islable) return;
  label_ = std::make_shared<MyLabel>(text, w, NORMAL_COLOUR, "center", h, 20, false, "center");
  // The label fills the cell and centres its text; only with both coordinates set does it align
  // top left, so that they mark where the text starts.
  if (style.labelX && style.labelY) {
    label_->setHAlign(platform::HAlign::Left);
    label_->setVAlign(platform::VAlign::Top);
    label_->setPosition(*style.labelX, *style.labelY);
  }
  addChild(label_);
}

void TabBtnHorizontalItemRenderer::selectDraw() {
  if (!btn_) return;
  btn_->setIsEnabled(!isSelected());
  if (label_) label_->setColor(isSelected() ? SELECTED_COLOUR : NORMAL_COLOUR);
}

void TabBtnHorizontalItemRenderer::clickHandler(platform::TouchEvent&) {
  // A tap on the selected tab keeps it selected.
  if (!isSelected()) setIsSelected(true);
}

}  // namespace game
