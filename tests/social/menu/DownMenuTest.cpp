// The player-name menu on a headless stage: entries by kind and stamina, placement near the stage's edges,
// closing on a touch outside and after a scroll, the actions' messages, and the own-name menu.
#include <gtest/gtest.h>

#include "../friend/FriendScreenFixture.h"
#include "platform/display/Quad.h"
#include "social/friend/FriendCtrl.h"
#include "social/menu/DownMenuManager.h"

namespace friendtest {
namespace {

using game::DownMenuManager;
using game::MenuData;
using platform::TouchPhase;

// Opens the player-name menu either by hand-made events or by touches sent through the stage, over
// a quad that stands in for a friends list row.
class DownMenu : public FriendScreenFixture {
 protected:
  void SetUp() override {
    FriendScreenFixture::SetUp();
    row = std::make_shared<platform::Quad>(960, 640);
    // The quad covers the stage but goes in at the bottom, so it can be the target of a touch
    // outside the menu without lying over it.
    stageRoot().addChildAt(row, 0);
  }
  DownMenuManager& menu() { return DownMenuManager::getInstance(); }
  // A row's touch-ended handler: opens the menu with the event, as the friends screen's rows do.
  void openAt(double x, double y, const std::string& kind, MenuData data) {
    // The event is handed to createMenu directly and never travels through the stage, so the
    // stage's own touch handling does not see it.
    auto t = std::make_shared<platform::Touch>();
    t->phase = TouchPhase::Ended;
    t->globalX = x;
    t->globalY = y;
    t->target = row;
    platform::TouchEvent e({t});
    menu().createMenu(e, kind, std::move(data));
  }
  void choose(const std::string& label) {
    const auto labels = menu().labels();
    auto it = std::find(labels.begin(), labels.end(), label);
    ASSERT_NE(it, labels.end()) << label;
    // Labels and buttons run in the same order, so the label's position finds its button. The
    // pointer is copied because choosing closes the menu while the button is still being pressed.
    const auto b = menu().buttons()[static_cast<size_t>(it - labels.begin())];
    ASSERT_TRUE(b->isEnabled()) << label;
    press(b);
  }
  std::shared_ptr<platform::Quad> row;
};

using Labels = std::vector<std::string>;

TEST_F(DownMenu, EachKindListsItsEntriesWithTheTableLabels) {
  struct Case {
    const char* kind;
    bool canSend;
    Labels labels;
  };
  const std::vector<Case> cases = {
      {DownMenuManager::FRIEND_TYPE, true, {"复制名字", "删除", "赠送体力", "切  磋", "查看卡牌"}},
      {DownMenuManager::FRIEND_TYPE, false, {"复制名字", "删除", "已经赠送", "切  磋", "查看卡牌"}},
      {DownMenuManager::FRIEND_APP_TYPE, false, {"复制名字", "接受", "拒绝", "切  磋", "查看卡牌"}},
      {DownMenuManager::FRIEND_FIND_TYPE, false, {"复制名字", "加为好友", "切  磋", "查看卡牌"}},
  };
  for (const auto& c : cases) {
    openAt(100, 100, c.kind, {.Player_ActorId = 7, .Player_Name = "乙", .CanSendStamina = c.canSend});
    ASSERT_TRUE(menu().isOpen()) << c.kind;
    EXPECT_EQ(menu().labels(), c.labels) << c.kind;
    EXPECT_EQ(menu().menu()->parent(), &stageRoot()) << "on top of everything";
    // Being the last child puts the menu above everything else on the stage.
    EXPECT_EQ(stageRoot().getChildIndex(menu().menu().get()), stageRoot().numChildren() - 1);
    for (size_t i = 0; i < menu().buttons().size(); ++i) {
      const auto& b = menu().buttons()[i];
      EXPECT_TRUE(b->isEnabled());
      // Entries start 3 down and are 39 apart, so they lie at 3, 42, 81 and so on.
      EXPECT_DOUBLE_EQ(b->y(), 3 + 39.0 * static_cast<double>(i));
      EXPECT_DOUBLE_EQ(b->width(), 110);
    }
  }
  // A kind nobody has registered gives a menu without entries, not those of the kind opened before
  // it.
  openAt(100, 100, "no_such_kind", {.Player_ActorId = 7, .Player_Name = "乙"});
  EXPECT_TRUE(menu().labels().empty());
}

TEST_F(DownMenu, TheMenuStaysInsideTheStageNearItsEdges) {
  const struct {
    double x, y, left, top;
  } cases[] = {{100, 120, 100, 120}, {900, 100, 844, 100}, {200, 600, 200, 401}, {959, 639, 844, 401}};
  for (const auto& c : cases) {
    openAt(c.x, c.y, DownMenuManager::FRIEND_FIND_TYPE, {.Player_ActorId = 7, .Player_Name = "乙"});
    ASSERT_TRUE(menu().isOpen());
    EXPECT_DOUBLE_EQ(menu().menu()->x(), c.left) << c.x;
    EXPECT_DOUBLE_EQ(menu().menu()->y(), c.top) << c.y;
  }
  // The chat's six entries: the ground of every entry stays above the bottom edge, with room to spare.
  menu().setEntrySource("six", [](const MenuData&) {
    return std::vector<game::MenuEntry>(6, game::MenuEntry{"私聊", true, {}});
  });
  // The touch is at the same height as the third case above, but six entries need more room than
  // four, so the menu has to move further up.
  openAt(200, 600, "six", {.Player_ActorId = 7, .Player_Name = "乙"});
  ASSERT_TRUE(menu().isOpen());
  EXPECT_DOUBLE_EQ(menu().menu()->y() + 6 * DownMenuManager::ENTRY_H, 640 - DownMenuManager::EDGE_GAP);
  // Opening another replaces the menu.
  const int children = stageRoot().numChildren();
  openAt(10, 10, DownMenuManager::FRIEND_FIND_TYPE, {.Player_ActorId = 8, .Player_Name = "丙"});
  // The count is the same because the old menu left the stage as the new one was added; a second
  // menu left behind would raise it by one.
  EXPECT_EQ(stageRoot().numChildren(), children);
}

TEST_F(DownMenu, ATouchOutsideClosesItAndATouchOnItKeepsIt) {
  openAt(100, 100, DownMenuManager::FRIEND_TYPE, {.Player_ActorId = 7, .Player_Name = "乙", .CanSendStamina = true});
  auto first = menu().buttons()[0];
  touch(TouchPhase::Began, 110, 110, first);
  EXPECT_TRUE(menu().isOpen()) << "a touch that begins on the menu";
  // Where a touch ends does not matter. Only one that begins outside the menu closes it, so
  // sliding off an entry keeps the menu open.
  touch(TouchPhase::Ended, 400, 400, row);
  EXPECT_TRUE(menu().isOpen());
  touch(TouchPhase::Began, 500, 500, row);
  EXPECT_FALSE(menu().isOpen());
  // A listener left behind would go on reacting to touches after the menu has gone.
  EXPECT_FALSE(stageRoot().hasEventListener(platform::TouchEvent::TOUCH)) << "the stage listener goes with it";
}

TEST_F(DownMenu, ATouchEndingADragOfTheListShowsNoMenu) {
  auto& friends = game::FriendCtrl::getInstance();
  friends.listIsMove = true;  // the list started scrolling under this touch
  // The row opens the menu from its touch-ended handler; the same touch reaches the stage next.
  row->addEventListener(platform::TouchEvent::TOUCH, [&](platform::Event& e) {
    auto& te = static_cast<platform::TouchEvent&>(e);
    if (te.getTouch(row.get(), TouchPhase::Ended))
      menu().createMenu(te, DownMenuManager::FRIEND_TYPE, {.Player_ActorId = 7, .Player_Name = "乙"});
  });
  touch(TouchPhase::Began, 100, 100, row);
  touch(TouchPhase::Ended, 100, 100, row);
  EXPECT_FALSE(menu().isOpen());
  EXPECT_FALSE(friends.listIsMove) << "closing clears the flag";
  touch(TouchPhase::Began, 100, 100, row);
  touch(TouchPhase::Ended, 100, 100, row);
  EXPECT_TRUE(menu().isOpen()) << "a plain tap opens it";
}

TEST_F(DownMenu, EntriesSendTheirRequestsForTheStoredPlayer) {
  const struct {
    const char* kind;
    const char* label;
    int32_t message;
  } cases[] = {
      {DownMenuManager::FRIEND_TYPE, "删除", 385},          {DownMenuManager::FRIEND_TYPE, "赠送体力", 387},
      {DownMenuManager::FRIEND_TYPE, "切  磋", 154},        {DownMenuManager::FRIEND_APP_TYPE, "接受", 383},
      {DownMenuManager::FRIEND_APP_TYPE, "拒绝", 384},      {DownMenuManager::FRIEND_FIND_TYPE, "加为好友", 382},
      {DownMenuManager::FRIEND_FIND_TYPE, "查看卡牌", 398},
  };
  // Each request carries nothing but the player's id, taken from the data given when the menu was
  // opened. The menu is already closed when the request is checked, so that id has to outlive the
  // closing.
  for (const auto& c : cases) {
    openAt(100, 100, c.kind, {.Player_ActorId = 42, .Player_Name = "丙", .CanSendStamina = true});
    choose(c.label);
    EXPECT_FALSE(menu().isOpen()) << "choosing closes the menu first";
    waitFor(c.message);
    EXPECT_EQ(server.received(c.message).back().body, Body().i32(42).bytes()) << c.label;
  }
  EXPECT_TRUE(toasted("赠送体力成功")) << "shown before any answer";
}

TEST_F(DownMenu, AlreadyGivenOnlyClosesAndAFullListRefusesAccepting) {
  // The stamina flag is left at its default here, which gives the already-given entry. It can be
  // pressed but sends no request.
  openAt(100, 100, DownMenuManager::FRIEND_TYPE, {.Player_ActorId = 42, .Player_Name = "丙"});
  choose("已经赠送");
  EXPECT_FALSE(menu().isOpen());
  // Level 1 allows three friends.
  dispatch(389, records({{.actor = 1}, {.actor = 2}, {.actor = 3}, {.actor = 9, .flags = 1}}));
  openAt(100, 100, DownMenuManager::FRIEND_APP_TYPE, {.Player_ActorId = 9, .Player_Name = "丁"});
  choose("接受");
  EXPECT_TRUE(toasted("好友数已达到上限，无法添加好友"));
  EXPECT_FALSE(menu().isOpen());
  openAt(100, 100, DownMenuManager::FRIEND_APP_TYPE, {.Player_ActorId = 9, .Player_Name = "丁"});
  choose("拒绝");
  waitFor(384);  // sent after the two choices above: they sent nothing before it
  EXPECT_EQ(server.count(383), 0u);
  EXPECT_EQ(server.count(387), 0u);
}

TEST_F(DownMenu, OnTheOwnNameOnlyCopyAndViewCanBeChosen) {
  // 500 is the player's own id. Even with stamina to give, the remove, gift, duel and add entries
  // are listed but disabled, so the layout stays the same as for other players.
  for (const char* kind : {DownMenuManager::FRIEND_TYPE, DownMenuManager::FRIEND_FIND_TYPE}) {
    openAt(100, 100, kind, {.Player_ActorId = 500, .Player_Name = "我", .CanSendStamina = true});
    Labels enabled;
    for (const auto& b : menu().buttons())
      if (b->isEnabled()) enabled.push_back(b->label());
    EXPECT_EQ(enabled, (Labels{"复制名字", "查看卡牌"})) << kind;
  }
}

TEST_F(DownMenu, CopyingTheNameToastsOnlyWhenTheClipboardTookIt) {
  openAt(100, 100, DownMenuManager::FRIEND_FIND_TYPE, {.Player_ActorId = 42, .Player_Name = "丙"});
  choose("复制名字");
  // The copy fails here, and the success toast must depend on its result rather than on the choice
  // of the entry.
  EXPECT_FALSE(toasted("复制成功")) << "no clipboard on a headless run";
}

TEST_F(DownMenu, AnOpenerSuppliedKindKeepsItsOwnEntriesAndData) {
  std::vector<std::string> ran;
  // The source is called with the data of the menu being opened, so it can decide there which
  // entries are enabled. An entry's action is given the data again when it runs. The lambdas write
  // to the local list by reference, so the menu must not be used with this kind after the test
  // ends.
  menu().setEntrySource(DownMenuManager::CHAT_TYPE, [&](const MenuData& d) {
    return std::vector<game::MenuEntry>{
        {"私聊", d.Player_ActorId != 500, [&](const MenuData& x) { ran.push_back("私聊 " + x.Player_Name); }},
        {"查看卡牌", true, [&](const MenuData& x) { ran.push_back("查看 " + x.Player_Name); }}};
  });
  openAt(100, 100, DownMenuManager::FRIEND_FIND_TYPE, {.Player_ActorId = 1, .Player_Name = "甲"});
  openAt(100, 100, DownMenuManager::CHAT_TYPE, {.Player_ActorId = 2, .Player_Name = "乙"});
  EXPECT_EQ(menu().labels(), (Labels{"私聊", "查看卡牌"}));
  choose("私聊");
  EXPECT_EQ(ran, (std::vector<std::string>{"私聊 乙"}));
  // Opening the chat menu replaced the one on screen but not the stored data of the other kind.
  EXPECT_EQ(menu().data(DownMenuManager::FRIEND_FIND_TYPE)->Player_Name, "甲") << "each kind keeps its data";
  openAt(100, 100, DownMenuManager::CHAT_TYPE, {.Player_ActorId = 500, .Player_Name = "我"});
  EXPECT_FALSE(menu().buttons()[0]->isEnabled());
  // Called directly, past the button, to show that the menu itself checks whether the entry is
  // enabled.
  menu().choose(0);
  EXPECT_EQ(ran.size(), 1u) << "a disabled entry runs nothing";
}

TEST_F(DownMenu, AnEventWithoutATouchShowsNothing) {
  // With no touch in the event there is no position to open at, so the call has to return without
  // adding a menu.
  platform::TouchEvent none({});
  menu().createMenu(none, DownMenuManager::FRIEND_TYPE, {.Player_ActorId = 7, .Player_Name = "乙"});
  EXPECT_FALSE(menu().isOpen());
}

}  // namespace
}  // namespace friendtest
