// The leaderboards screen, headless against the scripted server: the tab bar by days open and level with the
// first tab's board asked, a board's rows and own-place line under each camp radio, each tab's value column in
// the rows, the sub-bar rebuilt on every tab change, and the tab cells' own styles.
#include <gtest/gtest.h>

#include "arena/rankings/RankItemView.h"
#include "arena/rankings/RankModel.h"
#include "arena/rankings/RankVerticalBtn.h"
#include "arena/rankings/RankingsView.h"
#include "arena/rankings/TabBtnHorizontalItemRenderer.h"
#include "arena/rooms/RoomsFixture.h"
#include "peer/PeerFrames.h"
#include "peer/Pump.h"
#include "platform/controls/ListCollection.h"
#include "platform/core/Utf8.h"
#include "support/LogCapture.h"
#include "uikit/controls/ComponentsFactory.h"

namespace arenatest {
namespace {

using game::RankCtrl;
using game::RankingsView;
using game::RankItemView;
using game::TabBtnHorizontalItemRenderer;

struct Row {
  int32_t place, camp, value;
};

// A board reply: own place, rows with one value int (two on the military-rank board).
Bytes boardOf(int32_t id, int32_t own, const std::vector<Row>& rows) {
  // Boards 461 to 464 have the gender byte, 465 to 468 do not.
  const bool gender = id <= 464;
  Body b;
  b.i8(own).i8(2).i32(static_cast<int32_t>(rows.size()));
  for (const auto& r : rows) {
    b.i8(r.place).i32(9000 + r.place).str("p" + std::to_string(r.place));
    if (gender) b.i8(1);
    b.i8(r.camp).i32(r.value);
    // On the military-rank board the row's value is the rank, the first int. The second, the
    // honour, is sent as 0.
    if (id == 462) b.i32(0);
    b.i8(0);
  }
  return b.bytes();
}

class RankingsViewTest : public RoomsFixture {
 protected:
  void SetUp() override {
    RoomsFixture::SetUp();
    // The shared cell style is a static and would outlast a test. It is cleared before and after,
    // so cells start from their own defaults.
    TabBtnHorizontalItemRenderer::btnComInfo.reset();
  }
  void TearDown() override {
    // The view has to go before the base class tears down, since that resets the singletons and
    // drops the display runtime whose stage holds the view.
    close();
    TabBtnHorizontalItemRenderer::btnComInfo.reset();
    RoomsFixture::TearDown();
  }
  void open(int32_t days, int32_t level) {
    // Lets a test open the screen several times without two views listening at once.
    close();
    const int32_t now = static_cast<int32_t>(clock->wallMs() / 1000);
    // The opening time and the level must be set before the view is built, because its tabs are
    // chosen from them.
    dispatch(90, Body().i32(now - days * 86400).i32(now).bytes());
    player().Player_Level = level;
    view = std::make_shared<RankingsView>();
    stage().addChild(view);
    view->configUI();
    // The controller listens to the model and the view is told by the controller, so both have to
    // be connected before a board is dispatched.
    RankCtrl::getInstance().addEvent();
    view->addEvent();
    // One frame, so that the lists have made their cells before a test looks at them.
    advance(16);
  }
  void close() {
    // dispose comes before the pointer is dropped, because the stage may still hold the view. With
    // no view open the call does nothing.
    if (view) view->dispose();
    view.reset();
  }
  std::vector<std::string> tabLabels() const {
    std::vector<std::string> out;
    const auto& items = view->tabBar()->dataProvider();
    for (int i = 0; i < items->length(); ++i) out.push_back(items->getItemAt(i).as<game::TabBtnItem>()->label.value());
    return out;
  }
  std::shared_ptr<TabBtnHorizontalItemRenderer> tab(int i) const {
    // Gives null when there is no cell of this type at i, so tests assert on the result before
    // using it.
    return std::dynamic_pointer_cast<TabBtnHorizontalItemRenderer>(view->tabBar()->itemRendererAt(i));
  }
  std::shared_ptr<RankItemView> cell(int i) const {
    // i counts the rows shown after the limit and the camp filter. It is not the player's place.
    return std::dynamic_pointer_cast<RankItemView>(view->listView()->list()->itemRendererAt(i));
  }
  int rows() const { return view->listView()->list()->dataProvider()->length(); }
  std::string myRank() const { return view->listView()->myRankLabel()->text(); }
  std::vector<int32_t> sent(int32_t id) {
    // Requests still under way are delivered first. The server keeps what it received for the
    // whole test, so the result also includes requests from earlier openings.
    flush();
    std::vector<int32_t> out;
    for (const auto& r : server.received(id)) out.push_back(r.body.empty() ? -1 : r.body[0]);
    return out;
  }

  std::shared_ptr<RankingsView> view;
};

TEST_F(RankingsViewTest, TheTabBarHoldsThePlayersTabsAndTheFirstTabsBoardIsAsked) {
  struct Case {
    int32_t days, level;
    std::vector<std::string> labels;
    bool subBar;
  };
  const std::vector<std::string> all = {"等级", "精英副本", "军衔", "战力", "卡牌", "神器", "好运金蛋", "试练之塔"};
  // The first tab decides what is asked: the level board for cases one and three, the card board
  // for case two, which is also the one with a sub-bar.
  const Case cases[] = {
      {14, 35, {all.begin(), all.begin() + 4}, false},
      {15, 34, {all.begin() + 4, all.end()}, true},
      {8, 34, all, false},
  };
  for (const auto& c : cases) {
    // Names the failing case by one number: day 14 at level 35 gives 1435.
    SCOPED_TRACE(c.days * 100 + c.level);
    open(c.days, c.level);
    EXPECT_EQ(tabLabels(), c.labels);
    EXPECT_EQ(view->tabBar()->selectedIndex(), 0);
    EXPECT_EQ(static_cast<bool>(view->subBar()), c.subBar);
    ASSERT_TRUE(tab(0) && tab(1));
    EXPECT_EQ(tab(0)->text(), c.labels[0]);
    // The chosen tab's button is disabled, so it cannot be pressed a second time.
    EXPECT_FALSE(tab(0)->button()->isEnabled()) << "the selected tab";
    EXPECT_EQ(tab(0)->label()->color(), TabBtnHorizontalItemRenderer::SELECTED_COLOUR);
    EXPECT_TRUE(tab(1)->button()->isEnabled());
    EXPECT_EQ(tab(1)->label()->color(), TabBtnHorizontalItemRenderer::NORMAL_COLOUR);
    // The width comes from the screen's tab style and not from the cell's own default.
    EXPECT_DOUBLE_EQ(tab(1)->width(), RankingsView::TAB_W);
    EXPECT_EQ(view->radios()[0]->isSelected(), true);
    EXPECT_EQ(RankCtrl::getInstance().camp(), 255);
  }
  // One request from each of the two openings that start on the level tab. Changing the order or
  // number of the cases changes this list.
  EXPECT_EQ(sent(461), std::vector<int32_t>({0, 0}));
  EXPECT_EQ(sent(465), std::vector<int32_t>({1})) << "the card tab opens on its first sub-board";

  // Eight tabs do not fit: the arrows scroll to the last and back to the first.
  auto& bar = *view->tabBar();
  // This is the view left by the last case, the one with all eight tabs. The scrolling checks
  // depend on that case staying last.
  ASSERT_GT(bar.maxHorizontalScrollPosition(), 0);
  view->rightArrow()->dispatchEventWith(platform::Button::TRIGGERED);
  advance(16);
  EXPECT_DOUBLE_EQ(bar.horizontalScrollPosition(), bar.maxHorizontalScrollPosition());
  view->leftArrow()->dispatchEventWith(platform::Button::TRIGGERED);
  advance(16);
  EXPECT_DOUBLE_EQ(bar.horizontalScrollPosition(), 0);
}

TEST_F(RankingsViewTest, ABoardShowsItsTopTenAndAFilterWithoutRowsKeepsTheOwnPlaceLine) {
  open(8, 34);
  // Twelve rows in all: places 1 and 2, nine from the loop (3 to 11), and 12. Ten of them may be
  // shown.
  std::vector<Row> board = {{1, 1, 41}, {2, 0, 40}};
  for (int32_t p = 3; p <= 11; ++p) board.push_back({p, 2, 40 - p});
  board.push_back({12, 1, 20});
  dispatch(461, boardOf(461, 3, board));
  advance(16);
  EXPECT_EQ(rows(), 10) << "place 11 and 12 dropped";
  EXPECT_EQ(myRank(), "我的排名：3");
  ASSERT_TRUE(cell(0) && cell(1));
  EXPECT_EQ(cell(0)->backgroundName(), RankItemView::BG_ALLIANCE);
  EXPECT_EQ(cell(0)->campLabel()->text(), "阵营: 联盟");
  EXPECT_EQ(cell(1)->backgroundName(), RankItemView::BG_OTHER) << "camp 0";
  EXPECT_EQ(cell(1)->campLabel()->text(), "阵营: 部落");
  EXPECT_EQ(cell(0)->placeLabel()->text(), "1");
  EXPECT_EQ(cell(0)->nameLabel()->text(), "p1");
  EXPECT_EQ(cell(0)->levelLabel()->text(), "玩家等级: 41");
  EXPECT_TRUE(cell(0)->levelLabel()->visible());
  EXPECT_FALSE(cell(0)->valueLabel()->visible()) << "the level text stands in for the value";

  // Alliance rows only at places 12 and 15 of the next board.
  dispatch(461, boardOf(461, 0, {{1, 2, 50}, {2, 2, 49}, {12, 1, 30}, {15, 1, 20}}));
  advance(16);
  EXPECT_EQ(myRank(), "我的排名：未进入排名");
  view->radios()[1]->setIsSelected(true);
  advance(16);
  EXPECT_EQ(RankCtrl::getInstance().camp(), 1);
  EXPECT_EQ(rows(), 0);
  EXPECT_EQ(myRank(), "我的排名：未进入排名") << "kept";
  // The new board gives own place 10, which would read as ranked, but its single alliance row is
  // at place 12. With nothing to show, the line keeps its earlier text.
  dispatch(461, boardOf(461, 10, {{12, 1, 30}}));
  advance(16);
  EXPECT_EQ(rows(), 0);
  EXPECT_EQ(myRank(), "我的排名：未进入排名") << "still the line of the last board shown";
  // The filter works on the board that came last, even though that one had shown no rows. It has
  // one row, of camp 1.
  view->radios()[2]->setIsSelected(true);
  advance(16);
  EXPECT_EQ(rows(), 0) << "the last board has no tribe row";
  // With the camp back to all, the next board has rows to show and the own-place line is written
  // again.
  view->radios()[0]->setIsSelected(true);
  dispatch(461, boardOf(461, 10, {{1, 2, 50}, {2, 1, 49}}));
  advance(16);
  EXPECT_EQ(rows(), 2);
  EXPECT_EQ(myRank(), "我的排名：10");
  // The one request is from opening the screen. The later boards were dispatched by the test
  // without being asked for.
  EXPECT_EQ(sent(461).size(), 1u) << "the radios ask for nothing";

  // Closed: a board only updates the model.
  close();
  // The model takes the reply without a screen, so its list holds this board's single row.
  dispatch(461, boardOf(461, 1, {{1, 1, 60}}));
  EXPECT_EQ(game::ModenManager::getInstance().initRankModel().levelList->size(), 1u);
}

TEST_F(RankingsViewTest, RowsShowTheValueColumnOfTheSelectedTab) {
  open(8, 34);
  auto choose = [&](int32_t tabId) {
    // Day 8 at level 34 shows all eight tabs, so a tab's position in the bar equals its id.
    view->tabBar()->setSelectedIndex(tabId);
    advance(16);
  };
  auto values = [&]() {
    std::vector<std::string> out;
    // Reads the cells now on screen, so a frame must have run since the last board or a cell may
    // be null or hold older text.
    for (int i = 0; i < rows(); ++i) out.push_back(cell(i)->valueLabel()->text());
    return out;
  };

  choose(RankCtrl::Tab7_Tower);
  // The values sit on the tier borders: 50 ends the first tier and 51 starts the second.
  dispatch(468, boardOf(468, 1, {{1, 1, 0}, {2, 2, 50}, {3, 1, 51}, {4, 2, 100}}));
  advance(16);
  EXPECT_EQ(values(), std::vector<std::string>({"第1层第0关", "第1层第50关", "第2层第1关", "第2层第50关"}));
  EXPECT_FALSE(cell(0)->levelLabel()->visible());
  EXPECT_TRUE(cell(0)->iconName().empty());

  choose(RankCtrl::Tab1_Fuben);
  dispatch(464, boardOf(464, 1, {{1, 1, 200}, {2, 2, 0}, {3, 1, 2}}));
  advance(16);
  const auto elite = values();
  EXPECT_EQ(elite[0], " 第5关") << "200 counts as 130: no such stage here";
  EXPECT_EQ(elite[1], " 第0关");
  EXPECT_EQ(elite[2], "副本 第2关") << "the stage name \"副本1100\" without its last four characters";

  choose(RankCtrl::Tab2_Honour);
  // Rank 27 is checked by its icon and rank 3 by its name, each looked up with the row's own camp.
  dispatch(462, boardOf(462, 1, {{1, 2, 27}, {2, 1, 3}}));
  advance(16);
  auto& arena = model();
  EXPECT_EQ(cell(0)->iconName(), game::ArenaModel::rankHonourURLByLvCamp(27, 2));
  EXPECT_EQ(values()[1], arena.rankHonourNameByLvCamp(3, 1));

  choose(RankCtrl::Tab3_Attact);
  dispatch(463, boardOf(463, 1, {{1, 1, 12345}}));
  advance(16);
  EXPECT_EQ(cell(0)->iconName(), RankItemView::POWER_ICON);
  EXPECT_EQ(values()[0], "12345");

  choose(RankCtrl::Tab6_Zadan);
  dispatch(467, boardOf(467, 1, {{1, 1, 9}}));
  advance(16);
  EXPECT_EQ(values()[0], "数量：9");
  // The power tab before it gave this row an icon, and the egg tab must not keep it.
  EXPECT_TRUE(cell(0)->iconName().empty());

  // The level board reuses its records: the next board with new levels redraws the same rows.
  choose(RankCtrl::Tab0_Level);
  dispatch(461, boardOf(461, 1, {{1, 1, 41}, {2, 1, 40}}));
  advance(16);
  // The model refills the same record objects, so the pointers in the list do not change. A redraw
  // that waited for different items would leave 41 and 40 on screen.
  dispatch(461, boardOf(461, 1, {{1, 1, 43}, {2, 1, 42}}));
  advance(16);
  EXPECT_EQ(cell(0)->levelLabel()->text(), "玩家等级: 43");
  EXPECT_EQ(cell(1)->levelLabel()->text(), "玩家等级: 42");
}

TEST_F(RankingsViewTest, EveryTabChangeRebuildsTheSubBarOnItsFirstEntry) {
  open(15, 34);  // tabs 4 to 7
  auto entries = [&] {
    std::vector<std::string> out;
    // The bar is fetched anew on each call, since a tab change replaces it and a stored pointer
    // would refer to the old one.
    const auto& items = view->subBar()->dataProvider();
    for (int i = 0; i < items->length(); ++i) out.push_back(items->getItemAt(i).toText());
    return out;
  };
  ASSERT_TRUE(view->subBar());
  EXPECT_EQ(entries(), std::vector<std::string>({"史诗卡牌", "传说卡牌", "T系卡牌", "S系卡牌"}));
  EXPECT_EQ(view->subBar()->selectedIndex(), 0);
  advance(16);
  auto entry = [&](int i) {
    return std::dynamic_pointer_cast<game::RankVerticalBtn>(view->subBar()->itemRendererAt(i));
  };
  ASSERT_TRUE(entry(0) && entry(1));
  EXPECT_FALSE(entry(0)->button()->isEnabled());
  EXPECT_EQ(entry(1)->button()->label(), "传说卡牌");
  // Index 1 asks for 2 and index 3 for 4. The -1 between them, which clears the choice, sends
  // nothing.
  view->subBar()->setSelectedIndex(1);
  view->subBar()->setSelectedIndex(-1);  // no entry chosen: nothing asked
  view->subBar()->setSelectedIndex(3);

  view->tabBar()->setSelectedIndex(1);  // artifacts
  advance(16);
  ASSERT_TRUE(view->subBar());
  EXPECT_EQ(entries(), std::vector<std::string>({"史诗神器", "传说神器"}));
  view->subBar()->setSelectedIndex(1);
  view->tabBar()->setSelectedIndex(2);  // lucky egg: no sub-bar
  EXPECT_FALSE(view->subBar());
  // Coming back builds a new bar on entry 0, although entry 3 was chosen when the card tab was
  // left.
  view->tabBar()->setSelectedIndex(0);
  ASSERT_TRUE(view->subBar());
  EXPECT_EQ(view->subBar()->selectedIndex(), 0) << "史诗卡牌 again";

  // 1 on opening, 2 and 4 from the entries, and 1 again on the return to the card tab.
  EXPECT_EQ(sent(465), std::vector<int32_t>({1, 2, 4, 1}));
  EXPECT_EQ(sent(466), std::vector<int32_t>({1, 2}));
  EXPECT_EQ(sent(467), std::vector<int32_t>({0}));
}

TEST_F(RankingsViewTest, TabCellsTakeTheirItemsStyleWithoutTheSharedOne) {
  using game::TabBtnItem;
  // Each item sets a different part of the style. unnamed sets nothing and shows the fallback text
  // "testBtn".
  TabBtnItem plain, unnamed, onButton, placed;
  plain.label = "甲";
  onButton.label = "乙";
  // With this flag the text goes on the button itself and the cell makes no separate label, hence
  // the null label checked below.
  onButton.islable = true;
  onButton.px = 100;
  onButton.py = 40;
  placed.label = "丙";
  // A label position of its own also switches the text from centred to left-aligned.
  placed.labelX = 5;
  placed.labelY = 6;
  auto list = game::ComponentsFactory::createList(
      std::make_shared<platform::ListCollection>(std::vector<platform::DataItem>{plain, unnamed, onButton, placed}),
      [] { return std::make_shared<TabBtnHorizontalItemRenderer>(); }, 0, {}, true, false, false);
  list->setSize(900, 100);
  stage().addChild(list);
  advance(16);
  auto at = [&](int i) { return std::dynamic_pointer_cast<TabBtnHorizontalItemRenderer>(list->itemRendererAt(i)); };
  ASSERT_TRUE(at(0) && at(3));
  EXPECT_DOUBLE_EQ(at(0)->width(), TabBtnHorizontalItemRenderer::DEFAULT_W);
  EXPECT_DOUBLE_EQ(at(0)->height(), TabBtnHorizontalItemRenderer::DEFAULT_H);
  EXPECT_EQ(at(0)->label()->text(), "甲");
  EXPECT_EQ(at(0)->label()->hAlign(), platform::HAlign::Center);
  EXPECT_EQ(at(1)->text(), "testBtn");
  EXPECT_FALSE(at(2)->label()) << "the text on the button";
  EXPECT_EQ(at(2)->button()->label(), "乙");
  EXPECT_DOUBLE_EQ(at(2)->width(), 100);
  EXPECT_DOUBLE_EQ(at(3)->label()->x(), 5);
  EXPECT_DOUBLE_EQ(at(3)->label()->y(), 6);
  EXPECT_EQ(at(3)->label()->hAlign(), platform::HAlign::Left);
  // The test put this list on the stage itself, outside the view that close() disposes, so it has
  // to remove it here.
  list->removeFromParent(true);
}

// A hostile board row (461) whose name is a book: the name is cut to a name's length where it is read, so the
// screen lays out eight characters and goes on answering; a name of mark-up is shown as the text it is.
TEST_F(RankingsViewTest, AHostileNameIsCutWhereItIsReadAndTheScreenGoesOn) {
  std::string cjk;
  // Each of these characters takes three bytes in UTF-8, so the loop stops at 21000 characters,
  // running through 2000 different ones again and again.
  for (int i = 0; cjk.size() < 63000; ++i) platform::appendUtf8(cjk, 0x4E00 + i % 2000);
  std::string markup;
  while (markup.size() < 50000) markup += "<font color='#ff0000'>";
  struct Case {
    const char* what;
    std::string name;
    std::string kept;
  } cases[] = {
      {"65535 ASCII bytes", std::string(65535, 'W'), "WWWWWWWW"},
      {"63000 bytes of CJK", cjk, cjk.substr(0, 8 * 3)},
      {"50 KB of mark-up", markup, markup.substr(0, 8)},
  };
  open(8, 34);
  int32_t actor = 4000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::LogCapture logs;
    // Every case has a new actor id. The list already holds one row from the case before, so its
    // size alone could not tell that the new board has arrived.
    ++actor;
    Body b;
    b.i8(1).i8(2).i32(1).i8(1).i32(actor).str(c.name).i8(1).i8(1).i32(30).i8(0);
    // Sent through the server's connection instead of dispatch, so the long message also passes
    // through the client's receiving side.
    server.send(peer::message(461, b.bytes()));
    auto& list = game::ModenManager::getInstance().initRankModel().levelList;
    ASSERT_TRUE(peer::pumpUntil([&] { return list && list->size() == 1 && (*list)[0]->nActorID == actor; }));
    EXPECT_EQ((*list)[0]->actorName, c.kept);
    // The log capture is made anew for each case, so exactly one line is expected each time.
    EXPECT_EQ(logs.count("message 461: 1 text(s) longer than their fields were cut"), 1u);
    advance(16);
    ASSERT_TRUE(cell(0));
    EXPECT_EQ(cell(0)->nameLabel()->text(), c.kept) << "eight characters fit the name column";
    EXPECT_FALSE(cell(0)->nameLabel()->isHtmlText()) << "a name is never read as mark-up";
  }
  // The next probe is answered.
  server.send(peer::message(461, boardOf(461, 1, {{1, 1, 7}, {2, 2, 6}})));
  // The last long-named board had one row, so a size of 2 shows that this one has been read.
  ASSERT_TRUE(peer::pumpUntil([&] { return game::ModenManager::getInstance().initRankModel().levelList->size() == 2; }));
  advance(16);
  EXPECT_EQ(rows(), 2);
}

}  // namespace
}  // namespace arenatest
