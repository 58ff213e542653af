/*
 * Runs the tower sweep: a one-second ticker counts totalTime_ down and askFloor requests the next
 * floor when it runs out. need_ is the last floor asked for, currenNum_ the last one cleared and
 * currenMaxBattle_ the number still to do. Progress comes back through updata, which brings these
 * counters in line with the model, while reward totals and layer changes arrive as model events.
 * The cooldown lives in BarrierModel, outside this view.
 */
#include "campaign/tower/MopupInfoView.h"

#include "battle/result/BattleRewardItem.h"
#include "campaign/BarrierCtrl.h"
#include "campaign/BarrierModel.h"
#include "campaign/ProtocalTowerInfo.h"
#include "campaign/TowerModel.h"
#include "campaign/tower/TowerMopUpCtrl.h"
#include "platform/core/Singleton.h"
#include "session/models/ModenManager.h"
#include "shell/timer/TimerManager.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/icons/GoodsItem.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

using platform::Listener;

namespace {
BarrierModel& barrier() { return ModenManager::getInstance().initBarrierModel(); }
MyLabelPtr line(double y) {
  auto l = std::make_shared<MyLabel>("", 300, 0xFCFCFC, "left", 26, 18);
  l->setPosition(20, y);
  return l;
}
}  // namespace

MopupInfoView::MopupInfoView(TowerModel& model) : model_(model) {
  gold_ = line(20);
  exp_ = line(50);
  gold_->setText("获得金币");
  exp_->setText("获得经验");
  grid_ = std::make_shared<platform::ScrollContainer>();
  grid_->setSize(300, 200);
  grid_->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
  grid_->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  grid_->setPosition(10, 85);
  progress_ = line(300);
  time_ = line(330);
  sell_ = ComponentsFactory::createCheck("towerCheck1", "towerCheck2", "", lan(1315),
                                         Listener::bind(this, &MopupInfoView::onSell));
  sell_->setPosition(20, 365);
  start_ = ComponentsFactory::createButton("towermopupBtn1", "towermopupBtn2", "towermopupBtn3", lan(1316),
                                           [this](platform::Event&) { onStart(); });
  start_->setScale(0.8);
  start_->setPosition(80, 410);
  for (const platform::DisplayObjectPtr& d :
       {platform::DisplayObjectPtr(gold_), platform::DisplayObjectPtr(exp_), platform::DisplayObjectPtr(grid_),
        platform::DisplayObjectPtr(progress_), platform::DisplayObjectPtr(time_), platform::DisplayObjectPtr(sell_),
        platform::DisplayObjectPtr(start_)})
    addChild(d);
  // The counters are copies of the model's state, so they have to be refreshed by updata,
  // backCooling or reset. The maximum with 0 guards against a current floor beyond the open ones.
  battleTotal_ = model_.getcurrenOpenBarrier();
  currenNum_ = model_.getCurrenBarrier();
  need_ = currenNum_;
  currenMaxBattle_ = std::max(0, battleTotal_ - currenNum_);
  texts();
  model_.addEventListener(TowerModel::TotalReward_change, Listener::bind(this, &MopupInfoView::onTotals));
  model_.addEventListener(TowerModel::Tower_Layer_change, Listener::bind(this, &MopupInfoView::onLayerChange));
  listening_ = true;
}

MopupInfoView::~MopupInfoView() {
  // The exists() tests keep a late teardown from reaching for a timer driver or model manager that
  // is already gone. After dispose both flags are false and nothing is removed twice.
  if (platform::Singleton<TimerDriver>::exists()) stopTicker();
  if (listening_ && platform::Singleton<ModenManager>::exists()) {
    model_.removeEventListener(TowerModel::TotalReward_change, Listener::bind(this, &MopupInfoView::onTotals));
    model_.removeEventListener(TowerModel::Tower_Layer_change, Listener::bind(this, &MopupInfoView::onLayerChange));
  }
}

// The difficult tower's ids start above 1000: floor 5 of layer 1 is 1005 there and plain 5 in the
// other tower.
int32_t MopupInfoView::floorId(int32_t n) const {
  const int32_t layer = model_.getNowLevel();
  if (model_.towerType == TowerModel::Tower_Dif) return 1000 + (layer - 1) * TowerModel::NUMBER_1 + n;
  return (layer - 1) * TowerModel::NUMBER + n;
}

void MopupInfoView::texts() {
  progress_->setText("扫荡进度:" + std::to_string(currenNum_) + "/" + std::to_string(battleTotal_));
  // With 6 floors left the text gets 6 * 0.5 = 3 as the total and 0.5 as the time per floor.
  time_->setText(lan(1312, currenMaxBattle_ * ColdingTime, ColdingTime));
}

// Changes only the flag and the button's label; callers start or stop the ticker themselves.
void MopupInfoView::setRunning(bool on) {
  btnState_ = on;
  start_->setLabel(on ? std::string(PAUSE) : lan(1316));
}

void MopupInfoView::startTicker() {
  // The flag keeps the callback from being added twice, which repeated starts could otherwise
  // cause.
  if (ticking_) return;
  ticking_ = true;
  TimerManager::getInstance().add(TICK_MS, TimerDriver::TimerFn::bind(this, &MopupInfoView::tick), 0);
}

void MopupInfoView::stopTicker() {
  if (!ticking_) return;
  ticking_ = false;
  TimerManager::getInstance().remove(TimerDriver::TimerFn::bind(this, &MopupInfoView::tick));
}

void MopupInfoView::onStart() {
  // A bag that fails the check blocks the button before any counter or label changes.
  if (BarrierCtrl::getInstance().checkBag(TowerMopUpCtrl::NAME)) return;
  if (battleTotal_ == currenNum_) {
    MessageCtrl::getInstance().showMessage(lan(1613), 1);
    return;
  }
  if (currenMaxBattle_ == 0) {
    MessageCtrl::getInstance().showMessage(lan(1614), 1);
    return;
  }
  // A press during a run pauses it. count_ and totalTime_ are kept, so once a tick has passed, the
  // next start goes on with the remaining seconds instead of asking for a floor at once.
  if (btnState_) {
    setRunning(false);
    stopTicker();
    return;
  }
  setRunning(true);
  startTicker();
  firstStep();
  dispatchEventWith(RESET_RECORD);
}

void MopupInfoView::firstStep() {
  // count_ is 0 only before the first tick of a run; updata at the end of a run and reset set it
  // back.
  if (count_ != 0) return;
  if (!barrier().checkCooling())
    askFloor();
  else
    totalTime_ = static_cast<int32_t>(barrier().diffTime());
}

void MopupInfoView::askFloor() {
  // Counted before the request, so need_ names the floor now under way. Beyond battleTotal_
  // nothing is sent, yet the cooldown and the countdown still restart.
  ++need_;
  if (need_ <= battleTotal_) ProtocalTowerInfo::getInstance().SweepTower(floorId(need_), autoSell_, 0);
  barrier().setCooldown(generalTime * 1000);
  totalTime_ = generalTime;
}

void MopupInfoView::tick() {
  ++count_;
  --totalTime_;
  // Checked before askFloor, so that no further floor is requested once the bag blocks the run.
  if (BarrierCtrl::getInstance().checkBag(TowerMopUpCtrl::NAME)) {
    stopTicker();
    setRunning(false);
    return;
  }
  if (totalTime_ <= 0) askFloor();
}

void MopupInfoView::updata(size_t) {
  // Must come before need_ is overwritten below. With floor 3 cleared of 5, two remain: the report
  // for floor 4 compares 4 with 2 + 3 and goes on, then the one for floor 5 compares 5 with 1 + 4
  // and ends the run.
  if (need_ >= currenMaxBattle_ + currenNum_) {
    stopTicker();
    count_ = 0;
    setRunning(false);
    Alert::show(lan(1302), "提示", 0, {}, {}, lan(440));
  }
  currenNum_ = model_.getCurrenBarrier();
  need_ = currenNum_;
  progress_->setText("扫荡进度:" + std::to_string(currenNum_) + "/" + std::to_string(battleTotal_));
  currenMaxBattle_ = std::max(0, currenMaxBattle_ - 1);
  time_->setText(lan(1312, currenMaxBattle_ * ColdingTime, ColdingTime));
}

// Takes back the floor counted by askFloor, so the next request names the one after the last
// cleared floor again. The ticker and the countdown are left as they are.
void MopupInfoView::backCooling() {
  currenNum_ = model_.getCurrenBarrier();
  need_ = currenNum_;
}

// Stops the run and reads both floor numbers anew. After a failure the loot icons stay on show;
// otherwise the grid is emptied.
void MopupInfoView::reset(bool fail) {
  currenNum_ = model_.getCurrenBarrier();
  need_ = currenNum_;
  stopTicker();
  count_ = 0;
  setRunning(false);
  battleTotal_ = model_.getcurrenOpenBarrier();
  currenMaxBattle_ = std::max(0, battleTotal_ - currenNum_);
  texts();
  if (!fail) clearGrid();
}

void MopupInfoView::clearGrid() {
  for (auto& icon : icons_) grid_->removeContent(icon.get(), true);
  icons_.clear();
}

void MopupInfoView::onTotals(platform::Event&) {
  // The list holds whole totals, not additions, so texts and icons are replaced each time. Type -1
  // is gold and -2 experience; no negative type gets an icon.
  const auto& totals = model_.totalReward();
  if (!totals) return;
  for (const auto& t : *totals) {
    if (t.type == -1) gold_->setText("获得金币：" + std::to_string(t.num));
    if (t.type == -2) exp_->setText("获得经验：" + std::to_string(t.num));
  }
  clearGrid();
  int k = 0;
  for (const auto& t : *totals) {
    if (t.type < 0) continue;
    auto icon = std::make_shared<GoodsItem>(GoodsItem::METALS_GRID);
    icon->setData(BattleRewardItem::iconKind(t.type), t.itemId, static_cast<double>(t.num));
    icon->setTipsDelay(3000);
    icon->setScale(0.8);
    // Three columns, 100 apart: k = 4 lands at x 110, y 110. k counts only the icons shown, so
    // skipped entries leave no gaps.
    icon->setPosition(10 + (k % 3) * 100, 10 + (k / 3) * 100);
    grid_->addContent(icon);
    icons_.push_back(icon);
    ++k;
  }
}

void MopupInfoView::onLayerChange(platform::Event&) { reset(false); }

// Read by askFloor at each request, so a change during a run applies from the next floor on.
void MopupInfoView::onSell(platform::Event&) { autoSell_ = sell_->isSelected() ? 1 : 0; }

void MopupInfoView::dispose() {
  stopTicker();
  if (listening_) {
    // Cleared here so that the destructor does not remove the listeners a second time.
    listening_ = false;
    model_.removeEventListener(TowerModel::TotalReward_change, Listener::bind(this, &MopupInfoView::onTotals));
    model_.removeEventListener(TowerModel::Tower_Layer_change, Listener::bind(this, &MopupInfoView::onLayerChange));
  }
  clearGrid();
  platform::Sprite::dispose();
}

}  // namespace game
