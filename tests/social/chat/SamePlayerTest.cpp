// The same-level panel: pages of four, a page lowered after a shorter list, rows of heads, goddess frame and camp,
// and the five-minute refresh that stops in a cross-server world.
#include "ChatFixture.h"
#include "social/chat/SameItem.h"
#include "social/chat/SamePlayerView.h"
#include "social/friend/SamePlayerModel.h"
#include "uikit/icons/Avatar.h"
#include "uikit/widgets/CustomPages.h"

namespace chattest {
namespace {

// A 399 reply of n players; the i-th has 5 - i % 3 cards, a goddess when i is odd, camp i % 3 and power 100 * i.
Bytes sameList(int n) {
  Body b;
  b.i16(n).i8(n);
  for (int i = 0; i < n; ++i) {
    b.str("玩家" + std::to_string(i)).i32(9100 + i).i8(30).i32(100 * i).i8(i % 3);
    b.i32(i % 2 ? 1101 : 0).i8(i % 2 ? 4 : 0);
    const int cards = 5 - i % 3;
    b.i8(cards);
    for (int c = 0; c < cards; ++c) b.i32(1101).i32(10).i32(0).i32(0).i32(1).i32(0).i8(0);
  }
  return b.bytes();
}

class SamePlayers : public ChatFixture {};

TEST_F(SamePlayers, PagesOfFourSortedByPower) {
  EXPECT_EQ(game::SamePlayerCtrl::sectionOf(30), "26～50");
  EXPECT_EQ(game::SamePlayerCtrl::sectionOf(120), "111～120");
  auto view = openChat();
  ASSERT_TRUE(view);
  auto& same = *view->samePlayerView();
  EXPECT_NE(same.title()->text().find("1\n～\n2\n5"), std::string::npos) << "level 20, one character a line";
  EXPECT_EQ(same.pager()->label()->text(), "总数0(共1-1页)");
  dispatch(399, sameList(9));
  EXPECT_EQ(same.pages(), 3);
  EXPECT_EQ(same.pager()->label()->text(), "总数9(共1-3页)");
  ASSERT_EQ(same.shownPlayers().size(), 4u);
  EXPECT_EQ(same.shownPlayers()[0]->fight, 800) << "highest power first";
  same.pager()->setThisPage(3);
  same.setSameItemData();
  EXPECT_EQ(same.shownPlayers().size(), 1u);
  dispatch(399, sameList(5));
  EXPECT_EQ(same.page(), 2) << "a page beyond the shorter list is lowered";
  EXPECT_EQ(same.shownPlayers().size(), 1u);
  dispatch(399, Body().i16(3).i8(0).bytes());
  EXPECT_EQ(same.shownPlayers().size(), 1u) << "no rows: nothing changes";

  // Rows: heads beyond the cards are empty; no goddess gives the quality-2 frame; camp 0 shows "---".
  same.pager()->setThisPage(1);
  same.setSameItemData();
  auto* list = dynamic_cast<platform::List*>(same.content()->getChildAt(3).get());
  ASSERT_TRUE(list);
  list->validate();
  std::map<int32_t, std::shared_ptr<game::SameItem>> rows;
  for (const auto& r : list->activeRenderers())
    if (auto item = std::dynamic_pointer_cast<game::SameItem>(r))
      rows[item->data().object<game::PlayerInfo>()->actorId] = item;
  ASSERT_TRUE(rows.count(9102));
  EXPECT_EQ(rows[9102]->godFrameName(), "avatar.bai") << "no goddess: the quality-2 frame";
  EXPECT_FALSE(rows[9102]->godLevel()->visible());
  EXPECT_EQ(rows[9102]->campLabel()->text(), "部落");
  ASSERT_TRUE(rows.count(9103));
  EXPECT_TRUE(rows[9103]->godLevel()->visible());
  EXPECT_EQ(rows[9103]->godLevel()->text(), "4");
  EXPECT_EQ(rows[9103]->campLabel()->text(), "---");
  EXPECT_EQ(rows[9103]->levelLabel()->text(), "Lv.30");
}

TEST_F(SamePlayers, ThePanelSlidesOpenAndTheRefreshRunsWhileChatIsOpen) {
  auto& ctrlSame = game::SamePlayerCtrl::getInstance();
  ctrlSame.refresh();
  EXPECT_EQ(server.count(399), 0u) << "a tick with the chat screen closed sends nothing";
  auto view = openChat();
  ASSERT_TRUE(view);
  ASSERT_TRUE(got(399, 1));
  auto& same = *view->samePlayerView();
  EXPECT_DOUBLE_EQ(same.content()->x(), game::SamePlayerView::COLLAPSED_X);
  same.toggle();
  advance(600);
  EXPECT_DOUBLE_EQ(same.content()->x(), game::SamePlayerView::EXPANDED_X);
  EXPECT_DOUBLE_EQ(same.backgroundWidth(), game::SamePlayerView::EXPANDED_W);
  advance(game::SamePlayerCtrl::REFRESH_MS);
  ASSERT_TRUE(got(399, 2));
  EXPECT_TRUE(ctrlSame.refreshing());
}

}  // namespace
}  // namespace chattest
