// The leaderboards' controller, headless: the tab set at its day and level borders, each tab's and sub-bar
// entry's request, the camp filter showing the last board without a request, and the rows' texts.
#include <gtest/gtest.h>

#include "arena/ArenaFixture.h"
#include "arena/rankings/RankCtrl.h"
#include "arena/rankings/RankModel.h"
#include "peer/GamePeer.h"

namespace arenatest {
namespace {

using game::RankCtrl;
using game::RankInfo;

std::vector<int32_t> tabIds(const std::vector<RankCtrl::Tab>& tabs) {
  std::vector<int32_t> out;
  for (const auto& t : tabs) out.push_back(t.id);
  return out;
}

game::RankInfoPtr rankRow(int32_t place, int32_t camp) {
  auto r = std::make_shared<RankInfo>();
  r->nRanking = place;
  r->camp = camp;
  return r;
}

class RankCtrlTest : public ArenaFixture {
 protected:
  // Message 90 takes the opening moment and the present one in seconds. The difference here is an
  // exact multiple of 86400, so each case lands right on the border of its day count.
  void openedFor(int32_t days) {
    const int32_t now = static_cast<int32_t>(clock->wallMs() / 1000);
    dispatch(90, Body().i32(now - days * 86400).i32(now).bytes());
  }
  static RankCtrl& ctrl() { return RankCtrl::getInstance(); }
};

TEST_F(RankCtrlTest, TheTabSetFollowsDaysOpenAndLevel) {
  // The cases stand on both sides of each border. At level 35 the set is whole on day 7, cut to
  // tabs 0 to 3 on days 8 and 14, and whole again on day 15. At level 34 it is whole on days 8 and
  // 14 and cut to tabs 4 to 7 on day 15.
  const std::vector<int32_t> all = {0, 1, 2, 3, 4, 5, 6, 7}, low = {0, 1, 2, 3}, high = {4, 5, 6, 7};
  const std::vector<std::tuple<int32_t, int32_t, std::vector<int32_t>>> cases = {
      {7, 35, all},  {8, 34, all},   {8, 35, low},  {14, 35, low},
      {14, 34, all}, {15, 34, high}, {15, 35, all}, {90, 10, high},
  };
  for (const auto& [days, level, tabs] : cases) {
    openedFor(days);
    player().Player_Level = level;
    EXPECT_EQ(tabIds(ctrl().getTabList()), tabs) << "day " << days << " level " << level;
  }
  // Day 8 at level 34 gives all eight tabs, so both index 0 and index 7 exist below.
  openedFor(8);
  player().Player_Level = 34;
  auto labels = ctrl().getTabList();
  EXPECT_EQ(labels[0].label, "等级");
  EXPECT_EQ(labels[7].label, "试练之塔");
}

TEST_F(RankCtrlTest, TabsAndSubBarsAskForTheirBoards) {
  peer::GamePeer server;
  ASSERT_TRUE(cardstest::connectTo(server));
  int subTabs = 0;
  ctrl().onSubTab = [&] { ++subTabs; };
  ctrl().clickTabar(RankCtrl::Tab4_Shishi);
  // An entry's index goes out plus one: index 2 asks for board 3.
  ctrl().setCardBarIndex(2);
  ctrl().setCardBarIndex(4);  // beyond the bar: nothing asked
  ctrl().clickTabar(RankCtrl::Tab1_Fuben);
  ctrl().clickTabar(RankCtrl::Tab4_Shishi);
  ctrl().clickTabar(RankCtrl::Tab5_Shenqi);
  ctrl().setEquipBarIndex(1);
  for (int32_t tab : {0, 2, 3, 6, 7}) ctrl().clickTabar(tab);
  // Tab 7 is clicked last and asks with 468, so once that message is counted the requests sent
  // before it on the same connection have arrived too.
  ASSERT_TRUE(peer::pumpUntil([&] { return server.count(468) == 1; }));
  auto bytes = [&](int32_t id) {
    std::vector<int32_t> out;
    // An empty body is noted as -1, so it cannot pass for a request carrying 0.
    for (const auto& r : server.received(id)) out.push_back(r.body.empty() ? -1 : r.body[0]);
    return out;
  };
  EXPECT_EQ(bytes(465), std::vector<int32_t>({1, 3, 1})) << "a tab chosen again starts on its first entry";
  EXPECT_EQ(bytes(466), std::vector<int32_t>({1, 2}));
  for (int32_t id : {461, 462, 463, 464, 467, 468}) EXPECT_EQ(bytes(id), std::vector<int32_t>({0})) << id;
  // Four single clicks and five in the loop. The three bar index calls raise no sub-tab callback.
  EXPECT_EQ(subTabs, 9);
  EXPECT_EQ(ctrl().getTabIndex(), RankCtrl::Tab7_Tower);
}

TEST_F(RankCtrlTest, TheFilterShowsTheLastBoardWithoutARequest) {
  std::vector<RankCtrl::Shown> shown;
  ctrl().onShow = [&](const RankCtrl::Shown& s) { shown.push_back(s); };
  ctrl().addEvent();
  // The own place is a static of RankInfo, not part of the list. 11 lies one past the last place
  // shown, hence the "not ranked" text.
  RankInfo::myRanking = 11;
  game::RankList board = {rankRow(1, 2), rankRow(2, 0), rankRow(9, 2), rankRow(11, 2), rankRow(12, 1), rankRow(15, 1)};
  auto& model = game::ModenManager::getInstance().initRankModel();
  model.levelList = board;
  model.dispatchEventWith(game::RankModel::BACK_UPDATA_LIST, false, board);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].rows.size(), 3u) << "places above 10 dropped";
  EXPECT_EQ(shown[0].myRankText, "我的排名：未进入排名");
  // The limit goes by nRanking, not by position after filtering; otherwise the rows at 12 and 15
  // would appear as the first two.
  ctrl().setCheckIndex(1);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(shown[1].rows.empty()) << "alliance rows at 12 and 15 only";
  EXPECT_FALSE(shown[1].myRankText) << "the own-place line keeps its text";
  EXPECT_EQ(ctrl().camp(), 1);
  ctrl().setCheckIndex(2);
  // Places 1 and 9. Place 2 has camp 0, which the filter for camp 2 leaves out.
  EXPECT_EQ(shown[2].rows.size(), 2u);
  ctrl().setCheckIndex(0);
  EXPECT_EQ(ctrl().camp(), 255);
  ctrl().removeEvent();
  ctrl().setCheckIndex(1);
  // The four are the board itself and the choices 1, 2 and 0.
  EXPECT_EQ(shown.size(), 4u) << "no listener once the screen closed";

  EXPECT_EQ(RankCtrl::myRankText(10), "我的排名：10");
  for (int32_t v : {0, 11, -56}) EXPECT_EQ(RankCtrl::myRankText(v), "我的排名：未进入排名") << v;
}

TEST_F(RankCtrlTest, RowTexts) {
  // Fifty stages make a tier: 50 is still tier 1, and 51 opens tier 2 at stage 1.
  const std::vector<std::pair<int32_t, std::string>> towers = {
      {0, "第1层第0关"}, {50, "第1层第50关"}, {51, "第2层第1关"}, {100, "第2层第50关"}};
  for (const auto& [layer, text] : towers) EXPECT_EQ(RankCtrl::towerText(layer), text) << layer;
  EXPECT_EQ(RankCtrl::eliteText(0), " 第0关") << "index -1: no stage name, stage number 0";
  EXPECT_TRUE(RankCtrl::eliteText(200).ends_with(" 第5关")) << "200 counts as 130";
  EXPECT_EQ(RankCtrl::campText(1), "阵营: 联盟");
  // Camp 0 is worded as tribe here, although the tribe filter above skips it.
  EXPECT_EQ(RankCtrl::campText(0), "阵营: 部落");
  // Each number differs from the others, so a tab that reads the wrong field gives a different
  // text.
  RankInfo r;
  r.nLevel = 41;
  r.nScore = 300;
  r.nCount = 9;
  r.nFightPower = 12345;
  r.nRank = 3;
  r.camp = 2;
  EXPECT_EQ(RankCtrl::valueText(RankCtrl::Tab0_Level, r), "玩家等级: 41");
  EXPECT_EQ(RankCtrl::valueText(RankCtrl::Tab2_Honour, r), "B3");
  EXPECT_EQ(RankCtrl::valueText(RankCtrl::Tab3_Attact, r), "12345");
  EXPECT_EQ(RankCtrl::valueText(RankCtrl::Tab5_Shenqi, r), "评分：300");
  EXPECT_EQ(RankCtrl::valueText(RankCtrl::Tab6_Zadan, r), "数量：9");
}

}  // namespace
}  // namespace arenatest
