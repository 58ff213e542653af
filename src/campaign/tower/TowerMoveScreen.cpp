/*
 * Hosts the climbing view with its panels and buttons, and runs the layer reset and the tower
 * switch. The tower model holds the shown tower in towerType and number; both are written before
 * switched() rebuilds whatever depends on them. A reset is free, paid or refused by the count
 * already used, then goes through TowerListCtrl. A screen opened from the layer list carries the
 * chosen entry in m_CtrlTransData, and layer() prefers it over the model's level.
 */
#include "campaign/tower/TowerMoveScreen.h"

#include "campaign/TowerModel.h"
#include "campaign/tower/TowerGoldandMoney.h"
#include "campaign/tower/TowerInfoView.h"
#include "campaign/tower/TowerListCtrl.h"
#include "campaign/tower/TowerListItem.h"
#include "campaign/tower/TowerListView.h"
#include "campaign/tower/TowerMopUpCtrl.h"
#include "campaign/tower/TowerMoveView.h"
#include "platform/core/Log.h"
#include "session/models/ModenManager.h"
#include "shell/config/GameConfig.h"
#include "shell/screens/ScreenManager.h"
#include "tables/info/CoefInfo.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/settings/SystemCtrl.h"

namespace game {

namespace {
// Adapts an action without arguments to the button's event callback.
std::shared_ptr<platform::Button> button(const std::string& up, const std::string& down, const std::string& off,
                                         const std::string& label, std::function<void()> action, double x, double y) {
  auto b = ComponentsFactory::createButton(up, down, off, label, [action](platform::Event&) { action(); });
  b->setPosition(x, y);
  return b;
}
}  // namespace

TowerMoveScreen::TowerMoveScreen() = default;
TowerMoveScreen::~TowerMoveScreen() = default;

TowerModel& TowerMoveScreen::model() const { return ModenManager::getInstance().initTowerModel(); }

int32_t TowerMoveScreen::layer() const {
  // The pointer form of any_cast gives null for an empty or differently typed value instead of
  // throwing, so both cases, and a null entry, fall through to the model's level.
  if (const auto* entry = std::any_cast<TowerLayerEntryPtr>(&m_CtrlTransData); entry && *entry) return (*entry)->layer;
  return model().getNowLevel();
}

void TowerMoveScreen::configUI() {
  if (built_) return;
  built_ = true;
  setViewBg(BACKGROUND, GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT);
  buildView();
  info_ = std::make_shared<TowerInfoView>(false, model());
  info_->setPosition(30, 130);
  addChild(info_);
  money_ = std::make_shared<TowerGoldandMoney>();
  money_->setPosition(80, 30);
  addChild(money_);
  mopup_ = button(
      "towerNewBtn1", "towerNewBtn2", "", lan(1297), [] { TowerMopUpCtrl::getInstance().openView(); }, 780, 430);
  reset_ = button(
      "towerNewBtn1", "towerNewBtn2", "", FREE_RESET, [this] { resetView(); }, 780, 510);
  // This button and the next share one position; their visibility must stay opposite, here and in
  // switched().
  toPurgatory_ = button(
      "enterSlzt4", "enterSlzt5", "enterSlzt6", "", [this] { intoSlzt(); }, 780, 120);
  toTrial_ = button(
      "enterLyzt4", "enterLyzt5", "enterLyzt6", "", [this] { intoLyzt(); }, 780, 120);
  layers_ = button(
      "selectLayer1", "selectLayer2", "", "", [] { TowerListCtrl::getInstance().openView(); }, 780, 260);
  back_ = button(
      "default_back_btn", "down_back_btn", "", "", [] { ScreenManager::getInstance().gotoMainScene(); }, 0, 20);
  for (const auto& b : {mopup_, reset_, toPurgatory_, toTrial_, layers_, back_}) addChild(b);
  toPurgatory_->setVisible(model().towerType == TowerModel::Tower_Easy);
  toTrial_->setVisible(model().towerType != TowerModel::Tower_Easy);
  BaseModuleView::configUI();
  // Comes last because it needs the reset button and the model to set the label and the enabled
  // state.
  update();
}

// Replaces the view instead of updating it, because TowerMoveView hands the tower type to its body
// in the constructor. The old view is detached and disposed first, which also ends its model
// subscription and slide. Without a floor picture in this screen the new one goes to index 0.
void TowerMoveScreen::buildView() {
  if (view_) {
    view_->removeFromParent();
    view_->dispose();
  }
  view_ = std::make_shared<TowerMoveView>(model());
  view_->setX(VIEW_X);
  // Above the floor picture, below everything else.
  addChildAt(view_, floorPicture() && floorPicture()->parent() == this ? getChildIndex(floorPicture().get()) + 1 : 0);
}

void TowerMoveScreen::update() {
  const auto& a = model().towerType == TowerModel::Tower_Dif ? model().messageTower_1() : model().messageTower();
  // Slot 9 counts the resets used: 0 or 1 shows the free label, 2 or more the text for a paid one.
  reset_->setLabel(TowerModel::at(a, 9) < FREE_RESETS ? std::string(FREE_RESET) : lan(1621));
  resetBtnState();
}

void TowerMoveScreen::resetBtnState() {
  const auto& a = model().towerType == TowerModel::Tower_Dif ? model().messageTower_1() : model().messageTower();
  // Zero progress in the layer leaves nothing to reset, so the button is greyed. With number = 50,
  // stored values 0 and 51 both count as zero, while 7 enables it.
  const bool cleared = TowerModel::at(a, layer()) % (model().number + 1) != 0;
  reset_->setIsEnabled(cleared);
  reset_->setFilter(cleared ? nullptr : DisplayFilters::gray());
}

// Counts 0 and 1 reset at once, 2 and 3 cost the layer's price, and 4 or more are refused with an
// alert. The price row is named after the layer, such as Tower_ResetMoney3; a missing row is
// logged and priced at 0.
void TowerMoveScreen::resetView() {
  resetCount_ = TowerModel::at(model().messageTower(), 9);
  const int32_t l = layer();
  if (resetCount_ < FREE_RESETS) {
    runReset();
  } else if (resetCount_ < MAX_RESETS) {
    const CsvRowPtr coef = CoefInfo::getRecord("Tower_ResetMoney" + std::to_string(l));
    if (!coef) platform::log::warn("no coef row Tower_ResetMoney{}; the reset price reads 0", l);
    const int32_t price = coef ? static_cast<int32_t>(coef->getInt("Csv_Param1")) : 0;
    if (!SystemCtrl::getInstance().detectionConsumerTips(price))
      runReset();
    else
      Alert::show(
          lan(963, price), "提示", 0,
          [this, alive = std::weak_ptr<bool>(alive_)] {
            // The alert can outlast the screen. The lock fails once the screen is destroyed, and
            // the flag is false once it is disposed, so a late confirmation does nothing.
            if (auto a = alive.lock(); a && *a) runReset();
          },
          {}, lan(440), lan(437));
  } else {
    Alert::show(lan(1629, MAX_RESETS), "提示", 0, {}, {}, lan(440), lan(437));
  }
}

// Layers count from 1 here but the request counts from 0: layer 1 is sent as 0.
void TowerMoveScreen::runReset() { TowerListCtrl::getInstance().resetlayer(layer() - 1); }

void TowerMoveScreen::intoSlzt() {
  auto& m = model();
  // The same gate as in the layer list; it returns before the model is touched, so a refusal keeps
  // the current tower.
  if (TowerModel::at(m.messageTower(), 0) < TowerListView::PURGATORY_GATE) {
    MessageCtrl::getInstance().showMessage(TowerListView::PURGATORY_CLOSED, 1);
    return;
  }
  m.number = TowerModel::NUMBER_1;
  m.towerType = TowerModel::Tower_Dif;
  switched();
}

void TowerMoveScreen::intoLyzt() {
  auto& m = model();
  m.number = TowerModel::NUMBER;
  m.towerType = TowerModel::Tower_Easy;
  switched();
}

// Expects towerType and number to be set already: the rebuilt view, the title and the reset state
// are refreshed after that change.
void TowerMoveScreen::switched() {
  const bool trial = model().towerType == TowerModel::Tower_Easy;
  toPurgatory_->setVisible(trial);
  toTrial_->setVisible(!trial);
  buildView();
  info_->updateTitle();
  resetBtnState();
}

void TowerMoveScreen::dispose() {
  if (isDisposed()) return;
  *alive_ = false;
  if (reset_) reset_->setFilter(nullptr);
  model().dispose();
  // Local copies keep the children alive through the base teardown; the loop then skips null ones
  // and those already disposed.
  auto view = view_;
  auto info = info_;
  auto money = money_;
  BaseModuleView::dispose();
  for (const platform::DisplayObjectPtr& d :
       {platform::DisplayObjectPtr(view), platform::DisplayObjectPtr(info), platform::DisplayObjectPtr(money)})
    if (d && !d->isDisposed()) d->dispose();
}

}  // namespace game
