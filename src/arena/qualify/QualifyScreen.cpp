/*
 * Lays out the qualifying screen and switches it between two states: the opponent row with the
 * own-info panel, or the board. Whether the board is shown is read from its parent and not from a
 * flag, so adding or removing it is what changes the state.
 */
#include "arena/qualify/QualifyScreen.h"

#include "arena/qualify/QualifyCtrl.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

QualifyScreen::QualifyScreen() = default;
QualifyScreen::~QualifyScreen() = default;

void QualifyScreen::configUI() {
  // A second call would add a second set of children.
  if (built_) return;
  built_ = true;
  initPanel4([this] { onReturn(); }, PANEL_W, PANEL_H, PANEL_X, PANEL_Y);
  setCloseBtn(false);
  setViewBorder(false);
  if (auto bg = ComponentsFactory::createCommonInstance9Img("panel_bg5", PANEL_W - 20, PANEL_H - 16, PANEL_X + 10,
                                                            PANEL_Y + 8))
    addChild(bg);
  auto strip = ComponentsFactory::skinImage("qualifyBg1");
  strip->setPosition(PANEL_X + 20, PANEL_Y + 16);
  strip->setWidth(PANEL_W - 40);
  addChild(strip);
  list_ = std::make_shared<QualifyListView>();
  list_->setPosition(PANEL_X + 32, PANEL_Y + 66);
  addChild(list_);
  self_ = std::make_shared<QualifySelfInfo>();
  self_->setPosition(PANEL_X + 32, PANEL_Y + 280);
  addChild(self_);
  BaseModuleView::configUI();
}

void QualifyScreen::rankState(bool isPop) {
  if (!list_) return;
  if (isPop) {
    // The board is kept after hiding, so later openings reuse it along with its listener.
    if (!rank_) {
      rank_ = std::make_shared<QualifyRankView>();
      rank_->setPosition(PANEL_X + 24, PANEL_Y + 66);
    }
    addChild(rank_);
    list_->setVisible(false);
    self_->setVisible(false);
    return;
  }
  list_->setVisible(true);
  self_->setVisible(true);
  if (rank_) rank_->removeFromParent();
}

void QualifyScreen::onReturn() {
  if (rankShown()) {
    rankState(false);
    return;
  }
  QualifyCtrl::getInstance().outProtocol();
  doCloseHander();
}

void QualifyScreen::dispose() {
  if (isDisposed()) return;
  // The board lives for the screen's life, shown or not.
  if (rank_) {
    // A hidden board is no child of the screen, so it is disposed here by hand, which also takes
    // its listener off the model.
    rank_->removeFromParent();
    rank_->dispose();
  }
  BaseModuleView::dispose();
}

}  // namespace game
