/*
 * Wraps a button as a list entry and lets the list's selection drive its look. A tap selects the
 * entry, and selectDraw then disables the button.
 */
#include "arena/rankings/RankVerticalBtn.h"

#include "uikit/controls/ComponentsFactory.h"

namespace game {

RankVerticalBtn::RankVerticalBtn() = default;
RankVerticalBtn::~RankVerticalBtn() = default;

void RankVerticalBtn::initialize() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
  // Grey at rest and while selected, white while pressed.
  btn_ = ComponentsFactory::createButton(SKIN_UP, SKIN_DOWN, SKIN_DOWN, "", {}, 0, 0, ComponentsFactory::downTF(),
                                         ComponentsFactory::defaultTF(), ComponentsFactory::disableTF());
  btn_->setSize(WIDTH, HEIGHT);
  addChild(btn_);
}

void RankVerticalBtn::commitData() {
  // Data may be committed before initialize has made the button.
  if (!btn_) return;
  btn_->setLabel(data().toText());
}

void RankVerticalBtn::selectDraw() {
  if (btn_) btn_->setIsEnabled(!isSelected());
}

void RankVerticalBtn::clickHandler(platform::TouchEvent&) {
  // Tapping the selected entry does nothing, so it cannot be unselected by touch.
  if (!isSelected()) setIsSelected(true);
}

}  // namespace game
