// The chat strip: five lines on the expanded town with their opacity ramp, one line elsewhere that fades out
// ten seconds later, the bottom margin by screen and the collapse slide.
#include "ChatFixture.h"

namespace chattest {
namespace {

using game::ChatSmall;

// Watches the strip's labels, position and opacity while lines are dispatched and the town is
// opened, left or collapsed. The strip exists only once openTown has run, so each test takes its
// reference after that; lines sent earlier wait in the model's cache. On the expanded town the
// strip fills from that cache, while elsewhere or when collapsed it shows just what arrives next.
// Fades and slides need advance to move.
class ChatStrip : public ChatFixture {
 protected:
  std::vector<double> alphas() const {
    std::vector<double> out;
    // Rounding to two decimals lets the ramp be compared exactly despite floating-point error.
    for (const auto& l : ctrl().strip()->shownLabels()) out.push_back(std::round(l->alpha() * 100) / 100);
    return out;
  }
};

TEST_F(ChatStrip, TheExpandedTownShowsTheLastFiveLinesWithARamp) {
  for (int i = 0; i < 7; ++i) dispatch(284, recv(1, "线" + std::to_string(i), 9001, "星河"));
  openTown();
  auto& strip = *ctrl().strip();
  EXPECT_FALSE(strip.showOne());
  ASSERT_EQ(strip.shownLabels().size(), 5u);
  EXPECT_NE(strip.shownLabels().front()->text().find("线2"), std::string::npos);
  // Oldest to newest, each label is 0.15 more opaque than the one above, from 0.25 to 0.85.
  EXPECT_EQ(alphas(), (std::vector<double>{0.25, 0.4, 0.55, 0.7, 0.85}));
  // The strip is anchored by its bottom edge: five pitches below its top lies the town margin.
  EXPECT_DOUBLE_EQ(strip.y() + 5 * ChatSmall::PITCH, 640 - ChatSmall::MARGIN_TOWN);
  EXPECT_EQ(strip.parent(), town()->chatShiftBtn1()->parent()) << "behind the town's chat buttons";
  // A lower child index is drawn first, so the buttons stay on top of the strip.
  EXPECT_LT(strip.parent()->getChildIndex(&strip), strip.parent()->getChildIndex(town()->chatShiftBtn1().get()));

  // A sixth line reuses the top label, which moves to the bottom and fades in.
  dispatch(284, recv(1, "第六", 9002, "晨曦"));
  ASSERT_EQ(strip.shownLabels().size(), 5u);
  EXPECT_NE(strip.shownLabels().back()->text().find("第六"), std::string::npos);
  EXPECT_NE(strip.shownLabels().front()->text().find("线3"), std::string::npos);
  EXPECT_DOUBLE_EQ(strip.shownLabels().back()->alpha(), 0);
  advance(400);
  EXPECT_DOUBLE_EQ(strip.shownLabels().back()->alpha(), 1);
  EXPECT_FALSE(strip.fadeOutPending()) << "no fade-out in five-line mode";
}

TEST_F(ChatStrip, ElsewhereOneLineStandsAndFadesOutAfterTenSeconds) {
  dispatch(284, recv(1, "旧的", 9001, "星河"));
  openTown();
  leaveTown();
  auto& strip = *ctrl().strip();
  EXPECT_TRUE(strip.showOne());
  EXPECT_TRUE(strip.shownLabels().empty()) << "empty on arrival";
  dispatch(284, recv(1, "新的", 9001, "星河"));
  ASSERT_EQ(strip.shownLabels().size(), 1u);
  EXPECT_DOUBLE_EQ(strip.y(), 640 - ChatSmall::MARGIN_OTHER - ChatSmall::PITCH);
  advance(5000);
  dispatch(284, recv(1, "更新的", 9001, "星河"));
  // Eleven seconds after the first line but six after the second, the label is still opaque. The
  // next advance makes it 10.4 seconds, enough for the wait and the fade.
  advance(6000);
  EXPECT_DOUBLE_EQ(strip.shownLabels().front()->alpha(), 1) << "the newer line restarted the ten seconds";
  advance(4400);
  EXPECT_DOUBLE_EQ(strip.shownLabels().front()->alpha(), 0);
  EXPECT_EQ(ChatSmall::marginOf("SCREEN_BATTLE_WORLDBOSS"), ChatSmall::MARGIN_BATTLE);
  EXPECT_EQ(ChatSmall::marginOf("MAIL_SCREEN"), ChatSmall::MARGIN_OTHER);
}

TEST_F(ChatStrip, CollapsingSlidesOutAndEmptiesAndTheNextLineStandsAlone) {
  dispatch(284, recv(1, "一", 9001, "星河"));
  openTown();
  auto& strip = *ctrl().strip();
  game::TownHooks::instance().setChatCollapseSmall(true);
  EXPECT_TRUE(game::TownHooks::instance().chatCollapseSmall());
  advance(400);
  EXPECT_DOUBLE_EQ(strip.x(), ChatSmall::HIDDEN_X);
  EXPECT_TRUE(strip.shownLabels().empty());
  // A new line brings the hidden strip back to x 0 with that line alone, and a fade-out is
  // scheduled as outside the town.
  dispatch(284, recv(1, "二", 9001, "星河"));
  EXPECT_DOUBLE_EQ(strip.x(), 0);
  ASSERT_EQ(strip.shownLabels().size(), 1u);
  EXPECT_TRUE(strip.fadeOutPending());
  game::TownHooks::instance().setChatCollapseSmall(false);
  advance(400);
  EXPECT_DOUBLE_EQ(strip.x(), 0);
  EXPECT_EQ(strip.shownLabels().size(), 2u) << "expanded again: the cache";
  // A blocked player's line still shows here.
  model().prohibitTalkList.push_back(9009);
  dispatch(284, recv(1, "被屏蔽者", 9009, "某人"));
  EXPECT_NE(strip.shownLabels().back()->text().find("被屏蔽者"), std::string::npos);
}

}  // namespace
}  // namespace chattest
