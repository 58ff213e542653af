/*
 * Keeps the shop's data between the message handlers that fill it and the screens that read it. A
 * setter stores its value first and dispatches the event afterwards, so a listener that reads back
 * gets the new state. The diamond rows are rebuilt at each getInstance, while the gift and badge
 * lists are built once, as soon as the tables are loaded. The server's counts are kept apart as
 * pairs and written into the gift rows when a list is asked for. The countdown is a fixed deadline
 * that a timer compares with the clock.
 */
#include "shop/data/ShopPartManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "session/SessionHooks.h"
#include "shell/config/GameConfig.h"
#include "shell/timer/TimerManager.h"
#include "tables/csv/CsvManager.h"
#include "tables/info/CoefInfo.h"

namespace game {

namespace {

// The amount comes from the coefficient row's Csv_Param3; a missing row gives 0 in the text.
std::string goldContent(const char* coef) {
  auto row = CoefInfo::getRecord(std::string(coef));
  return "每次购买，得到" + std::to_string(row ? row->getInt("Csv_Param3") : 0) + "金币";
}

}  // namespace

ShopPartManager& ShopPartManager::getInstance() {
  auto& m = platform::Singleton<ShopPartManager>::getInstance();
  // This reassigns diamondInfo at every call, so a reference or iterator into its rows must not be
  // kept across another getInstance.
  m.refreshLists();
  return m;
}

ShopPartManager::ShopPartManager() = default;

ShopPartManager::~ShopPartManager() {
  // At program end the timer driver may already be gone, and removing the timer would then reach
  // for a destroyed singleton.
  if (platform::Singleton<TimerDriver>::exists()) removeRemainTime();
}

bool ShopPartManager::isChangeGold(int32_t id) {
  static constexpr int32_t ids[] = {1005, 1006, 1007, 1009, 1017, 1029, 1219, 1456, 1458, 1501};
  return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

void ShopPartManager::refreshLists() {
  const bool tables = CsvManager::Instance().isCsvInit();
  auto gold = [&](const char* coef, int n) {
    return DiamondRow{coef, "购买金币", tables ? goldContent(coef) : "每次购买，得到0金币", "购买金币", "gold", n};
  };
  const DiamondRow pool{"Shop_BuyStaminaPool", "体力池", "体力用不完，系统帮你攒！", "购买体力", "redBodyForce", -1};
  const DiamondRow stamina{"Shop_BuyStamina", "购买体力", "花费钻石，购买120点体力", "购买体力", "bodyforce", -1};
  const DiamondRow friends{
      "Shop_BuyFriendLimit1", "购买好友上限", "使你的好友最大数量上限提高", "购买1个", "friendLimit", 1};
  const DiamondRow bag5{"Shop_BuyBagSize1", "购买卡牌栏位", "使英雄要塞最大卡牌存放数量上限提高", "购买5个", "bag", 5};
  const DiamondRow bag20{"Shop_BuyBagSize2", "购买卡牌栏位", "使英雄要塞最大卡牌存放数量上限提高",
                         "购买20个",         "bag",          20};
  const DiamondRow lead{
      "Shop_BuyLeadershipAdd", "购买临时领导力", "使本日领导力得到暂时的提升", "购买2点", "leadership", 2};
  // With the switch on, the three gold rows are left out and 6 rows remain instead of 9. A row's
  // position therefore depends on the switch: the friend limit is at index 2 or at index 5.
  if (GameConfig::ISNEEDCHANGE)
    diamondShopList_.diamondInfo = {pool, stamina, friends, bag5, bag20, lead};
  else
    diamondShopList_.diamondInfo = {
        pool,  stamina, gold("Shop_BuyGold", 0), gold("Shop_BuyGold2", 1), gold("Shop_BuyGold3", 2), friends, bag5,
        bag20, lead};
  // Until the tables are loaded built_ stays false, so the gift and badge lists are tried again at
  // the next getInstance.
  if (!tables || built_) return;
  auto& csv = CsvManager::Instance();
  gifts_.clear();
  if (const auto* list = csv.giftCsv().csvList()) {
    for (uint32_t key : list->keys()) {
      auto row = csv.giftCsv().getRecord(static_cast<int64_t>(key));
      if (!row || key < 1001 || row->getInt("Csv_Id") == 0) continue;
      row->set("changeGold", int64_t(isChangeGold(static_cast<int32_t>(key)) ? 1 : 0));
      gifts_.push_back(row);
    }
  }
  badges_.clear();
  for (int id = 1; id <= BADGE_IDS; ++id) {
    auto entry = std::make_shared<BadgeShopInfo>(id);
    // Entries without a table row are left out here, which is why getBadgeList may use pCsv
    // unchecked.
    if (entry->pCsv) badges_.push_back(entry);
  }
  built_ = true;
}

void ShopPartManager::setShopList(SlotList list) {
  // Item_Index is the slot's position in the stored list; an empty entry is skipped but still
  // takes up its number.
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i]) list[i]->Item_Index = static_cast<int>(i);
  shopList_ = std::move(list);
  dispatchEventWith(UPDATE_SHOP_LIST, false, shopList_);
}

void ShopPartManager::setRemainTime(double ms) {
  // The old timer goes first, so a second list from the server restarts the countdown instead of
  // adding another timer.
  removeRemainTime();
  remainTime_ = ms > 0 ? ms : 0;
  // With 5000 ms left at clock 12000 the deadline is 17000, and a tick at 13000 finds 4000. A zero
  // or negative time sets the deadline to now, and the first tick ends the countdown.
  deadline_ = remainTime_ + getTimer2();
  TimerManager::getInstance().add(TICK_MS, TimerDriver::TimerFn::bind(this, &ShopPartManager::tick), 0);
  dispatchEventWith(UPDATE_REMAIN_TIME, false, remainTime_);
}

void ShopPartManager::removeRemainTime() {
  // The timer is found by its callback, so this must bind the same object and method as the add in
  // setRemainTime.
  TimerManager::getInstance().remove(TimerDriver::TimerFn::bind(this, &ShopPartManager::tick));
}

bool ShopPartManager::countdownRunning() const {
  return TimerManager::getInstance().hasTimer(
      TimerDriver::TimerFn::bind(const_cast<ShopPartManager*>(this), &ShopPartManager::tick));
}

void ShopPartManager::tick() {
  // The time left is measured from the deadline, not counted down by TICK_MS, so late or skipped
  // ticks add no error.
  const double left = deadline_ - getTimer2();
  if (left <= 0) {
    remainTime_ = 0;
    // The timer is removed before the event goes out; a listener that answers with setRemainTime
    // would otherwise lose its new timer.
    removeRemainTime();
    dispatchEventWith(UPDATE_REMAIN_TIME, false, 0.0);
    return;
  }
  remainTime_ = left;
  dispatchEventWith(UPDATE_REMAIN_TIME, false, left);
}

void ShopPartManager::mergeCounts(const std::vector<CsvRowPtr>& rows) {
  for (const auto& row : rows) {
    const int64_t id = row->getInt("Csv_Id");
    // When the server names a gift twice, the last pair wins.
    for (const auto& [gift, count] : bought_)
      if (gift == id) row->set("leftCount", int64_t(count));
    for (const auto& [gift, count] : sales_)
      if (gift == id) row->set("salesCount", int64_t(count));
  }
}

std::vector<CsvRowPtr> ShopPartManager::getGiftList(int kind) {
  std::vector<CsvRowPtr> out;
  for (const auto& row : gifts_)
    if (row->getInt("Csv_Type") == kind) out.push_back(row);
  // Counts are merged at reading time, so it does not matter whether the pairs or the gift rows
  // came first.
  mergeCounts(out);
  return out;
}

std::vector<std::shared_ptr<BadgeShopInfo>> ShopPartManager::getBadgeList(int32_t badgeId) const {
  std::vector<std::shared_ptr<BadgeShopInfo>> out;
  for (const auto& e : badges_)
    if (e->pCsv->getInt("Csv_BadgeId") == badgeId) out.push_back(e);
  return out;
}

std::vector<CsvRowPtr> ShopPartManager::getList() {
  std::vector<CsvRowPtr> out;
  for (const auto& row : gifts_)
    if (row->getInt("Csv_ShortcutType") == shortcutType && row->getInt("Csv_Type") != 5) out.push_back(row);
  mergeCounts(out);
  // The stable sort keeps rows of equal Csv_Buy in table order: 30, 50, 30 becomes 50, 30, 30 with
  // the first 30 still ahead.
  std::stable_sort(out.begin(), out.end(), [](const CsvRowPtr& a, const CsvRowPtr& b) {
    return a->getNumber("Csv_Buy") > b->getNumber("Csv_Buy");
  });
  return out;
}

void ShopPartManager::getHasBuy(PairList pairs) {
  bought_ = std::move(pairs);
  dispatchEventWith(REFRESH_GIFTSHOP, false, bought_);
}

void ShopPartManager::getHasSalesCount(PairList pairs) {
  sales_ = std::move(pairs);
  dispatchEventWith(REFRESH_GIFTSHOP, false, sales_);
}

void ShopPartManager::payforweb() { SessionHooks::fire(SessionHooks::instance().payforweb); }

// The index must be 0 to 5, one for each record method below. All boards share one event whose
// data does not say which board changed, so a listener that needs one board reads it through
// board().
void ShopPartManager::setBoard(int index, ShopNoticeList list) {
  boards_[index] = std::move(list);
  dispatchEventWith(UPDATE_SECRETSHOP_NOTICE, false, boards_[index]);
}
void ShopPartManager::secretShopBuyRecord(ShopNoticeList list) { setBoard(0, std::move(list)); }
void ShopPartManager::badgeShopBuyRecord(ShopNoticeList list) { setBoard(1, std::move(list)); }
void ShopPartManager::diamondShopBuyRecord(ShopNoticeList list) { setBoard(2, std::move(list)); }
void ShopPartManager::giftShopBuyRecord(ShopNoticeList list) { setBoard(3, std::move(list)); }
void ShopPartManager::tshopBuyRecord(ShopNoticeList list) { setBoard(4, std::move(list)); }
void ShopPartManager::sshopBuyRecord(ShopNoticeList list) { setBoard(5, std::move(list)); }

}  // namespace game
