// The item bag: the suit list with its level filter, goddess pair, five shown ids and feast window; the full item
// list replacing the bag; the exchange and its answer; the scroll re-roll's checks in both currencies; the
// requests byte for byte; the screen's rows, its offset and its return target.
#include <gtest/gtest.h>

#include "ItemBagFixture.h"
#include "equipment/itembag/ItemBagRenderGoods.h"
#include "equipment/itembag/ItemInfoView.h"
#include "platform/core/Callback.h"
#include "shell/config/GameConfig.h"
#include "shell/events/GameDispatcher.h"
#include "uikit/settings/SystemCtrl.h"
#include "uikit/tips/TipsManager.h"

namespace itembagtest {
namespace {

using game::ItemPartModen;

// Plays the server with hand-built bodies given to the dispatcher and the player with presses and
// touches, then checks the models, the screen and the bytes that reach the scripted server. A
// dispatched body has taken effect when the call returns, while a request crosses a connection and
// is awaited with pumpUntil. Models and settings are singletons shared between tests, so SetUp and
// TearDown put the prompt and price switches back. A test sets the level, clock or bag first and
// then calls updataData, opens the screen or asks for the re-roll.
class ItemBag : public ItemBagFixture {
 protected:
  void SetUp() override {
    ItemBagFixture::SetUp();
    auto& sys = game::SystemCtrl::getInstance();
    // The switches live in a singleton and would carry over: the last re-roll case leaves prompt
    // three on, and a later test would then send at once where it expects a dialog.
    sys.setPromptOne(false);
    sys.setPromptTwo(false);
    sys.setPromptThree(false);
  }
  void TearDown() override {
    // A static that the last re-roll case leaves true; without the reset a later test would be
    // charged in gold instead of diamonds.
    game::GameConfig::ISNEEDCHANGE = false;
    ItemBagFixture::TearDown();
  }
  // The middle of the golden scroll suit's first item cell, on the stage.
  static platform::Point goldenCell(const game::ItemBagScreen& s) {
    // Index 1 is the row of 10034 in the default bank table. row() scrolls there and validates the
    // list, so the cell has its final place before its bounds are read.
    auto golden = row(s, 1);
    if (!golden) {
      ADD_FAILURE() << "no golden scroll row";
      return {};
    }
    const auto b = golden->cells()[0]->getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }
  // The event is only queued here; advancing the clock lets it be handled. A longer ms keeps the
  // finger in that phase, and the fixed touch id 1 ties Began, Moved and Ended into one gesture.
  void touchAt(platform::TouchPhase phase, double x, double y, int64_t ms = 16) {
    runtime->touchProcessor().enqueue(1, phase, x, y);
    advance(ms);
  }
  static ItemPartModen& items() { return game::ModenManager::getInstance().initItemPartModen(); }
  static void dispatchBody(int32_t id, const Bytes& body) {
    game::Order o(body);
    // The body carries no message id, so it is set by hand before the dispatcher picks the handler
    // by it.
    o.MsgId = id;
    game::GameController::getInstance().dispatchMessageData(o);
  }
};

TEST_F(ItemBag, SuitsFollowTheLevelTheGoddessPairAndTheFeastWindow) {
  // The last bank row asks level 30, so 29 leaves it out and 30, the bound itself, lets it in.
  player().Player_Level = 29;
  model().updataData();
  EXPECT_EQ(suitNames(), (std::vector<std::string>{"活动", "传说进化卷", "史诗进化卷", "女神能量"}));
  player().Player_Level = 30;
  auto list = model().getSuitList();
  model().updataData();
  EXPECT_EQ(model().getSuitList(), list) << "the same list object across rebuilds";
  ASSERT_EQ(list->size(), 5u);
  // The row starts at 10301 with a Max of 6, yet the suit holds just the pair; the next row does
  // follow its Max, 10401 with 7 giving seven ids.
  EXPECT_EQ((*list)[3]->suitItem, (std::vector<int32_t>{10301, 10304})) << "whatever Max says";
  EXPECT_EQ((*list)[4]->suitItem.size(), 7u);
}

// The feast suit is last below level 30: kept up to the exchange's stop time, gone a fraction of a second after;
// at level 30 a later suit follows it and it stays.
class FeastWindow : public ItemBag {
 protected:
  FeastWindow() {
    // The level-30 row comes after the feast, so at level 29 it is filtered out and the feast
    // becomes the last suit, the only place where the stop time removes it.
    bank_ =
        "Id,Name,ItemId,Max,Level\nkey,nstr,i32,i16,i16\n1,传说进化卷,10034,5,1\n2,活动,10081,4,1\n3,高级,10401,7,30\n";
    stop_ = 2000000;
  }
};

TEST_F(FeastWindow, TheFeastSuitLeavesTheEndOfTheListAfterTheStopTime) {
  player().Player_Level = 29;
  // The clock counts milliseconds and the stop time seconds. Exactly at the stop the suit is still
  // listed, so the bound is inclusive.
  clock->setWallMs(2000000 * 1000LL);
  model().updataData();
  EXPECT_EQ(suitNames(), (std::vector<std::string>{"传说进化卷", "活动"}));
  // This is 2000000.5 seconds. Cut to whole seconds it would equal the stop time and the suit
  // would stay, so the comparison has to keep the fraction.
  clock->setWallMs(2000000 * 1000LL + 500);
  model().updataData();
  EXPECT_EQ(suitNames(), (std::vector<std::string>{"传说进化卷"}));
  player().Player_Level = 30;
  model().updataData();
  EXPECT_EQ(suitNames(), (std::vector<std::string>{"传说进化卷", "活动", "高级"}));
}

// While the feast runs, its suit ends the list even below the level its row asks; after the exchange stops it does
// not.
class FeastStart : public ItemBag {
 protected:
  FeastStart() {
    // The feast row asks level 30 and the player has 29, so the level filter alone would drop it;
    // its place in the list comes from the running window.
    bank_ = "Id,Name,ItemId,Max,Level\nkey,nstr,i32,i16,i16\n1,传说进化卷,10034,5,1\n2,活动,10081,4,30\n";
    stop_ = 2000000;
  }
};

TEST_F(FeastStart, TheRunningFeastAddsItsSuitAtTheEnd) {
  player().Player_Level = 29;
  // Halfway between the start, 0 in the coef table, and the stop at 2000000 seconds.
  clock->setWallMs(1000000 * 1000LL);
  model().updataData();
  EXPECT_EQ(suitNames(), (std::vector<std::string>{"传说进化卷", "活动"}));
  EXPECT_EQ(model().getSuitList()->back()->suitItem.size(), 4u);
  clock->setWallMs(2000001 * 1000LL);
  model().updataData();
  EXPECT_EQ(suitNames(), (std::vector<std::string>{"传说进化卷"}));
}

TEST_F(ItemBag, AFullListReplacesTheBagLeavingOutIdsWithoutARow) {
  // Subscribed before the first body, since the event fires during the dispatch; the reference
  // keeps growing, so later counts are running totals.
  auto& changes = listen(ItemPartModen::ITEM_LIST_CHANGE);
  // A count of three, then pairs of id and amount. 99999 has no row in the item table and is
  // skipped without upsetting the pair after it, which leaves two entries.
  dispatchBody(221, Body().i32(3).i32(10034).u32(2).i32(99999).u32(7).i32(10016).u32(0xFFFFFFFF).bytes());
  ASSERT_EQ(changes.size(), 1u);
  ASSERT_EQ(items().itemList()->size(), 2u);
  EXPECT_EQ(items().getItemNumById(10034), 2);
  EXPECT_EQ(items().getItemById(99999), nullptr);
  EXPECT_EQ(items().getItemNumById(10016), -1) << "a uint32 count stored as int32";
  // A count of zero is a valid list: it empties the bag and still raises the change event, and an
  // id without an entry then counts as 0.
  dispatchBody(221, Body().i32(0).bytes());
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_TRUE(items().itemList()->empty());
  EXPECT_EQ(items().getItemNumById(10034), 0);
  // Counts the body cannot hold: dropped, the bag kept.
  dispatchBody(221, Body().i32(2).i32(10034).u32(3).bytes());
  dispatchBody(221, Body().i32(-1).bytes());
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ItemBag, TheExchangeAnswerNamesTheGiftOnlyOnSuccess) {
  // The first byte is the result. With 0 the gift id is present and well formed, yet nothing is
  // shown.
  dispatchBody(222, Body().i8(0).i32(501).bytes());
  dispatchBody(222, Body().i8(1).bytes());  // short: dropped
  EXPECT_TRUE(toasts().empty());
  dispatchBody(222, Body().i8(1).i32(501).bytes());
  ASSERT_EQ(toasts().size(), 1u);
  // The toast's label names the gift between the marks.
  EXPECT_NE(toasts()[0].find("恭喜你，获得{gift}501{/gift}!请查收邮件"), std::string::npos) << toasts()[0];
}

TEST_F(ItemBag, RequestsGoOutByteForByte) {
  auto& p = game::ProtocalItemInfo::getInstance();
  p.send_Item_ExChange(1);
  p.send_Item_Compound(10034, 2);
  p.send_Item_Sell(10016, 7);
  p.questRefreshItem(2);
  // 704 is sent last on the same connection, so once it has arrived the three requests before it
  // have too, and at(0) finds them.
  ASSERT_TRUE(peer::pumpUntil([&] { return server.count(704) == 1; }));
  EXPECT_EQ(server.received(222).at(0).body, Body().i32(1).bytes());
  EXPECT_EQ(server.received(223).at(0).body, Body().u32(10034).u32(2).bytes());
  EXPECT_EQ(server.received(224).at(0).body, Body().u32(10016).u32(7).bytes());
  EXPECT_EQ(server.received(704).at(0).body, Body().i8(2).bytes());
}

TEST_F(ItemBag, RowsShowCountsGreyAndDotsAndTheExchangeNeedsTheWholeSuit) {
  // The feast lacks 10084, its fourth id. The 4 of 10034 and the 2 of 10301 cover one compound
  // each, which need 3 and 2.
  bag({{10081, 1}, {10082, 1}, {10083, 1}, {10034, 4}, {10301, 2}});
  auto s = open();
  ASSERT_TRUE(s);
  auto feast = row(*s, 0);
  ASSERT_TRUE(feast);
  EXPECT_TRUE(feast->exchangeButton()->visible());
  EXPECT_FALSE(feast->refreshButton()->visible());
  EXPECT_FALSE(feast->isComplete());
  EXPECT_TRUE(feast->cells()[3]->visible());
  EXPECT_TRUE(feast->cells()[3]->filter()) << "not owned: black and white";
  EXPECT_FALSE(feast->cells()[0]->filter());
  // The feast suit has four ids, so the fifth cell has nothing to show and hides; an id that is
  // merely not owned stays visible in grey.
  EXPECT_FALSE(feast->cells()[4]->visible());
  press(feast->exchangeButton());
  EXPECT_TRUE(toasted("集齐"));

  auto golden = row(*s, 1);
  EXPECT_TRUE(golden->refreshButton()->visible());
  EXPECT_TRUE(golden->cells()[0]->noticeDot()->visible()) << "owned with a formula";
  // This cell is 10035, which is not owned and whose formula is "0".
  EXPECT_FALSE(golden->cells()[1]->noticeDot()->visible());
  auto goddess = row(*s, 3);
  EXPECT_TRUE(goddess->cells()[0]->noticeDot()->visible());
  EXPECT_FALSE(goddess->cells()[2]->visible());
  EXPECT_FALSE(goddess->exchangeButton()->visible());
  EXPECT_FALSE(row(*s, 4)->cells()[4]->filter() == nullptr) << "the fifth id shows, grey";

  // The next list completes the suit; the rebuilt row sends the exchange.
  bag({{10081, 1}, {10082, 1}, {10083, 1}, {10084, 2}});
  // Fetched again, because the new list rebuilds the rows and the earlier pointer may stand for an
  // outdated one.
  feast = row(*s, 0);
  EXPECT_TRUE(feast->isComplete());
  press(feast->exchangeButton());
  ASSERT_TRUE(peer::pumpUntil([&] { return server.count(222) == 1; }));
  EXPECT_EQ(server.received(222).at(0).body, Body().i32(1).bytes());
}

// A tap on an item opens its detail over the list, a new tap replaces it; a press held 500 ms shows the item's
// tip and opens nothing.
TEST_F(ItemBag, ATapOpensTheDetailAndAHeldPressOnlyTheTip) {
  bag({{10034, 4}});
  auto s = open();
  ASSERT_TRUE(s);
  const auto at = goldenCell(*s);
  auto touch = [&](platform::TouchPhase phase, int64_t ms) { touchAt(phase, at.x, at.y, ms); };
  // Down and up within 32 ms, far below the tip's 500 ms, so it counts as a tap.
  touch(platform::TouchPhase::Began, 16);
  touch(platform::TouchPhase::Ended, 16);
  auto first = s->infoView();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->itemId(), 10034);
  first->close();
  EXPECT_FALSE(game::TipsManager::getIns().isTipOpen());
  touch(platform::TouchPhase::Began, 600);
  EXPECT_TRUE(game::TipsManager::getIns().isTipOpen());
  touch(platform::TouchPhase::Ended, 16);
  // The screen still returns the popup closed above, so comparing the pointer with first shows
  // that no new detail replaced it.
  EXPECT_EQ(s->infoView(), first) << "the held press opened no detail";
}

// A finger put down on an item cell and dragged moves the list, past the tip's delay too: no tip, no detail.
TEST_F(ItemBag, ADragBegunOnACellScrollsTheListAndOpensNothing) {
  bag({{10034, 4}});
  auto s = open();
  ASSERT_TRUE(s);
  const auto [x, y] = goldenCell(*s);
  int selected = 0;
  // Kept in a variable because the same listener is needed to remove it. The lambda refers to a
  // local counter and the dispatcher outlives the test, so it must be gone before the end.
  auto counter = platform::Listener::keyed(this, "selected", [&](platform::Event&) { ++selected; });
  game::GameDispatcher::getInstance().addEventListener(game::ItemBagRenderGoods::SELECT_ITEM_EVENT, counter);
  const double before = s->list()->verticalScrollPosition();
  touchAt(platform::TouchPhase::Began, x, y);
  // The finger goes up 160 px in all, which raises the scroll position; the check below asks only
  // for more than 20 of them.
  for (int i = 1; i <= 40; ++i) touchAt(platform::TouchPhase::Moved, x, y - 4 * i);  // 640 ms, 4 px a frame
  EXPECT_GT(s->list()->verticalScrollPosition(), before + 20);
  EXPECT_FALSE(game::TipsManager::getIns().isTipOpen()) << "the move broke the tip's delay";
  touchAt(platform::TouchPhase::Ended, x, y - 160);
  EXPECT_EQ(selected, 0);
  EXPECT_FALSE(s->infoView());
  game::GameDispatcher::getInstance().removeEventListener(game::ItemBagRenderGoods::SELECT_ITEM_EVENT, counter);
}

// Each case: gold-price switch, gold, diamonds, spend prompt three, scroll owned, kind; what follows.
TEST_F(ItemBag, TheReRollChecksInBothCurrencies) {
  struct Case {
    bool goldPrices;
    int32_t gold, money;
    bool promptThree;
    int32_t scroll;  // owned scroll id, 0 for none
    int32_t kind;
    std::string toast, dialog;
    bool sentAtOnce;
  };
  // The coef table prices kind 1 at 20 and kind 2 at 10 diamonds; the gold price expected for kind
  // 1 is 200000, that is 20 times 10000. Amounts sit one below and exactly at the price to pin the
  // bound. In the second case 10020 is owned but purple, so the orange re-roll finds no scroll.
  const std::vector<Case> cases = {
      {false, 0, 100, false, 0, 1, "当前没有卷轴", "", false},
      {false, 0, 100, false, 10020, 1, "当前没有卷轴", "", false},
      {false, 0, 19, false, 10038, 1, "", "您当前拥有的钻石不足！", false},
      {false, 0, 20, false, 10038, 1, "", "可将数量最多的橙色卷轴随机变为其他号码的橙色卷轴。每次刷新消耗20钻石",
       false},
      {false, 0, 10, false, 10018, 2, "", "可将数量最多的紫色卷轴随机变为其他号码的紫色卷轴。每次刷新消耗10钻石",
       false},
      {false, 0, 20, true, 10038, 1, "", "", true},
      {true, 199999, 0, false, 10038, 1, "当前金币不足", "", false},
      {true, 200000, 0, false, 10038, 1, "", "可将数量最多的橙色卷轴随机变为其他号码的橙色卷轴。每次刷新消耗200000金币",
       false},
      {true, 200000, 0, true, 10038, 1, "", "", true},
  };
  // The server keeps what it received over the whole loop, so this is a running total and not a
  // count per case.
  size_t sent = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dialog + c.toast + " kind " + std::to_string(c.kind));
    const size_t before = toasts().size();
    // The dialog about missing diamonds is not answered by its case and would otherwise be read as
    // the next one's.
    game::Alert::close();
    game::GameConfig::ISNEEDCHANGE = c.goldPrices;
    game::SystemCtrl::getInstance().setPromptThree(c.promptThree);
    player().Player_Gold = c.gold;
    player().Player_Money = c.money;
    bag(c.scroll ? std::vector<std::pair<int32_t, int32_t>>{{c.scroll, 1}}
                 : std::vector<std::pair<int32_t, int32_t>>{});
    ctrl().sendRefreshItem(c.kind);
    const auto now = toasts();
    EXPECT_EQ(now.size(), before + (c.toast.empty() ? 0 : 1));
    if (!c.toast.empty() && now.size() > before) {
      EXPECT_NE(now.back().find(c.toast), std::string::npos) << now.back();
    }
    EXPECT_EQ(dialog(), c.dialog);
    if (c.sentAtOnce) {
      ++sent;
      ASSERT_TRUE(peer::pumpUntil([&] { return server.count(704) == sent; }));
    }
    // Only the confirmation begins with these characters. The shortage dialog does not, so it is
    // left unpressed and adds nothing to the total.
    if (c.dialog.find("可将") == 0) {
      advance(500);
      press(game::Alert::getOKBtn());
      ++sent;
      ASSERT_TRUE(peer::pumpUntil([&] { return server.count(704) == sent; }));
      EXPECT_EQ(server.received(704).back().body, Body().i8(c.kind).bytes());
    }
  }
  // Five cases send, three after the confirmation and two at once; a stray request that has
  // arrived from a refused case would show here.
  EXPECT_EQ(server.count(704), sent);
}

TEST_F(ItemBag, TheOffsetAndTheReturnFollowTheOpener) {
  bag({{10034, 1}});
  ctrl().logV = 60;
  // The std::string is spelled out because a bare literal would put a const char* into the
  // std::any, which is a different type to any_cast.
  auto s = open(std::string("GoldnessSysCtrl"));
  ASSERT_TRUE(s);
  s->list()->validate();
  EXPECT_DOUBLE_EQ(s->list()->verticalScrollPosition(), 60);
  EXPECT_EQ(s->returnTarget(), "GoldnessSysCtrl");
  auto golden = row(*s, 1);
  // Set after row(), which itself scrolls the list to the row and would overwrite the 30.
  s->list()->setVerticalScrollPosition(30);
  press(golden->refreshButton());
  EXPECT_DOUBLE_EQ(ctrl().logV, 30) << "saved at the press";
  game::Alert::close();

  std::vector<std::string> opened;
  // Recording handlers take the place of the two screens, so the test sees which one the return
  // opens without building it.
  game::CtrlRegistry::add("MainUICtrl", [&](const std::any&) { opened.push_back("MainUICtrl"); });
  game::CtrlRegistry::add("GoldnessSysCtrl", [&](const std::any&) { opened.push_back("GoldnessSysCtrl"); });
  s->onReturn();
  EXPECT_EQ(opened, (std::vector<std::string>{"GoldnessSysCtrl"}));
  s->dispose();
  EXPECT_DOUBLE_EQ(ctrl().logV, 0) << "leaving resets it";
  advance(200);
  // Opened without data, so the return target falls back to the main screen.
  auto plain = open();
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->returnTarget(), "MainUICtrl");
  plain->onReturn();
  EXPECT_EQ(opened.back(), "MainUICtrl");
}

}  // namespace
}  // namespace itembagtest
