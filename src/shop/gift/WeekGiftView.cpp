/*
 * Shows the week-gift screen, where week points buy packs. configUI loads the table values, builds
 * the frame and four cells, and ends with a first refresh. refreshData copies the player's points
 * into the model and the model's gifts into the cells. A tap on a cell then checks stock and
 * points locally before the request goes out. Unlike the girl picture, which is filled in when it
 * arrives, the cells are there from the start.
 */
#include "shop/gift/WeekGiftView.h"

#include <cstdlib>

#include "platform/core/Singleton.h"
#include "platform/display/TouchEvent.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/CacheMgr.h"
#include "shop/data/ShopPartManager.h"
#include "shop/gift/GiftCell.h"
#include "shop/gift/ProtocalActiviData.h"
#include "shop/gift/WeekGiftCtrl.h"
#include "shop/gift/WeekGiftModel.h"
#include "shop/giftshop/GiftShopItemPic.h"
#include "tables/csv/CsvManager.h"
#include "tables/info/GiftShopInfo.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"

namespace game {

using platform::Listener;

namespace {
constexpr double kPanelW = 900, kPanelH = 531, kPanelX = 30, kPanelY = 90;
// Cell i starts at x = 300 + 150 * i, which gives 300, 450, 600 and 750, all at y = 230.
constexpr double kCellX = 300, kCellY = kPanelY + 140, kCellStep = 150;
const char* kGirl = "Limitation.girl";

}  // namespace

// Returns null while the tables are not loaded, so callers must test the row.
CsvRowPtr WeekGiftInfo::readConfig(int32_t id) {
  auto& csv = CsvManager::Instance();
  return csv.isCsvInit() ? csv.weekGiftCsv().getRecord(id) : nullptr;
}

void WeekGiftItem::init() {
  GiftCell parts;
  // The sizes have to be set before build, which lays the parts out; they make the cell narrow
  // enough for the 150 step between cells.
  parts.width = 140;
  parts.height = 250;
  parts.picX = 20;
  parts.picY = 42;
  parts.stockY = 150;
  parts.build(*this,
              [](const std::shared_ptr<platform::DisplayObject>& o) { WeekGiftCtrl::getInstance().addSingleGood(o); });
  // The cell has no title of its own: the part GiftCell calls title shows the price.
  price = parts.title;
  pic = parts.pic;
  stock = parts.stock;
  over = parts.over;
  btn = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", lan(615),
                                        Listener([this](platform::Event&) { onExchange(); }));
  btn->setScale(0.8);
  btn->setPosition(15, 195);
  addChild(btn);
}

// Draws the fields the view has set; before init it does nothing. A sold-out gift gets the stamp
// and a grey picture but keeps its normal button, and onExchange then ignores the tap.
void WeekGiftItem::refreshData() {
  if (!pic) return;
  pic->setData(GiftShopInfo::getRecord(id));
  price->setText(lan(613, title));
  stock->setText(lan(611, residue));
  const bool soldOut = residue == 0;
  over->setVisible(soldOut);
  pic->setFilter(soldOut ? DisplayFilters::gray() : nullptr);
  btn->setVisible(true);
  btn->setLabel(lan(615));
  btn->setFilter(nullptr);
}

// Sends the request only when stock is left and the points cover the price. Neither is reduced
// here; new values come from the server's messages.
void WeekGiftItem::onExchange() {
  if (residue <= 0) return;
  // Points equal to the price are enough: with a price of 50, 49 points bring up the alert and 50
  // send the request. integral is the copy made by the view's last refreshData.
  if (WeekGiftModel::getInstance().integral < std::atoi(title.c_str())) {
    Alert::show(lan(617), "", 0, AlertCallback([] { ShopPartManager::getInstance().payforweb(); }), {}, lan(440),
                lan(437));
    return;
  }
  // index counts from 0, as this request expects.
  ProtocalActiviData::getInstance().sendObtainWeekGiftRequst(index);
}

WeekGiftView::~WeekGiftView() {
  // At shutdown the cache manager may be gone before the view, hence the exists() check.
  if (girl_ && platform::Singleton<CacheMgr>::exists()) CacheMgr::getInstance().cancelAtlas(girl_, kGirl);
}

void WeekGiftView::configUI() {
  // The flag makes a second call harmless, so the panel and its cells are built once.
  if (built_) return;
  built_ = true;
  // Must come before the refresh at the end, which copies the ids and prices into the cells.
  WeekGiftModel::getInstance().initGiftInfo();
  initPanel4({}, kPanelW, kPanelH, kPanelX, kPanelY);
  initPaneltitleBg(std::string("Limitation.title3"), (960 - 300) / 2.0, kPanelY - 30);
  if (auto bg = ComponentsFactory::createCommonInstance9Img("Limitation.backGround", kPanelW - 40, kPanelH - 71,
                                                            kPanelX + 20, kPanelY + 50))
    addChild(bg);
  girl_ = std::make_shared<platform::Image>(nullptr);
  girl_->setPosition(kPanelX, kPanelY + 50);
  girl_->setTouchable(false);
  addChild(girl_);
  // The callback holds only a weak pointer to the image and no pointer to the view, so a late
  // picture does nothing once the image has gone.
  std::weak_ptr<platform::Image> weak = girl_;
  CacheMgr::getInstance().requestAtlas(girl_, kGirl, GameConfig::CHACHE_BIG_IMG,
                                       [weak](const platform::TexturePtr& t, const std::any&) {
                                         auto img = weak.lock();
                                         if (!img || !t) return;
                                         img->setTexture(t);
                                         img->setWidth(349);
                                         img->setHeight(466);
                                       });
  if (auto talk = ComponentsFactory::createCommonInstanceImg("Limitation.talk3", 300, kPanelY + 60)) addChild(talk);
  points_ = GiftCell::text(200, 20, 0xFFFFFF);
  points_->setPosition(560, kPanelY + 80);
  addChild(points_);
  auto pay =
      ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", "立即充值",
                                      Listener([](platform::Event&) { ShopPartManager::getInstance().payforweb(); }));
  pay->setPosition(760, kPanelY + 70);
  addChild(pay);
  for (int i = 0; i < WeekGiftModel::GIFTS; ++i) {
    auto item = std::make_shared<WeekGiftItem>();
    // Set per cell because it is the position sent to the server with an exchange.
    item->index = i;
    item->setPosition(kCellX + kCellStep * i, kCellY);
    item->init();
    addChild(item);
    items_.push_back(item);
  }
  BaseModuleView::configUI();
  refreshData();
}

// Safe to call again at any time after the cells exist; WeekGiftCtrl does so on each player
// update.
void WeekGiftView::refreshData() {
  auto& m = WeekGiftModel::getInstance();
  // Copied before the cells are redrawn, since onExchange compares prices with this value and not
  // with the player record.
  m.integral = static_cast<int32_t>(PlayerCtrl::getInstance().playerData.Player_WeekPoint);
  const auto& gifts = m.getGiftData();
  for (size_t i = 0; i < items_.size() && i < gifts.size(); ++i) {
    items_[i]->id = gifts[i].id;
    // The price is passed as text for the label, and onExchange turns it back into a number.
    items_[i]->title = std::to_string(gifts[i].title);
    items_[i]->residue = static_cast<int32_t>(gifts[i].surplus);
    items_[i]->refreshData();
  }
  if (points_) points_->setText(lan(616) + "：" + std::to_string(m.integral));
}

// Cancels the picture request and takes the grey filter off the pictures before the base class
// disposes of the view.
void WeekGiftView::dispose() {
  if (girl_) CacheMgr::getInstance().cancelAtlas(girl_, kGirl);
  for (auto& i : items_)
    if (i->pic) i->pic->setFilter(nullptr);
  BaseModuleView::dispose();
}

}  // namespace game
