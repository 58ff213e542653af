/*
 * Puts the record list and the control panel side by side and keeps them in step with the tower
 * model. The two children don't address each other here: a reset asked for by the panel arrives as
 * an event and is passed on to the records, and model events for failures and progress are routed
 * to one or both. Closing the panel opens the climb screen again.
 */
#include "campaign/tower/TowerMopupView.h"

#include "campaign/TowerModel.h"
#include "campaign/tower/MopupInfoView.h"
#include "campaign/tower/RecordListView.h"
#include "campaign/tower/TowerListCtrl.h"
#include "campaign/tower/TowerMoveCtrl.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "shell/resources/Assets.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

TowerMopupView::TowerMopupView() = default;

TowerMopupView::~TowerMopupView() {
  if (platform::Singleton<ModenManager>::exists()) unlisten();
}

TowerModel& TowerMopupView::model() const { return ModenManager::getInstance().initTowerModel(); }

void TowerMopupView::configUI() {
  if (built_) return;
  built_ = true;
  initPanel4([] { TowerMoveCtrl::getInstance().openView(); }, 772, 541, 80, 90, 855, 90, "panel_bg5");
  const struct {
    const char* name;
    double x, y;
  } decorations[] = {{"towermopupleftbg", 100, 110}, {"towermopuprightbg", 460, 110}, {"towermopuprightbg", 460, 380},
                     {"towermopupTitle", 190, 95},   {"towermopupTitle2", 560, 95},   {"towermopupLine", 445, 110}};
  // Added before the records and the panel, so they are drawn behind both; being untouchable, they
  // don't take touches meant for the controls.
  for (const auto& d : decorations) {
    auto img = ComponentsFactory::createCommonInstanceImg(d.name, d.x, d.y);
    img->setTouchable(false);
    addChild(img);
  }
  records_ = std::make_shared<RecordListView>(model());
  Assets::positionDisplay(records_.get(), TowerListCtrl::TowerPos, "mopupview_recordView");
  addChild(records_);
  info_ = std::make_shared<MopupInfoView>(model());
  Assets::positionDisplay(info_.get(), TowerListCtrl::TowerPos, "mopupview_infoView");
  addChild(info_);
  info_->addEventListener(MopupInfoView::RESET_RECORD, Listener::bind(this, &TowerMopupView::onResetRecord));
  model().addEventListener(TowerModel::Back_faillReason, Listener::bind(this, &TowerMopupView::onFail));
  model().addEventListener(TowerModel::UPDATE_TOWER_MESSAGE, Listener::bind(this, &TowerMopupView::updateTowerMessage));
  listening_ = true;
  BaseModuleView::configUI();
}

void TowerMopupView::onResetRecord(platform::Event&) { records_->reset(); }

// Reason -3 goes to the panel's cooldown handling, any other resets the panel. The records stay as
// they are either way.
void TowerMopupView::onFail(platform::Event&) {
  if (model().faillReason() == -3)
    info_->backCooling();
  else
    info_->reset(true);
}

// One event covers both outcomes, told apart by the model's reset flag. Otherwise the panel's
// count and the record rows come from the same sweepInfoList, so they agree.
void TowerMopupView::updateTowerMessage(platform::Event&) {
  auto& m = model();
  if (m.isReset()) {
    info_->reset(false);
    records_->reset();
  } else {
    info_->updata(m.sweepInfoList.size());
    records_->updateList(m.sweepInfoList);
  }
}

// Called from both dispose and the destructor; the flag makes the second call do nothing. It needs
// a live ModenManager because model() goes through it, hence the destructor's check.
void TowerMopupView::unlisten() {
  if (!listening_) return;
  listening_ = false;
  if (info_)
    info_->removeEventListener(MopupInfoView::RESET_RECORD, Listener::bind(this, &TowerMopupView::onResetRecord));
  model().removeEventListener(TowerModel::Back_faillReason, Listener::bind(this, &TowerMopupView::onFail));
  model().removeEventListener(TowerModel::UPDATE_TOWER_MESSAGE,
                              Listener::bind(this, &TowerMopupView::updateTowerMessage));
}

void TowerMopupView::dispose() {
  if (isDisposed()) return;
  // Runs before the children are torn down, so a late model event can't reach a disposed panel or
  // list.
  unlisten();
  auto info = info_;
  auto records = records_;
  BaseModuleView::dispose();
  if (info && !info->isDisposed()) info->dispose();
  if (records && !records->isDisposed()) records->dispose();
}

}  // namespace game
