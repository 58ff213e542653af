/*
 * Builds the two camp columns, the centre and the report button, and draws them from the shared
 * CampWarModel. Model events don't draw directly: each restarts a timer of REDRAW_MS, whose
 * callback, hallRedraw or reportRedraw, does the work. configUI starts the listening, and dispose
 * ends the listeners and the timers together.
 */
#include "campwar/campwar/CampWarView.h"

#include "campwar/campwar/CampListView.h"
#include "campwar/campwar/CampMainView.h"
#include "campwar/campwar/CampWarModel.h"
#include "campwar/campwar/ProtocalCampBattle.h"
#include "campwar/campwar/WarAllReportView.h"
#include "shell/config/GameConfig.h"
#include "shell/screens/ScreenManager.h"
#include "shell/timer/TimerManager.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {
using TimerFn = TimerDriver::TimerFn;
CampWarModel& model() { return CampWarModel::getInstance(); }
}  // namespace

CampWarView::CampWarView() = default;
CampWarView::~CampWarView() = default;

void CampWarView::configUI() {
  if (built_) return;
  built_ = true;
  setCloseBtn(false);
  setTopView(false);
  initPanel4([this] { goBack(); });
  setViewPanleBg(false);
  setViewFloorBg(false);
  setViewBg("campBigBg1", GameConfig::GAME_WIDTH, GameConfig::GAME_HEIGHT);

  tribe_ = std::make_shared<CampListView>(CampWarModel::BL);
  tribe_->setPosition(30, 110);
  alliance_ = std::make_shared<CampListView>(CampWarModel::LM);
  alliance_->setPosition(GameConfig::GAME_WIDTH - 30 - CampListView::WIDTH, 110);
  centre_ = std::make_shared<CampMainView>();
  centre_->setPosition(230, 100);
  reportBtn_ =
      ComponentsFactory::createButton("reportBtn1", "reportBtn2", "", "", [this](platform::Event&) { showReports(); });
  reportBtn_->setPosition(430, 560);
  addChild(tribe_);
  addChild(alliance_);
  addChild(centre_);
  addChild(reportBtn_);
  BaseModuleView::configUI();

  listen(true);
  // Draws at once what the model already holds, because changes made before listen(true) raised no
  // event here. The timers below repeat both redraws a second later.
  hallRedraw();
  reportRedraw();
  auto& timers = TimerManager::getInstance();
  timers.add(REDRAW_MS, TimerFn::bind(this, &CampWarView::hallRedraw), 1);
  timers.add(REDRAW_MS, TimerFn::bind(this, &CampWarView::reportRedraw), 1);
}

void CampWarView::listen(bool on) {
  // The flag pairs adding with removing, so a second call with the same value can't register the
  // listeners twice.
  if (on == listening_) return;
  listening_ = on;
  auto& m = model();
  if (on) {
    m.addEventListener(CampWarModel::CAMP_LIST_CHANGE, platform::Listener::bind(this, &CampWarView::onCampList));
    m.addEventListener(CampWarModel::BACK_REPORT, platform::Listener::bind(this, &CampWarView::onReport));
  } else {
    m.removeEventListener(CampWarModel::CAMP_LIST_CHANGE, platform::Listener::bind(this, &CampWarView::onCampList));
    m.removeEventListener(CampWarModel::BACK_REPORT, platform::Listener::bind(this, &CampWarView::onReport));
  }
}

void CampWarView::onCampList(platform::Event&) {
  auto& timers = TimerManager::getInstance();
  // Dropping the waiting timer first restarts the wait. Changes at 0, 400 and 900 ms thus give one
  // redraw at about 1900 ms instead of three.
  timers.remove(TimerFn::bind(this, &CampWarView::hallRedraw));
  timers.add(REDRAW_MS, TimerFn::bind(this, &CampWarView::hallRedraw), 1);
}

void CampWarView::onReport(platform::Event&) {
  auto& timers = TimerManager::getInstance();
  timers.remove(TimerFn::bind(this, &CampWarView::reportRedraw));
  timers.add(REDRAW_MS, TimerFn::bind(this, &CampWarView::reportRedraw), 1);
}

void CampWarView::hallRedraw() {
  if (!tribe_) return;
  ++hallRedraws_;
  tribe_->updataCampList();
  alliance_->updataCampList();
}

void CampWarView::reportRedraw() {
  if (!centre_) return;
  ++reportRedraws_;
  centre_->updateReport();
  // The panel exists only after the first showReports. Once made it is refreshed here even while
  // closed.
  if (panel_) panel_->updateReport();
}

void CampWarView::goBack() {
  model().clearData();
  ProtocalCampBattle::getInstance().send_CampWar_PlayerLeave();
  ScreenManager::getInstance().gotoMainScene();
}

void CampWarView::showReports() {
  // The panel is made once and shown again later, so its ticked box survives closing.
  if (!panel_) panel_ = std::make_shared<WarAllReportView>();
  addChild(panel_);
}

void CampWarView::dispose() {
  if (isDisposed()) return;
  // Timers and listeners are bound to this object and must go before it is disposed, or a late
  // callback would reach a dead screen.
  auto& timers = TimerManager::getInstance();
  timers.remove(TimerFn::bind(this, &CampWarView::hallRedraw));
  timers.remove(TimerFn::bind(this, &CampWarView::reportRedraw));
  listen(false);
  // A closed panel is no longer a child, so the base disposal may not reach it. The copy keeps it
  // at hand, and the check below avoids disposing it twice.
  auto panel = panel_;
  // The controller's disposal, called from here, clears isPop.
  BaseModuleView::dispose();
  if (panel && !panel->isDisposed()) panel->dispose();
}

}  // namespace game
