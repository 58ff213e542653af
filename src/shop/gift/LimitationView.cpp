/*
 * Builds the limited-gift screen and keeps its cells in step with the model. configUI lays out the
 * frame and requests the girl picture; the cells are created once that picture arrives, and until
 * then toggle and refreshData return at once. refreshData copies model records and table values
 * into the cells, which then redraw themselves. For kind 1 a one-second timer writes the countdown
 * into the cells; for kind 3 the same text field shows the stock. A claim only sends a request and
 * leaves the local state as it is.
 */
#include "shop/gift/LimitationView.h"

#include <cmath>

#include "platform/core/App.h"
#include "platform/core/Singleton.h"
#include "platform/display/TouchEvent.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/CacheMgr.h"
#include "shop/data/ShopPartManager.h"
#include "shop/gift/GiftCell.h"
#include "shop/gift/LimitationCtrl.h"
#include "shop/gift/ProtocalActiviData.h"
#include "shop/giftshop/GiftShopItemPic.h"
#include "tables/info/GiftShopInfo.h"
#include "tables/utils/Pub.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"

namespace game {

using platform::Listener;

namespace {
constexpr double kPanelW = 900, kPanelH = 531, kPanelX = 30, kPanelY = 90;
// Cell i starts at x = 330 + 198 * i, so the first three stand at 330, 528 and 726, all at y =
// 240.
constexpr double kCellX = 330, kCellY = kPanelY + 150, kCellStep = 198;

}  // namespace

// Lets GiftCell build the common parts and keeps pointers to those that refreshData and theTimes
// write later. The button starts grey and untouchable, which matches the default state 1.
void LimitationItem::init() {
  GiftCell parts;
  parts.build(
      *this, [](const std::shared_ptr<platform::DisplayObject>& o) { LimitationCtrl::getInstance().addSingleGood(o); });
  titleText = parts.title;
  pic = parts.pic;
  timesText = parts.stock;
  numBox = parts.numBox;
  over = parts.over;
  btn = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", "未激活",
                                        Listener([this](platform::Event&) { onClaim(); }));
  btn->setScale(0.85);
  btn->setPosition(35, 210);
  btn->setTouchable(false);
  btn->setFilter(DisplayFilters::gray());
  addChild(btn);
}

void LimitationItem::theTimes(const std::string& t) {
  // For kind 3 timesText holds the stock, so a countdown step must not overwrite it.
  if (timesText && LimitationModel::getInstance().giftType != 3) timesText->setText(t);
}

// Redraws from id, title, state and residue, so the view must set those first. Before init there
// is no picture and the call does nothing.
void LimitationItem::refreshData() {
  if (!pic) return;
  pic->setData(GiftShopInfo::getRecord(id));
  const bool second = LimitationModel::getInstance().giftType == 3;
  if (!second) {
    titleText->setText("累积" + title + "元即返");
    numBox->setVisible(false);
    over->setVisible(false);
    pic->setFilter(nullptr);
  } else {
    titleText->setText("单笔" + title + "元即返");
    timesText->setText("剩余" + std::to_string(residue) + "个");
    numBox->setVisible(true);
    over->setVisible(residue == 0);
    pic->setFilter(residue == 0 ? DisplayFilters::gray() : nullptr);
  }
  // State 1 is not yet active, 2 can be claimed and 3 has been claimed. Any other value leaves the
  // button as it was.
  switch (state) {
    case 1:
    case 3:
      btn->setVisible(true);
      btn->setLabel(state == 1 ? "未激活" : "已领取");
      btn->setTouchable(false);
      btn->setFilter(DisplayFilters::gray());
      break;
    case 2:
      // Stock matters for kind 3 only: with residue 0 a claimable gift loses its button there,
      // while a kind-1 gift keeps it.
      btn->setVisible(!(second && residue == 0));
      btn->setLabel("可领取");
      btn->setTouchable(true);
      btn->setFilter(nullptr);
      break;
    default:
      break;
  }
}

void LimitationItem::onClaim() {
  if (state != 2) return;
  auto& p = ProtocalActiviData::getInstance();
  // The two requests count positions differently: the second cell (type 2) sends 1 for kind 3 and
  // 2 for kind 1.
  if (LimitationModel::getInstance().giftType == 3)
    p.obtainFinitudeGiftLimit(type - 1);
  else
    p.obtainGiftLimit(type);
}

// The timer callback holds a raw pointer to this view, so it must not outlive it. The exists()
// checks keep shutdown from touching a cache manager or app that is already gone.
LimitationView::~LimitationView() {
  if (girl_ && platform::Singleton<CacheMgr>::exists()) CacheMgr::getInstance().cancelAtlas(girl_, GIRL);
  if (timer_ && platform::App::exists()) platform::App::instance().timers().clear(timer_);
}

void LimitationView::configUI() {
  if (built_) return;
  built_ = true;
  initPanel4({}, kPanelW, kPanelH, kPanelX, kPanelY);
  if (auto bg = ComponentsFactory::createCommonInstance9Img("Limitation.backGround", kPanelW - 40, kPanelH - 71,
                                                            kPanelX + 20, kPanelY + 50))
    addChild(bg);
  titleIcon_ = ComponentsFactory::skinImage("Limitation.title1");
  titleIcon_->setPosition((960 - 300) / 2.0, kPanelY - 30);
  addChild(titleIcon_);
  girl_ = std::make_shared<platform::Image>(nullptr);
  girl_->setPosition(kPanelX, kPanelY + 60);
  girl_->setTouchable(false);
  addChild(girl_);
  // The weak pointer lets the callback see that the image has gone, without keeping it alive while
  // the picture loads.
  std::weak_ptr<platform::Image> weak = girl_;
  CacheMgr::getInstance().requestAtlas(girl_, GIRL, GameConfig::CHACHE_BIG_IMG,
                                       [this, weak](const platform::TexturePtr& t, const std::any&) {
                                         auto img = weak.lock();
                                         if (!img || !t) return;
                                         img->setTexture(t);
                                         img->setWidth(349);
                                         img->setHeight(466);
                                         onGirl();
                                       });
  BaseModuleView::configUI();
}

// Builds everything that waits for the girl picture. A filled items_ marks the work as done, so a
// second delivery adds no second set of cells.
void LimitationView::onGirl() {
  if (!items_.empty()) return;
  talk2_ = ComponentsFactory::skinImage("Limitation.talk2");
  talk2_->setPosition(330, kPanelY + 60);
  addChild(talk2_);
  talk1_ = ComponentsFactory::skinImage("Limitation.talk1");
  talk1_->setPosition(330, kPanelY + 60);
  addChild(talk1_);
  total_ = GiftCell::text(300, 18, 0xFFFFFF);
  total_->setPosition(420, kPanelY + 110);
  addChild(total_);
  auto pay =
      ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", "立即充值",
                                      Listener([](platform::Event&) { ShopPartManager::getInstance().payforweb(); }));
  pay->setPosition(760, kPanelY + 70);
  addChild(pay);
  // There are four cells but three records of either kind; toggle hides the spare one through
  // setItemLength.
  for (int i = 0; i < CELLS; ++i) {
    auto item = std::make_shared<LimitationItem>();
    item->type = i + 1;
    item->init();
    addChild(item);
    items_.push_back(item);
  }
  toggle();
  if (LimitationModel::getInstance().giftType != 3) {
    timer_ = platform::App::instance().timers().setInterval([this] { tick(); }, 1000);
    // The interval first fires after a second, so this call shows the countdown at once.
    tick();
  }
}

// Applies the model's current kind to the finished screen: cell count, contents, title, and which
// talk picture and total are visible. Switching to kind 3 also ends the countdown.
void LimitationView::toggle() {
  if (items_.empty()) return;
  setItemLength();
  refreshData();
  const bool second = LimitationModel::getInstance().giftType == 3;
  if (second) stopTimer();
  total_->setVisible(!second);
  talk1_->setVisible(!second);
  talk2_->setVisible(second);
}

void LimitationView::setItemLength() {
  const size_t n = LimitationCtrl::getInstance().getGiftData().size();
  for (size_t i = 0; i < items_.size(); ++i) {
    items_[i]->setVisible(i < n);
    items_[i]->setPosition(kCellX + kCellStep * static_cast<double>(i), kCellY);
  }
}

void LimitationView::updateTitleIcon(int kind) {
  if (!titleIcon_) return;
  auto tex = ComponentsFactory::skinImage(kind == 3 ? "Limitation.title2" : "Limitation.title1");
  titleIcon_->setTexture(tex->texture());
}

void LimitationView::refreshData() {
  if (items_.empty()) return;
  auto& ctrl = LimitationCtrl::getInstance();
  auto& m = LimitationModel::getInstance();
  total_->setText("您已累积充值：" + LimitationCtrl::yuan(PlayerCtrl::getInstance().playerData.Player_Pay) + "元");
  const int kind = m.giftType;
  updateTitleIcon(kind);
  // Taken by reference because the kind-3 branch writes the state back into the model.
  auto& records = kind == 3 ? m.__giftLocalData : m.giftLocalData;
  for (size_t i = 0; i < records.size() && i < items_.size(); ++i) {
    auto& cell = *items_[i];
    if (kind == 3) {
      const auto flags = static_cast<uint32_t>(PlayerCtrl::getInstance().playerData.Player_LimitGiftSecondStat);
      ctrl.setGiftFlag(static_cast<int32_t>(flags));
      // Keys count from 1, so record 0 reads "LimitGiftSecond1". readConfig has to come before
      // getCoef below, which is read afresh for each record.
      ctrl.readConfig("LimitGiftSecond" + std::to_string(i + 1));
      cell.residue = static_cast<int32_t>(records[i].surplus);
      // The kind-3 stock message carries no claim state, so the state is worked out from the
      // player's flags on each refresh.
      records[i].state = LimitationCtrl::secondState(flags, static_cast<int>(i));
    } else {
      ctrl.readConfig("LimitGift" + std::to_string(i + 1));
    }
    const auto& coef = ctrl.getCoef();
    // Without a table row the cell falls back to the record's own id and an amount of 0.
    cell.id = coef ? static_cast<int32_t>(coef->getInt("Csv_Param1")) : records[i].id;
    cell.title = LimitationCtrl::yuan(coef ? coef->getInt("Csv_Param2") : 0);
    cell.state = records[i].state;
    cell.refreshData();
  }
}

// Zero means no timer is running, so repeated calls are harmless and counting() turns false.
void LimitationView::stopTimer() {
  if (timer_) platform::App::instance().timers().clear(timer_);
  timer_ = 0;
}

void LimitationView::tick() {
  // The end is in seconds and the difference in milliseconds: with endTime 1000 and a server time
  // of 940.7, left is 1000000 - 940000 = 60000.
  const double left = LimitationModel::getInstance().endTime * 1000 - std::floor(Pub::getServerTime()) * 1000;
  std::string t = LimitationCtrl::countdown(left);
  // An empty countdown text means the time is over: the timer stops and the closing text stays in
  // the cells.
  if (t.empty()) {
    stopTimer();
    t = "活动结束";
  }
  for (auto& i : items_) i->theTimes(t);
}

void LimitationView::dispose() {
  if (girl_) CacheMgr::getInstance().cancelAtlas(girl_, GIRL);
  stopTimer();
  for (auto& i : items_)
    if (i->pic) i->pic->setFilter(nullptr);
  BaseModuleView::dispose();
}

}  // namespace game
