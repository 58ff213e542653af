#include <gtest/gtest.h>

#include <cmath>

#include "../ShopFixture.h"
#include "session/net/MsgKey.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "shop/auction/BlackMarketCtrl.h"
#include "shop/auction/BlackMarketView.h"
#include "shop/auction/MarketModel.h"
#include "shop/auction/ProtocalBlackMarket.h"
#include "shop/auction/SingleGoods.h"
#include "tables/utils/Utils.h"
#include "uikit/alert/Alert.h"
#include "uikit/settings/SystemCtrl.h"

namespace shoptest {
namespace {

using game::Alert;
using game::MarketModel;
using game::SingleGoods;
using K = game::MsgKey;

constexpr const char* kGone = "该商品可能已下架，请重新选择其他商品！";

// One entry of the offer list (723).
struct Entry {
  Entry(uint32_t row = 1, uint32_t bids = 0, uint32_t price = 5, uint32_t actor = 0, std::string name = "",
        int64_t endIn = 3600)
      : row(row), bids(bids), price(price), actor(actor), name(std::move(name)), endIn(endIn) {}
  uint32_t row, bids, price, actor;
  std::string name;
  int64_t endIn;  // seconds from now
};

Bytes offerList(const std::vector<Entry>& entries) {
  const auto now = static_cast<uint32_t>(std::ceil(game::Utils::getServerTime()));
  Body b;
  b.u32(static_cast<uint32_t>(entries.size()));
  for (const auto& e : entries)
    b.u32(e.row).u32(e.bids).u32(e.price).u32(0).u32(e.actor).str(e.name).u32(uint32_t(now + e.endIn)).u32(1).u32(1);
  return b.bytes();
}

TEST(AuctionRules, RaiseBidSentTimeLeftAndPrompt) {
  for (const auto& [base, raise] : std::vector<std::pair<int64_t, int64_t>>{{9, 1}, {25, 2}, {0, 1}, {10, 1}, {75, 7}})
    EXPECT_EQ(SingleGoods::raiseOf(base), raise) << base;
  EXPECT_EQ(SingleGoods::sentBid(299, 300), 299);
  EXPECT_EQ(SingleGoods::sentBid(300, 300), 300);
  EXPECT_EQ(SingleGoods::sentBid(5000, 300), 300);
  EXPECT_EQ(SingleGoods::timeLeftText(1000 + 3723, 1000.4), "1时2分2秒") << "cut to whole seconds";
  EXPECT_EQ(SingleGoods::timeLeftText(1000 + 90061, 1000), "25时1分1秒") << "days counted in hours";
  EXPECT_EQ(SingleGoods::timeLeftText(1000, 1000), "即将刷新");
  EXPECT_EQ(SingleGoods::timeLeftText(900, 1000), "即将刷新");
  EXPECT_EQ(SingleGoods::inputPrompt(), "请输入竞拍价(默认为最底竞价)");
}

class Auction : public ShopFixture {
 protected:
  std::filesystem::path packFolder() override {
    static const std::filesystem::path dir = uikittest::writePackOnce("auction", [](const std::filesystem::path& root) {
      return devpack::writeTownFiles(root) && devpack::writeShopFiles(root) && devpack::writeGoddessFiles(root) &&
             devpack::writeAuctionFiles(root);
    });
    return dir;
  }
  void SetUp() override {
    ShopFixture::SetUp();
    ASSERT_TRUE(openTown());
    player().Player_Level = 40;
    player().Player_Money = 1000;
    player().Player_ActorId = 777;
  }
  std::shared_ptr<game::BlackMarketView> screen() const {
    return game::Global::navigator
               ? std::dynamic_pointer_cast<game::BlackMarketView>(game::Global::navigator->activeScreen())
               : nullptr;
  }
  std::shared_ptr<game::BlackMarketView> openMarket() {
    game::CtrlRegistry::open("BlackMarketCtrl");
    for (int i = 0; i < 200 && !screen(); ++i) advance(16);
    advance(600);
    return screen();
  }
  std::shared_ptr<SingleGoods> row(int i) const {
    return screen() ? std::dynamic_pointer_cast<SingleGoods>(screen()->list()->itemRendererAt(i)) : nullptr;
  }
  void list(const std::vector<Entry>& entries) {
    dispatch(K::MsgId_Blackmarket_AutionInfo, offerList(entries));
    advance(16);
  }
  std::string alertText() const { return Alert::isOpen() ? Alert::message()->text() : ""; }
  void answer(bool ok) {
    ASSERT_TRUE(Alert::isOpen());
    advance(400);
    press(ok ? Alert::okButton() : Alert::cancelButton());
    advance(400);
  }
  void typeBid(const std::string& text) {
    ASSERT_TRUE(Alert::thisInput());
    Alert::thisInput()->setText(text);
    answer(true);
  }
  size_t sent() const { return server.count(K::MsgId_Blackmarket_Aution); }
  // Rows 1 (buyout 300, base 5), 2 (400, base 10) and 12 (1400, level 32).
  const std::vector<Entry> kThree = {{1, 2, 100, 55, "甲"}, {2, 0, 10, 0, ""}, {12, 0, 60, 0, ""}};
};

// Any order comes out by buyout price, highest first; a position counts the entries without a row; an empty list
// changes nothing, one without any known row empties the model quietly; a cut body or an impossible count is
// dropped with the model as it was.
TEST_F(Auction, TheOfferListIsDecodedSortedAndGuarded) {
  auto& model = MarketModel::getInstance();
  EXPECT_EQ(model.hotIndex, -1);
  int updates = 0;
  model.addEventListener(MarketModel::UPDATE_DATA, [&updates](platform::Event&) { ++updates; });
  list({{2}, {9999}, {12, 3, 90, 5, "乙"}, {1}});
  ASSERT_EQ(model.marketArr.size(), 3u);
  EXPECT_EQ(updates, 1);
  std::vector<int32_t> order;
  for (const auto& o : model.marketArr) order.push_back(o->index);
  EXPECT_EQ(order, (std::vector<int32_t>{2, 0, 3}));
  EXPECT_EQ(model.hotIndex, 2);
  auto hot = model.getOne(2);
  ASSERT_TRUE(hot);
  EXPECT_EQ(hot->Csv_MaxPrice, 1400);
  EXPECT_EQ(hot->Csv_LevelLimit, 32);
  EXPECT_EQ(hot->nowPrice, 90);
  EXPECT_EQ(hot->actorName, "乙");
  EXPECT_FALSE(hot->Csv_Name.empty());
  EXPECT_FALSE(model.getOne(1)) << "the unknown row's position is skipped";

  list({});
  EXPECT_EQ(model.marketArr.size(), 3u);
  Body cut;
  cut.u32(2).u32(1).u32(0);
  dispatch(K::MsgId_Blackmarket_AutionInfo, cut.bytes());
  Body huge;
  huge.u32(0x40000000);
  dispatch(K::MsgId_Blackmarket_AutionInfo, huge.bytes());
  EXPECT_EQ(model.marketArr.size(), 3u);
  EXPECT_EQ(updates, 1);
  list({{9998}, {9999}});
  EXPECT_TRUE(model.marketArr.empty());
  EXPECT_EQ(updates, 1);
}

// The building opens the screen, which asks for the offers; the rows show them with the hot one highlighted, tick
// their time each second and stop at the end; back goes to the town and forgets the scroll position.
TEST_F(Auction, TheScreenAsksShowsTheRowsAndTicksEachRow) {
  auto view = openMarket();
  ASSERT_TRUE(view);
  EXPECT_EQ(active(), game::ScreenManager::BLACK_MARKET_SCREEN);
  EXPECT_TRUE(got(K::MsgId_Blackmarket_Open, 1));
  EXPECT_FALSE(view->getCloseBtn());
  EXPECT_TRUE(view->getBackBtn());
  list({{1, 2, 100, 55, "甲", 2}, {2, 0, 10, 0, "", 3723}, {12, 0, 60, 0, "<b>x</b>"}});
  ASSERT_EQ(view->list()->dataProvider()->length(), 3);
  auto hot = row(0), plain = row(1), ending = row(2);
  ASSERT_TRUE(hot && ending && plain);
  EXPECT_EQ(hot->offerIndex(), 2);
  EXPECT_EQ(hot->groundName(), "blackMarketItemBg2");
  EXPECT_EQ(plain->groundName(), "blackMarketItemBg1");
  EXPECT_EQ(hot->maxPriceLabel()->text(), "  1400");
  EXPECT_EQ(hot->nowPriceLabel()->text(), "  60");
  EXPECT_EQ(hot->bidderLabel()->text(), "<b>x</b>") << "another player's name is plain text";
  EXPECT_EQ(ending->countLabel()->text(), "2次");
  EXPECT_EQ(ending->bidderLabel()->text(), "甲");
  EXPECT_EQ(plain->bidderLabel()->text(), "暂无");
  EXPECT_EQ(plain->timeLabel()->text(), "1时2分3秒");
  advance(1000);
  EXPECT_EQ(plain->timeLabel()->text(), "1时2分2秒");
  EXPECT_TRUE(ending->ticking());
  advance(2100);
  EXPECT_EQ(ending->timeLabel()->text(), "即将刷新");
  EXPECT_FALSE(ending->ticking());
  EXPECT_TRUE(plain->ticking());
  // A new list draws every row again, the ended one ticking again: it keeps accepting presses.
  list({{1, 2, 100, 55, "甲", 2}, {2, 0, 10, 0, "", 3723}, {12, 1, 61, 9, "丙"}});
  EXPECT_TRUE(row(2)->ticking());
  EXPECT_EQ(row(0)->nowPriceLabel()->text(), "  61");
  EXPECT_EQ(row(0)->bidderLabel()->text(), "丙");

  MarketModel::getInstance().logV = 40;
  view->getBackBtn()->dispatchEventWith(platform::Button::TRIGGERED);
  for (int i = 0; i < 200 && !town(); ++i) advance(16);
  EXPECT_TRUE(town());
  EXPECT_EQ(MarketModel::getInstance().logV, 0);
  EXPECT_FALSE(game::BlackMarketCtrl::exists()) << "every visit gets a new controller";
}

// The bid's checks in their order, each a plain dialog that sends nothing; the number dialog defaults to the
// least bid; its Cancel sends nothing; a bid below the buyout price asks with text 92 and goes out as typed.
TEST_F(Auction, BidChecksRunInOrderAndTheLeastBidGoesOut) {
  ASSERT_TRUE(openMarket());
  list(kThree);
  auto r = row(2);  // row 1: buyout 300, now 100 by actor 55, base 5
  ASSERT_EQ(r->offerIndex(), 0);
  player().Player_Level = 20;
  r->bid();
  EXPECT_EQ(alertText(), "竞拍该商品要求玩家等级21级以上");
  answer(true);
  player().Player_Level = 40;
  player().Player_ActorId = 55;
  r->bid();
  EXPECT_EQ(alertText(), "您已经是最高出价人！");
  answer(false);
  player().Player_ActorId = 777;

  r->bid();
  ASSERT_TRUE(Alert::thisInput());
  EXPECT_EQ(Alert::thisInput()->text(), "101");
  EXPECT_EQ(alertText(), "请输入竞拍价(默认为最底竞价)");
  answer(false);
  EXPECT_FALSE(Alert::isOpen());
  r->bid();
  typeBid("100");
  EXPECT_EQ(alertText(), "出价必须达到最底竞价！");
  answer(true);
  r->bid();
  typeBid("");
  EXPECT_EQ(alertText(), "出价必须达到最底竞价！") << "empty counts as 0";
  answer(true);
  SingleGoods::confirmBid(0, "12a");
  EXPECT_EQ(alertText(), "请输入数字！");
  answer(true);
  player().Player_Money = 100;
  r->bid();
  typeBid("101");
  EXPECT_EQ(alertText(), "钻石不够了，需要101钻石，去充值？");
  answer(false);
  EXPECT_EQ(sent(), 0u);

  player().Player_Money = 1000;
  r->bid();
  typeBid("101");
  EXPECT_EQ(alertText(), "您确定花费101钻石，竞价吗？");
  answer(false);
  EXPECT_EQ(sent(), 0u) << "Cancel sends nothing";
  r->bid();
  typeBid("101");
  answer(true);
  ASSERT_TRUE(got(K::MsgId_Blackmarket_Aution, 1));
  EXPECT_EQ(lastBody(K::MsgId_Blackmarket_Aution), Body().i8(0).i32(101).i8(0).bytes());
}

// A bid at or past the buyout price is confirmed with text 93 and sent as a bid at the buyout price; the diamond
// check compares that price, so a typed amount beyond the purse still goes out when the buyout price fits.
TEST_F(Auction, ABidPastTheBuyoutPriceGoesAtThatPrice) {
  ASSERT_TRUE(openMarket());
  list(kThree);
  player().Player_Money = 350;
  row(2)->bid();
  typeBid("5000");
  EXPECT_EQ(alertText(), "您的竞价已达到一口价，确定花费300钻石，拍下商品吗？");
  answer(true);
  ASSERT_TRUE(got(K::MsgId_Blackmarket_Aution, 1));
  EXPECT_EQ(lastBody(K::MsgId_Blackmarket_Aution), Body().i8(0).i32(300).i8(0).bytes());

  // Without a confirmation for the amount the bid goes at once, still at the buyout price.
  game::SystemCtrl::getInstance().setPromptThree(true);
  row(2)->bid();
  typeBid("300");
  EXPECT_FALSE(Alert::isOpen());
  ASSERT_TRUE(got(K::MsgId_Blackmarket_Aution, 2));
  EXPECT_EQ(lastBody(K::MsgId_Blackmarket_Aution), Body().i8(0).i32(300).i8(0).bytes());
  player().Player_Money = 299;
  row(2)->bid();
  typeBid("5000");
  EXPECT_EQ(alertText(), "钻石不够了，需要300钻石，去充值？") << "the amount that would go out";
  answer(false);
  EXPECT_EQ(sent(), 2u);
}

// The buyout: level, then diamonds (recharge offered), then text 96; the highest bidder may buy out.
TEST_F(Auction, TheBuyoutChecksLevelAndDiamondsAndTheHighestBidderMayBuy) {
  auto sdk = useScriptedSDK();
  ASSERT_TRUE(openMarket());
  list(kThree);
  auto r = row(0);  // row 12: buyout 1400, level 32
  ASSERT_EQ(r->offerIndex(), 2);
  player().Player_Level = 31;
  r->buyout();
  EXPECT_EQ(alertText(), "竞拍该商品要求玩家等级32级以上");
  answer(true);
  player().Player_Level = 40;
  r->buyout();
  EXPECT_EQ(alertText(), "钻石不够了，需要1400钻石，去充值？");
  answer(true);
  EXPECT_EQ(active(), game::ScreenManager::BLACK_MARKET_SCREEN);
  EXPECT_EQ(sent(), 0u);

  player().Player_ActorId = 55;  // the highest bidder of row 1
  row(2)->buyout();
  EXPECT_EQ(alertText(), "您确定花费300钻石，一口价拍下商品吗？");
  answer(true);
  ASSERT_TRUE(got(K::MsgId_Blackmarket_Aution, 1));
  EXPECT_EQ(lastBody(K::MsgId_Blackmarket_Aution), Body().i8(0).i32(300).i8(1).bytes());
}

// A press on a row whose offer has gone, and a confirmation answered after its offer went, toast and send
// nothing; so does an offer at a position 722's byte cannot name, which is still shown.
TEST_F(Auction, GoneOffersAndPositionsPastTheByteAreRefusedWithTheToast) {
  ASSERT_TRUE(openMarket());
  list(kThree);
  row(2)->buyout();
  ASSERT_TRUE(Alert::isOpen());
  list({{9999}, {2}, {12}});  // nothing at position 0 now
  answer(true);
  EXPECT_EQ(toasts().back(), kGone);
  EXPECT_EQ(sent(), 0u);
  SingleGoods::bid(7);
  EXPECT_EQ(toasts().back(), kGone);

  std::vector<Entry> many(130, Entry{2, 0, 10});
  many[127] = {1, 0, 100};
  many[129] = {12, 0, 60};
  list(many);
  ASSERT_EQ(screen()->list()->dataProvider()->length(), 130);
  auto far = row(0);  // the highest buyout price comes first
  ASSERT_TRUE(far);
  EXPECT_EQ(far->offerIndex(), 129);
  EXPECT_EQ(far->maxPriceLabel()->text(), "  1400") << "shown";
  const size_t toastsBefore = toasts().size();
  far->bid();
  far->buyout();
  EXPECT_FALSE(Alert::isOpen());
  EXPECT_EQ(toasts().size(), toastsBefore + 2);
  EXPECT_EQ(toasts().back(), kGone);
  EXPECT_FALSE(game::ProtocalBlackMarket::getInstance().auctionGoods(129, 60, 0));
  // The last position the byte carries still goes out.
  SingleGoods::buyout(127);
  answer(true);
  ASSERT_TRUE(got(K::MsgId_Blackmarket_Aution, 1));
  EXPECT_EQ(lastBody(K::MsgId_Blackmarket_Aution), Body().i8(127).i32(300).i8(1).bytes());
}

}  // namespace
}  // namespace shoptest
