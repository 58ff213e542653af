/*
 * Builds the recharge window, fills its list from PayCtrl's options and keeps the line with the
 * total up to date. configUI must run first; it creates the controls and subscribes to the payment
 * adapter. An adapter event starts a short timer series that rereads the total from the player
 * record, while a touch on the link sends a refresh request. Timers and listeners refer to this
 * object, so both dispose and the destructor release them.
 */
#include "shop/pay/PayView.h"

#include "login/loginsdk/LoginSDKCtrl.h"
#include "login/loginsdk/LoginSDKEvent.h"
#include "platform/controls/ListCollection.h"
#include "platform/core/App.h"
#include "platform/core/Singleton.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "session/records/PlayerCtrl.h"
#include "shop/gift/ProtocalActiviData.h"
#include "shop/pay/PayBuyItemDialog.h"
#include "shop/pay/PayCtrl.h"
#include "shop/pay/PayListItem.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

using platform::Listener;

namespace {
constexpr double kPanelW = 720, kPanelH = 560, kPanelX = 120, kPanelY = 50;
constexpr double kListX = kPanelX + 40, kListY = kPanelY + 170, kListW = 640, kListH = 360;
}  // namespace

PayView::PayView() = default;

PayView::~PayView() {
  // Repeats the cleanup of dispose for a view destroyed without it; each of the three calls does
  // nothing the second time.
  stopReread();
  stopLinkReset();
  unlisten();
}

std::string PayView::totalText(int64_t pay) {
  const bool negative = pay < 0;
  // pay counts tenths of a yuan: 125 reads "12.5" and 120 reads "12". The sign is taken off first
  // because -5 / 10 is 0 and would lose it; this way -5 reads "-0.5".
  const int64_t v = negative ? -pay : pay;
  std::string yuan = std::to_string(v / 10);
  if (v % 10 != 0) yuan += "." + std::to_string(v % 10);
  return "您已累积充值：" + std::string(negative ? "-" : "") + yuan + " 元";
}

void PayView::configUI() {
  // A second call would add every control and listener again.
  if (built_) return;
  built_ = true;
  setTopView(false);
  setReturnBtn(false);
  setCloseBtn(true);
  setViewFloorBg(false);
  defCloseHander = [this] { onClose(); };
  initPanel4({}, kPanelW, kPanelH, kPanelX, kPanelY, kPanelX + kPanelW - 40, kPanelY - 20);
  // The shade under the panel takes every touch meant for the screen below.
  auto shade = std::make_shared<platform::Quad>(960, 640, 0x000000);
  shade->setAlpha(0.5);
  // Index 0 puts the shade beneath what initPanel4 has already added.
  addChildAt(shade, 0);
  total_ = std::make_shared<MyLabel>("", 320, GREEN, "left", 30, 20);
  total_->setPosition(kPanelX + 40, kPanelY + 40);
  addChild(total_);
  link_ = std::make_shared<MyLabel>("", 280, GREEN, "left", 30, 18);
  link_->setHtmltext(LINK_TEXT);
  link_->setTouchable(true);
  link_->setPosition(kPanelX + 400, kPanelY + 42);
  link_->addEventListener(platform::TouchEvent::TOUCH, Listener::bind(this, &PayView::onLinkTouch));
  addChild(link_);
  if (auto banner = ComponentsFactory::createCommonInstanceImg("pay.dblstr", kPanelX + 60, kPanelY + 85))
    addChild(banner);
  list_ = ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(), [] { return std::make_shared<PayListItem>(); }, 10, {}, false);
  list_->setSize(kListW, kListH);
  list_->setPosition(kListX, kListY);
  list_->setVerticalScrollPolicy(platform::ScrollPolicy::On);
  list_->setScrollBarDisplayMode(platform::ScrollBarDisplayMode::None);
  addChild(list_);
  writeTotal();
  // The first write belongs to the building and is not counted.
  totalWrites_ = 0;
  // Kept so that unlisten removes the listeners from the same adapter, even if another has become
  // current since.
  sdk_ = LoginSDKCtrl::currentSDK();
  if (sdk_) {
    sdk_->addEventListener(LoginSDKEvent::PAYVIEW_CLOSED, Listener::bind(this, &PayView::onAdapterReturned));
    sdk_->addEventListener(LoginSDKEvent::PAY_RESULT_OK, Listener::bind(this, &PayView::onAdapterReturned));
  }
}

void PayView::updateData() {
  if (!list_) return;
  std::vector<platform::DataItem> items;
  // Each row gets its own copy of the option, and the list a new collection in place of the old
  // one.
  for (const auto& p : PayCtrl::PAY_OPTIONS) items.emplace_back(std::make_shared<PayProduct>(p));
  list_->setDataProvider(std::make_shared<platform::ListCollection>(std::move(items)));
}

std::shared_ptr<PayBuyItemDialog> PayView::dialog() const {
  auto d = dialog_.lock();
  return d && d->parent() ? d : nullptr;
}

void PayView::showBuyItem(const PayProduct& data) {
  auto d = dialog();
  // An open dialog is reused and refilled; a closed one is replaced. The weak pointer leaves
  // ownership to the child list.
  if (!d) {
    d = std::make_shared<PayBuyItemDialog>();
    dialog_ = d;
  }
  d->updateData(data);
  addChild(d);
}

void PayView::writeTotal() {
  if (!total_) return;
  const int64_t pay =
      platform::Singleton<PlayerCtrl>::exists() ? int64_t(PlayerCtrl::getInstance().playerData.Player_Pay) : 0;
  total_->setText(totalText(pay));
  ++totalWrites_;
}

void PayView::refreshPayNum() {
  // Ends the series on its last tick: six ticks have passed when the seventh comes, 6 > 5 stops
  // the timer, and the total is still written once more. At 2 s a tick that is 14 s after the
  // start.
  if (rereadCount_ > REREADS - 2) stopReread();
  ++rereadCount_;
  writeTotal();
}

void PayView::onAdapterReturned(platform::Event&) {
  // A further adapter event during a series starts it afresh, so two timers never run side by
  // side.
  stopReread();
  rereadCount_ = 0;
  rereadTimer_ = platform::App::instance().timers().setInterval([this] { refreshPayNum(); }, REREAD_MS);
}

void PayView::onLinkTouch(platform::Event& e) {
  auto& te = static_cast<platform::TouchEvent&>(e);
  // Reacts to the press alone; moves and releases on the link are ignored.
  if (!te.getTouch(link_.get(), platform::TouchPhase::Began)) return;
  stopReread();
  // Another touch within the 5 s sends again and restarts the wait, so the older timer can't
  // restore the text early.
  stopLinkReset();
  link_->setHtmltext(LINK_SENT_TEXT);
  link_->setColor(RED);
  ProtocalActiviData::getInstance().getPlayPay();
  linkTimer_ = platform::App::instance().timers().setTimeout(
      [this] {
        // The timeout has fired, so its id is forgotten and won't be cleared later.
        linkTimer_ = 0;
        link_->setHtmltext(LINK_TEXT);
        link_->setColor(GREEN);
      },
      LINK_RESET_MS);
}

void PayView::stopReread() {
  // The view may be destroyed after the App at shutdown, hence the check. An id of 0 means no
  // timer.
  if (rereadTimer_ && platform::App::exists()) platform::App::instance().timers().clear(rereadTimer_);
  rereadTimer_ = 0;
}

void PayView::stopLinkReset() {
  if (linkTimer_ && platform::App::exists()) platform::App::instance().timers().clear(linkTimer_);
  linkTimer_ = 0;
}

void PayView::unlisten() {
  if (!sdk_) return;
  // Needs the same object, method and event names as the subscription in configUI.
  sdk_->removeEventListener(LoginSDKEvent::PAYVIEW_CLOSED, Listener::bind(this, &PayView::onAdapterReturned));
  sdk_->removeEventListener(LoginSDKEvent::PAY_RESULT_OK, Listener::bind(this, &PayView::onAdapterReturned));
  sdk_.reset();
}

void PayView::onClose() {
  // Keeps the view alive until removeFromParent returns, as the parent may own it alone.
  auto self = std::static_pointer_cast<PayView>(shared_from_this());
  removeFromParent(true);
}

void PayView::dispose() {
  stopReread();
  stopLinkReset();
  unlisten();
  BaseModuleView::dispose();
}

}  // namespace game
