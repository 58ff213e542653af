// The cross-server boss messages through the real dispatch into the model: deadlines on the wall clock, the
// feed's order, lists replaced whole, cut bodies dropped, the activity state's gates, the tables read once,
// and the session's two roads in (the cross-server move and its delayed entry).
#include <gtest/gtest.h>

#include "BurnBossFixture.h"
#include "battle/BattleHooks.h"
#include "campwar/burnboss/ProtocalBurnBossInfo.h"
#include "peer/PeerFrames.h"
#include "session/SessionHooks.h"
#include "session/protocal/ProtocalLoginState.h"
#include "shell/config/GameConfig.h"
#include "uikit/alert/Alert.h"

namespace burnbosstest {
namespace {

using game::BurnBossModel;
using M = BurnBossModel;

// Hands message bodies built by helpers such as progress, bossHp and rows to dispatch under their
// ids, then reads what they left in the model through boss(). The other direction is checked by
// comparing the bytes that sent(id) returns with a body built by hand. trace() gathers raised
// events into order, so a case that compares it has to call trace before its first dispatch.
// Deadlines are compared with now() exactly, which relies on the clock standing still between a
// dispatch and its check and moving on with advance().
class BurnBossModelTest : public BurnBossFixture {
 protected:
  // Returns order itself, not a copy, so the caller's reference goes on filling as events arrive.
  // Each listener copies its type string, because the loop's reference ends with the call.
  std::vector<std::string>& trace(const std::vector<std::string>& types) {
    for (const auto& t : types) boss().addEventListener(t, [this, t](platform::Event&) { order.push_back(t); });
    return order;
  }
  std::vector<std::string> order;
};

TEST_F(BurnBossModelTest, DeadlinesCountFromTheWallClockAtArrival) {
  const double before = now();
  // 100 + 180 - 160 = 120 seconds, kept as 120000 milliseconds.
  dispatch(801, progress(100, 160, 180));
  EXPECT_DOUBLE_EQ(boss().burnBosstime(), before + 120000) << "A + C - B seconds";
  // 2000000000 + 2000000000 is 4000000000 seconds, above the int32 limit of 2147483647, so the sum
  // has to be widened before the addition and before the factor 1000.
  dispatch(801, progress(2000000000, 0, 2000000000));
  EXPECT_DOUBLE_EQ(boss().burnBosstime(), now() + 4e12) << "no 32-bit wrap-around";
  dispatch(804, myData(0, 0, 0, 30));
  EXPECT_DOUBLE_EQ(boss().coolingTimeCd(), now() + 30000);
  EXPECT_TRUE(boss().cooling());
  // Moves the clock exactly onto the deadline: a deadline equal to now already counts as over.
  advance(30000);
  EXPECT_FALSE(boss().cooling()) << "the deadline has passed";
  dispatch(804, myData(0, 0, 0, 0));
  EXPECT_FALSE(boss().cooling()) << "0 seconds is no cooling";
}

TEST_F(BurnBossModelTest, EachMessageSetsItsMemberAndRaisesItsEvent) {
  // Bound by reference: a copy taken here would stay empty.
  auto& seen = trace({M::BURNBOSS_TIME, M::BURNBOSS_PLAYER_COUNT, M::BURNBOSS_HP, M::BURNBOSS_LEFT_TIME,
                      M::BURNBOSS_PLAYER_MESSGE, M::BURNBOSS_DAMAGE_LIST, M::BURNBOSS_COIN_LIST, M::BURNBOSS_GAIN_LIST,
                      M::BURNBOSS_SELECT_WEAPON});
  EXPECT_EQ(boss()._curHP, 1) << "1 until an 803";
  dispatch(801, progress(1, 0, 0));
  dispatch(802, Body().i32(42));
  EXPECT_EQ(boss()._playerCount, 42);
  dispatch(803, bossHp(350, 1000));
  ASSERT_TRUE(boss().bossHp());
  EXPECT_EQ(boss().bossHp()->MaxHP, 1000);
  EXPECT_EQ(boss()._curHP, 350);
  // The arguments are damage, place, coins, cooling seconds and world.
  dispatch(804, myData(12345, 3, 800, 0, 7));
  ASSERT_TRUE(boss().playerMessage());
  EXPECT_EQ(boss().playerMessage()->fromWorldId, 7);
  EXPECT_EQ(boss().playerMessage()->order, 3);
  dispatch(805, damageOrder(rows(2)));
  dispatch(806, coinOrder(rows(2)));
  dispatch(807, gainList(rows(2)));
  // A value other than -1, so that both the refusal leaving it alone and the success resetting it
  // can be seen.
  boss().weaponType = 2;
  dispatch(808, Body().i8(0).str("不行"));
  EXPECT_EQ(boss().weaponType, 2) << "a refusal changes nothing";
  dispatch(808, Body().i8(1).str(""));
  EXPECT_EQ(boss().weaponType, -1);
  // Nine dispatches give nine events, though not one each: 804 raises two and the refused 808
  // raises none.
  EXPECT_EQ(seen, (std::vector<std::string>{M::BURNBOSS_TIME, M::BURNBOSS_PLAYER_COUNT, M::BURNBOSS_HP,
                                            M::BURNBOSS_LEFT_TIME, M::BURNBOSS_PLAYER_MESSGE, M::BURNBOSS_DAMAGE_LIST,
                                            M::BURNBOSS_COIN_LIST, M::BURNBOSS_GAIN_LIST, M::BURNBOSS_SELECT_WEAPON}))
      << "804 sets the cooling before the standing";
}

TEST_F(BurnBossModelTest, TheFeedPutsTheLastRowFirstAndListsAreReplacedWhole) {
  dispatch(807, gainList({{"r0"}, {"r1"}, {"r2"}}));
  ASSERT_TRUE(boss().gainList());
  std::vector<std::string> names;
  for (const auto& r : *boss().gainList()) names.push_back(r.name);
  EXPECT_EQ(names, (std::vector<std::string>{"r2", "r1", "r0"}));
  EXPECT_EQ(boss().gainList()->front().time, 2);

  dispatch(805, damageOrder(rows(5)));
  // Two rows after five: appending would give 7 and overwriting in place would leave 5, so a size
  // of 2 proves the replacement.
  dispatch(805, damageOrder(rows(2, "新")));
  ASSERT_EQ(boss().damageList()->size(), 2u);
  EXPECT_EQ(boss().damageList()->at(1).name, "新1");
  EXPECT_EQ(boss().damageList()->at(1).seq, 2);
  dispatch(806, coinOrder(rows(3)));
  dispatch(806, coinOrder({}));
  ASSERT_TRUE(boss().coinList());
  EXPECT_TRUE(boss().coinList()->empty()) << "n = 0 sets an empty list";
}

TEST_F(BurnBossModelTest, CutBodiesAndCountsBeyondTheBodyAreDroppedWithTheModelAsItWas) {
  // Three good rows first, while the bad bodies below are built from four, so a partly applied
  // message would show as a changed size.
  dispatch(805, damageOrder(rows(3)));
  dispatch(806, coinOrder(rows(3)));
  dispatch(807, gainList(rows(3)));
  dispatch(803, bossHp(500, 1000));
  // Takes the body by value, leaving full intact for the next two variants.
  auto cut = [](Bytes b, size_t drop) {
    b.resize(b.size() - drop);
    return b;
  };
  for (int32_t id : {805, 806, 807}) {
    Bytes full = id == 805 ? damageOrder(rows(4)) : id == 806 ? coinOrder(rows(4)) : gainList(rows(4));
    dispatch(id, cut(full, 3));
    Bytes lying = full;
    lying[0] = 100;  // a count of 100 rows in a body of four
    dispatch(id, lying);
    Bytes negative = full;
    // Sets the top byte of the little-endian count: 04 00 00 80 reads as a negative number, which
    // must not pass as a small count or turn into a huge size.
    negative[3] = 0x80;
    dispatch(id, negative);
  }
  EXPECT_EQ(boss().damageList()->size(), 3u);
  EXPECT_EQ(boss().coinList()->size(), 3u);
  EXPECT_EQ(boss().gainList()->size(), 3u);
  // Each body ends before its last field. HP must stay at the earlier 500, and as no complete 804
  // or 801 has arrived, the standing is still null and the deadline still 0.
  dispatch(803, Body().i32(7));
  dispatch(804, Body().i32(1).i32(2));
  dispatch(801, Body().i32(5));
  EXPECT_EQ(boss()._curHP, 500);
  EXPECT_FALSE(boss().playerMessage());
  EXPECT_EQ(boss().burnBosstime(), 0);
}

TEST_F(BurnBossModelTest, TheStateInvitesOnlyWhereTheGatesLetIt) {
  auto& session = game::SessionHooks::instance();
  auto state = [&](int32_t v) { session.burnBossSetState(v); };
  player().Player_Level = 14;
  state(1);
  EXPECT_EQ(boss().state(), 1);
  EXPECT_FALSE(game::Alert::isOpen()) << "below level 15";
  player().Player_Level = 15;
  // Set by hand, so the gate is tested without opening the screen. The level already passes here,
  // which leaves the current module as the reason for no alert.
  game::GameConfig::preScreen = game::ScreenManager::BURNBOSS_SCREEN;
  state(1);
  EXPECT_FALSE(game::Alert::isOpen()) << "the boss screen is the current module";
  game::GameConfig::preScreen = game::ScreenManager::MAINUI_SCREEN;
  state(2);
  EXPECT_FALSE(game::Alert::isOpen()) << "state 2 shows nothing";
  state(1);
  ASSERT_TRUE(game::Alert::isOpen());
  EXPECT_EQ(game::Alert::message()->text(), "跨服BOSS活动已开启，请各位勇士前往击杀。");
  record("BurnBossCtrl");
  press(game::Alert::okButton());
  EXPECT_EQ(opened, (std::vector<std::string>{"BurnBossCtrl"}));
  // The same value again must invite again, so the setter may not skip an unchanged state.
  state(1);
  ASSERT_TRUE(game::Alert::isOpen()) << "once per message";
  press(game::Alert::cancelButton());
  EXPECT_EQ(opened.size(), 1u);

  // The body is the activity type followed by its state; 3 differs from the 1 set before, so the
  // message must have arrived.
  dispatch(118, Body().i32(5).i32(3));
  EXPECT_EQ(boss().state(), 3) << "118 type 5 reaches the model";
}

TEST_F(BurnBossModelTest, TheCampaignBattleHoldsTheInvitationBack) {
  game::ScreenManager::getInstance().gotoScene(game::ScreenManager::SCREEN_BATTLE_BARRIER);
  advance(100);
  ASSERT_EQ(active(), game::ScreenManager::SCREEN_BATTLE_BARRIER);
  // Level 30 passes the level gate and state 1 is the inviting one, so the missing alert is down
  // to the battle scene.
  player().Player_Level = 30;
  game::SessionHooks::instance().burnBossSetState(1);
  EXPECT_FALSE(game::Alert::isOpen());
}

TEST_F(BurnBossModelTest, TheTablesAreReadOnceOnFirstUse) {
  EXPECT_EQ(boss().tableReads(), 0);
  const auto& weapons = boss().getWeapInfo();
  const auto& shop = boss().getShopList();
  boss().getWeapInfo();
  // Three calls over both tables, yet one read: the first getter loads the weapons and the shop
  // together.
  EXPECT_EQ(boss().tableReads(), 1);
  // The list counts from 0, weapon numbers from 1: this is the 20000 gold weapon that the screen
  // calls weapon 1.
  EXPECT_EQ(weapons[0].num, 20000);
  EXPECT_EQ(weapons[0].type, 1);
  EXPECT_EQ(weapons[3].num, 50);
  EXPECT_EQ(weapons[3].type, 0) << "every weapon names a currency a cell can price";
  // A page holds six rows, so 12 fill two pages and the 13th needs a third.
  ASSERT_GE(shop.size(), 13u) << "more than two pages";
  for (size_t i = 1; i < shop.size(); ++i)
    EXPECT_LT(shop[i - 1]->getInt32("Csv_Id"), shop[i]->getInt32("Csv_Id")) << "ascending keys";
}

TEST_F(BurnBossModelTest, TheSendersWriteTheirBodies) {
  auto& p = game::ProtocalBurnBossInfo::getInstance();
  game::SessionHooks::instance().intoBurnBoss(1);
  EXPECT_EQ(sent(810), (Bytes{1}));
  p.buyBurnBossShop(12);
  EXPECT_EQ(sent(809), Body().i32(12).bytes());
  p.buyCD(0);
  EXPECT_EQ(sent(811), Body().i32(0).bytes());
  game::BattleHooks::instance().killBurnBoss(3);
  EXPECT_EQ(sent(808), Body().i32(3).bytes());
  // The toast's words are not in the body, so they are chosen by the result code 4.
  dispatch(809, Body().i8(4).str("x"));
  EXPECT_TRUE(toasted("铸币不足"));
  const size_t shown = toasts().size();
  dispatch(809, Body().i8(1).str("好"));
  EXPECT_EQ(toasts().size(), shown) << "other results show nothing";
}

TEST_F(BurnBossModelTest, TheCrossServerMoveOpensTheBossScreenAndEntersASecondLater) {
  peer::GamePeer cross;
  // The second server needs its handshake ready before the first one sends the client over.
  cross.onConnect({peer::handshake(5, 1001)});
  server.send(peer::changeToCross("127.0.0.1", cross.gamePort(), 1, game::ProtocalLoginState::BURNBOSS_ACTIVITY));
  ASSERT_TRUE(peer::pumpUntil([&] { return cross.count(810) >= 1; }));
  // Opening the screen sends an 810 of its own, so the delayed entry is counted from here; exactly
  // one more must follow.
  const size_t afterOpen = cross.count(810);
  EXPECT_EQ(game::GameConfig::preScreen, game::ScreenManager::BURNBOSS_SCREEN) << "the boss screen is opened";
  advance(1000);
  ASSERT_TRUE(peer::pumpUntil([&] { return cross.count(810) == afterOpen + 1; })) << "810 via intoBurnBoss";
  EXPECT_EQ(cross.received(810).back().body, (Bytes{1}));
}

}  // namespace
}  // namespace burnbosstest
