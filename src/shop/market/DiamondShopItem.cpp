/*
 * Prices, shows and sends the fixed diamond purchases, choosing the rule by the row's id string.
 * The static methods take the row and a player record, so the cell, the dialog and the request
 * work from the same formulas. commitData and player updates both lead to redraw, which recomputes
 * price and texts; buy reads the record again, then sends at once or after the dialog's OK. A new
 * kind of row needs its id added in priceOf, confirmText and send, and in sentValue if its number
 * is not buyNum1.
 */
#include "shop/market/DiamondShopItem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "campaign/BarrierCtrl.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/records/PlayerCtrl.h"
#include "shell/events/GameDispatcher.h"
#include "shop/data/ProtocalShopInfo.h"
#include "shop/market/ShopCell.h"
#include "shop/market/ShopClass.h"
#include "tables/info/CoefInfo.h"
#include "tables/text/KeyWord.h"
#include "uikit/alert/Alert.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/settings/SystemCtrl.h"

namespace game {

using platform::Listener;

namespace {

constexpr int32_t kPoolCap = 100;
constexpr int32_t kPoolTopPrice = 50;

// Falls back to a default record while no PlayerCtrl exists, so drawing a row does not ask for
// one. Otherwise the reference is to live data, and a later read can give other values.
const Player& player() {
  static const Player none;
  return platform::Singleton<PlayerCtrl>::exists() ? PlayerCtrl::getInstance().playerData : none;
}

// Reads column Csv_Param1, Csv_Param2 and so on from the coefficient row named by the key; a
// missing row counts as 0, so the formulas still yield a number.
double param(const std::string& key, int n) {
  const CsvRowPtr coef = CoefInfo::getRecord(key);
  if (!coef) platform::log::warn("shop: no coef row {}; its price reads 0", key);
  return coef ? coef->getNumber("Csv_Param" + std::to_string(n)) : 0;
}

// A formula's fraction is cut when the price is stored; it never leaves the int32 range.
int32_t stored(double v) {
  // Written as a negated test so that NaN ends here as 0 too, along with zero and negative values.
  // After both tests the cast is in range: 28.28 becomes 28, while 3e9 is held at 2147483647.
  if (!(v > 0)) return 0;
  if (!(v < double(std::numeric_limits<int32_t>::max()))) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(v);
}

bool isGoldTier(const std::string& id) {
  return id == "Shop_BuyGold" || id == "Shop_BuyGold2" || id == "Shop_BuyGold3";
}

// The tier's purchases in the packed counter: tier 1 bits 0-7, tier 2 bits 8-15, tier 3 everything from bit 16.
uint32_t goldTimes(const std::string& id, uint32_t packed) {
  // With packed 0x00050302, tier 1 reads 2, tier 2 reads 3 and tier 3 reads 5. Any other id falls
  // through to the last line, so the caller checks isGoldTier first.
  if (id == "Shop_BuyGold") return packed & 0xFF;
  if (id == "Shop_BuyGold2") return (packed >> 8) & 0xFF;
  return packed >> 16;
}

}  // namespace

DiamondShopItem::DiamondShopItem() {
  setXlWidth(ROW_W);
  setXlHeight(ROW_H);
}

DiamondShopItem::~DiamondShopItem() { unlisten(); }

int32_t DiamondShopItem::priceOf(const Row& row, const Player& p) {
  const std::string& id = row.id;
  if (id == "Shop_BuyStamina") return stored(double(BarrierCtrl::staminaPrice(p.Player_StaminaTimes)));
  // Doubles for every 2 added to Player_LeadershipAdd: with a base of 10, a value of 3 gives 10 *
  // 2^1.5 = 28.28, stored as 28. The coefficient key is the id with a 1 appended.
  if (id == "Shop_BuyLeadershipAdd")
    return stored(param(id + "1", 1) * std::pow(2.0, double(p.Player_LeadershipAdd) / 2.0));
  // Grows evenly: with params 10 and 5 and two purchases counted, the next costs 20.
  if (isGoldTier(id)) return stored(param(id, 1) + param(id, 2) * double(goldTimes(id, p.Player_BuyGoldTimes)));
  if (id == "Shop_BuyStaminaPool") {
    const int32_t pool = p.Player_PoolStamina;
    if (pool <= 0) return 0;
    // Half the pool rounded up, so 1 costs 1 and 99 costs 50, which meets the flat 50 charged from
    // 100 on.
    return pool < kPoolCap ? (pool + 1) / 2 : kPoolTopPrice;
  }
  if (id == "Shop_BuyFriendLimit1") return stored(param(id, 1) + param(id, 2) * double(p.Player_FriendLimit));
  if (id == "Shop_BuyBagSize1" || id == "Shop_BuyBagSize2") return stored(param(id, 1));
  platform::log::warn("shop: no price rule for the diamond row {}", id);
  return 0;
}

int64_t DiamondShopItem::goldPerBuy(const Row& row, const Player& p) {
  return static_cast<int64_t>(param(row.id, 3) * double(p.Player_Level) + param(row.id, 4));
}

int32_t DiamondShopItem::poolAmount(const Player& p) { return std::clamp<int32_t>(p.Player_PoolStamina, 0, kPoolCap); }

std::string DiamondShopItem::confirmText(const Row& row, const Player& p) {
  const int32_t price = priceOf(row, p);
  const std::string& id = row.id;
  if (id == "Shop_BuyBagSize1" || id == "Shop_BuyBagSize2") return lan(986, row.btn1Label, lan(981), price);
  if (id == "Shop_BuyFriendLimit1") return lan(986, row.btn1Label, lan(990), price);
  if (id == "Shop_BuyLeadershipAdd") return lan(986, row.btn1Label, lan(305), price);
  if (id == "Shop_BuyStamina") return lan(988, price);
  if (isGoldTier(id)) return lan(985, goldPerBuy(row, p), price);
  // The pool names the price the row shows and the stamina the request asks for.
  if (id == "Shop_BuyStaminaPool")
    return "确定花费" + std::to_string(price) + "钻石购买" + std::to_string(poolAmount(p)) + "体力吗？";
  return "";
}

void DiamondShopItem::initialize() {
  ShopCell::ground(*this, ROW_W, ROW_H);
  icon_ = std::make_shared<GoodsBox>();
  icon_->setScale(0.9);
  icon_->setPosition(14, 10);
  icon_->setTouchable(false);
  addChild(icon_);
  auto label = [this](double x, double y, double w, uint32_t color, float size) {
    return ShopCell::label(*this, x, y, w, color, size, 28);
  };
  name_ = label(124, 12, 200, 0xFFE070, 20);
  pool_ = label(330, 14, 150, 0x66FF66, 18);
  content_ = label(124, 50, 360, 0xFFFFFF, 16);
  price_ = label(552, 40, 80, 0xFFFFFF, 18);
  if (auto coin = ComponentsFactory::createCommonInstanceImg("stone_icon", 516, 38, 30, 30)) addChild(coin);
  buy_ = ComponentsFactory::createButton("default_btn_skin", "down_btn_skin", "disabled_btn_skin", "",
                                         Listener::bind(this, &DiamondShopItem::onBuy));
  buy_->setScale(0.8);
  buy_->setPosition(616, 32);
  addChild(buy_);
  GameDispatcher::getInstance().addEventListener(PlayerCtrl::UPDATE_PLAYERDATA,
                                                 Listener::bind(this, &DiamondShopItem::onPlayer));
  listening_ = true;
}

void DiamondShopItem::commitData() { redraw(); }

void DiamondShopItem::redraw() {
  auto r = row();
  // A player update can reach a cell that has no row, and data can come before the labels exist;
  // both end here.
  if (!r || !name_) return;
  const Player& p = player();
  icon_->showBoxBorder(5);
  icon_->showBoxIconTx(r->image);
  name_->setText(r->name);
  content_->setText(isGoldTier(r->id) ? lan(1045, goldPerBuy(*r, p)) : r->content);
  price_->setText(std::to_string(priceOf(*r, p)));
  buy_->setLabel(r->btn1Label);
  const bool pool = r->id == "Shop_BuyStaminaPool";
  pool_->setVisible(pool);
  if (pool)
    pool_->setText(std::to_string(p.Player_PoolStamina) + "/" + std::to_string(ShopPartManager::MAX_STAMINAPOOL_NUM));
  // Only an empty pool disables the button. Setting it on each redraw turns it on again when a
  // reused cell moves from that row to another.
  buy_->setIsEnabled(!pool || p.Player_PoolStamina > 0);
}

void DiamondShopItem::onPlayer(platform::Event&) { redraw(); }
void DiamondShopItem::onBuy(platform::Event&) { buy(); }

void DiamondShopItem::buy() {
  auto r = row();
  if (!r) return;
  const Player& p = player();
  // The button is off in this state, but buy is public and the record can differ from the one last
  // drawn, so the check is repeated.
  if (r->id == "Shop_BuyStaminaPool" && p.Player_PoolStamina <= 0) {
    MessageCtrl::getInstance().showMessage(POOL_EMPTY_TOAST);
    return;
  }
  // The request carries what the dialog named, even if the record moves before OK.
  const Row row = *r;
  // The callback below holds this and the copied row by value, so it does not depend on the cell
  // still existing when the player confirms.
  const int32_t value = sentValue(row, p);
  if (!SystemCtrl::getInstance().detectionConsumerTips(priceOf(row, p))) {
    send(row, value);
    return;
  }
  Alert::show(
      confirmText(row, p), "提示", 0, [row, value] { send(row, value); }, {}, lan(KeyWord::StrId_Common_Confirm),
      lan(KeyWord::StrId_Common_Cancel));
}

int32_t DiamondShopItem::sentValue(const Row& row, const Player& p) {
  if (row.id == "Shop_BuyStaminaPool") return poolAmount(p);
  if (row.id == "Shop_BuyStamina") return 0;
  return row.buyNum1;
}

void DiamondShopItem::send(const Row& row, int32_t value) {
  ShopClass::getInstance().getLogVs();
  auto& proto = ProtocalShopInfo::getInstance();
  const std::string& id = row.id;
  if (id == "Shop_BuyStaminaPool")
    proto.sendBuyBodyForcePool(value);
  else if (id == "Shop_BuyStamina")
    proto.sendBuyBodyForce(value);
  else if (isGoldTier(id))
    proto.sendBuyGold(value);
  else if (id == "Shop_BuyFriendLimit1")
    proto.sendBuyFriendLimit(value);
  else if (id == "Shop_BuyBagSize1" || id == "Shop_BuyBagSize2")
    proto.sendBuyBag(value);
  else if (id == "Shop_BuyLeadershipAdd")
    proto.sendBuyLeadership(value);
  else
    platform::log::warn("shop: the diamond row {} has no request; nothing sent", id);
}

void DiamondShopItem::unlisten() {
  if (!listening_) return;
  listening_ = false;
  if (platform::Singleton<GameDispatcher>::exists())
    GameDispatcher::getInstance().removeEventListener(PlayerCtrl::UPDATE_PLAYERDATA,
                                                      Listener::bind(this, &DiamondShopItem::onPlayer));
}

void DiamondShopItem::dispose() {
  // Stops the updates before the base class takes the cell down, so that no redraw reaches a
  // disposed cell.
  unlisten();
  ListItemRenderer::dispose();
}

}  // namespace game
