/*
 * Shows the kept reports as a list, with the top three players and both camps' wins above it. The
 * constructor builds all parts and ends in updateReport, which refills them from CampWarModel; a
 * change of box or a call from the owning screen runs it again. List items share the row store
 * rows_ with the panel.
 */
#include "campwar/campwar/WarAllReportView.h"

#include "campwar/campwar/CampRecordItem.h"
#include "campwar/campwar/CampWarModel.h"
#include "campwar/campwar/WardView.h"
#include "campwar/campwar/WinPlayerItem.h"
#include "platform/controls/ListCollection.h"
#include "shell/config/GameConfig.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
CampWarModel& model() { return CampWarModel::getInstance(); }
}  // namespace

WarAllReportView::WarAllReportView() {
  // Added first so that it lies beneath the panel's own parts and leaves their buttons within
  // reach.
  shield_ = std::make_shared<platform::Quad>(GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT, 0x000000);
  shield_->setAlpha(0.01);
  addChild(shield_);
  addChild(ComponentsFactory::createCommonInstanceImg("campBigBg2", PANEL_X, PANEL_Y, PANEL_W, PANEL_H));
  winBar_ = std::make_shared<CampWinBar>();
  winBar_->setPosition(PANEL_X + 100, PANEL_Y + 30);
  addChild(winBar_);
  for (int i = 0; i < 3; ++i) {
    names_[i] = std::make_shared<WinPlayerItem>(false);
    names_[i]->setPosition(PANEL_X + i * 200, PANEL_Y + 64);
    addChild(names_[i]);
  }
  // The item factory holds its own shared pointer to the rows, so items made later read the same
  // store that updateReport refills.
  list_ = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(), [rows = rows_] { return std::make_shared<CampRecordItem>(rows); },
      5, {}, false);
  list_->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  if (auto layout = list_->layout()) layout->setHasVariableItemDimensions(true);
  list_->setSize(LIST_W, LIST_H);
  list_->setPosition(PANEL_X + 12, PANEL_Y + 100);
  addChild(list_);
  auto box = [this](int32_t caption, bool allBox, double x) {
    auto c = ComponentsFactory::createCheck("check-selected-up", "check-selected-down", "check-selected-disabled",
                                            lan(caption), [this, allBox](platform::Event&) { onBox(allBox); });
    c->setPosition(x, PANEL_Y + PANEL_H - 60);
    addChild(c);
    return c;
  };
  all_ = box(1351, true, PANEL_X + 60);
  own_ = box(1352, false, PANEL_X + 220);
  // Setting a box from code may fire its change handler. While syncing_ is set, onBox returns at
  // once, so neither box's handler runs before the panel is complete.
  syncing_ = true;
  own_->setIsSelected(true);
  all_->setIsSelected(false);
  syncing_ = false;
  // The report words follow boxType: a new panel shows its ticked box's view.
  model().boxType = 1;
  close_ = ComponentsFactory::createButton("campCloseBtn1", "campCloseBtn2", "", "",
                                           [this](platform::Event&) { removeFromParent(); });
  close_->setPosition(PANEL_X + PANEL_W - 50, PANEL_Y + 6);
  addChild(close_);
  updateReport();
}

WarAllReportView::~WarAllReportView() = default;

void WarAllReportView::onBox(bool allBox) {
  if (syncing_) return;
  syncing_ = true;
  // The box's state has already changed when this runs. If the own box is pressed while ticked, it
  // now reads unselected and is ticked again below.
  auto& ticked = allBox ? all_ : own_;
  auto& other = allBox ? own_ : all_;
  if (!ticked->isSelected()) {
    // Unticking the ticked box ticks it again and changes nothing.
    ticked->setIsSelected(true);
    syncing_ = false;
    return;
  }
  other->setIsSelected(false);
  syncing_ = false;
  model().boxType = allBox ? 0 : 1;
  updateReport();
}

void WarAllReportView::updateReport() {
  auto& m = model();
  const bool cross = m.campWarType == 1;
  // A cross server war offers own reports only: the all box is hidden, and the list below ignores
  // it even if it is still ticked.
  all_->setVisible(!cross);
  own_->setIsEnabled(!cross);
  all_->setIsEnabled(!cross);
  // All reports: the kept list itself with the view's tags, not a copy of thousands of reports.
  if (!cross && all_->isSelected()) {
    const auto tags = m.reportTags();
    rows_->assign(m.reportList, &tags);
  } else {
    rows_->assign(m.getmyReportlist());
  }
  list_->dataProvider()->setItems(rows_->items());
  list_->scrollToEnd();
  for (int i = 0; i < 3; ++i) {
    // Each line is cleared first, so with two top players the third line ends up blank instead of
    // keeping an old name.
    names_[i]->clearData();
    if (i < static_cast<int>(m.topcwList.size())) names_[i]->updata(m.topcwList[i], i);
  }
  winBar_->updata(m.win_bl, m.win_lm);
}

void WarAllReportView::dispose() {
  if (isDisposed()) return;
  platform::Sprite::dispose();
}

}  // namespace game
