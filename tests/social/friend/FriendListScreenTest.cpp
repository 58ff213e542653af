// The friends screen on a headless tree fed by a scripted server: what each tab shows with and without
// records, redraws on the list events, the receive-stamina rules at the day's limit, the recommendations'
// "已申请" across openings, the search field and a search result that is a friend already.
#include <gtest/gtest.h>

#include <algorithm>

#include "FriendScreenFixture.h"
#include "peer/PeerFrames.h"
#include "shell/events/GameDispatcher.h"
#include "social/friend/FriendCtrl.h"
#include "social/friend/FriendListItemRenderer.h"
#include "social/friend/FriendListRecommendItem.h"
#include "social/friend/FriendListScreen.h"
#include "social/menu/DownMenuManager.h"

namespace friendtest {
namespace {

using game::FriendListItemRenderer;
using game::FriendListRecommendItem;
using game::FriendListScreen;

// The parts of a recommendation that the tests vary; recommendations() fills in the rest with
// fixed values.
struct Recommend {
  int32_t actor;
  std::string name;
  int32_t card = 101;
};

// Unlike the friend lists, this body starts with a count, in one byte. The 30 after the name is
// the player's level and the closing 2 the camp.
Bytes recommendations(const std::vector<Recommend>& list) {
  Body b;
  b.i8(static_cast<int32_t>(list.size()));
  for (const auto& r : list) b.i32(r.actor).i32(r.card).i32(4000).i32(1011).i16(7).str(r.name).i16(30).i8(2);
  return b.bytes();
}

class FriendScreen : public FriendScreenFixture {
 protected:
  // Opens the screen through the registry, as the game does, and gives it 200 ms to appear. It can
  // only use EXPECT because it returns a value, so callers assert the pointer before using it.
  std::shared_ptr<FriendListScreen> open() {
    game::CtrlRegistry::open("FriendCtrl");
    advance(200);
    auto s = std::dynamic_pointer_cast<FriendListScreen>(nav->activeScreen());
    EXPECT_TRUE(s);
    return s;
  }
  // Leaves for another screen, so that the next open builds the screen anew.
  void leave() {
    game::CtrlRegistry::open("HelpBattleFctrl");
    advance(200);
  }
  // Runs one frame first so that the list can build its rows after a change. The result is null
  // when the row is missing or of another cell type, which callers check.
  template <class Cell>
  std::shared_ptr<Cell> row(const std::shared_ptr<platform::List>& list, int i) {
    advance(16);
    return std::dynamic_pointer_cast<Cell>(list->itemRendererAt(i));
  }
  // Reads the data provider and not the drawn rows, so entries scrolled out of sight count too. An
  // entry is either a friend record or a recommendation, and both give their name in list order.
  static std::vector<std::string> names(const std::shared_ptr<platform::List>& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->dataProvider()->length(); ++i) {
      auto item = list->dataProvider()->getItemAt(i);
      if (auto f = item.object<game::FriendInfo>()) out.push_back(f->Common_ActorName);
      if (auto r = item.object<game::RecommendInfo>()) out.push_back(r->name);
    }
    return out;
  }
  game::DownMenuManager& menu() { return game::DownMenuManager::getInstance(); }
};

TEST_F(FriendScreen, EachTabShowsItsControlsWithAndWithoutRecords) {
  auto s = open();
  ASSERT_TRUE(s);
  // Opening the screen asks for the recommendations by itself, even though the friends tab is the
  // one shown.
  waitFor(412);
  EXPECT_EQ(s->selectedTab(), 0);
  EXPECT_TRUE(s->findFriendButton()->visible()) << "no friends: the way to the search";
  EXPECT_FALSE(s->batchButton()->visible());
  EXPECT_TRUE(s->staminaLabel()->visible());
  EXPECT_EQ(s->staminaLabel()->text(), "今日接收体力次数: 0/10");
  EXPECT_EQ(s->countLabel()->text(), "好友个数：0/3");
  EXPECT_FALSE(s->recommendList()->visible());
  EXPECT_FALSE(s->nameField()->visible());

  // The answer arrives while another tab is shown, so the press below also proves that it was kept
  // until its own tab opens.
  dispatch(412, recommendations({{71, "荐甲"}, {72, "荐乙"}}));
  press(s->findFriendButton());
  EXPECT_EQ(s->selectedTab(), 1);
  EXPECT_EQ(s->tabs()->selectedIndex(), 1);
  EXPECT_TRUE(s->recommendList()->visible()) << "no search results: the recommendations";
  EXPECT_EQ(names(s->recommendList()), (std::vector<std::string>{"荐甲", "荐乙"}));
  EXPECT_TRUE(s->nameField()->visible());
  EXPECT_FALSE(s->staminaLabel()->visible());
  EXPECT_FALSE(s->findFriendButton()->visible());
  EXPECT_EQ(s->nameField()->maxChars(), FriendListScreen::NAME_CHARS);

  s->changeView(2);
  EXPECT_EQ(s->appCountLabel()->text(), "申请个数：0");
  EXPECT_TRUE(s->noAppsLabel()->visible());
  EXPECT_FALSE(s->recommendList()->visible());
  // Flag 1 makes the record an application. No changeView() follows, so the new texts must come
  // from the list event.
  dispatch(389, records({{.actor = 9, .name = "申", .flags = 1}}));
  EXPECT_EQ(s->appCountLabel()->text(), "申请个数：1") << "the list event redraws the shown tab";
  EXPECT_FALSE(s->noAppsLabel()->visible());
  auto app = row<FriendListItemRenderer>(s->mainList(), 0);
  ASSERT_TRUE(app);
  EXPECT_TRUE(app->acceptButton()->visible());
  EXPECT_TRUE(app->refuseButton()->visible());
  EXPECT_FALSE(app->receiveButton()->visible());
}

TEST_F(FriendScreen, AFriendAddedWhileTheFriendsTabShowsBringsTheListAndTheBatchButton) {
  auto s = open();
  ASSERT_TRUE(s);
  // The name carries markup on purpose: a label that interpreted it would show a different text
  // from the one compared below.
  dispatch(390, friendRecord({.actor = 5, .name = "<font color='#ff0000'>红</font>"}));
  EXPECT_EQ(names(s->mainList()), (std::vector<std::string>{"<font color='#ff0000'>红</font>"}));
  EXPECT_EQ(s->countLabel()->text(), "好友个数：1/3");
  EXPECT_TRUE(s->batchButton()->visible());
  EXPECT_FALSE(s->findFriendButton()->visible());
  auto r = row<FriendListItemRenderer>(s->mainList(), 0);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->parts().name->text(), "<font color='#ff0000'>红</font>") << "a name is plain text";
  EXPECT_EQ(r->parts().levelDigits, "10");
  // The record carries only the skill number 1011; the name comes from the "buff" table.
  EXPECT_NE(r->parts().skill->text().find("铁壁"), std::string::npos);
  press(s->batchButton());
  waitFor(387);
  // The batch button sends a 387 for the friend in the list, with nothing but the player's id in
  // it.
  EXPECT_EQ(server.received(387)[0].body, Body().i32(5).bytes());
}

TEST_F(FriendScreen, ReceivingStaminaStopsAtTheDaysLimit) {
  // One below the day's limit of 10, so a row can still be active at first and the step to the
  // limit can be tested afterwards.
  player().Player_AcceptStamina = 9;
  // One record for each case: stamina waiting, stamina already taken today, and nothing sent.
  dispatch(389, records({{.actor = 1, .name = "甲", .sendStaminaTime = 100},
                         {.actor = 2, .name = "乙", .acceptStamina = 1, .sendStaminaTime = 100},
                         {.actor = 3, .name = "丙"}}));
  auto s = open();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->staminaLabel()->text(), "今日接收体力次数: 9/10");
  // Keyed by player because the three records have the same world and login, so the sort rule does
  // not tell their rows apart.
  std::map<int32_t, bool> active;
  for (int i = 0; i < 3; ++i) {
    auto r = row<FriendListItemRenderer>(s->mainList(), i);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->receiveButton()->visible());
    active[r->record()->Common_ActorId] = r->receiveButton()->isEnabled();
  }
  EXPECT_EQ(active, (std::map<int32_t, bool>{{1, true}, {2, false}, {3, false}}))
      << "sent and not taken yet: active; taken, or nothing sent: inactive";

  // This row has to be player 1's, the active one: a press on either of the others would send no
  // 388 and the wait would fail.
  auto first = row<FriendListItemRenderer>(s->mainList(), 0);
  press(first->receiveButton());
  waitFor(388);
  // Stands in for the server's new counter. The event brings the label up to date, and the limit
  // is then checked again at the next press.
  player().Player_AcceptStamina = 10;
  game::GameDispatcher::getInstance().dispatch(game::PlayerCtrl::UPDATE_PLAYERDATA);
  EXPECT_EQ(s->staminaLabel()->text(), "今日接收体力次数: 10/10");
  press(first->receiveButton());  // a tap that comes through anyway
  // A new send time would make the row active again if the day's limit were not reached, so an
  // inactive button here is due to the limit alone.
  dispatch(391, friendRecord({.actor = 1, .name = "甲", .sendStaminaTime = 200}));
  EXPECT_FALSE(first->receiveButton()->isEnabled()) << "every row drawn from now on is inactive";
  // The update redrew the row in place; the search below is the marker that nothing else went out.
  s->changeView(1);
  s->nameField()->setText("甲");
  // The search goes out after any 388 the second press might have sent, on the same connection.
  // Once the 381 has arrived, the count of 388 is final.
  s->search();
  waitFor(381);
  EXPECT_EQ(server.count(388), 1u);
}

TEST_F(FriendScreen, AnAppliedRecommendationStaysAppliedAcrossOpenings) {
  auto s = open();
  ASSERT_TRUE(s);
  dispatch(412, recommendations({{71, "荐甲"}, {72, "荐乙"}}));
  s->changeView(1);
  auto cell = row<FriendListRecommendItem>(s->recommendList(), 0);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->addButton()->label(), "加为好友");
  press(cell->addButton());
  waitFor(382);
  EXPECT_EQ(server.received(382)[0].body, Body().i32(71).bytes());
  // The label changes without any reply from the server: the request alone marks the player as
  // applied.
  EXPECT_EQ(cell->addButton()->label(), "已申请");
  EXPECT_FALSE(cell->addButton()->isEnabled());

  // The next opening builds new cells, so the label cannot be left over from the pressed one.
  leave();
  s = open();
  ASSERT_TRUE(s);
  // The same two players in reverse order: the mark has to follow the player and not the row.
  dispatch(412, recommendations({{72, "荐乙"}, {71, "荐甲"}}));
  s->changeView(1);
  std::map<std::string, std::string> labels;
  for (int i = 0; i < 2; ++i) {
    auto c = row<FriendListRecommendItem>(s->recommendList(), i);
    ASSERT_TRUE(c);
    labels[c->entry()->name] = c->addButton()->label();
  }
  EXPECT_EQ(labels, (std::map<std::string, std::string>{{"荐甲", "已申请"}, {"荐乙", "加为好友"}}));
}

TEST_F(FriendScreen, SearchNeedsTextAndAFriendFoundOpensTheFriendMenu) {
  dispatch(389, records({{.actor = 4, .name = "丁", .sendStaminaTime = 100}}));
  auto s = open();
  ASSERT_TRUE(s);
  s->changeView(1);
  // Pressed with the field still empty. Had it sent a request, that one would have arrived before
  // the search for the name and the count below would be 2.
  press(s->searchButton());
  s->nameField()->setText("丁");
  press(s->searchButton());
  waitFor(381);
  EXPECT_EQ(server.count(381), 1u) << "an empty field searches nothing";
  // The find form has no flags. The result becomes a friend row because the player was a friend in
  // the full list dispatched at the start.
  dispatch(381, records({{.actor = 4, .name = "丁", .sendStaminaTime = 100}}, findRecord));
  EXPECT_EQ(names(s->mainList()), (std::vector<std::string>{"丁"}));
  EXPECT_FALSE(s->recommendList()->visible());
  auto r = row<FriendListItemRenderer>(s->mainList(), 0);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->receiveButton()->visible()) << "a friend already: the friend row";
  EXPECT_FALSE(r->addButton()->visible());
  tap(r->parts().name);
  ASSERT_TRUE(menu().isOpen());
  EXPECT_EQ(menu().currentKind(), game::DownMenuManager::FRIEND_TYPE);
  // The menu receives the tapped row's player, so its actions go to the right one.
  EXPECT_EQ(menu().data(game::DownMenuManager::FRIEND_TYPE)->Player_ActorId, 4);
}

TEST_F(FriendScreen, ATapOnARowButtonOpensNoMenuAndADraggedListOpensNone) {
  dispatch(389, records({{.actor = 9, .name = "申", .flags = 1}}));
  auto s = open();
  ASSERT_TRUE(s);
  s->changeView(2);
  auto r = row<FriendListItemRenderer>(s->mainList(), 0);
  ASSERT_TRUE(r);
  // The tap has to reach the button alone: the refusal goes out, which the wait for 384 confirms,
  // and no menu opens for the row beneath it.
  tap(r->refuseButton());
  EXPECT_FALSE(menu().isOpen());
  waitFor(384);
  // Set by hand in place of a real drag. It holds back one tap only: the first tap on the name
  // opens nothing, the second opens the menu.
  game::FriendCtrl::getInstance().listIsMove = true;
  tap(r->parts().name);
  EXPECT_FALSE(menu().isOpen());
  tap(r->parts().name);
  EXPECT_TRUE(menu().isOpen());
  EXPECT_EQ(menu().currentKind(), game::DownMenuManager::FRIEND_APP_TYPE);
}

// A flood of friends pushed (390, as the server writes them) while the friends tab shows: each takes its sorted
// place, and the tab is redrawn only at the frame, once however many a frame brings, never while the messages
// are read.
TEST_F(FriendScreen, AFloodOfPushedFriendsRedrawsTheTabOnlyAtTheFrame) {
  auto s = open();
  ASSERT_TRUE(s);
  auto list = s->mainList();
  // A redraw gives the list a new data provider, so a changed pointer is how both hooks below
  // recognise one.
  const platform::ListCollection* drawn = list->dataProvider().get();
  int whileReading = 0, redraws = 0;
  // Behind the socket's hook in the same phase: what the messages of the turn did before its frame.
  const int afterReading = app().addHook(platform::App::Phase::Io, [&] {
    if (list->dataProvider().get() != drawn) ++whileReading;
  });
  // Counts at most one redraw a frame and remembers the new provider, so that the next frame is
  // compared with it.
  const int afterFrame = app().addHook(platform::App::Phase::Render, [&] {
    if (list->dataProvider().get() == drawn) return;
    ++redraws;
    drawn = list->dataProvider().get();
  });
  constexpr int kPushes = 2000;
  std::vector<Bytes> frames;
  // 7919 and the prime 9973 share no factor, so the logins are scattered and all different: 0,
  // 7919, 5865 and so on. With three worlds in turn, nearly every push lands in the middle of the
  // sorted list.
  for (int i = 0; i < kPushes; ++i)
    frames.push_back(
        peer::message(390, friendRecord({.actor = 10000 + i, .world = i % 3, .login = (i * 7919) % 9973})));
  // All messages leave in one write, so that many can be read within a single turn.
  server.send(peer::concat(frames));
  const uint64_t first = app().frameCount();
  const bool all = peer::pumpUntil([&] { return model().friendList().size() == kPushes; }, std::chrono::minutes(2));
  // One more frame, so that the messages read last are drawn before the counts are taken.
  advance(16);
  const uint64_t turns = app().frameCount() - first;
  // The hooks refer to local variables, so they are removed before an assertion can leave the
  // test; that is why the result of the wait is kept in a variable and checked afterwards.
  app().removeHook(afterReading);
  app().removeHook(afterFrame);
  ASSERT_TRUE(all);

  EXPECT_EQ(whileReading, 0);
  EXPECT_GE(redraws, 1);
  // Compared with the frames that really ran, since how many messages one frame brings depends on
  // the machine.
  EXPECT_LE(static_cast<uint64_t>(redraws), turns);
  const auto& friends = model().friendList();
  // The list's own rule: higher world first, and within a world the later login first.
  EXPECT_TRUE(std::is_sorted(friends.begin(), friends.end(), [](const auto& a, const auto& b) {
    return a->Common_WorldId != b->Common_WorldId ? a->Common_WorldId > b->Common_WorldId
                                                  : a->Common_LastLogin > b->Common_LastLogin;
  }));
  EXPECT_EQ(s->mainList()->dataProvider()->length(), kPushes);
  // The limit of 3 is only displayed here; friends pushed by the server are kept beyond it.
  EXPECT_EQ(s->countLabel()->text(), "好友个数：" + std::to_string(kPushes) + "/3");
}

}  // namespace
}  // namespace friendtest
