/*
 * Draws one auction offer as a list row and runs its bid and buyout dialogs. A row holds the offer
 * it was given but uses only its index, fetching the current offer from MarketModel for drawing,
 * ticking and buying. A bid goes through bid, confirmBid and send, a buyout through buyout and
 * send. Each of these steps looks the offer up again, since a new list may arrive while a dialog
 * is open. A one-second timer refreshes the countdown and the bidder until the offer ends or
 * disappears.
 */
#include "shop/auction/SingleGoods.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/records/PlayerCtrl.h"
#include "shell/timer/TimerManager.h"
#include "shop/auction/BlackMarketCtrl.h"
#include "shop/auction/ProtocalBlackMarket.h"
#include "shop/data/ShopPartManager.h"
#include "tables/text/KeyWord.h"
#include "tables/utils/ColorUtil.h"
#include "tables/utils/Utils.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/settings/SystemCtrl.h"

namespace game {

using platform::Listener;

namespace {

constexpr const char* kGoneText = "该商品可能已下架，请重新选择其他商品！";
constexpr uint32_t kCaptionColor = 0xFEF1A7;
constexpr uint32_t kTimeColor = 0xFF0000;
constexpr const char* kGround = "blackMarketItemBg1";
constexpr const char* kHotGround = "blackMarketItemBg2";

// Null while no player controller exists. The helpers below then report level 0, money 0 and actor
// -1, an id that no offer carries, since the message's ids are unsigned.
const Player* player() { return PlayerCtrl::exists() ? &PlayerCtrl::getInstance().playerData : nullptr; }
int64_t playerLevel() { return player() ? int64_t(player()->Player_Level) : 0; }
int64_t playerMoney() { return player() ? int64_t(player()->Player_Money) : 0; }
int64_t playerActor() { return player() ? int64_t(player()->Player_ActorId) : -1; }
// Only the upper end is limited: 3000000000 becomes 2147483647. It serves the prompt and the
// spending check; the price sent is not clamped this way.
int32_t clamp32(int64_t v) { return static_cast<int32_t>(std::min<int64_t>(v, INT32_MAX)); }

uint32_t colourOf(std::string_view hex) {
  // Expects the form "#RRGGBB", so "#FF8000" gives 0xFF8000. Any other length or first character
  // gives white.
  if (hex.size() != 7 || hex[0] != '#') return 0xFFFFFF;
  return static_cast<uint32_t>(std::strtoul(std::string(hex.substr(1)).c_str(), nullptr, 16));
}

uint32_t qualityColour(const MarketOffer& o) {
  switch (o.Csv_Type) {
    case 0:
      return colourOf(ColorUtil::getItemColorByQuality(o.Csv_Quality));
    case 1:
      return colourOf(ColorUtil::getCardColorByQuality(o.Csv_Quality));
    case 2:
      return colourOf(ColorUtil::getEquipColorByQuality(o.Csv_Quality));
    default:
      return 0xFFFFFF;
  }
}

std::shared_ptr<MyLabel> label(platform::Sprite& parent, double x, double y, double w, uint32_t colour,
                               const std::string& text = "") {
  auto l = std::make_shared<MyLabel>(text, w, colour, "left", 26, 17);
  l->setPosition(x, y);
  parent.addChild(l);
  return l;
}

// A plain refusal: either button only closes it.
void refuse(const std::string& text) { Alert::show(text); }

void askRecharge(int64_t amount) {
  Alert::show(
      lan(94, amount), "提示", 0, [] { ShopPartManager::getInstance().payforweb(); }, {}, lan(440), lan(437));
}

void saveLogV() {
  // Without the exists() test, getInstance would make a controller for a screen that is not open.
  if (BlackMarketCtrl::exists()) BlackMarketCtrl::getInstance().saveLogV();
}

}  // namespace

SingleGoods::SingleGoods() {
  setXlWidth(WIDTH);
  setXlHeight(HEIGHT);
}

// The scheduler's entry is bound to this object, so it has to go before the row does.
SingleGoods::~SingleGoods() { stopTicking(); }

// The smallest raise is a tenth of the base price, rounded down but at least 1: a base of 250
// gives 25, a base of 5 gives 1.
int64_t SingleGoods::raiseOf(int64_t basePrice) { return std::max<int64_t>(1, basePrice / 10); }

// Caps a bid at the buyout price: with a buyout price of 1000, a bid of 1200 becomes 1000 and 800
// stays 800.
int64_t SingleGoods::sentBid(int64_t bid, int64_t maxPrice) { return bid >= maxPrice ? maxPrice : bid; }

std::string SingleGoods::timeLeftText(int64_t endTime, double now) {
  const double left = static_cast<double>(endTime) - now;
  if (!(left > 0)) return lan(99);
  // Fractions of a second are cut off. An end of 10000 at time 6274.5 leaves 3725 whole seconds,
  // shown as 1 hour, 2 minutes and 5 seconds.
  const auto whole = static_cast<int64_t>(left);
  return lan(100, whole / 3600, whole % 3600 / 60, whole % 60);
}

std::string SingleGoods::inputPrompt() {
  const std::string text = lan(INPUT_PROMPT_TEXT);
  const auto at = text.find("{p0}");
  // Keeps only what follows the four characters of the placeholder; a text without one is used
  // whole.
  return at == std::string::npos ? text : text.substr(at + 4);
}

MarketOfferPtr SingleGoods::offer() const { return MarketModel::getInstance().getOne(offerIndex()); }

int32_t SingleGoods::offerIndex() const {
  auto o = data().object<MarketOffer>();
  // No list message assigns -1, so a row without data finds no offer.
  return o ? o->index : -1;
}

// Creates the children once; commitData and tick fill them later. Labels that are not kept in a
// field have a fixed text.
void SingleGoods::initialize() {
  ground_ = ComponentsFactory::createCommonInstance9Img(kGround, WIDTH, HEIGHT);
  groundName_ = kGround;
  if (ground_) addChild(ground_);
  icon_ = std::make_shared<GoodsItem>(GoodsItem::SMALL_GRID);
  icon_->setPosition(14, 8);
  addChild(icon_);
  num_ = std::make_shared<MyLabel>("", 90, 0xFFFFFF, "center", 20, 14);
  num_->setPosition(14, 103);
  addChild(num_);
  name_ = label(*this, 116, 10, 200, 0xFFFFFF);
  label(*this, 116, 46, 80, kCaptionColor, lan(98) + "：");
  maxPrice_ = label(*this, 186, 46, 90, 0xFFFFFF);
  if (auto d = ComponentsFactory::createCommonInstanceImg("stone_icon", 278, 46, 24, 24)) addChild(d);
  label(*this, 116, 82, 80, kCaptionColor, lan(102) + "：");
  nowPrice_ = label(*this, 186, 82, 90, 0xFFFFFF);
  if (auto d = ComponentsFactory::createCommonInstanceImg("stone_icon", 278, 82, 24, 24)) addChild(d);
  time_ = label(*this, 320, 10, 200, kTimeColor);
  label(*this, 320, 46, 90, kCaptionColor, lan(97) + "：");
  count_ = label(*this, 404, 46, 120, 0xFFFFFF);
  label(*this, 320, 82, 110, kCaptionColor, lan(91) + "：");
  bidder_ = label(*this, 422, 82, 134, 0xFFFFFF);
  bidBtn_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", lan(106),
                                            Listener::bind(this, &SingleGoods::onBid));
  bidBtn_->setPosition(WIDTH - 130, 10);
  bidBtn_->setScale(0.8);
  addChild(bidBtn_);
  buyoutBtn_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "", lan(105),
                                               Listener::bind(this, &SingleGoods::onBuyout));
  buyoutBtn_->setPosition(WIDTH - 130, 68);
  buyoutBtn_->setScale(0.8);
  addChild(buyoutBtn_);
}

void SingleGoods::commitData() {
  // The labels exist only after initialize, and drawing needs them.
  if (!name_) return;
  auto o = offer();
  if (!o) return;
  drawOffer(*o);
  // Each drawing ticks at once and then every second; one that had stopped starts again.
  if (!ticking()) TimerManager::getInstance().add(TICK_MS, TimerDriver::TimerFn::bind(this, &SingleGoods::tick));
  tick();
}

void SingleGoods::drawOffer(const MarketOffer& o) {
  // A kind of 0 means that the type has no icon, so the previous offer's picture is cleared and
  // hidden.
  if (const int kind = GoodsItem::kindOfGoodsType(o.Csv_Type)) {
    icon_->setData(kind, o.Csv_ItemIndex);
    icon_->setVisible(true);
  } else {
    icon_->clear();
    icon_->setVisible(false);
  }
  num_->setText(Utils::getValueFormat(o.Csv_Num));
  name_->setTextFitted(o.Csv_Name);
  name_->setColor(qualityColour(o));
  maxPrice_->setText("  " + std::to_string(o.Csv_MaxPrice));
  nowPrice_->setText("  " + std::to_string(o.nowPrice));
  const bool hot = o.index == MarketModel::getInstance().hotIndex;
  const std::string want = hot ? kHotGround : kGround;
  // The background is rebuilt only when the row changes between hot and ordinary. It goes in at
  // position 0 to stay behind the other children.
  if (want != groundName_) {
    if (ground_) ground_->removeFromParent(true);
    ground_ = ComponentsFactory::createCommonInstance9Img(want, WIDTH, HEIGHT);
    if (ground_) addChildAt(ground_, 0);
    groundName_ = want;
  }
  drawBidders(o);
}

void SingleGoods::drawBidders(const MarketOffer& o) {
  count_->setText(std::to_string(o.autionCnt) + lan(104));
  // Another player's name: plain text.
  bidder_->setTextFitted(o.actorName.empty() ? "暂无" : o.actorName);
}

void SingleGoods::tick() {
  auto o = offer();
  // Once a newer list lacks this index, the timer ends itself.
  if (!o || !time_) {
    stopTicking();
    return;
  }
  drawBidders(*o);
  const double now = Utils::getServerTime();
  time_->setText(timeLeftText(o->endTime, now));
  // The same test as in timeLeftText, made after drawing, so the ended text is on show when the
  // timer stops.
  if (!(static_cast<double>(o->endTime) - now > 0)) stopTicking();
}

bool SingleGoods::ticking() const {
  // The timer is found by binding the same object and method again. The const_cast only serves
  // that binding; the row is not changed.
  return platform::Singleton<TimerDriver>::exists() && TimerManager::getInstance().hasTimer(TimerDriver::TimerFn::bind(
                                                           const_cast<SingleGoods*>(this), &SingleGoods::tick));
}

void SingleGoods::stopTicking() {
  if (platform::Singleton<TimerDriver>::exists())
    TimerManager::getInstance().remove(TimerDriver::TimerFn::bind(this, &SingleGoods::tick));
}

void SingleGoods::onBid(platform::Event&) { bid(); }
void SingleGoods::onBuyout(platform::Event&) { buyout(); }

// Finds the offer for an action, or tells the player it is gone and returns null. An offer whose
// position does not fit the request's byte, such as 128, counts as gone too.
MarketOfferPtr SingleGoods::present(int32_t index) {
  auto o = MarketModel::getInstance().getOne(index);
  if (o && !ProtocalBlackMarket::carries(o->index)) {
    platform::log::warn("auction: offer at position {} cannot be named in a request; refused", o->index);
    o = nullptr;
  }
  if (!o) MessageCtrl::getInstance().showMessage(kGoneText);
  return o;
}

void SingleGoods::bid(int32_t index) {
  // Saved before any request, because the answer replaces the rows and the view then scrolls back
  // to this position.
  saveLogV();
  auto o = present(index);
  if (!o) return;
  if (playerLevel() < o->Csv_LevelLimit) return refuse(lan(107, o->Csv_LevelLimit));
  if (playerActor() == o->actorId) return refuse(lan(108));
  // A current price of 500 and a base price of 250 make 525 the least bid, which the prompt offers
  // as its starting value.
  const int64_t least = o->nowPrice + raiseOf(o->Csv_BasePrice);
  // The callback captures the index and not the offer, so that confirmBid works on the list as it
  // is when the player confirms.
  Alert::showInputText(clamp32(least), inputPrompt(), "提示", 0, [index] {
    const auto input = Alert::thisInput();
    confirmBid(index, input ? input->text() : std::string());
  });
}

void SingleGoods::confirmBid(int32_t index, const std::string& typed) {
  auto o = present(index);
  if (!o) return;
  const bool digits =
      typed.size() <= 18 && std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) return refuse(lan(110));
  const int64_t bid = typed.empty() ? 0 : std::stoll(typed);
  // Checked against the current price, which may have risen while the prompt was open.
  if (bid < o->nowPrice + raiseOf(o->Csv_BasePrice)) return refuse(lan(111));
  // The diamonds asked for are what goes out: a bid past the buyout price costs the buyout price.
  const int64_t sent = sentBid(bid, o->Csv_MaxPrice);
  if (playerMoney() < sent) return askRecharge(sent);
  // When no confirmation is called for, the bid goes out at once. It is passed on uncapped, as
  // send applies the cap itself.
  if (!SystemCtrl::getInstance().detectionConsumerTips(clamp32(sent)))
    return send(index, ProtocalBlackMarket::KIND_BID, bid);
  // The question names what will be paid: with a buyout price of 1000, a bid of 800 shows 800 and
  // one of 1200 shows 1000.
  const std::string text = bid < o->Csv_MaxPrice ? lan(92, bid) : lan(93, o->Csv_MaxPrice);
  Alert::show(
      text, "提示", 0, [index, bid] { send(index, ProtocalBlackMarket::KIND_BID, bid); }, {}, lan(440), lan(437));
}

void SingleGoods::buyout(int32_t index) {
  saveLogV();
  auto o = present(index);
  if (!o) return;
  // The highest bidder may buy out.
  if (playerLevel() < o->Csv_LevelLimit) return refuse(lan(95, o->Csv_LevelLimit));
  if (playerMoney() < o->Csv_MaxPrice) return askRecharge(o->Csv_MaxPrice);
  if (!SystemCtrl::getInstance().detectionConsumerTips(clamp32(o->Csv_MaxPrice)))
    return send(index, ProtocalBlackMarket::KIND_BUYOUT, 0);
  Alert::show(
      lan(96, o->Csv_MaxPrice), "提示", 0, [index] { send(index, ProtocalBlackMarket::KIND_BUYOUT, 0); }, {}, lan(440),
      lan(437));
}

void SingleGoods::send(int32_t index, int32_t kind, int64_t bid) {
  auto o = present(index);
  if (!o) return;
  // The price is worked out from the offer as the model holds it now, after any confirmation
  // dialog: the buyout price itself, or the bid capped at it.
  const int64_t price = kind == ProtocalBlackMarket::KIND_BUYOUT ? o->Csv_MaxPrice : sentBid(bid, o->Csv_MaxPrice);
  ProtocalBlackMarket::getInstance().auctionGoods(o->index, price, kind);
}

void SingleGoods::dispose() {
  if (isDisposed()) return;
  // The timer is removed before the base teardown, so no tick can reach labels that are already
  // disposed of.
  stopTicking();
  ListItemRenderer::dispose();
}

}  // namespace game
