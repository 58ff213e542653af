/*
 * Builds the four tab views of the gift window and the refresh link they share. The views draw
 * from ColorfulModel and send claims or codes through ProtocalActiviData; after new server data,
 * setBtnState brings a gift view up to date. The spend-gift rows also listen to the model
 * themselves, so their countdowns and buttons follow its clock without a rebuild of the list.
 * Timers and model listeners hold a pointer to their owner, so they are removed in dispose or in
 * the destructor.
 */
#include "shop/gift/ColorfulTabs.h"

#include <algorithm>

#include "platform/controls/ListCollection.h"
#include "platform/core/App.h"
#include "platform/core/Singleton.h"
#include "platform/display/TouchEvent.h"
#include "session/models/ModenManager.h"
#include "shop/data/ShopPartManager.h"
#include "shop/gift/ColorfulCtrl.h"
#include "shop/gift/ProtocalActiviData.h"
#include "tables/info/GiftShopInfo.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/Pub.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/DisplayFilters.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

using platform::Listener;

namespace {
constexpr double kDay = 86400;
constexpr uint32_t kGreen = 0x33CC33, kRed = 0xFF3333;

ColorfulModel& model() { return ColorfulModel::getInstance(); }

// The rewards of a gift row as icons in one row on the parent.
std::vector<GiftGoodItemPtr> rewardRow(platform::DisplayObjectContainer& parent, int32_t gift, GiftGoodItem::Use use,
                                       double x, double y, double step) {
  // An unknown gift row gives an empty list and adds nothing to the parent.
  std::vector<GiftGoodItemPtr> out;
  const auto list = GiftGoodItem::rewardsOf(GiftShopInfo::getRecord(gift), use);
  for (size_t i = 0; i < list.size(); ++i) {
    auto item = std::make_shared<GiftGoodItem>();
    // The fields must be set before init, which reads them to choose the picture and the count
    // text.
    item->id = list[i].id;
    item->num = list[i].num;
    item->type = list[i].type;
    item->setPosition(x + step * static_cast<double>(i), y);
    item->init();
    parent.addChild(item);
    out.push_back(item);
  }
  return out;
}

// Touch and colour change together, so a button that ignores touches is also drawn gray.
void applyButton(platform::Button& b, const GiftButton& s) {
  b.setLabel(s.label);
  b.setTouchable(s.enabled);
  b.setFilter(s.enabled ? nullptr : DisplayFilters::gray());
}

// The label is a placeholder that lasts until applyButton first runs on the button.
std::shared_ptr<platform::Button> claimButton(platform::Listener l) {
  return ComponentsFactory::createButton("giftBtn1", "giftBtn2", "giftBtn3", "未激活", std::move(l));
}

std::shared_ptr<platform::Button> payButton() {
  return ComponentsFactory::createButton(
      "default_btn_skin", "down_btn_skin", "", "立即充值",
      Listener([](platform::Event&) { ShopPartManager::getInstance().payforweb(); }));
}
}  // namespace

// ---- refresh link

RefreshLink::RefreshLink() {
  platform::TextFormat tf;
  tf.size = 18;
  label_ = std::make_shared<platform::TextField>(300, 26, "", tf);
  addChild(label_);
  show(false);
  label_->addEventListener(platform::TouchEvent::TOUCH, [this](platform::Event& e) {
    auto* t = dynamic_cast<platform::TouchEvent*>(&e);
    if (t && t->getTouch(label_.get(), platform::TouchPhase::Began)) press();
  });
}

RefreshLink::~RefreshLink() {
  // The interval calls back into this object, so it must not outlive it. The App check covers
  // destruction after the platform has shut down.
  if (timer_ && platform::App::exists()) platform::App::instance().timers().clear(timer_);
}

void RefreshLink::show(bool sent) {
  label_->setColor(sent ? kRed : kGreen);
  label_->setHtmlText(sent ? SENT : IDLE);
}

// A touch while the link is already waiting keeps the running interval and just sets the count
// back to 0. Pressed again after tick 7, the link therefore shows the request as sent for ten more
// ticks.
void RefreshLink::press() {
  show(true);
  ProtocalActiviData::getInstance().getPlayPay();
  ticks_ = 0;
  if (!timer_) timer_ = platform::App::instance().timers().setInterval([this] { tick(); }, 1000);
}

void RefreshLink::tick() {
  // Runs before the count is tested, so the tenth and last tick still updates the owner's text.
  if (onTick) onTick();
  if (++ticks_ < TICKS) return;
  stop();
  show(false);
}

// Clears the timer but leaves the label as it is; tick calls show(false) itself afterwards.
// Calling it with no timer running is harmless, as 0 means none.
void RefreshLink::stop() {
  if (timer_) platform::App::instance().timers().clear(timer_);
  timer_ = 0;
  ticks_ = 0;
}

// ---- tab base

ColorfulTab::ColorfulTab() {
  link = std::make_shared<RefreshLink>();
  link->setPosition(20, 420);
  addChild(link);
}

void ColorfulTab::dispose() {
  // Without this the interval would keep calling tick, and through it onTick, on a tab that has
  // been disposed.
  if (link) link->stop();
  platform::Sprite::dispose();
}

std::shared_ptr<platform::TextField> ColorfulTab::addText(const std::string& t, double x, double y, double w,
                                                          float size, uint32_t color) {
  platform::TextFormat tf;
  tf.size = size;
  tf.color = color;
  auto f = std::make_shared<platform::TextField>(w, size + 8, t, tf);
  // The field is 8 higher than the font size, so size 18 gives a height of 26, which leaves room
  // for one line.
  f->setPosition(x, y);
  addChild(f);
  return f;
}

void ColorfulTab::addPicture(const std::string& name, double x, double y) {
  // A picture that cannot be created is left out and the rest of the tab is still built.
  if (auto p = ComponentsFactory::createCommonInstanceImg(name, x, y)) addChild(p);
}

std::vector<GiftGoodItemPtr> ColorfulTab::addRewards(int32_t gift, GiftGoodItem::Use use, double x, double y,
                                                     double step) {
  return rewardRow(*this, gift, use, x, y, step);
}

// ---- open gift

OpenGiftView::OpenGiftView() {
  addPicture("colorful.firstpayInfo1", 20, 0);
  addPicture("colorful.firstpayInfo2", 20, 60);
  if (auto box = ComponentsFactory::createCommonInstance9Img("colorFul_bg", 600, 150, 10, 150)) addChild(box);
  addText("冲级时的竞争是最刺激的事，怎样赢在起跑线上很重要！", 30, 110, 560);
  addText("活动天天有，机会来了还等什么！", 30, 310, 560);
  // The rewards are counted first because the row's start depends on its width: four rewards are
  // 420 wide and start at x 100 within 620.
  const auto n =
      GiftGoodItem::rewardsOf(GiftShopInfo::getRecord(model().openGiftID), GiftGoodItem::Use::OpenGift).size();
  const double step = 105, width = step * static_cast<double>(n);
  rewards = addRewards(model().openGiftID, GiftGoodItem::Use::OpenGift, (620 - width) / 2, 175, step);
  claim = claimButton(Listener([](platform::Event&) {
    // The state is read at the time of the touch, not when the button was built, so a claim goes
    // out only while the gift is claimable. The first argument tells the claims apart: 2 here, 0
    // for the daily reward, 1 for a spend gift.
    if (model().openGiftState == 2) ProtocalActiviData::getInstance().sendGetAccGiftRequst(2, 0, 0);
  }));
  claim->setPosition(420, 350);
  addChild(claim);
  pay = payButton();
  pay->setPosition(200, 350);
  addChild(pay);
  setBtnState();
}

// Also used by the spend-gift rows for the states they do not handle themselves. An unknown state
// falls back to the disabled inactive button.
GiftButton OpenGiftView::buttonOf(int32_t state) {
  switch (state) {
    case 2:
      return {"可领取", true};
    case 3:
      return {"已领取", false};
    case 4:
      return {"已过期", false};
    case 5:
      return {"待领取", false};
    default:
      return {"未激活", false};
  }
}

void OpenGiftView::setBtnState() { applyButton(*claim, buttonOf(model().openGiftState)); }

// ---- daily recharge reward

SevenGiftView::SevenGiftView() {
  addPicture("colorful.accumulateInfo", 20, 0);
  addPicture("colorful.sevendayText1", 20, 80);
  left = addText("", 30, 200, 400, 20, 0xFFE6A0);
  addText("每当单次充值满300钻石，系统就会重置奖励次数。", 30, 250, 580);
  addText("该奖励每日只可领一次，奖励领取后将会通过邮件发放。", 30, 280, 580);
  claim = claimButton(Listener([](platform::Event&) {
    if (model().degreeState == 2) ProtocalActiviData::getInstance().sendGetAccGiftRequst(0, 0, 0);
  }));
  claim->setPosition(420, 340);
  // Starts disabled because setBtnState leaves the button untouched for a state outside 1 to 3.
  claim->setTouchable(false);
  claim->setFilter(DisplayFilters::gray());
  addChild(claim);
  setBtnState();
}

void SevenGiftView::setBtnState() {
  left->setText("剩余领取次数：" + std::to_string(model().nowDegree) + "次");
  const int s = model().degreeState;
  if (s == 1) applyButton(*claim, {"未激活", false});
  if (s == 2) applyButton(*claim, {"可领取", true});
  if (s == 3) applyButton(*claim, {"已领取", false});
}

// ---- spend gift cell

AccumulatedGiftItem::~AccumulatedGiftItem() {
  // dispose clears the flag, so this acts only on a row destroyed without it. model() is reached
  // through ModenManager, hence the check that it still exists.
  if (listening_ && platform::Singleton<ModenManager>::exists()) {
    model().removeEventListener(ColorfulModel::UPDATE_TIME, Listener::bind(this, &AccumulatedGiftItem::onModel));
    model().removeEventListener(ColorfulModel::UPDATE_ITEM, Listener::bind(this, &AccumulatedGiftItem::onModel));
  }
}

// The days are multiplied as a double: time 3 ends 259200 seconds after createOTime. The result is
// NaN until createOTime is set.
double AccumulatedGiftItem::deadline(const ColorfulModel::SpendGift& g) { return g.time * kDay + model().createOTime; }

// Hours are dropped once a full day is left: 90000 seconds reads as 1 day, 5400 seconds as 1 hour
// 30 minutes. The factor 1000 turns seconds into the milliseconds passed on.
std::string AccumulatedGiftItem::remaining(double seconds) {
  const auto d = Pub::getTimeDifference(0, seconds * 1000);
  if (d[0] >= 1) return std::to_string(d[0]) + "天";
  return std::to_string(d[1]) + "时" + std::to_string(d[2]) + "分";
}

std::string AccumulatedGiftItem::timeText(const ColorfulModel::SpendGift& g, double now) {
  const double end = deadline(g);
  // Written as a negated comparison so that a NaN deadline counts as ended and no remaining time
  // is computed from it. buttonOf uses the same test, which keeps text and button in agreement.
  if (!(now < end)) return "活动已结束";
  return "剩余时间：" + remaining(end - now);
}

GiftButton AccumulatedGiftItem::buttonOf(const ColorfulModel::SpendGift& g, double now) {
  const bool ended = !(now < deadline(g));
  // An ended gift can no longer be activated or claimed: drawn as expired, never a toast with a negative time.
  if ((g.state == 1 || g.state == 2) && ended) return {lan(430), false};
  // Enabled although inactive, because a touch then tells the player how much to spend and how
  // long is left.
  if (g.state == 1) return {"未激活", true};
  return OpenGiftView::buttonOf(g.state);
}

void AccumulatedGiftItem::initialize() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
  if (auto bg = ComponentsFactory::createCommonInstance9Img("colorFul_bg", WIDTH, HEIGHT, 0, 0)) addChild(bg);
  platform::TextFormat tf;
  tf.size = 18;
  tf.color = 0xFFE6A0;
  title = std::make_shared<platform::TextField>(300, 26, "", tf);
  title->setPosition(15, 8);
  addChild(title);
  tf.color = 0xFFFFFF;
  time = std::make_shared<platform::TextField>(220, 26, "", tf);
  time->setPosition(400, 8);
  addChild(time);
  btn = claimButton(Listener([this](platform::Event&) { press(); }));
  btn->setScale(0.8);
  btn->setPosition(520, 70);
  addChild(btn);
  // UPDATE_TIME moves the countdown and can expire the button; UPDATE_ITEM brings a changed state.
  // Both lead to redraw.
  model().addEventListener(ColorfulModel::UPDATE_TIME, Listener::bind(this, &AccumulatedGiftItem::onModel));
  model().addEventListener(ColorfulModel::UPDATE_ITEM, Listener::bind(this, &AccumulatedGiftItem::onModel));
  listening_ = true;
}

// The row's data is an index into accumulatedGiftData, not a copy of the gift, so each call sees
// the model's current values. Returns null when there is no data or the index is out of range, and
// callers must test for that.
const ColorfulModel::SpendGift* AccumulatedGiftItem::record() const {
  const auto* i = data().as<int>();
  const auto& all = model().accumulatedGiftData;
  if (!i || *i < 0 || static_cast<size_t>(*i) >= all.size()) return nullptr;
  return &all[static_cast<size_t>(*i)];
}

void AccumulatedGiftItem::commitData() {
  const auto* g = record();
  if (!g || !btn) return;
  // The icons depend on the gift alone, so they are rebuilt when the row gets new data and not in
  // redraw, which runs every second. The old ones must go first, since a row may be given another
  // gift.
  for (auto& r : rewards_) r->removeFromParent(true);
  rewards_.clear();
  rewards_ = rewardRow(*this, g->id, GiftGoodItem::Use::SpendGift, 15, 40, 115);
  redraw();
}

void AccumulatedGiftItem::redraw() {
  const auto* g = record();
  if (!g || !btn) return;
  const double now = model()._serverCurTime;
  title->setText("消费满" + std::to_string(g->paynum) + "钻石即可获得");
  time->setText(timeText(*g, now));
  applyButton(*btn, buttonOf(*g, now));
}

void AccumulatedGiftItem::onModel(platform::Event&) { redraw(); }

void AccumulatedGiftItem::press() {
  const auto* g = record();
  if (!g) return;
  const double now = model()._serverCurTime;
  // Tested again at the touch, as the deadline may have passed since the last redraw. It also
  // keeps the remaining time in the message above zero.
  if (!buttonOf(*g, now).enabled) return;
  if (g->state == 1) {
    MessageCtrl::getInstance().showMessage("请在" + remaining(deadline(*g) - now) + "内充值" +
                                           std::to_string(g->paynum) + "钻石激活该礼包！");
    return;
  }
  // Only state 2 gets here: buttonOf enables just states 1 and 2, and state 1 has returned above.
  // The gift's own index is sent, not its place in the sorted list.
  ProtocalActiviData::getInstance().sendGetAccGiftRequst(1, g->index, 0);
  ColorfulCtrl::getInstance().saveAccType();
}

void AccumulatedGiftItem::dispose() {
  if (listening_) {
    model().removeEventListener(ColorfulModel::UPDATE_TIME, Listener::bind(this, &AccumulatedGiftItem::onModel));
    model().removeEventListener(ColorfulModel::UPDATE_ITEM, Listener::bind(this, &AccumulatedGiftItem::onModel));
    // Keeps the destructor from removing the listeners a second time.
    listening_ = false;
  }
  for (auto& r : rewards_) r->removeFromParent(true);
  rewards_.clear();
  if (btn) btn->setFilter(nullptr);
  ListItemRenderer::dispose();
}

// ---- spend gift list

AccumulatedGiftView::AccumulatedGiftView() {
  // Must come before setBtnState below, which sorts by the groups and deadlines set here.
  model().initData();
  spend = addText("", 20, 0, 400, 20, 0xFFE6A0);
  pay = payButton();
  pay->setPosition(460, 0);
  addChild(pay);
  list = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(std::vector<platform::DataItem>{}),
      [] { return std::make_shared<AccumulatedGiftItem>(); }, 5, {}, false, false);
  list->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  list->setIsSelectable(false);
  list->setPosition(0, 45);
  list->setSize(AccumulatedGiftItem::WIDTH, 370);
  addChild(list);
  // The link belongs to this tab and is stopped in its dispose, so the captured pointer is not
  // used after that.
  link->onTick = [this] { spend->setText("您当前消费的钻石为：" + std::to_string(model().playerConsum)); };
  setBtnState();
}

// Returns indices and leaves the gifts in place, since rows and claims refer to them by index.
// Groups 2, 1, 1 with times 3, 9, 5 give the order 2, 1, 0; full ties keep index order.
std::vector<int> AccumulatedGiftView::order(const std::vector<ColorfulModel::SpendGift>& gifts) {
  std::vector<int> out;
  for (size_t i = 0; i < gifts.size(); ++i) out.push_back(static_cast<int>(i));
  std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
    const auto &x = gifts[static_cast<size_t>(a)], &y = gifts[static_cast<size_t>(b)];
    if (x.firstValue != y.firstValue) return x.firstValue < y.firstValue;
    return x.time < y.time;
  });
  return out;
}

void AccumulatedGiftView::setBtnState() {
  spend->setText("您当前消费的钻石为：" + std::to_string(model().playerConsum));
  std::vector<platform::DataItem> rows;
  for (int i : order(model().accumulatedGiftData)) rows.emplace_back(i);
  list->setDataProvider(std::make_shared<platform::ListCollection>(std::move(rows)));
  // The new rows are laid out before the scroll position is set, so that the position applies to
  // them and not to the replaced list.
  list->validate();
  list->setVerticalScrollPosition(model().accType);
}

void AccumulatedGiftView::dispose() {
  // Forgets the scroll position, so a list built later starts at the top unless a position is
  // saved again.
  model().accType = 0;
  ColorfulTab::dispose();
}

// ---- gift code

ExchangeView::ExchangeView() {
  addText("激活码兑换", 240, 0, 200, 24, 0xFFE6A0);
  addPicture("colorful.cdkInfo", 20, 50);
  addPicture("colorful.textDi", 110, 200);
  input = ComponentsFactory::createTextInput("", false, MAX_CHARS, "0-9a-zA-Z", 0xFFFFFF, 30);
  input->setPosition(120, 205);
  input->setSize(380, 44);
  addChild(input);
  btn = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", "兑换礼包",
                                        Listener([this](platform::Event&) { send(); }));
  btn->setPosition(250, 300);
  addChild(btn);
}

void ExchangeView::send() {
  if (input->text().empty()) {
    MessageCtrl::getInstance().showMessage("请输入激活码");
    return;
  }
  ProtocalActiviData::getInstance().sendActiveCodeRequst(input->text());
  // The input is emptied at once, without waiting for the server's answer, so a rejected code has
  // to be typed again.
  input->setText("");
}

}  // namespace game
