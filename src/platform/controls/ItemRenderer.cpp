/*
 * Keeps what ties a list cell to its item and supplies the stock cell, which shows the item's text
 * and toggles on a tap. The setters store a value and invalidate only on a real change, leaving
 * the visible work to draw, which commits the data before the stock cell measures itself. A
 * selection change also raises CHANGE at once, and the owning list answers to that.
 */
#include "platform/controls/ItemRenderer.h"

#include "platform/controls/List.h"
#include "platform/controls/TouchClaims.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace platform {

ItemRenderer::ItemRenderer() = default;
ItemRenderer::~ItemRenderer() = default;

void ItemRenderer::setData(const DataItem& data) {
  if (data == data_) return;
  data_ = data;
  invalidate(INVALIDATION_FLAG_DATA);
}

void ItemRenderer::setIndex(int index) {
  if (index == index_) return;
  index_ = index;
  invalidate(INVALIDATION_FLAG_DATA);
}

void ItemRenderer::setOwner(List* owner) {
  if (owner == owner_) return;
  owner_ = owner;
  invalidate(INVALIDATION_FLAG_DATA);
}

void ItemRenderer::setIsSelected(bool selected) {
  if (selected == selected_) return;
  // Set before the event goes out, because the list's handler reads isSelected() to learn which
  // way the cell flipped.
  selected_ = selected;
  invalidate(INVALIDATION_FLAG_SELECTED);
  dispatchEventWith(DisplayEvents::CHANGE);
}

void ItemRenderer::draw() {
  if (isInvalid(INVALIDATION_FLAG_DATA)) commitData();
}

// --- DefaultItemRenderer -------------------------------------------------------------------------------------

namespace {
constexpr double kDefaultHeight = 40;
}

DefaultItemRenderer::DefaultItemRenderer() {
  addEventListener(TouchEvent::TOUCH, Listener::bind(this, &DefaultItemRenderer::onTouch));
  addEventListener(DisplayEvents::REMOVED_FROM_STAGE, Listener::bind(this, &DefaultItemRenderer::onRemovedFromStage));
}

DefaultItemRenderer::~DefaultItemRenderer() {
  if (owner_) owner_->removeEventListener(Scroller::SCROLL, Listener::bind(this, &DefaultItemRenderer::onOwnerScroll));
}

void DefaultItemRenderer::setOwner(List* owner) {
  if (owner == owner_) return;
  // Has to run before the base class replaces owner_, or the old list would keep calling this cell
  // on scroll.
  if (owner_) owner_->removeEventListener(Scroller::SCROLL, Listener::bind(this, &DefaultItemRenderer::onOwnerScroll));
  ItemRenderer::setOwner(owner);
  if (owner_) owner_->addEventListener(Scroller::SCROLL, Listener::bind(this, &DefaultItemRenderer::onOwnerScroll));
}

void DefaultItemRenderer::initialize() {
  background_ = std::make_shared<Quad>(1, 1, 0x303030);
  addChild(background_);
  TextFormat f;
  f.size = 20;
  f.color = 0xFFFFFF;
  label_ = std::make_shared<TextField>(0, 0, "", f);
  label_->setAutoSize(TextFieldAutoSize::BothDirections);
  label_->setWordWrap(false);
  label_->setTouchable(false);
  addChild(label_);
}

void DefaultItemRenderer::commitData() { label_->setText(data_.toText()); }

void DefaultItemRenderer::draw() {
  // Commits new text first, so the label box measured below belongs to the current item.
  ItemRenderer::draw();
  static_cast<Quad*>(background_.get())->setColor(selected_ ? 0x3366AA : 0x303030);
  const double w = hasExplicitWidth() ? explicitWidth() : label_->boxWidth() + 20;
  // Without explicit sizes a label box of 100 x 24 gives a cell of 120 x 40, and one of 100 x 36
  // gives 120 x 46.
  const double h = hasExplicitHeight() ? explicitHeight() : std::max(kDefaultHeight, label_->boxHeight() + 10);
  setSizeInternal(w, h, false);
  static_cast<Quad*>(background_.get())->setQuadSize(actualWidth(), actualHeight());
  label_->setPosition(10, (actualHeight() - label_->boxHeight()) / 2);
}

void DefaultItemRenderer::onTouch(Event& e) {
  auto& te = static_cast<TouchEvent&>(e);
  if (!isEnabled()) return;
  if (touchId_ < 0) {
    // One touch is followed at a time; further fingers are ignored until touchId_ is negative
    // again.
    if (const Touch* t = te.getTouch(this, TouchPhase::Began)) touchId_ = t->id;
    return;
  }
  const Touch* t = te.getTouch(this, TouchPhase::Ended, touchId_);
  if (!t) return;
  const int id = touchId_;
  // Reset before the checks below, so a lift that does not count as a tap still frees the cell for
  // the next one.
  touchId_ = -1;
  if (TouchClaims::getInstance().isClaimedByOther(id, this)) return;
  Stage* s = stage();
  // The lift must land on the cell or something inside it; sliding off before letting go selects
  // nothing.
  DisplayObject* hit = s ? s->hitTest(s->globalToLocal({t->globalX, t->globalY})) : nullptr;
  if (hit && contains(hit)) setIsSelected(!selected_);
}

// Forgetting the touch once the list scrolls keeps the lift that ends the scroll from toggling the
// cell.
void DefaultItemRenderer::onOwnerScroll(Event&) { touchId_ = -1; }
// A cell taken off the stage may miss the end of its touch, and would otherwise wait for it after
// being reused.
void DefaultItemRenderer::onRemovedFromStage(Event&) { touchId_ = -1; }

}  // namespace platform
