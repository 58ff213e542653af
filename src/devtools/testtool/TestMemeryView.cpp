/*
 * Holds at most one battle figure, which the two buttons add and remove. figure_ is the state they
 * share: add() does nothing while it is set, and remove() does nothing while it is empty, so
 * repeated presses are harmless.
 */
#include "devtools/testtool/TestMemeryView.h"

#include "battle/figures/SceneCardObject.h"
#include "devtools/DevFields.h"
#include "devtools/testtool/TestFormation.h"

namespace game {

TestMemeryView::TestMemeryView() {
  addBtn_ = DevFields::button("add", [this](platform::Event&) { add(); });
  addBtn_->setPosition(20, 20);
  addChild(addBtn_);
  removeBtn_ = DevFields::button("remove", [this](platform::Event&) { remove(); });
  removeBtn_->setPosition(20 + addBtn_->width() + 10, 20);
  addChild(removeBtn_);
}

void TestMemeryView::add() {
  if (figure_) return;
  figure_ = std::make_shared<SceneCardObject>(FIGURE_POS);
  figure_->setCardData(TestFormation::testCardInfo());
  figure_->isLock(true);
  figure_->setPosition(480, 320);
  addChild(figure_);
}

void TestMemeryView::remove() {
  if (!figure_) return;
  figure_->removeFromParent(true);
  figure_.reset();
}

void TestMemeryView::dispose() {
  if (isDisposed()) return;
  auto keep = handle();
  // Comes before the base class's dispose, so the figure is detached and released while the view
  // is still whole.
  remove();
  platform::Sprite::dispose();
}

}  // namespace game
