/*
 * Drives the campaign map without a real display: the dungeon and stage cells, the reward box, the
 * whole screen and the tips run over small CSV tables, with time moved by hand through advance().
 * Cells are checked alone, by setRow() and then validate(), or on the stage, by queued touches
 * whose bus events the fixture records. Screen tests open the map through the controller registry
 * and dispatch the cells' bus events themselves, so they don't depend on where a cell lies.
 * Progress, level and box states live in the shared player and barrier models, so a test sets them
 * before it asks for lists or opens the map.
 */
#include <memory>
#include <string>
#include <vector>

#include "../CampaignFixture.h"
#include "battle/BattleSceneModel.h"
#include "campaign/map/BarrierBigItem.h"
#include "campaign/map/BarrierRewardsBox.h"
#include "campaign/map/BarrierScreen2.h"
#include "campaign/map/BarrierSmallItem.h"
#include "campaign/map/PerfectBoxTips.h"
#include "peer/GamePeer.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/render/NullRenderer.h"
#include "platform/tween/Juggler.h"
#include "shell/events/GameDispatcher.h"
#include "shell/root/GameNavigator.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/startup/Global.h"
#include "tables/info/BattlePerfectBox.h"
#include "uikit/alert/Alert.h"
#include "uikit/tips/TipsManager.h"

namespace campaigntest {
namespace {

using game::BarrierBigItem;
using game::BarrierModel;
using game::BarrierRewardsBox;
using game::BarrierScreen2;
using game::BarrierSmallItem;

// Normal dungeons 1000 (stages 0-2) and 1001 (3-5, the last above level 20), then ten one-stage dungeons (6-15);
// elite dungeon 1100 (0, 1); monsters 5001-5003, of which 5001 is of type 5.
std::string mapBarrierTable() {
  // The first line names the columns and the second gives their types, so a column added here
  // needs an entry in both and a value in row().
  std::string t =
      "Id,Type,Index,InstanceId,Difficulty,Name,SubName,Level,Stamina,Exp,GoldNum,MonsterGroup1,MonsterGroup2,"
      "MonsterGroup3,MapId,MapNameId,InstanceResourcesS\n"
      "key,i8,i16,i32,i8,nstr,nstr,i16,i16,i32,i32,i32a,i32a,i32a,i32,i32,str\n";
  // The groups argument fills three columns by itself, so it must hold exactly two commas:
  // "5002,," is one group and two blank ones. Stamina is 6, experience 30 and gold 100 in every
  // row.
  auto row = [&t](int id, int index, int dungeon, int difficulty, int level, const std::string& groups) {
    t += std::to_string(id) + ",1," + std::to_string(index) + "," + std::to_string(dungeon) + "," +
         std::to_string(difficulty) + ",副本" + std::to_string(dungeon) + ",第" + std::to_string(index) + "关," +
         std::to_string(level) + ",6,30,100," + groups + ",1,1,chapter_head_1\n";
  };
  // Ids run in step with the index, from 10001 for stage 0 to 10016 for stage 15. From stage 6 on
  // the dungeon is 996 + i, so stage 6 is in 1002 and stage 15 in 1011.
  for (int i = 0; i < 16; ++i)
    row(10001 + i, i,
        i < 3   ? 1000
        : i < 6 ? 1001
                : 996 + i,
        1, i == 5 ? 20 : 1, i == 0 ? "5001|5002,5002|5003|0," : "5002,,");
  // The elite rows count their index from 0 again and differ from the normal ones by difficulty 2.
  row(10101, 0, 1100, 2, 1, "5002,,");
  row(10102, 1, 1100, 2, 1, "5002,,");
  return t;
}

// The drop ids cover the edges of the drop list: 9000 and 10000 are too low to be listed, 20102
// turns up under two monsters, 11703 belongs to a monster that is not of type 5, and 5003 has no
// cards.
const char* kMonsterTable =
    "Id,Name,Type,CardDropInfo,ItemDropInfo\n"
    "key,nstr,i8,str,str\n"
    "5001,头目,5,11701|9000|11702,20101|20102\n"
    "5002,小兵,1,11703,20102|10000|20103\n"
    "5003,弓手,1,,20104\n";

// Bonus is a flat run of numbers read three at a time: 1|20101|2, then 0|1701|1, then a lone 1
// that makes no triple. Dungeon 1001 has no reward, which serves the test of an empty box.
const char* kBoxTable =
    "Id,Money,Gold,Stamina,Exp,Honour,Bonus\n"
    "key,i32,i32,i32,i32,i32,str\n"
    "1000,10,500,0,20,0,1|20101|2|0|1701|1|1\n"
    "1001,0,0,0,0,0,\n";

// Turns a short text into the list the model takes, one state per character: "07" becomes "0" and
// "7". A state of two digits can't be written this way.
std::vector<std::string> digits(const std::string& text) {
  std::vector<std::string> out;
  for (char c : text) out.emplace_back(1, c);
  return out;
}

class CampaignMap : public CampaignFixture {
 protected:
  void SetUp() override {
    CampaignFixture::SetUp();
    // The exp table has a row for level 1 only while the player is put at level 10 below, so a
    // test that needs the bag size must first go to level 1.
    loadTables({{"card", kMonsterTable},
                {"exp", "Level,BagSize\nkey,i16\n1,30\n"},
                {"coef", "Name,Param1\nstr,i32\nShop_BuyStamina,25\n"},
                {"barrier", mapBarrierTable()},
                {"PerfectBarrierBox", kBoxTable}});
    player().Player_Level = 10;
    runtime = std::make_unique<platform::DisplayRuntime>(std::make_shared<platform::NullRenderer>());
    runtime->attach(app());
  }
  void TearDown() override {
    // The global navigator is dropped before the base tears down, and the runtime goes last, so
    // the stage is still there while the base runs. The nav member keeps its own reference until
    // the fixture object is destroyed.
    game::Global::navigator.reset();
    CampaignFixture::TearDown();
    runtime.reset();
  }
  // Elite progress is written on each call, so progress(5) also sets an earlier elite value back
  // to 0.
  void progress(int normal, int elite = 0) {
    player().Player_Barrier = normal;
    player().Player_EliteBarrier = elite;
  }
  // The same touch id, 1, is used throughout. Time moves on after each phase, so Began has its own
  // step before Moved or Ended is queued.
  void touch(platform::TouchPhase phase, double x, double y) {
    runtime->touchProcessor().enqueue(1, phase, x, y);
    advance(16);
  }
  // The offsets count from the start point and the finger lifts where it moved to, so at Ended the
  // distance is the full dx and dy.
  void drag(double x, double y, double dx, double dy) {
    touch(platform::TouchPhase::Began, x, y);
    touch(platform::TouchPhase::Moved, x + dx, y + dy);
    touch(platform::TouchPhase::Ended, x + dx, y + dy);
  }
  // The events the cells raised on the game bus.
  std::vector<std::string> busEvents() {
    // Reading also empties the record, so a check sees just the events since the previous one. The
    // clear() is needed because a moved-from vector is valid but its contents are unspecified.
    auto out = std::move(raised_);
    raised_.clear();
    return out;
  }
  void recordBus() {
    for (const char* name : {BarrierBigItem::BIG_ITEM_SELECT_EVENT, BarrierBigItem::BIG_ITEM_SHOW_REWARDS,
                             BarrierSmallItem::SMALL_ITEM_SELECT_EVENT, BarrierSmallItem::SMALL_ITEM_OPT_EVENT})
      game::GameDispatcher::getInstance().addEventListener(name, platform::Listener::bind(this, &CampaignMap::onBus));
  }
  // Keeps the event's name and drops its data, so these checks say which event came but not for
  // which row.
  void onBus(platform::Event& e) { raised_.push_back(e.type()); }

  // The first call builds the navigator and puts it on the stage. A later call opens the main
  // screen in between, so the map is entered again from another screen. A null result means that
  // the active screen was not the map, so callers stop on it with ASSERT_TRUE.
  std::shared_ptr<BarrierScreen2> openMap(std::any data = {}) {
    if (!nav) {
      nav = std::make_shared<game::GameNavigator>();
      game::Global::navigator = nav;
      runtime->stage()->addChild(nav);
    } else {
      game::CtrlRegistry::open("MainUICtrl");
      advance(100);
    }
    game::CtrlRegistry::open("BarrierCtrl", std::move(data));
    advance(100);
    auto screen = std::dynamic_pointer_cast<BarrierScreen2>(nav->activeScreen());
    // EXPECT is used because gtest's fatal ASSERT macros return without a value and so can't stand
    // in a function that has a result.
    EXPECT_TRUE(screen);
    settle();
    return screen;
  }
  // Longer than the fades in these tests, so the checks that follow see the strip at rest.
  void settle() { advance(1500); }
  static std::vector<int64_t> placedIds(const BarrierScreen2& s) {
    std::vector<int64_t> out;
    for (const auto& c : s.placed()) {
      const auto* row = c->data().as<game::CsvRowPtr>();
      // A cell without a row gives 0, so it shows up as a wrong id instead of dropping out of the
      // list unnoticed.
      out.push_back(row && *row ? (*row)->getInt("Csv_Id") : 0);
    }
    return out;
  }

  std::unique_ptr<platform::DisplayRuntime> runtime;
  // Empty until the first openMap(), which takes that as the sign to build the navigator.
  std::shared_ptr<game::GameNavigator> nav;
  std::vector<std::string> raised_;
};

TEST_F(CampaignMap, DungeonCellsShowTheirStatusAndBoxByTheModels) {
  // Four stages passed means all of 1000 and the first stage of 1001, so the list holds these two
  // dungeons and a case's entry picks between them.
  progress(4);
  barrier().curFubenType = 1;
  auto list = barrier().getFubenListByDifficultyType(1);
  ASSERT_EQ(list.size(), 2u);
  struct Case {
    const char* what;
    size_t entry;
    std::string boxes;
    int level;
    std::string flag, box;
    bool grey;
  };
  // Flag and box picture both follow the box state, but not alike: 1, 2 and the unlisted 7 give
  // the ko flag, while only 1 and 2 change the picture. In state 0 the flag tells a finished
  // dungeon (over) from a started one (open).
  const Case cases[] = {
      {"finished, box 0", 0, "", 10, "barrier_big_status_over", "barrier_reward_unopen", false},
      {"finished, box ready", 0, "1", 10, "barrier_big_status_ko", "barrier_reward_gain", false},
      {"finished, box claimed", 0, "2", 10, "barrier_big_status_ko", "barrier_reward_finish", false},
      {"started, open stage unpassed", 1, "00", 10, "barrier_big_status_open", "barrier_reward_unopen", false},
      {"started, another box state", 1, "07", 10, "barrier_big_status_ko", "barrier_reward_unopen", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The models are filled before the cell gets its row, since validate() draws from the state
    // they hold at that time.
    barrier().setEnterNumList(digits(c.boxes), BarrierModel::PERFECT_BOX);
    player().Player_Level = c.level;
    BarrierBigItem cell;
    cell.setRow(list[c.entry]);
    cell.validate();
    EXPECT_EQ(cell.flagName(), c.flag);
    EXPECT_EQ(cell.boxSkin(), c.box);
    EXPECT_EQ(cell.isGrey(), c.grey);
    EXPECT_TRUE(cell.boxBtn()->visible());
    EXPECT_FALSE(cell.levelLabel()->visible());
  }
  // A box change reaches a drawn cell only through updateBox().
  barrier().setEnterNumList({"0"}, BarrierModel::PERFECT_BOX);
  BarrierBigItem cell;
  cell.setRow(list[0]);
  cell.validate();
  barrier().setEnterNumList({"1"}, BarrierModel::PERFECT_BOX);
  // Giving the same row again does not count as a change, so validate() leaves the picture of
  // state 0 in place.
  cell.setRow(list[0]);
  cell.validate();
  EXPECT_EQ(cell.boxSkin(), "barrier_reward_unopen");
  cell.updateBox();
  EXPECT_EQ(cell.boxSkin(), "barrier_reward_gain");
}

TEST_F(CampaignMap, ALevelLockedDungeonShowsOnlyItsOpenLevelGreyed) {
  progress(5);
  auto list = barrier().getFubenListByDifficultyType(1);
  ASSERT_EQ(list.size(), 2u);
  player().Player_Level = 1;
  // Works on a copy, so the values set below don't reach the row in the model's list. They are put
  // in by hand because dungeon 1001 starts at level 1 and only its last stage asks for 20.
  auto row = std::make_shared<game::CsvRow>(*list[1]);
  row->set(BarrierModel::FUBEN_IS_PASS, int64_t{0});
  row->set("Csv_Level", int64_t{20});
  BarrierBigItem cell;
  cell.setRow(row);
  cell.validate();
  EXPECT_TRUE(cell.isGrey());
  // The level label takes the place of the flag and the box, the reverse of what an unlocked
  // dungeon shows.
  EXPECT_FALSE(cell.flag()->visible());
  EXPECT_FALSE(cell.boxBtn()->visible());
  EXPECT_TRUE(cell.levelLabel()->visible());
  EXPECT_EQ(cell.levelLabel()->text(), "20级开启");
}

TEST_F(CampaignMap, CellsTellATapFromADragAndPressOnlyOffTheButtons) {
  progress(4);
  recordBus();
  auto list = barrier().getFubenListByDifficultyType(1);
  auto big = std::make_shared<BarrierBigItem>();
  big->setRow(list[0]);
  // Touches go through the stage, so the cell has to be on it, with one step of time passed,
  // before the first touch.
  runtime->stage()->addChild(big);
  advance(16);
  const double cx = 76, cy = 200;  // the map, away from the box button
  // The scale is 0.98 only while the finger is down, so it has to be read between Began and Ended.
  touch(platform::TouchPhase::Began, cx, cy);
  EXPECT_DOUBLE_EQ(big->base()->scaleX(), 0.98);
  touch(platform::TouchPhase::Ended, cx, cy);
  EXPECT_DOUBLE_EQ(big->base()->scaleX(), 1);
  EXPECT_EQ(busEvents(), std::vector<std::string>{BarrierBigItem::BIG_ITEM_SELECT_EVENT});
  EXPECT_TRUE(big->isSelected());

  // Both axes stay below 10 although the straight-line distance is about 12.7, so each axis is
  // judged on its own.
  drag(cx, cy, 9, 9);
  EXPECT_EQ(busEvents(), std::vector<std::string>{BarrierBigItem::BIG_ITEM_SELECT_EVENT}) << "9 px is a tap";
  // Read after the second tap, because the drags must leave whatever state that tap produced.
  const bool selected = big->isSelected();
  drag(cx, cy, 10, 0);
  drag(cx, cy, 0, 10);
  EXPECT_TRUE(busEvents().empty()) << "10 px on either axis is a drag";
  EXPECT_EQ(big->isSelected(), selected);

  big->boxBtn()->setSize(56, 48);  // no skin pictures in this test
  advance(16);
  // The bounds serve as touch coordinates, so they are taken after the resize and the step that
  // follows it.
  const auto b = big->boxBtn()->getBounds(nullptr);
  touch(platform::TouchPhase::Began, b.x + b.width / 2, b.y + b.height / 2);
  EXPECT_DOUBLE_EQ(big->base()->scaleX(), 1) << "no press feedback on the box button";
  touch(platform::TouchPhase::Ended, b.x + b.width / 2, b.y + b.height / 2);
  EXPECT_EQ(busEvents(), std::vector<std::string>{BarrierBigItem::BIG_ITEM_SHOW_REWARDS});
  drag(b.x + b.width / 2, b.y + b.height / 2, 12, 0);
  EXPECT_TRUE(busEvents().empty()) << "a drag from the box button raises nothing";
}

TEST_F(CampaignMap, StageCellsDropListsStatusEntriesAndTaps) {
  // Six normal stages cover dungeons 1000 and 1001. One elite stage leaves 10101 passed and 10102
  // as the next one.
  progress(6, 1);
  recordBus();
  barrier().curFubenType = 1;
  auto stages = barrier().getBarrierListByFubenId(1000);
  ASSERT_EQ(stages.size(), 3u);
  // Monsters 5001, 5002, 5003 once each; 5001's cards before its items; 10000 and below and repeats skipped.
  const std::vector<BarrierSmallItem::Drop> expected{{11701, 2}, {11702, 2}, {20101, 1},
                                                     {20102, 1}, {20103, 1}, {20104, 1}};
  // Cards carry 2 as their second number and items 1. 5001 gives 11701 and 11702 without 9000,
  // then its two items; 5002 adds only 20103, since its 20102 is a repeat, 10000 is too low and
  // its card 11703 needs type 5; 5003 adds 20104.
  EXPECT_EQ(BarrierSmallItem::dropList(stages[0]), expected);

  barrier().setEnterNumList({"0"}, BarrierModel::PERFECT_WIN);
  // The two numbers are entries already used, and the limit is 2: one used leaves 1, two used
  // leave 0 and turn the cell grey.
  barrier().setEnterNumList({"1", "2"}, BarrierModel::ENTER_ELITE);
  barrier().curFubenType = 2;
  auto elite = barrier().getBarrierListByFubenId(1100);
  ASSERT_EQ(elite.size(), 2u);
  BarrierSmallItem once, twice;
  once.setRow(elite[0]);
  twice.setRow(elite[1]);
  once.validate();
  twice.validate();
  EXPECT_EQ(once.entriesLabel()->text(), "剩余次数: 1");
  EXPECT_FALSE(once.isGrey());
  EXPECT_EQ(twice.entriesLabel()->text(), "剩余次数: 0");
  EXPECT_TRUE(twice.isGrey());
  EXPECT_TRUE(twice.isLimitLast());
  EXPECT_EQ(once.staminaLabel()->text(), "消耗体力6");
  // The passed stage has perfect-win state 0 and shows over. The next one is not passed yet and
  // shows open, even with no entries left.
  EXPECT_EQ(once.flagName(), "barrier_big_status_over");
  EXPECT_EQ(twice.flagName(), "barrier_big_status_open");

  // Taps: the card starts, the view button asks for the pane, an out-of-entries stage toasts.
  auto cell = std::make_shared<BarrierSmallItem>();
  cell->setRow(stages[0]);
  runtime->stage()->addChild(cell);
  advance(16);
  touch(platform::TouchPhase::Began, 76, 100);
  EXPECT_DOUBLE_EQ(cell->card()->scaleX(), 0.98);
  touch(platform::TouchPhase::Ended, 76, 100);
  EXPECT_EQ(busEvents(), std::vector<std::string>{BarrierSmallItem::SMALL_ITEM_OPT_EVENT});
  const auto v = cell->viewBtn()->getBounds(nullptr);
  // The view button belongs to the same cell but must not press the card, so the card's scale is
  // read while the finger is still down.
  touch(platform::TouchPhase::Began, v.x + v.width / 2, v.y + v.height / 2);
  EXPECT_DOUBLE_EQ(cell->card()->scaleX(), 1);
  touch(platform::TouchPhase::Ended, v.x + v.width / 2, v.y + v.height / 2);
  EXPECT_EQ(busEvents(), std::vector<std::string>{BarrierSmallItem::SMALL_ITEM_SELECT_EVENT});
  drag(76, 100, 0, 10);
  EXPECT_TRUE(busEvents().empty());
  // The same cell object now takes a stage with no entries left. The cell refuses the tap itself,
  // with a toast and no bus event, so a listening map would not be told of it.
  cell->setRow(elite[1]);
  advance(16);
  touch(platform::TouchPhase::Began, 76, 100);
  touch(platform::TouchPhase::Ended, 76, 100);
  EXPECT_TRUE(busEvents().empty());
  EXPECT_TRUE(toasted(BarrierSmallItem::ENTRIES_TOAST));
}

TEST_F(CampaignMap, APaneOpensOneAtATimeAndANewRowClosesIt) {
  progress(6);
  barrier().curFubenType = 1;
  auto stages = barrier().getBarrierListByFubenId(1000);
  BarrierSmallItem cell;
  cell.setRow(stages[0]);
  cell.validate();
  // Selection and pane are set by separate calls. The open pane adds 165 to the cell's width, from
  // 153 to 318, and holds one icon for each of the stage's six drops.
  cell.setIsSelected(true);
  cell.showDetail(true);
  EXPECT_DOUBLE_EQ(cell.xlWidth(), 318);
  EXPECT_EQ(cell.dropIcons()->numChildren(), 6);
  cell.setRow(stages[0]);
  EXPECT_DOUBLE_EQ(cell.xlWidth(), 318) << "the same row keeps the pane";
  // There is no validate() before the checks: the strip places cells by their widths, so setRow()
  // has to drop the old pane, its icons and the selection at once.
  cell.setRow(stages[1]);
  EXPECT_DOUBLE_EQ(cell.xlWidth(), 153) << "another row closes it before its width is read";
  EXPECT_EQ(cell.dropIcons()->numChildren(), 0);
  EXPECT_FALSE(cell.isSelected());
}

TEST_F(CampaignMap, TheBoxListsItsContentsAndClaimsWith169) {
  // Money 10 comes back as item 10004, gold 500 as 10001 and experience 20 as 10003. Stamina and
  // honour are 0 and add no entry.
  auto box = game::BattlePerfectBox::getRecord(1000);
  ASSERT_TRUE(box);
  using R = BarrierRewardsBox::Reward;
  // The last incomplete triple is ignored; money, gold and experience follow as items.
  EXPECT_EQ(BarrierRewardsBox::contents(box),
            (std::vector<R>{{1, 20101, 2}, {0, 1701, 1}, {1, 10004, 10}, {1, 10001, 500}, {1, 10003, 20}}));
  EXPECT_TRUE(BarrierRewardsBox::contents(game::BattlePerfectBox::getRecord(1001)).empty());

  peer::GamePeer server;
  // The peer is connected before the claim, because the request is checked from what the peer has
  // received.
  ASSERT_TRUE(cardstest::connectTo(server));
  progress(4);
  barrier().setEnterNumList({"1"}, BarrierModel::PERFECT_BOX);
  auto screen = openMap();
  ASSERT_TRUE(screen);
  auto list = barrier().getFubenListByDifficultyType(1);
  game::GameDispatcher::getInstance().dispatch(BarrierBigItem::BIG_ITEM_SHOW_REWARDS, list[0]);
  // 400 ms lets the popup finish opening, which the scale of 1 below confirms, before its button
  // is pressed.
  advance(400);
  auto popup = screen->rewardsBox();
  ASSERT_TRUE(popup->parent());
  EXPECT_EQ(popup->icons().size(), 5u);
  EXPECT_DOUBLE_EQ(popup->panelBox()->scaleX(), 1);
  press(popup->gainBtn());
  ASSERT_TRUE(peer::pumpUntil([&] { return !server.received(169).empty(); }));
  // The body is a single 32-bit number, the dungeon's id; the rewards are not part of the request.
  EXPECT_EQ(server.received(169).front().body, Body().i32(1000).bytes());
  advance(400);
  EXPECT_FALSE(popup->parent()) << "faded out without waiting for the answer";

  // Box states 0 and 2 toast.
  barrier().setEnterNumList({"2"}, BarrierModel::PERFECT_BOX);
  // The box state is looked up when the event arrives, so changing the model's list after the map
  // has opened is enough to get another answer.
  game::GameDispatcher::getInstance().dispatch(BarrierBigItem::BIG_ITEM_SHOW_REWARDS, list[0]);
  EXPECT_TRUE(toasted(BarrierScreen2::BOX_TAKEN_TOAST));
  barrier().setEnterNumList({"0"}, BarrierModel::PERFECT_BOX);
  game::GameDispatcher::getInstance().dispatch(BarrierBigItem::BIG_ITEM_SHOW_REWARDS, list[0]);
  EXPECT_TRUE(toasted(BarrierScreen2::BOX_INACTIVE_TOAST));
}

TEST_F(CampaignMap, TheMapSelectsRemembersAndComesBackFromAFight) {
  progress(4);
  auto screen = openMap();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->logGate(), "gate_big");
  // A dungeon cell carries the row of the dungeon's first stage, so 1000 and 1001 appear as 10001
  // and 10004.
  EXPECT_EQ(placedIds(*screen), (std::vector<int64_t>{10001, 10004}));
  EXPECT_EQ(screen->bigSelectIndex(), 1) << "the newest reachable dungeon on the first visit";
  EXPECT_FALSE(screen->animating());
  EXPECT_TRUE(screen->getNewMissionItem());

  // Elite is refused while the first normal dungeon is not cleared... it is cleared here: elite shows.
  screen->tabs()->setSelectedIndex(2);
  advance(16);
  // The toast asks for level 34 and the player is at 10, so the tab change is turned down.
  EXPECT_TRUE(toasted("34级以上，且通关“"));
  EXPECT_EQ(screen->getCurTabIndex(), 0) << "the previous tab stays";

  // Dungeon tap: its stage list, scrolled to the open stage.
  auto list = barrier().getFubenListByDifficultyType(1);
  game::GameDispatcher::getInstance().dispatch(BarrierBigItem::BIG_ITEM_SELECT_EVENT, list[0]);
  EXPECT_TRUE(screen->animating());
  EXPECT_FALSE(screen->getSceneItem(0)) << "null while animating";
  settle();
  EXPECT_EQ(screen->logGate(), "gate_small");
  EXPECT_EQ(placedIds(*screen), (std::vector<int64_t>{10001, 10002, 10003}));
  EXPECT_EQ(screen->getCurMissionID(), 1000);
  EXPECT_TRUE(screen->getSceneItem(1));

  // Two back taps while the first fade runs: the view asked for last (the main screen) remains.
  screen->back();
  advance(50);
  // The gate follows the view that was asked for and does not wait for the fade, so 50 ms in it
  // already names the dungeon list.
  EXPECT_EQ(screen->logGate(), "gate_big");
  settle();
  EXPECT_EQ(placedIds(*screen), (std::vector<int64_t>{10001, 10004}));
  EXPECT_EQ(screen->bigSelectIndex(), 0) << "the chosen dungeon is kept";
  // Once settled, no cell may be left half faded or off its line.
  for (const auto& c : screen->placed()) {
    EXPECT_DOUBLE_EQ(c->alpha(), 1);
    EXPECT_DOUBLE_EQ(c->y(), 0);
  }

  // A stage start that passes the checks empties the strip and hands the stage to the model.
  game::GameDispatcher::getInstance().dispatch(BarrierBigItem::BIG_ITEM_SELECT_EVENT, list[1]);
  settle();
  auto stages = screen->smallList();
  ASSERT_FALSE(stages.empty());
  // 50 covers the stage's cost of 6, so the stamina check lets the start through.
  player().Player_Stamina = 50;
  player().Player_Level = 1;  // the level of the exp table's bag size
  game::GameDispatcher::getInstance().dispatch(BarrierSmallItem::SMALL_ITEM_OPT_EVENT, stages.back());
  settle();
  // Level 10 is put back before the map is opened again, so the rest runs at the fixture's usual
  // level.
  player().Player_Level = 10;
  EXPECT_TRUE(screen->placed().empty());
  EXPECT_EQ(barrier().getSelectBarrier(), stages.back());

  // After the fight: the stage list of the same dungeon, at its last stage.
  progress(5);
  // The string tells the map that it is entered from a fight, so it opens on the stage list
  // without a dungeon tap. Assigning to screen also lets go of the first map, and the checks below
  // look at the new one.
  screen = openMap(std::string("openFromBattle"));
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->logGate(), "gate_small");
  EXPECT_EQ(screen->getCurMissionID(), 1001);
  EXPECT_EQ(screen->smallSelectIndex(), static_cast<int32_t>(screen->smallList().size()) - 1);
  // Back goes one view at a time, from stages to dungeons and then to the main screen. The settle
  // in between lets the first change end.
  screen->back();
  settle();
  EXPECT_EQ(screen->logGate(), "gate_big");
  screen->back();
  settle();
  EXPECT_EQ(nav->activeScreenID(), "MAINUI_SCREEN");
}

// A start the stamina check stops keeps the map's stage list under the dialog, whichever answer it gets.
TEST_F(CampaignMap, AStartStoppedByTheStaminaCheckKeepsTheStageList) {
  progress(4);
  // A stage costs 6, so a start with 0 stamina is stopped in both rounds.
  player().Player_Stamina = 0;
  auto screen = openMap();
  ASSERT_TRUE(screen);
  auto list = barrier().getFubenListByDifficultyType(1);
  game::GameDispatcher::getInstance().dispatch(BarrierBigItem::BIG_ITEM_SELECT_EVENT, list[1]);
  settle();
  const auto shown = placedIds(*screen);
  ASSERT_FALSE(shown.empty());
  // Neither answer buys anything: cancel closes the first dialog, and buy is called off at the
  // price. Stamina is therefore still 0 in the next round and the dialog comes up again.
  for (const char* answer : {"cancel", "buy"}) {
    SCOPED_TRACE(answer);
    game::GameDispatcher::getInstance().dispatch(BarrierSmallItem::SMALL_ITEM_OPT_EVENT, screen->smallList().back());
    settle();
    EXPECT_NE(dialog().find("体力不足"), std::string::npos) << dialog();
    EXPECT_EQ(placedIds(*screen), shown) << "the stage list stays";
    EXPECT_EQ(screen->logGate(), "gate_small");
    press(std::string(answer) == "cancel" ? game::Alert::cancelButton() : game::Alert::okButton());
    if (std::string(answer) == "buy") press(game::Alert::cancelButton());  // the price dialog
    settle();
    EXPECT_EQ(placedIds(*screen), shown);
    for (const auto& c : screen->placed()) EXPECT_DOUBLE_EQ(c->alpha(), 1);
  }
  EXPECT_EQ(nav->activeScreenID(), "BARRIER_SCREEN");
}

TEST_F(CampaignMap, TheDetailPaneShiftsTheStripToShowIt) {
  progress(15);
  auto screen = openMap();
  ASSERT_TRUE(screen);
  auto list = barrier().getFubenListByDifficultyType(1);
  game::GameDispatcher::getInstance().dispatch(BarrierBigItem::BIG_ITEM_SELECT_EVENT, list[0]);
  settle();
  // Opening or closing a pane moves the cells already placed, so these pointers stay good for the
  // whole test and their x can be read again.
  auto cells = screen->placed();
  ASSERT_EQ(cells.size(), 3u);
  auto last = std::dynamic_pointer_cast<BarrierSmallItem>(cells[2]);
  auto first = std::dynamic_pointer_cast<BarrierSmallItem>(cells[0]);
  // The selection decides whether the event opens or closes the pane, so it is set before the
  // dispatch, in the order the cell's own view tap uses.
  first->setIsSelected(true);
  game::GameDispatcher::getInstance().dispatch(BarrierSmallItem::SMALL_ITEM_SELECT_EVENT, first->row());
  EXPECT_TRUE(first->paneOpen());
  // Cells stand edge to edge, so the second starts where the first ends: at 318 while the first
  // pane is open, at 153 once it is closed.
  EXPECT_DOUBLE_EQ(cells[1]->x(), 318);
  last->setIsSelected(true);
  game::GameDispatcher::getInstance().dispatch(BarrierSmallItem::SMALL_ITEM_SELECT_EVENT, last->row());
  EXPECT_FALSE(first->paneOpen()) << "one pane open at a time";
  EXPECT_TRUE(last->paneOpen());
  EXPECT_DOUBLE_EQ(cells[1]->x(), 153);
  last->setIsSelected(false);  // what the cell's second view tap does first
  game::GameDispatcher::getInstance().dispatch(BarrierSmallItem::SMALL_ITEM_SELECT_EVENT, last->row());
  EXPECT_FALSE(last->paneOpen()) << "a second view tap closes it";
}

TEST_F(CampaignMap, DisposeStopsEveryTweenAndListener) {
  progress(4);
  auto screen = openMap();
  ASSERT_TRUE(screen);
  auto list = barrier().getFubenListByDifficultyType(1);
  game::GameDispatcher::getInstance().dispatch(BarrierBigItem::BIG_ITEM_SELECT_EVENT, list[0]);
  // 30 ms leaves the change to the stage list unfinished, so the screen is left with its animation
  // still under way.
  advance(30);
  std::weak_ptr<BarrierScreen2> weak = screen;
  // The test's own reference has to go, or the weak pointer would stay valid whatever the screen
  // did.
  screen.reset();
  game::CtrlRegistry::open("MainUICtrl");
  advance(100);
  EXPECT_EQ(nav->activeScreenID(), "MAINUI_SCREEN");
  // Events after the screen left reach nothing.
  game::GameDispatcher::getInstance().dispatch(BarrierBigItem::BIG_ITEM_SELECT_EVENT, list[0]);
  barrier().dispatchEventWith(BarrierModel::Select_Box_Change);
  // Gives a leftover tween or delayed call time to fire. One that still owned the screen would
  // keep the weak pointer alive.
  advance(500);
  EXPECT_FALSE(weak.lock());
}

TEST_F(CampaignMap, TheTipsListABoxAndAStagesDropsWithItsOwnStamina) {
  game::PerfectBoxTips box;
  // The first value picks the heading: 1 for a box that can be claimed, 0 for the plain list of
  // rewards.
  box.setData({1, game::BattlePerfectBox::getRecord(1000)});
  EXPECT_EQ(box.heading()->text(), "当前副本所有关卡完胜通关可领取:");
  ASSERT_EQ(box.icons().size(), 5u);
  EXPECT_DOUBLE_EQ(box.icons()[1]->x(), 120);
  const auto first = box.icons()[0];
  box.setData({0, game::BattlePerfectBox::getRecord(1000)});
  EXPECT_EQ(box.heading()->text(), "完美通关奖励：");
  EXPECT_EQ(box.icons()[0], first) << "icons are reused for the same places";

  game::BarrierRewardTips drops;
  EXPECT_EQ(drops.staminaNote()->text(), "消耗6点体力");
  drops.setBarrierTips(10001);
  EXPECT_EQ(drops.icons().size(), 6u);
  EXPECT_DOUBLE_EQ(drops.panelWidth(), 425);
  EXPECT_DOUBLE_EQ(drops.panelHeight(), 275);
  drops.setBarrierTips(10002);
  EXPECT_EQ(drops.icons().size(), 2u);  // 5002 alone: items 20102 and 20103, no cards (not of type 5)
  // The note shows the stage's own stamina (the table's 8 here), not 6 for every stage.
  game::CsvManager::Instance().barrierCsv().getRecord(10002)->set("Csv_Stamina", int64_t{8});
  // The same stage is set twice in a row, so this also checks that the note is taken from the row
  // again and not kept from the first call.
  drops.setBarrierTips(10002);
  EXPECT_EQ(drops.staminaNote()->text(), "消耗8点体力");
  // Comes straight after a note of 8, so it shows that the number falls back to 6 and does not
  // linger.
  drops.setBarrierTips(99999);
  EXPECT_EQ(drops.staminaNote()->text(), "消耗6点体力") << "a stage without a row keeps 6";
  EXPECT_TRUE(game::TipsManager::getIns().hasView(game::PerfectBoxTips::PERFECTBOX_TIPS));
  EXPECT_TRUE(game::TipsManager::getIns().hasView(game::BarrierRewardTips::BARRIER_TIPS));
}

}  // namespace
}  // namespace campaigntest
