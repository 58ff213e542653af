/*
 * Builds the centre panel once and refreshes it on request. updateReport copies the head of the
 * model's streak list into three fixed lines, then has the ward and the own statistics update
 * themselves.
 */
#include "campwar/campwar/CampMainView.h"

#include "campwar/campwar/CampWarModel.h"
#include "campwar/campwar/WarReportView.h"
#include "campwar/campwar/WardView.h"
#include "campwar/campwar/WinPlayerItem.h"

namespace game {

CampMainView::CampMainView() {
  ward_ = std::make_shared<WardView>();
  addChild(ward_);
  for (int i = 0; i < 3; ++i) {
    lines_[i] = std::make_shared<WinPlayerItem>();
    lines_[i]->setPosition(130, 140 + i * 28);
    addChild(lines_[i]);
  }
  self_ = std::make_shared<WarReportView>();
  self_->setPosition(10, 240);
  addChild(self_);
}

CampMainView::~CampMainView() = default;

void CampMainView::updateReport() {
  const auto& top = CampWarModel::getInstance().topcwList;
  for (int i = 0; i < 3; ++i) {
    // Every line is cleared first: with two entries in the list, the third line must not keep an
    // earlier player. Entries past the third are not shown.
    lines_[i]->clearData();
    if (i < static_cast<int>(top.size())) lines_[i]->updata(top[i], i);
  }
  ward_->updata();
  self_->updataInfo();
}

void CampMainView::dispose() {
  if (isDisposed()) return;
  platform::Sprite::dispose();
}

}  // namespace game
