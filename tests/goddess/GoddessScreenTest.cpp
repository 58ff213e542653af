// The goddess screen: the first selection and its scroll, the scores asked for on every opening, the row-0
// rebuild, sub-views that are not there, the cells' marks and colours and their redraw on 822, the shown
// goddess's cell kept selected.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GoddessScreenFixture.h"
#include "devserver/GoddessWorld.h"
#include "devserver/PackData.h"
#include "equipment/EquipmentWiring.h"
#include "goddess/GoddShow.h"
#include "platform/display/FragmentFilter.h"

namespace goddesstest {
namespace {

class GoddessScreen : public GoddessScreenFixture {};

std::vector<God> eight(int battleRow) {
  constexpr int32_t kIds[] = {90011, 90071, 90091};
  std::vector<God> list;
  for (int i = 0; i < 8; ++i)
    list.push_back({701 + i, kIds[i % 3], 1 + i, static_cast<uint32_t>(i == battleRow ? 3 : 1)});
  return list;
}

// A goddess in battle is selected at once and her row scrolled into view; 829 goes out on every opening, also
// when the screen is already shown.
TEST_F(GoddessScreen, OpeningSelectsTheGoddessInBattleAndAsksForTheScoresEachTime) {
  gods(eight(6));
  auto s = open();
  ASSERT_TRUE(s && s->list());
  EXPECT_EQ(s->list()->selectedIndex(), 6);
  EXPECT_EQ(ctrl().indexs, 6);
  ASSERT_TRUE(model().seleCard);
  EXPECT_EQ(model().seleCard->Card_Guid, 707);
  EXPECT_GT(s->list()->verticalScrollPosition(), 0) << "the row stands below the first five";
  EXPECT_EQ(s->effectPlays(), 1);
  EXPECT_EQ(sent(829), Body().i8(7).bytes());
  game::CtrlRegistry::open("GoldnessSysCtrl");
  EXPECT_EQ(sent(829), Body().i8(7).bytes());
  advance(600);
  EXPECT_EQ(screen<game::GoldnessSysScreen>(), s) << "nothing new opened";
}

// Without a goddess in battle the first row is taken; "Load_Screen" builds the main view anew on row 0, whatever
// was selected, and the list still holds the model's goddesses.
TEST_F(GoddessScreen, WithoutABattleGoddessRowZeroAndARebuildGoesBackToIt) {
  gods({{701, 90011, 3, 1}, {702, 90071, 1, 1}, {703, 90091, 1, 0}});
  auto s = open();
  ASSERT_TRUE(s && s->list());
  EXPECT_EQ(s->list()->selectedIndex(), 0);
  s->list()->setSelectedIndex(2);
  EXPECT_EQ(ctrl().indexs, 2);
  EXPECT_EQ(model().seleCard->Card_Guid, 703);
  EXPECT_EQ(s->effectPlays(), 2);
  model().dispatchEventWith(game::GoddessModel::LOAD_SCREEN);
  ASSERT_TRUE(s->list());
  EXPECT_EQ(s->list()->selectedIndex(), 0);
  EXPECT_EQ(ctrl().indexs, 0);
  EXPECT_EQ(model().seleCard->Card_Guid, 701);
  EXPECT_EQ(s->list()->dataProvider()->length(), 3);
}

// A rebuild after the first one takes row 0 even with a goddess in battle further down.
TEST_F(GoddessScreen, OnlyTheFirstBuildLooksForTheBattleGoddess) {
  gods(eight(3));
  auto s = open();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->list()->selectedIndex(), 3);
  model().dispatchEventWith(game::GoddessModel::LOAD_SCREEN);
  EXPECT_EQ(s->list()->selectedIndex(), 0);
}

// Each cell: the name and level in the quality colour, the battle score, the battle mark only in battle, black
// and white until activated; an 822 that changes the flags redraws the cell without reopening.
TEST_F(GoddessScreen, CellsShowTheirMarksAndRedrawOn822) {
  gods({{701, 90011, 3, 3}, {702, 90071, 1, 0}});
  auto s = open();
  ASSERT_TRUE(s);
  auto first = cell(*s, 0), second = cell(*s, 1);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->nameLabel()->text().find("【Lv3】"), std::string::npos) << first->nameLabel()->text();
  EXPECT_TRUE(first->battleMark()->visible());
  EXPECT_FALSE(first->filter());
  EXPECT_FALSE(second->battleMark()->visible());
  EXPECT_TRUE(second->filter()) << "not activated: black and white";
  ASSERT_TRUE(first->glow());
  EXPECT_TRUE(first->glow()->visible()) << "the selected cell glows";
  EXPECT_FALSE(second->glow()->visible());

  dispatch(822, godRecord({702, 90071, 4, 3}));
  EXPECT_TRUE(second->battleMark()->visible());
  EXPECT_FALSE(second->filter());
  EXPECT_NE(second->nameLabel()->text().find("【Lv4】"), std::string::npos);
}

// The list's battle score counts the values the server gives the goddess at her level, which the detail panel
// shows beside it: attack, hit, crit, both defences, dodge and HP x 10 / 75. Three levels, three scores.
TEST_F(GoddessScreen, EachGoddessScoresTheStatsOfHerLevel) {
  game::EquipmentWiring::install();  // a card's attack counts what it wears, here nothing
  devserver::DevLog log{[](const std::string&) {}};
  const auto pack = devserver::PackData::load(uikittest::tablesPackDir(), log);
  devserver::Role role;
  role.level = 45;
  devserver::goddessworld::grant(role, pack);
  ASSERT_EQ(role.goddesses.size(), 3u);
  role.goddesses[1].card.level = 4;
  const auto list = devserver::goddessworld::goddessList(role, pack);
  dispatch(list.id, list.payload);
  auto s = open();
  ASSERT_TRUE(s);
  std::set<std::string> scores;
  for (int row = 0; row < 3; ++row) {
    auto item = cell(*s, row);
    ASSERT_TRUE(item);
    const auto at = item->localToGlobal({40, 40});
    tap(at.x, at.y);
    auto panel = std::dynamic_pointer_cast<game::GoddShow>(s->panel());
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->card(), item->card());
    std::array<int32_t, 7> v{};
    for (size_t i = 0; i < v.size(); ++i) v[i] = std::stoi(panel->statLabels()[i]->text());
    // The panel's order: attack, hit, crit, HP, physical and spell defence, dodge.
    const int32_t expected = v[0] + v[1] + v[2] + v[4] + v[5] + v[6] + v[3] * 10 / 75;
    EXPECT_EQ(item->scoreLabel()->text(), std::to_string(expected))
        << "row " << row << " at level " << item->card()->Card_Level;
    scores.insert(item->scoreLabel()->text());
  }
  EXPECT_EQ(scores.size(), 3u);
}

// Tapping the goddess on show keeps her selected and does not reload the panel; another row moves the selection.
TEST_F(GoddessScreen, TappingTheShownGoddessKeepsHerSelected) {
  gods({{701, 90011, 3, 1}, {702, 90071, 1, 1}});
  auto s = open();
  ASSERT_TRUE(s);
  auto first = cell(*s, 0);
  ASSERT_TRUE(first);
  const auto at = first->localToGlobal({40, 40});
  tap(at.x, at.y);
  EXPECT_EQ(s->list()->selectedIndex(), 0);
  EXPECT_EQ(s->effectPlays(), 1) << "no second selection";
  auto second = cell(*s, 1);
  const auto there = second->localToGlobal({40, 40});
  tap(there.x, there.y);
  EXPECT_EQ(s->list()->selectedIndex(), 1);
  EXPECT_EQ(model().seleCard->Card_Guid, 702);
}

// A sub-view that is not there leaves the main view as it is; the close button leads back to the town.
TEST_F(GoddessScreen, AMissingSubViewKeepsTheMainViewAndCloseGoesToTown) {
  gods({{701, 90011, 3, 1}});
  auto s = open();
  ASSERT_TRUE(s);
  model().dispatchEventWith(game::GoddessModel::UNLOAD_SCREEN, false, 5);
  EXPECT_TRUE(s->list());
  EXPECT_EQ(ctrl().indexs, 0);
  press(s->closeButton());
  EXPECT_EQ(opened.back(), "MainUICtrl");
}

}  // namespace
}  // namespace goddesstest
