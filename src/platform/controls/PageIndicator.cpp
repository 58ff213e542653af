#include "platform/controls/PageIndicator.h"

#include <algorithm>

#include "platform/display/Quad.h"

namespace platform {

PageIndicator::PageIndicator() {
  normal_ = [] { return std::make_shared<Quad>(10, 10, 0x808080); };
  selected_ = [] { return std::make_shared<Quad>(10, 10, 0xFFFFFF); };
  setQuickHitAreaEnabled(true);
  addEventListener(TouchEvent::TOUCH, Listener::bind(this, &PageIndicator::onTouch));
}

void PageIndicator::setPageCount(int n) {
  n = std::max(1, n);
  if (n == pageCount_) return;
  pageCount_ = n;
  if (selectedIndex_ >= n) setSelectedIndex(n - 1);
  invalidate(INVALIDATION_FLAG_DATA);
}

void PageIndicator::setSelectedIndex(int i) {
  i = std::clamp(i, 0, pageCount_ - 1);
  if (i == selectedIndex_) return;
  selectedIndex_ = i;
  invalidate(INVALIDATION_FLAG_SELECTED);
  dispatchEventWith(CHANGE);
}

void PageIndicator::setNormalSymbolFactory(SymbolFactory f) {
  if (f) normal_ = std::move(f);
  invalidate(INVALIDATION_FLAG_STYLES);
}
void PageIndicator::setSelectedSymbolFactory(SymbolFactory f) {
  if (f) selected_ = std::move(f);
  invalidate(INVALIDATION_FLAG_STYLES);
}
void PageIndicator::setGap(double g) {
  gap_ = g;
  invalidate(INVALIDATION_FLAG_LAYOUT);
}
void PageIndicator::setDirection(Direction d) {
  direction_ = d;
  invalidate(INVALIDATION_FLAG_LAYOUT);
}

void PageIndicator::draw() {
  for (auto& s : symbols_) s->removeFromParent(true);
  symbols_.clear();
  const bool horizontal = direction_ == Direction::Horizontal;
  double pos = 0, across = 0;
  for (int i = 0; i < pageCount_; ++i) {
    DisplayObjectPtr s = i == selectedIndex_ ? selected_() : normal_();
    if (!s) continue;
    s->setTouchable(false);
    addChild(s);
    symbols_.push_back(s);
    across = std::max(across, horizontal ? s->height() : s->width());
  }
  for (auto& s : symbols_) {
    if (horizontal)
      s->setPosition(pos, (across - s->height()) / 2);
    else
      s->setPosition((across - s->width()) / 2, pos);
    pos += (horizontal ? s->width() : s->height()) + gap_;
  }
  if (!symbols_.empty()) pos -= gap_;
  setSizeInternal(horizontal ? pos : across, horizontal ? across : pos, false);
}

void PageIndicator::onTouch(Event& e) {
  if (!isEnabled()) return;
  auto& te = static_cast<TouchEvent&>(e);
  if (touchId_ < 0) {
    if (const Touch* t = te.getTouch(this, TouchPhase::Began)) touchId_ = t->id;
    return;
  }
  const Touch* t = te.getTouch(this, TouchPhase::Ended, touchId_);
  if (!t) return;
  touchId_ = -1;
  if (selectedIndex_ >= static_cast<int>(symbols_.size())) return;
  Point p = t->getLocation(this);
  const Rectangle sel = symbols_[selectedIndex_]->bounds();
  const bool horizontal = direction_ == Direction::Horizontal;
  const double at = horizontal ? p.x : p.y;
  const double start = horizontal ? sel.x : sel.y, end = horizontal ? sel.right() : sel.bottom();
  if (at < start)
    setSelectedIndex(selectedIndex_ - 1);
  else if (at >= end)
    setSelectedIndex(selectedIndex_ + 1);
}

}  // namespace platform
