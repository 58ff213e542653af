/*
 * Tests a list cell through a subclass that counts its hook calls: when it redraws, how it
 * measures itself, which touches count as a tap, and how skins and textures are handled. The
 * fixture puts one such cell on the stage, and the tests either change it and call validate, or
 * send touches at stage coordinates and read the counters. The last test puts cells into a real
 * list and checks that the selection of the two agrees.
 */
#include <gtest/gtest.h>

#include "UiKitFixture.h"
#include "platform/controls/List.h"
#include "platform/display/Quad.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/ListItemRenderer.h"

namespace {

using platform::TouchPhase;

// A cell with a 100 x 50 background that counts its hooks.
class CountingCell : public game::ListItemRenderer {
 public:
  int commits = 0, selects = 0, layouts = 0, clicks = 0;
  bool selectedAtClick = false;

 protected:
  void initialize() override {
    setXlWidth(100);
    setXlHeight(50);
    addChild(std::make_shared<platform::Quad>(100, 50, 0x336699));
  }
  void commitData() override { ++commits; }
  void selectDraw() override { ++selects; }
  void layout() override { ++layouts; }
  // The base handler runs first, so selectedAtClick holds the selection as an action placed after
  // it would see it: true on the first tap, false on the second.
  void clickHandler(platform::TouchEvent& e) override {
    ListItemRenderer::clickHandler(e);
    ++clicks;
    selectedAtClick = isSelected();
  }
};

class ListItemRendererTest : public uikittest::UiKitFixture {
 protected:
  void SetUp() override {
    // Both flags are set before the base SetUp, which prepares the fixture from them.
    withPack = false;
    withTables = false;
    UiKitFixture::SetUp();
    cell = std::make_shared<CountingCell>();
    // With its 100 x 50 background the cell covers x 100 to 200 and y 100 to 150. The tests rely
    // on this: (150, 125) is its centre, (160, 130) is also on it and (400, 400) is well outside.
    cell->setPosition(100, 100);
    stage().addChild(cell);
    cell->validate();
  }
  std::shared_ptr<CountingCell> cell;
};

TEST_F(ListItemRendererTest, DataIndexAndOwnerRedrawOnlyOnChange) {
  // The validate call in SetUp may already have committed, so counting starts afresh here.
  cell->commits = 0;
  auto item = std::make_shared<int>(7);
  cell->setData(item);
  cell->validate();
  EXPECT_EQ(cell->commits, 1);
  const int layoutsAfterData = cell->layouts;
  cell->setData(item);
  cell->validate();
  EXPECT_EQ(cell->commits, 1) << "the same object again redraws nothing";
  // The two strings are separate objects with equal text, so the count rises by one for the pair,
  // from 1 to 2. A comparison by identity would give 3.
  cell->setData(std::string("a"));
  cell->validate();
  cell->setData(std::string("a"));
  cell->validate();
  EXPECT_EQ(cell->commits, 2) << "an equal text is the same data";
  cell->setIndex(3);
  cell->validate();
  EXPECT_EQ(cell->commits, 3);
  auto list = std::make_shared<platform::List>();
  cell->setOwner(list.get());
  cell->validate();
  EXPECT_EQ(cell->commits, 4);
  EXPECT_GT(cell->layouts, layoutsAfterData);
  // The owner is a raw pointer to a list that dies with this scope, while the fixture still holds
  // the cell, so the cell lets go of it first.
  cell->setOwner(nullptr);
}

TEST_F(ListItemRendererTest, MeasuresSkinThenNaturalSizeAndExplicitSizeWins) {
  // With neither skin nor children there is nothing to measure, so both sides come out as 0.
  auto bare = std::make_shared<game::ListItemRenderer>();
  bare->validate();
  EXPECT_EQ(bare->width(), 0);
  EXPECT_EQ(bare->height(), 0);
  EXPECT_EQ(cell->width(), 100);
  EXPECT_EQ(cell->height(), 50);
  cell->setSize(180, 60);
  cell->validate();
  EXPECT_EQ(cell->width(), 180);
  auto skinned = std::make_shared<game::ListItemRenderer>();
  skinned->defaultSkin = std::make_shared<platform::Image>(platform::Texture::fromColor(70, 30, 0xFF0000));
  // The width of 10 is smaller than the skin's 70 and loses to it, whereas the size given through
  // setSize above wins over the natural one.
  skinned->setXlWidth(10);
  skinned->validate();
  EXPECT_EQ(skinned->width(), 70);
  EXPECT_EQ(skinned->height(), 30);
}

TEST_F(ListItemRendererTest, TapTogglesSelectionBeforeTheTapAction) {
  tap(150, 125);
  EXPECT_EQ(cell->clicks, 1);
  EXPECT_TRUE(cell->isSelected());
  EXPECT_TRUE(cell->selectedAtClick);
  tap(150, 125);
  EXPECT_EQ(cell->clicks, 2);
  EXPECT_FALSE(cell->isSelected());
  EXPECT_FALSE(cell->selectedAtClick) << "a selected cell is deselected before its action runs";
}

TEST_F(ListItemRendererTest, OnlyAReleaseOnTheCellTaps) {
  struct Case {
    const char* what;
    std::vector<std::pair<double, double>> path;  // began, moves..., ended
    int clicks;
  };
  const Case cases[] = {
      {"release outside", {{150, 125}, {400, 400}}, 0},
      {"slide out and back", {{150, 125}, {400, 400}, {160, 130}}, 1},
      {"press outside, release inside", {{400, 400}, {150, 125}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one cell, so the count is reset for each.
    cell->clicks = 0;
    touch(1, TouchPhase::Began, c.path.front().first, c.path.front().second);
    // The first and last points are the press and the release, and what lies between is sent as
    // moves. A path of two points gives no move, one of three gives one.
    for (size_t i = 1; i + 1 < c.path.size(); ++i) touch(1, TouchPhase::Moved, c.path[i].first, c.path[i].second);
    touch(1, TouchPhase::Ended, c.path.back().first, c.path.back().second);
    EXPECT_EQ(cell->clicks, c.clicks);
  }
}

TEST_F(ListItemRendererTest, ScrollOrRemovalCancelsThePressAndRestoresTheSkin) {
  auto up = platform::Texture::fromColor(100, 50, 0x00FF00);
  auto down = platform::Texture::fromColor(100, 50, 0x0000FF);
  cell->defaultSkin = std::make_shared<platform::Image>(up);
  cell->defaultSkinTexture = up;
  cell->defaultSelectedSkinTexture = down;
  // Index 0 puts the skin beneath the cell's own background.
  cell->addChildAt(cell->defaultSkin, 0);
  auto list = std::make_shared<platform::List>();
  cell->setOwner(list.get());

  touch(1, TouchPhase::Began, 150, 125);
  EXPECT_EQ(cell->defaultSkin->texture(), down) << "pressed look while the touch is followed";
  // The scroll alone must end the press: the followed touch id falls back to -1 and the normal
  // skin returns before the finger lifts. The release that follows then finds no press to
  // complete.
  list->setVerticalScrollPosition(20);
  EXPECT_EQ(cell->touchPointID(), -1);
  EXPECT_EQ(cell->defaultSkin->texture(), up);
  touch(1, TouchPhase::Ended, 150, 125);
  EXPECT_EQ(cell->clicks, 0);
  EXPECT_FALSE(cell->isSelected());

  touch(2, TouchPhase::Began, 150, 125);
  auto keep = cell;
  // The cell is back under the finger before the release, so the release does land on it. The
  // count stays at 0 only if leaving the stage made the cell forget the press.
  cell->removeFromParent();
  stage().addChild(cell);
  touch(2, TouchPhase::Ended, 150, 125);
  EXPECT_EQ(cell->clicks, 0) << "a cell taken off the stage while pressed gives no tap";
  cell->setOwner(nullptr);
}

TEST_F(ListItemRendererTest, OnlyTheFirstFingerIsFollowed) {
  touch(1, TouchPhase::Began, 150, 125);
  touch(2, TouchPhase::Began, 160, 130);
  // The first finger lifts outside, which is no tap. The second was pressed and released on the
  // cell, yet it came down while the first was being followed, so it does not count either.
  touch(1, TouchPhase::Ended, 400, 400);
  touch(2, TouchPhase::Ended, 160, 130);
  EXPECT_EQ(cell->clicks, 0) << "the second finger never becomes the followed touch";
}

TEST_F(ListItemRendererTest, DisabledCellTakesNoTouchesUntilEnabled) {
  auto up = platform::Texture::fromColor(100, 50, 0x00FF00);
  auto off = platform::Texture::fromColor(100, 50, 0x555555);
  cell->defaultSkin = std::make_shared<platform::Image>(up);
  cell->defaultSkinTexture = up;
  cell->disabledSkinTexture = off;
  cell->addChildAt(cell->defaultSkin, 0);
  // The checks follow without a validate call, so touchability and skin must change at once.
  cell->setIsEnabled(false);
  EXPECT_FALSE(cell->touchable());
  EXPECT_EQ(cell->defaultSkin->texture(), off);
  tap(150, 125);
  EXPECT_EQ(cell->clicks, 0);
  cell->setIsEnabled(true);
  EXPECT_EQ(cell->defaultSkin->texture(), up);
  tap(150, 125);
  EXPECT_EQ(cell->clicks, 1);
}

TEST_F(ListItemRendererTest, DisposeReleasesTheCellsOwnTexturesOnce) {
  auto up = platform::Texture::fromColor(100, 50, 0x00FF00);
  auto down = platform::Texture::fromColor(100, 50, 0x0000FF);
  cell->defaultSkin = std::make_shared<platform::Image>(up);
  cell->defaultSkinTexture = up;
  cell->defaultSelectedSkinTexture = down;
  // One texture fills two slots, so dispose meets it twice and has to cope with that. The local
  // pointers keep both textures alive for the checks after the cell has dropped its own.
  cell->disabledSkinTexture = down;
  cell->dispose();
  EXPECT_TRUE(up->disposed());
  EXPECT_TRUE(down->disposed());
  EXPECT_FALSE(cell->defaultSkinTexture);
  EXPECT_FALSE(cell->disabledSkinTexture);
}

TEST_F(ListItemRendererTest, CellsOfAListKeepTheListSelectionInStep) {
  auto data = std::make_shared<platform::ListCollection>(std::vector<platform::DataItem>{"a", "b", "c"});
  int changes = 0;
  auto list = game::ComponentsFactory::createList(
      data, [] { return std::make_shared<CountingCell>(); }, 4, [&](platform::Event&) { ++changes; });
  list->setSize(200, 300);
  list->setPosition(500, 0);
  stage().addChild(list);
  // The list needs a frame to build its cells before one can be fetched by index.
  advance(16);
  auto second = list->itemRendererAt(1);
  ASSERT_TRUE(second);
  tapOn(*second);
  EXPECT_EQ(list->selectedIndex(), 1);
  // The tap changes the selection of both cell and list, and keeping them in step must not raise a
  // second change event.
  EXPECT_EQ(changes, 1);
  // The cast is valid because the factory passed to this list makes nothing but CountingCell.
  EXPECT_EQ(static_cast<CountingCell&>(*second).clicks, 1);
}

}  // namespace
