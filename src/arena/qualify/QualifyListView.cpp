/*
 * Keeps five cells for its whole life and puts a subset of them on display to suit the player's
 * stage. A target event from the model leads to fill(), which takes all cells off, picks the list
 * for the stage and hands it to show(). Cells are reused, so their contents change but the objects
 * do not.
 */
#include "arena/qualify/QualifyListView.h"

#include <algorithm>

#include "arena/qualify/QualifyModel.h"
#include "arena/qualify/QualifyMyData.h"
#include "platform/core/Singleton.h"

namespace game {

using platform::Listener;

namespace {
constexpr int32_t PLACEMENT = 10;
constexpr int32_t CHALLENGES_FROM = 11;
}  // namespace

QualifyListView::QualifyListView() {
  for (size_t i = 0; i < CELLS; ++i) cells_[i] = std::make_shared<QualifyItem>(static_cast<int>(i));
  listen(true);
  fill();
}

QualifyListView::~QualifyListView() = default;

void QualifyListView::listen(bool on) {
  // Returns when the state already matches, so the listener is not added twice. The exists() check
  // keeps disposal from reaching for a model that is gone.
  if (listening_ == on || !platform::Singleton<QualifyModel>::exists()) return;
  listening_ = on;
  auto& m = QualifyModel::getInstance();
  if (on)
    m.addEventListener(QualifyModel::UPDATA_TARGET, Listener::bind(this, &QualifyListView::onTarget));
  else
    m.removeEventListener(QualifyModel::UPDATA_TARGET, Listener::bind(this, &QualifyListView::onTarget));
}

void QualifyListView::onTarget(platform::Event&) { fill(); }

void QualifyListView::show(size_t count, const std::vector<QualifyTargetPtr>& entries) {
  for (size_t i = 0; i < count && i < CELLS; ++i) {
    auto& cell = cells_[i];
    // Positions beyond the list get null and become question-mark cells: a count of 5 with 2
    // entries leaves the last three unknown.
    cell->setData(i < entries.size() ? entries[i] : nullptr);
    // Cells stand 162 apart (150 wide plus a gap of 12), so the third is at 324.
    cell->setPosition(static_cast<double>(i) * (QualifyItem::WIDTH + GAP), 0);
    addChild(cell);
  }
}

void QualifyListView::fill() {
  // Taking every cell off first lets a shorter row follow a longer one. Stages outside the
  // branches below, such as 0 or 7, leave the row empty.
  for (auto& cell : cells_) cell->removeFromParent();
  auto& m = QualifyModel::getInstance();
  const int32_t area = QualifyMyData::Instance().whichArea;
  if (area == PLACEMENT) {
    // This call also renews the selection from which getEvalDataActorId() draws.
    auto eval = m.getEvalData();
    show(std::min(eval.size(), CELLS), eval);
  } else if (area >= CHALLENGES_FROM) {
    const auto& targets = m.targetList();
    // Just the first opponent is shown here, or one question-mark cell when the list is empty.
    show(1, targets.empty() ? std::vector<QualifyTargetPtr>{} : std::vector<QualifyTargetPtr>{targets.front()});
  } else if (area >= 1 && area <= 6) {
    show(CELLS, m.handleList());
  }
}

std::vector<std::shared_ptr<QualifyItem>> QualifyListView::shown() const {
  std::vector<std::shared_ptr<QualifyItem>> out;
  for (const auto& cell : cells_)
    if (cell->parent() == this) out.push_back(cell);
  return out;
}

void QualifyListView::dispose() {
  // Stops the events before the cells go, so no fill() can put a disposed cell back.
  listen(false);
  // Cells off the row are not children: each is disposed once here.
  for (auto& cell : cells_) {
    cell->removeFromParent();
    cell->dispose();
  }
  platform::Sprite::dispose();
}

}  // namespace game
