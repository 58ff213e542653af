// The boss screen and the coin shop headless over the dev pack: 810 around every opening and the leave for the
// main screen, the HP, the cooling and its grey, the weapon checks and their dialogs, the ranking, the best
// three and the feed, the number forms, the shop's pages, level limit, tip guard and prices.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "BurnBossFixture.h"
#include "battle/figures/CardHp.h"
#include "campwar/burnboss/BurnBossFormat.h"
#include "campwar/burnboss/BurnBossLists.h"
#include "campwar/burnboss/BurnBossPlayerSelectView.h"
#include "platform/controls/ListCollection.h"
#include "session/SessionHooks.h"
#include "tables/utils/Utils.h"
#include "uikit/alert/Alert.h"
#include "uikit/icons/GoodsItem.h"
#include "uikit/tips/TipsManager.h"

namespace burnbosstest {
namespace {

using game::BurnBossFormat;
using game::BurnBossView;

// Plays the screens as a player would: openBoss or openShop returns a live view, dispatch delivers
// server messages to it, and press, tap, attack or buy act on it. Results are read from labels,
// toasts, the alert and the sent messages. Reading a message with sent(id) uses it up, so a
// following nothingSent(id) speaks only of what came later. The model is shared by the views and
// outlives them, which is why several cases check what remains in it after a cancel or a leave.
// Countdown numbers need seconds() to tick, and list cells need a short advance() before they can
// be fetched.
class BurnBossScreen : public BurnBossFixture {
 protected:
  // Reads the list's data and not its cells, so no waiting is needed. Items of another row type
  // are skipped silently: a wrong feed flag gives an empty result, not an error.
  std::vector<std::string> listNames(const std::shared_ptr<platform::List>& list, bool feed) {
    std::vector<std::string> out;
    for (const auto& item : list->dataProvider()->items()) {
      if (feed) {
        if (const auto* r = item.as<game::BurnBossGainRow>()) out.push_back(r->name);
      } else if (const auto* r = item.as<game::BurnBossDamageRow>()) {
        out.push_back(r->name);
      }
    }
    return out;
  }
};

TEST_F(BurnBossScreen, EveryOpeningAndOnlyTheLeaveForTheMainScreenEnterTheEvent) {
  auto v = openBoss();
  EXPECT_EQ(sent(810), (Bytes{1}));
  // A second opening must send 810 again and still keep the same view, which the pointer
  // comparison below checks after time for a rebuild has passed.
  game::CtrlRegistry::open("BurnBossCtrl");
  EXPECT_EQ(sent(810), (Bytes{1})) << "also while the screen is up";
  advance(600);
  EXPECT_EQ(screen<BurnBossView>(), v) << "not built again";
  press(v->options()->shopButton());
  waitFor(game::ScreenManager::BURNBOSS_SHOP_SCREEN);
  // Leaving the boss screen sends 810 only when the target is the main screen, so the way to the
  // shop has to stay silent.
  EXPECT_TRUE(nothingSent(810)) << "the shop is not the main screen";
  auto shop = screen<game::BurnBossShopView>();
  ASSERT_TRUE(shop);
  press(shop->getBackBtn());
  waitFor(game::ScreenManager::BURNBOSS_SCREEN);
  EXPECT_EQ(sent(810), (Bytes{1})) << "the shop's back button reopens the boss screen";
  // Fetched again, since the close button must be pressed on the view that is up now, not on the
  // one left for the shop.
  v = screen<BurnBossView>();
  press(v->getCloseBtn());
  waitFor(game::ScreenManager::MAINUI_SCREEN);
  EXPECT_EQ(sent(810), (Bytes{1})) << "the leave for the main screen";
  EXPECT_TRUE(nothingSent(810));
}

TEST_F(BurnBossScreen, TheHpTextAndGaugeFollow803AndAFullHpOf0KeepsTheGauge) {
  auto v = openBoss();
  EXPECT_EQ(v->hpText()->text(), "") << "nothing before an 803";
  dispatch(803, bossHp(350, 1000));
  EXPECT_EQ(v->hpText()->text(), "350/1000");
  EXPECT_DOUBLE_EQ(v->hpRatio(), 0.35);
  // A full HP of 0 would mean a division by zero. The text still changes, while the gauge stays at
  // 350 / 1000 = 0.35.
  dispatch(803, bossHp(20, 0));
  EXPECT_EQ(v->hpText()->text(), "20/0");
  EXPECT_DOUBLE_EQ(v->hpRatio(), 0.35) << "no share of a full HP of 0";
  EXPECT_EQ(boss()._curHP, 20);
  dispatch(802, Body().i32(17));
  EXPECT_EQ(v->countLabel()->text(), "参与人数:17");
}

TEST_F(BurnBossScreen, TheCoolingCountsFromASecondAfterArrivalGreysTheSceneAndEndsAtZeroOrADeadBoss) {
  auto v = openBoss();
  dispatch(803, bossHp(900, 1000));
  // Three seconds of cooling: the tick after one second shows 2, and two seconds later the count
  // reaches 0 and the display ends.
  dispatch(804, myData(0, 0, 0, 3));
  EXPECT_FALSE(v->greyed()) << "the first number comes with the first tick";
  EXPECT_FALSE(v->coolingButton()->visible());
  seconds(1);
  EXPECT_TRUE(v->greyed());
  EXPECT_EQ(v->coolingLabel()->text(), "复活倒计时2秒");
  EXPECT_TRUE(v->coolingButton()->visible());
  EXPECT_TRUE(v->coolingBackground()->visible());
  EXPECT_FALSE(v->getCloseBtn()->filter()) << "the close button keeps its colours";
  seconds(2);
  EXPECT_FALSE(v->greyed());
  EXPECT_FALSE(v->coolingButton()->visible());
  EXPECT_FALSE(v->counting());

  // Thirty seconds leave plenty of time on the count, so only the HP of 0 can be what ends it.
  dispatch(804, myData(0, 0, 0, 30));
  seconds(1);
  ASSERT_TRUE(v->greyed());
  dispatch(803, bossHp(0, 1000));
  EXPECT_FALSE(v->greyed()) << "a dead boss ends the cooling display at once";
  EXPECT_FALSE(v->coolingButton()->visible());
  EXPECT_FALSE(v->counting());
}

TEST_F(BurnBossScreen, TheBuyCoolingButtonAsksThePriceAndSends811) {
  auto v = openBoss();
  dispatch(804, myData(0, 0, 0, 30));
  // The button becomes visible with the first tick, so it cannot be pressed straight after the
  // 804.
  seconds(1);
  press(v->coolingButton());
  ASSERT_TRUE(game::Alert::isOpen());
  EXPECT_EQ(game::Alert::message()->text(), "确定花费10钻石复活吗？");
  press(game::Alert::cancelButton());
  EXPECT_TRUE(nothingSent(811));
  press(v->coolingButton());
  press(game::Alert::okButton());
  EXPECT_EQ(sent(811), Body().i32(0).bytes());
  // Sending 811 changes nothing locally; the grey and the count wait for the server's answer.
  EXPECT_TRUE(v->greyed()) << "the countdown runs on until an 804 ends it";
}

TEST_F(BurnBossScreen, TheWeaponChecksRunInOrderAndTheConfirmationAttacks) {
  auto v = openBoss();
  // Weapons are numbered from 1, and the same number goes out in the 808 below.
  auto& gold = *v->options()->weapon(1);
  auto& diamonds = *v->options()->weapon(3);
  EXPECT_EQ(gold.priceLabel()->text(), "20000");
  EXPECT_EQ(diamonds.priceLabel()->text(), "20");
  ASSERT_TRUE(gold.currencyIcon());

  // No tick has run since this 804, so the check reads the model's deadline and not the countdown
  // on the screen.
  dispatch(804, myData(0, 0, 0, 30));
  // Both checks would now fail, so the toast tells which one runs first.
  player().Player_Gold = 0;
  gold.attack();
  EXPECT_EQ(toasts().back(), "冷却时间还未结束") << "the cooling is checked before the balance";
  dispatch(804, myData(0, 0, 0, 0));

  // One below the price of 20000; the diamonds below are tried in the same way with 19 against 20.
  player().Player_Gold = 19999;
  gold.attack();
  EXPECT_EQ(toasts().back(), "当前金币不足");
  player().Player_Money = 19;
  diamonds.attack();
  EXPECT_EQ(toasts().back(), "当前钻石不足");
  EXPECT_FALSE(game::Alert::isOpen());

  player().Player_Money = 20;
  diamonds.attack();
  ASSERT_TRUE(game::Alert::isOpen()) << "a price equal to the balance passes";
  EXPECT_EQ(game::Alert::message()->text(), "确定花费20钻石，购买此武器并击杀Boss吗？");
  press(game::Alert::cancelButton());
  EXPECT_TRUE(nothingSent(808));
  // The choice is stored on OK, not when the dialog opens, so a cancel leaves -1.
  EXPECT_EQ(boss().weaponType, -1);

  player().Player_Gold = 20000;
  gold.attack();
  ASSERT_TRUE(game::Alert::isOpen());
  EXPECT_EQ(game::Alert::message()->text(), "确定花费20000金币，购买此武器并击杀Boss吗？");
  // On OK the weapon is stored first and the HP checked second. That order is why the refusal
  // still leaves weaponType at 1 without sending 808.
  press(game::Alert::okButton());
  EXPECT_EQ(toasts().back(), "BOSS已死亡或者活动还没开始") << "HP 1 before any 803";
  EXPECT_EQ(boss().weaponType, 1) << "the choice is kept";
  EXPECT_TRUE(nothingSent(808));

  // HP 1 is refused as dead or not started, so 2 is the lowest HP that lets an attack through.
  dispatch(803, bossHp(2, 100));
  gold.attack();
  press(game::Alert::okButton());
  EXPECT_EQ(sent(808), Body().i32(1).bytes());
}

TEST_F(BurnBossScreen, TheAddButtonsOpenTheRechargeListAndTheGoldTreePrayer) {
  auto v = openBoss();
  int pays = 0;
  // The hook holds a reference to the local pays, so it must not be called after this case
  // returns.
  game::SessionHooks::instance().payforweb = [&] { ++pays; };
  record("BlessTreesCtrl");
  press(v->diamondAdd());
  EXPECT_EQ(pays, 1);
  EXPECT_TRUE(opened.empty());
  press(v->goldAdd());
  EXPECT_EQ(opened, (std::vector<std::string>{"BlessTreesCtrl"}));
  EXPECT_EQ(pays, 1);
}

TEST_F(BurnBossScreen, TheCurrencyBarAndTheOwnLineUseTheirNumberForms) {
  player().Player_Money = 10000;
  player().Player_Gold = 25000;
  auto v = openBoss();
  EXPECT_EQ(v->diamondLabel()->text(), "10000");
  EXPECT_EQ(v->goldLabel()->text(), "2.5万");
  EXPECT_EQ(v->ownLine()->text(), "当前您对boss造成0伤害,获得铸币0,排名第0名");
  // Place 0 means no rank yet, and the line keeps its opening text even though damage and coins
  // are given.
  dispatch(804, myData(800, 0, 12345, 0));
  EXPECT_EQ(v->ownLine()->text(), "当前您对boss造成0伤害,获得铸币0,排名第0名") << "place 0 keeps the line";
  dispatch(804, myData(800, 4, 12345, 0));
  // The filled line has a full-width comma before the place where the opening line has a plain
  // one; expected texts must keep that difference.
  EXPECT_EQ(v->ownLine()->text(), "当前您对boss造成800伤害,获得铸币1.2万，排名第4名");

  // The columns are the number, then its three forms. getValueFormat shortens only above 10000, so
  // 10000 stays plain and 10001 becomes 1万. tenThousands always uses the unit and cuts instead of
  // rounding: 999 gives 0万, not 0.1万. tenThousandsOrPlain does the same from 1000 upwards and
  // writes smaller numbers plain.
  const std::tuple<int64_t, std::string, std::string, std::string> forms[] = {
      {800, "800", "0万", "800"},         {10000, "10000", "1万", "1万"},   {10001, "1万", "1万", "1万"},
      {12345, "1.2万", "1.2万", "1.2万"}, {4000, "4000", "0.4万", "0.4万"}, {25000, "2.5万", "2.5万", "2.5万"},
      {999, "999", "0万", "999"},         {1000, "1000", "0.1万", "0.1万"}};
  for (const auto& [n, value, tenK, orPlain] : forms) {
    EXPECT_EQ(game::Utils::getValueFormat(static_cast<double>(n)), value) << n;
    EXPECT_EQ(BurnBossFormat::tenThousands(n), tenK) << n;
    EXPECT_EQ(BurnBossFormat::tenThousandsOrPlain(n), orPlain) << n;
  }
}

TEST_F(BurnBossScreen, TheRankingShowsTheFirstTenTheFeedTheNewestTenAndTheTopThreeKeepUnmatchedRows) {
  auto v = openBoss();
  // Twelve rows, 玩家0 to 玩家11, are turned round and cut to ten, so the oldest two, 0 and 1, fall
  // off the end.
  dispatch(807, gainList(rows(12)));
  const auto feed = listNames(v->feed()->list(), true);
  ASSERT_EQ(feed.size(), 10u);
  EXPECT_EQ(feed.front(), "玩家11") << "the last row of the message on top";
  EXPECT_EQ(feed.back(), "玩家2");
  // The data is there at once, but the cell for row 0 exists only after the list has been laid
  // out.
  advance(50);
  auto* gain = dynamic_cast<game::BurnBossGainCoinList*>(v->feed()->list()->itemRendererAt(0).get());
  ASSERT_TRUE(gain);
  EXPECT_EQ(gain->line()->text(), "(2服)玩家11获得了铸币0.1万");

  // The amounts rise on purpose: the three places follow the order of the message and are not
  // sorted again, so 800 stands first and reads 0万.
  dispatch(806, coinOrder({{"甲", 0, 800}, {"乙", 0, 15000}, {"丙", 0, 30000}}));
  EXPECT_EQ(v->topThree()->nameLabel(2)->text(), "丙");
  EXPECT_EQ(v->topThree()->amountLabel(0)->text(), "0万");
  // Two rows overwrite places 0 and 1 only; nothing clears place 2.
  dispatch(806, coinOrder({{"丁", 0, 40000}, {"戊", 0, 9000}}));
  EXPECT_EQ(v->topThree()->nameLabel(0)->text(), "丁");
  EXPECT_EQ(v->topThree()->amountLabel(1)->text(), "0.9万");
  EXPECT_EQ(v->topThree()->nameLabel(2)->text(), "丙") << "a place the ranking does not reach keeps its row";
  dispatch(806, coinOrder({}));
  EXPECT_EQ(v->topThree()->nameLabel(0)->text(), "丁") << "an empty ranking changes nothing";

  // Unlike the feed, the ranking keeps the order of the message and shows its first ten, so 玩家0
  // leads.
  dispatch(805, damageOrder(rows(25)));
  dispatch(804, myData(12345, 2, 800, 0));
  press(v->rankButton());
  ASSERT_TRUE(v->damageView());
  EXPECT_EQ(v->damageView()->parent(), v.get());
  EXPECT_EQ(v->damageView()->cover()->alpha(), 0.5);
  auto ranking = listNames(v->damageView()->list(), false);
  ASSERT_EQ(ranking.size(), 10u);
  EXPECT_EQ(ranking.front(), "玩家0");
  advance(50);
  auto* row = dynamic_cast<game::BurnBossDamageList*>(v->damageView()->list()->itemRendererAt(0).get());
  ASSERT_TRUE(row);
  EXPECT_EQ(row->seqLabel()->text(), "1");
  EXPECT_EQ(row->worldLabel()->text(), "(2服)");
  EXPECT_EQ(row->damageLabel()->text(), "2.5万");
  EXPECT_EQ(v->damageView()->ownLine()->text(), v->ownLine()->text());
  // The panel copied the own line when it opened, so this 804 moves only the line on the screen.
  dispatch(804, myData(99999, 1, 800, 0));
  EXPECT_NE(v->damageView()->ownLine()->text(), v->ownLine()->text()) << "the own line as it stood at the opening";
  // The panel's list does follow later messages, down to an empty one, in contrast to its own
  // line.
  dispatch(805, damageOrder({}));
  EXPECT_TRUE(listNames(v->damageView()->list(), false).empty());
  // Keeps the old panel alive past its replacement, so that it can still be asked whether it was
  // disposed.
  auto first = v->damageView();
  press(v->rankButton());
  EXPECT_TRUE(first->isDisposed()) << "an earlier panel is disposed first";
  press(v->damageView()->closeButton());
  EXPECT_EQ(v->damageView()->parent(), nullptr);
}

TEST_F(BurnBossScreen, LeavingEmptiesTheCoinRankingAndTheFeed) {
  auto v = openBoss();
  dispatch(806, coinOrder(rows(3)));
  dispatch(807, gainList(rows(3)));
  press(v->getCloseBtn());
  waitFor(game::ScreenManager::MAINUI_SCREEN);
  // Null, not an empty list: the model is back to having received nothing, and the reopened screen
  // starts blank.
  EXPECT_FALSE(boss().coinList());
  EXPECT_FALSE(boss().gainList());
  v = openBoss();
  EXPECT_TRUE(v->feed()->list()->dataProvider()->items().empty());
  EXPECT_EQ(v->topThree()->nameLabel(0)->text(), "");
}

// --- the coin shop ----------------------------------------------------------------------------------------

TEST_F(BurnBossScreen, TheShopPagesClampAndTextTheirRows) {
  auto s = openShop();
  const int32_t n = static_cast<int32_t>(boss().getShopList().size());
  ASSERT_GT(n, 12);
  // Rounds up to whole pages of six: 12 rows give 17 / 6 = 2, and 13 give 18 / 6 = 3.
  const int32_t pages = (n + 5) / 6;
  EXPECT_EQ(s->pages()->maxPage(), pages);
  EXPECT_EQ(s->pages()->label()->text(), "商店1 - 6(总数" + std::to_string(n) + ")");
  EXPECT_EQ(s->grid()->dataProvider()->length(), 6);
  s->pages()->setThisPage(99);
  s->updateList();
  // The first row of the last page, counted from 1: with 13 rows and 3 pages it is 2 * 6 + 1 = 13,
  // which leaves one row on that page.
  const int32_t first = (pages - 1) * 6 + 1;
  EXPECT_EQ(s->pages()->thisPage(), pages) << "a page past the end becomes the last";
  EXPECT_EQ(s->pages()->label()->text(),
            "商店" + std::to_string(first) + " - " + std::to_string(n) + "(总数" + std::to_string(n) + ")");
  EXPECT_EQ(s->grid()->dataProvider()->length(), n - first + 1);
  s->pages()->setThisPage(0);
  s->updateList();
  EXPECT_EQ(s->pages()->thisPage(), 1) << "a page of 0 becomes 1";
}

TEST_F(BurnBossScreen, TheShopChecksTheLevelAsksWithThePriceAndSends809) {
  player().Player_Coin = 15000;
  auto s = openShop();
  EXPECT_EQ(s->balanceLabel()->text(), "1.5万");
  player().Player_Coin = 800;
  // The label follows the event, not the field, so writing Player_Coin above has to be followed by
  // raising it.
  game::GameDispatcher::getInstance().dispatchEventWith("Player_Coin");
  EXPECT_EQ(s->balanceLabel()->text(), "0万");
  advance(100);

  // A lambda that returns a value cannot use ASSERT, so it only records the failure and the caller
  // must check the pointer before using it.
  auto cellOf = [&](int i) {
    auto* cell = dynamic_cast<game::BurnBossShopItem*>(s->grid()->itemRendererAt(i).get());
    EXPECT_TRUE(cell);
    return cell;
  };
  auto* first = cellOf(0);  // 3000 coins from level 21
  ASSERT_TRUE(first && first->row());
  EXPECT_EQ(first->priceLabel()->text(), "0.3万");
  EXPECT_EQ(first->kindLabel()->text(), "类型：卡牌");
  EXPECT_EQ(game::BurnBossShopItem::nameMarkup(0, 5), "{item}5{/item}");
  EXPECT_EQ(game::BurnBossShopItem::nameMarkup(2, 5), "{equip}5{/equip}");
  const int32_t limit = first->row()->getInt32("Csv_LevelLimit");
  // One level too low must be refused before any dialog opens; the limit itself passes.
  player().Player_Level = limit - 1;
  first->buy();
  EXPECT_EQ(toasts().back(), "等级不足" + std::to_string(limit) + "级，不能购买！");
  EXPECT_FALSE(game::Alert::isOpen());
  player().Player_Level = limit;
  first->buy();
  ASSERT_TRUE(game::Alert::isOpen()) << "a level equal to the limit may buy";
  const std::string text = game::Alert::message()->text();
  EXPECT_NE(text.find("x" + std::to_string(first->row()->getInt32("Csv_Num")) + "】将消耗"), std::string::npos) << text;
  EXPECT_NE(text.find("0.3万铸币"), std::string::npos) << text;
  press(game::Alert::cancelButton());
  EXPECT_TRUE(nothingSent(809));
  first->buy();
  press(game::Alert::okButton());
  // The purchase names the row's Csv_Id, not the cell's place on the page.
  EXPECT_EQ(sent(809), Body().i32(first->row()->getInt32("Csv_Id")).bytes());
}

// The shop writes a price in whole ten-thousands and one digit of thousands: a row below whole thousands would
// read cheaper than it is (800 as 0万).
TEST_F(BurnBossScreen, EveryPriceOfThePacksShopReadsAsItIs) {
  const auto& rows = boss().getShopList();
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    const int32_t price = row->getInt32("Csv_Coin");
    const std::string text = game::BurnBossFormat::tenThousands(price);
    // stod stops at the unit, and lround absorbs the error of the decimal fraction: 3000 reads
    // 0.3万 and comes back as 3000, while 12345 would read 1.2万, come back as 12000 and fail.
    const long shown = std::lround(std::stod(text) * 10000);
    EXPECT_EQ(shown, price) << "row " << row->getInt32("Csv_Id") << " costs " << price << " and reads " << text;
  }
}

TEST_F(BurnBossScreen, ATouchThatOpenedTheGoodsTipBuysNothing) {
  // High enough for the first row's limit, so a missing alert can only come from the tip guard.
  player().Player_Level = 65;
  auto s = openShop();
  advance(100);
  auto* cell = dynamic_cast<game::BurnBossShopItem*>(s->grid()->itemRendererAt(0).get());
  ASSERT_TRUE(cell && cell->icon());
  const auto p = centreOf(*cell->icon());
  // A real touch on the stage, not a call of buy(), because the guard depends on the touch that
  // opens the tip.
  tap(p.x, p.y);
  EXPECT_TRUE(game::TipsManager::getIns().isTipOpen());
  EXPECT_FALSE(game::Alert::isOpen()) << "the tip's touch starts no purchase";
  advance(32);
  // Elsewhere on the cell, where the tip (kept on the stage) does not lie.
  const auto tip = game::TipsManager::getIns().callout()->getBounds(nullptr);
  // Tries points ten apart, starting five inside the cell, and keeps the first one outside both
  // the tip and the icon. Tip, cell and icon bounds are all taken in the same space, so they can
  // be compared.
  const auto box = cell->getBounds(nullptr);
  std::optional<platform::Point> q;
  for (double y = box.y + 5; !q && y < box.bottom(); y += 10)
    for (double x = box.x + 5; !q && x < box.right(); x += 10)
      if (!tip.contains(x, y) && !cell->icon()->getBounds(nullptr).contains(x, y)) q = platform::Point{x, y};
  ASSERT_TRUE(q) << "the tip covers the whole cell";
  // This one touch does two things: it closes the tip and starts the purchase.
  tap(q->x, q->y);
  EXPECT_FALSE(game::TipsManager::getIns().isTipOpen());
  EXPECT_TRUE(game::Alert::isOpen()) << "a touch elsewhere on the cell buys";
}

}  // namespace
}  // namespace burnbosstest
