// The qualifying screen drawn by the offscreen GL renderer over the dev pack, at placement and in a division:
// the opponent cells, the own-info panel with its emblem, and the division board are on the picture.
#include <gtest/gtest.h>

#include <optional>

#include "QualifyFixture.h"
#include "platform/media/Image.h"
#include "support/OffscreenGl.h"

namespace qualifytest {
namespace {

using platform::media::Image;

using testsupport::colours;

class QualifyScreenshot : public testsupport::OnOffscreenGl<QualifyFixture> {
 protected:
  static platform::Rectangle on(const platform::DisplayObject& part) { return part.getBounds(nullptr); }
  // Lets some frames pass so that recent changes reach the picture. The picture is saved before
  // the checks run, so it is there to look at when one of them fails. The result is empty when no
  // screenshot could be taken, so callers assert it before dereferencing.
  std::optional<Image> shoot(const char* name) {
    advance(16, 4);
    auto shot = runtime->screenshotStage();
    if (shot) testsupport::saveScreenshot(*shot, "arena", name);
    return shot;
  }
};

TEST_F(QualifyScreenshot, PlacementAndADivisionDrawTheirCellsPanelAndBoard) {
  auto view = open();
  ASSERT_TRUE(view);
  mine({.area = 10});
  // Three of the four opponents have flag 0, which gives the three cells expected below.
  list(870, evaluates({0, 1, 0, 0}));
  auto shot = shoot("qualify_placement.png");
  ASSERT_TRUE(shot);
  auto cells = view->listView()->shown();
  ASSERT_EQ(cells.size(), 3u);
  // An area left blank or filled with one flat colour would stay under this count.
  for (const auto& c : cells) EXPECT_GT(colours(*shot, on(*c)), 8u) << "a cell's frame, card and texts";
  const auto& self = *view->selfInfo();
  EXPECT_GT(colours(*shot, on(*self.emblem())), 4u) << "the emblem";
  EXPECT_GT(colours(*shot, on(*self.challengeButton())), 4u) << "the challenge button";
  EXPECT_GT(colours(*shot, on(*self.item(game::QualifySelfInfo::STREAK))), 4u) << "the placement wins";

  mine({.area = 3, .order = 2, .score = 900, .cw = 1, .wins = 4, .losses = 2, .uping = 1, .upCW = 2});
  // Four opponents and the player fill all five cells, so none is an empty entry with less to
  // draw.
  list(864, division({{101, 3}, {102, 1}, {103, 4}, {104, 5}}));
  shot = shoot("qualify_division.png");
  ASSERT_TRUE(shot);
  // The cells are fetched again because the new list has refilled the view, while the panel behind
  // self stays the same object.
  cells = view->listView()->shown();
  ASSERT_EQ(cells.size(), 5u);
  for (const auto& c : cells) EXPECT_GT(colours(*shot, on(*c)), 8u);
  EXPECT_GT(colours(*shot, on(*self.emblem())), 4u) << "division 3's emblem";
  EXPECT_GT(colours(*shot, on(*self.progress())), 2u) << "the progress text";
  EXPECT_GT(colours(*shot, on(*self.boardButton())), 4u) << "the board button";

  view->selfInfo()->onBoard();
  dispatch(866, board(3, {{301, 30}, {500, 30}, {302, 30}}));
  shot = shoot("qualify_board.png");
  ASSERT_TRUE(shot);
  const auto& rank = *view->rankView();
  EXPECT_GT(colours(*shot, on(*rank.list())), 4u) << "the board's rows";
  EXPECT_GT(colours(*shot, on(*rank.selfRow())), 4u) << "the own row";
}

}  // namespace
}  // namespace qualifytest
