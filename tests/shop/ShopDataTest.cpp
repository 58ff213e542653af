/*
 * Checks the shop's data layer without opening a view. Server messages are dispatched into
 * ShopPartManager, whose lists, countdown and events are then read back; the diamond and gift
 * lists are built from table rows combined with a global switch and with counts handed in by the
 * test. The last test goes the other way and compares what each sender puts on the wire. The
 * manager is a singleton and the switch is global, so a test that changes the switch has to put it
 * back.
 */
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "campaign/CampaignHooks.h"
#include "session/net/MsgKey.h"
#include "shell/config/GameConfig.h"
#include "shop/data/ProtocalShopInfo.h"
#include "shop/data/ShopPartManager.h"
#include "support/LogCapture.h"
#include "tables/info/GiftShopInfo.h"

namespace shoptest {
namespace {

using game::ShopPartManager;
using K = game::MsgKey;

// Builds a complete 50-byte list: countdown in milliseconds, shop kind, nine consecutive ids, then
// nine bought flags alternating 0 and 1. The flags follow all the ids instead of being paired with
// them.
Bytes secretShop(int32_t remain, int kind, int32_t firstId) {
  Body b;
  b.i32(remain).i8(kind);
  for (int i = 0; i < 9; ++i) b.i32(firstId + i);
  for (int i = 0; i < 9; ++i) b.i8(i % 2);
  return b.bytes();
}

class ShopData : public ShopFixture {};

// 244 writes the countdown before the list; a second list leaves one countdown from its own value, which counts
// on the wall clock and ends at 0.
TEST_F(ShopData, TheSecretShopListStartsOneCountdown) {
  auto& m = ShopPartManager::getInstance();
  // Both listeners append to the same vector, which is what makes the order of the two events
  // visible.
  std::vector<std::string> order;
  std::vector<double> remains;
  m.addEventListener(ShopPartManager::UPDATE_REMAIN_TIME, [&](platform::Event& e) {
    order.push_back("time");
    remains.push_back(std::any_cast<double>(e.data()));
  });
  m.addEventListener(ShopPartManager::UPDATE_SHOP_LIST, [&](platform::Event&) { order.push_back("list"); });
  dispatch(K::MsgId_Shop_UpdateSecretShop, secretShop(10000, 1, 1));
  EXPECT_EQ(order, (std::vector<std::string>{"time", "list"}));
  ASSERT_EQ(m.shopList().size(), 9u);
  // Item_Index is the place in the list, counted from 0, and not the id: the entry at 4 was sent
  // with id 5.
  EXPECT_EQ(m.shopList()[4]->Item_Index, 4);
  EXPECT_EQ(m.shopList()[1]->Shop_HasBuy, 1);
  EXPECT_EQ(m.getShopType(), 1);
  dispatch(K::MsgId_Shop_UpdateSecretShop, secretShop(2500, 0, 1));
  // Drops the event the second list raised on arrival, leaving only ticks to count.
  remains.clear();
  advance(1000);
  advance(1000);
  // Two seconds give two events; had the first list's countdown survived, there would be four.
  ASSERT_EQ(remains.size(), 2u);  // one countdown
  // 2500 - 2000 = 500 ms, with some tolerance because the wall clock does not advance in exact
  // steps.
  EXPECT_NEAR(remains[1], 500, 50);
  advance(1000);
  // The third second would take 500 ms below zero; the value is held at 0 and the countdown ends.
  EXPECT_DOUBLE_EQ(remains.back(), 0);
  EXPECT_FALSE(m.countdownRunning());
  advance(3000);
  EXPECT_DOUBLE_EQ(m.remainTime(), 0);
}

// Short lists and pair lists that announce more than they hold are dropped.
TEST_F(ShopData, BodiesShorterThanTheirFieldsAreDropped) {
  auto& m = ShopPartManager::getInstance();
  int refreshes = 0;
  m.addEventListener(ShopPartManager::REFRESH_GIFTSHOP, [&](platform::Event&) { ++refreshes; });
  testsupport::LogCapture log;
  auto shortList = secretShop(1000, 0, 1);
  // One byte short, with only the last bought flag missing. The countdown at the front is intact,
  // yet it must not start: a body is applied whole or not at all.
  shortList.pop_back();
  dispatch(K::MsgId_Shop_UpdateSecretShop, shortList);
  EXPECT_TRUE(m.shopList().empty());
  EXPECT_FALSE(m.countdownRunning());
  // Announces two pairs and holds one.
  dispatch(K::MsgId_Gift_Update, Body().i32(2).i32(1001).i8(1).bytes());
  // A negative count is dropped as well, unlike a count of 0.
  dispatch(K::MsgId_Gift_Sales, Body().i32(-1).bytes());
  EXPECT_EQ(refreshes, 0);
  // An empty pair list still tells the listeners.
  dispatch(K::MsgId_Gift_Update, Body().i32(0).bytes());
  EXPECT_EQ(refreshes, 1);
  EXPECT_GE(log.count("dropped"), 3u);
}

// Nine rows with the gold switch off, six without the gold rows with it on, nine again once it is off.
TEST_F(ShopData, DiamondRowsFollowTheGoldSwitch) {
  // Asks the manager for the list anew at each call, so a change of the switch shows without any
  // reset.
  auto ids = [] {
    std::vector<std::string> out;
    for (const auto& r : ShopPartManager::getInstance().diamondShopList().diamondInfo) out.push_back(r.id);
    return out;
  };
  EXPECT_EQ(ids().size(), 9u);
  EXPECT_EQ(ShopPartManager::getInstance().diamondShopList().diamondInfo[2].content, "每次购买，得到100金币");
  game::GameConfig::ISNEEDCHANGE = true;
  EXPECT_EQ(ids(), (std::vector<std::string>{"Shop_BuyStaminaPool", "Shop_BuyStamina", "Shop_BuyFriendLimit1",
                                             "Shop_BuyBagSize1", "Shop_BuyBagSize2", "Shop_BuyLeadershipAdd"}));
  // Also restores the global for the tests that follow. The checks above are EXPECTs, so this line
  // is reached even when one of them fails.
  game::GameConfig::ISNEEDCHANGE = false;
  EXPECT_EQ(ids().size(), 9u);
}

// Gift lists by kind in id order with their counts merged (last pair wins, a missing pair keeps the value);
// quick-buy lists one kind, dearest first, never kind 5.
TEST_F(ShopData, GiftListsMergeCountsAndQuickBuyOrdersByPrice) {
  auto& m = ShopPartManager::getInstance();
  auto kind1 = m.getGiftList(1);
  // An empty list would let the order check below pass without comparing anything.
  ASSERT_FALSE(kind1.empty());
  for (size_t i = 1; i < kind1.size(); ++i) EXPECT_LT(kind1[i - 1]->getInt("Csv_Id"), kind1[i]->getInt("Csv_Id"));
  // The row is fetched once and read again after later merges, so the counts have to be written
  // into this same row and not into a copy.
  auto row1006 = game::GiftShopInfo::getRecord(1006);
  ASSERT_TRUE(row1006);
  EXPECT_EQ(row1006->getInt("changeGold"), 1);
  EXPECT_EQ(game::GiftShopInfo::getRecord(1001)->getInt("changeGold"), 0);
  // Despite its name, getHasBuy takes counts in. 1001 is listed twice, and the later 3 replaces
  // the 2.
  m.getHasBuy({{1001, 2}, {1001, 3}, {1006, 1}});
  m.getHasSalesCount({{1006, 40}});
  m.getGiftList(1);
  EXPECT_EQ(game::GiftShopInfo::getRecord(1001)->getInt("leftCount"), 3);
  EXPECT_EQ(row1006->getInt("salesCount"), 40);
  // Names only 1006, whose count goes from 1 to 2; 1001 keeps the 3 from the earlier list.
  m.getHasBuy({{1006, 2}});
  m.getGiftList(1);
  EXPECT_EQ(game::GiftShopInfo::getRecord(1001)->getInt("leftCount"), 3);
  EXPECT_EQ(row1006->getInt("leftCount"), 2);

  // getList takes no argument; this field selects the kind it returns.
  m.shortcutType = 1;
  auto quick = m.getList();
  ASSERT_FALSE(quick.empty());
  for (size_t i = 0; i < quick.size(); ++i) {
    EXPECT_EQ(quick[i]->getInt("Csv_ShortcutType"), 1);
    EXPECT_NE(quick[i]->getInt("Csv_Type"), 5);
    if (i > 0) {
      // Equal prices may stand next to each other, so the check is not strict.
      EXPECT_GE(quick[i - 1]->getNumber("Csv_Buy"), quick[i]->getNumber("Csv_Buy"));
    }
  }
  // No row has this kind, which gives an empty list and not the previous one.
  m.shortcutType = 99;
  EXPECT_TRUE(m.getList().empty());
  EXPECT_FALSE(m.getBadgeList(ShopPartManager::CARD[0]).empty());
}

// The shop senders' bodies; the campaign's stamina purchase goes out as 250 with 0.
TEST_F(ShopData, SendersWriteTheirBodies) {
  auto& p = game::ProtocalShopInfo::getInstance();
  struct Case {
    std::function<void()> send;
    int32_t id;
    Bytes body;
  } cases[] = {
      {[&] { p.sendSecretShop(); }, K::MsgId_Shop_RequestSecretShop, {}},
      {[&] { p.sendBuySecretShop(7, 3); }, K::MsgId_Shop_BuyBySecretShop, Body().i32(7).i32(3).i8(0).bytes()},
      {[&] { p.sendRefSecretShop(1, 1); }, K::MsgId_Shop_ResetSecretShop, Body().i32(1).i8(1).bytes()},
      {[&] { p.sendBuyBadgeShop(12); }, K::MsgId_Shop_BuyByShop, Body().i32(12).bytes()},
      {[&] { p.sendBuyBag(20); }, K::MsgId_Shop_BuyBagSize, Body().i32(20).bytes()},
      {[&] { p.sendBuyFriendLimit(1); }, K::MsgId_Shop_BuyFriendLimit, Body().i32(1).bytes()},
      {[&] { p.sendBuyLeadership(2); }, K::MsgId_Shop_BuyLeadershipAdd, Body().i32(2).bytes()},
      {[] { game::CampaignHooks::fire(game::CampaignHooks::instance().sendBuyBodyForce, 5); }, K::MsgId_Shop_BuyStamina,
       Body().i32(0).bytes()},
      {[&] { p.sendBuyGold(2); }, K::MsgId_Shop_BuyGold, Body().i32(2).bytes()},
      {[&] { p.sendBuyBodyForcePool(100); }, K::MsgId_Shop_BuyPoolStamina, Body().i32(100).bytes()},
      {[&] { p.sendBuyGiftShop(1001); }, K::MsgId_Gift_Buy, Body().i32(1001).bytes()},
      {[&] { p.sendGiftShopCount(); }, K::MsgId_Gift_Sales, {}},
  };
  // Most senders are called directly, but the stamina purchase goes through the campaign's hook,
  // and the 5 passed there does not appear in the body. The secret shop purchase ends in a zero
  // byte that its two arguments do not mention.
  for (const auto& c : cases) {
    const size_t before = server.count(c.id);
    c.send();
    // Ends the test if the message did not arrive, because the empty body lastBody would then
    // return equals what two of the cases expect.
    ASSERT_TRUE(got(c.id, before + 1)) << c.id;
    EXPECT_EQ(lastBody(c.id), c.body) << c.id;
  }
}

}  // namespace
}  // namespace shoptest
