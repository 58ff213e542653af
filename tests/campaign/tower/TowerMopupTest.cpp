// The mop-up: the first floor at once and one every 30 s, the cooldown at the start, pause and resume, the
// refusals -3 (asked again) and -4 (the run stops), the end of a run, the totals merged by type and id, the
// record cells' heights and the layer numerals.
#include <gtest/gtest.h>

#include "TowerFixture.h"
#include "battle/BattleRewardPacker.h"
#include "campaign/tower/MopupInfoView.h"
#include "campaign/tower/RecordItem.h"
#include "campaign/tower/RecordListView.h"

namespace towertest {
namespace {

using game::BattleRewardInfo;
using game::BattleRewardPacker;
using game::MopupInfoView;
using game::RecordItem;
using game::RecordListView;

class TowerMopup : public TowerFixture {
 protected:
  void SetUp() override {
    TowerFixture::SetUp();
    fill({{1, 101}});
    // Layer 1 reached to floor 10, 3 floors cleared now.
    progress(10, {3});
  }
  void TearDown() override {
    if (info && !info->isDisposed()) info->dispose();
    TowerFixture::TearDown();
  }
  MopupInfoView& panel() {
    if (!info) info = std::make_shared<MopupInfoView>(tower());
    return *info;
  }
  // The floor ids of the sweeps sent since the last call.
  std::vector<int32_t> sweeps() {
    std::vector<int32_t> ids;
    sent();
    const auto all = server.received(164);
    for (size_t i = sweepsSeen; i < all.size(); ++i) {
      const auto& b = all[i].body;
      ids.push_back(b[0] | (b[1] << 8) | (b[2] << 16) | (b[3] << 24));
    }
    sweepsSeen = all.size();
    return ids;
  }
  static std::shared_ptr<BattleRewardPacker> record(int32_t floor, std::vector<std::array<int32_t, 3>> goods,
                                                    int32_t box = 0) {
    auto r = std::make_shared<BattleRewardPacker>();
    r->recordId = floor;
    r->goldnum = 100;
    r->getexp = 10;
    r->boxList = std::vector<int32_t>{box, 0, 0, 0};
    for (const auto& [type, id, num] : goods) {
      auto g = std::make_shared<BattleRewardInfo>();
      g->type = type;
      g->itemId = id;
      g->num = num;
      r->goodsList.push_back(g);
    }
    return r;
  }
  std::shared_ptr<MopupInfoView> info;
  size_t sweepsSeen = 0;
};

TEST_F(TowerMopup, ARunAsksTheFirstFloorAtOnceThenOneEveryThirtySeconds) {
  auto& p = panel();
  EXPECT_EQ(p.progressLine()->text(), "扫荡进度:3/10");
  EXPECT_EQ(p.timeLine()->text(), "需耗时3.5分钟（0.5分钟/次）");
  p.onStart();
  EXPECT_TRUE(p.running());
  EXPECT_EQ(p.startButton()->label(), "暂停");
  EXPECT_EQ(sweeps(), std::vector<int32_t>{4});
  advance(29000);
  EXPECT_EQ(sweeps(), std::vector<int32_t>{});
  // The reply: floor 4 swept; the next floor 30 s after the request.
  progress(10, {4});
  p.updata(1);
  EXPECT_EQ(p.progressLine()->text(), "扫荡进度:4/10");
  advance(1000);
  EXPECT_EQ(sweeps(), std::vector<int32_t>{5});
  // Pause after 5 s: nothing more is asked; the resume asks nothing at once and goes on from 25 s left.
  advance(5000);
  p.onStart();
  EXPECT_FALSE(p.running());
  advance(60000);
  EXPECT_EQ(sweeps(), std::vector<int32_t>{});
  bool cleared = false;
  p.addEventListener(MopupInfoView::RESET_RECORD, [&cleared](platform::Event&) { cleared = true; });
  p.onStart();
  EXPECT_TRUE(cleared) << "every start clears the records";
  EXPECT_EQ(sweeps(), std::vector<int32_t>{});
  advance(24000);
  EXPECT_EQ(sweeps(), std::vector<int32_t>{});
  advance(1000);
  EXPECT_EQ(sweeps(), std::vector<int32_t>{6}) << "floor 5 had no reply yet: the run asks the next one";
}

TEST_F(TowerMopup, ACooldownAtTheStartDelaysTheFirstFloor) {
  barrier().setCooldown(20000);
  auto& p = panel();
  p.onStart();
  EXPECT_NE(dialog().find("战斗处于冷却剩余时间"), std::string::npos);
  EXPECT_EQ(sweeps(), std::vector<int32_t>{});
  advance(19000);
  EXPECT_EQ(sweeps(), std::vector<int32_t>{});
  advance(1000);
  EXPECT_EQ(sweeps(), std::vector<int32_t>{4});
}

TEST_F(TowerMopup, RefusalsRetryOrStopTheRun) {
  auto& p = panel();
  p.onStart();
  EXPECT_EQ(sweeps(), std::vector<int32_t>{4});
  // -3: the same floor again when the countdown runs out.
  p.backCooling();
  advance(30000);
  EXPECT_EQ(sweeps(), std::vector<int32_t>{4});
  // -4 (or any other code): the run stops.
  p.reset(true);
  EXPECT_FALSE(p.running());
  EXPECT_EQ(p.startButton()->label(), "开始扫荡");
  advance(60000);
  EXPECT_EQ(sweeps(), std::vector<int32_t>{});
}

TEST_F(TowerMopup, TheLastFloorEndsTheRunAndNothingLeftIsRefused) {
  progress(10, {9});
  auto& p = panel();
  p.onStart();
  EXPECT_EQ(sweeps(), std::vector<int32_t>{10});
  progress(10, {10});
  p.updata(1);
  EXPECT_EQ(dialog(), "本次扫荡结束！");
  EXPECT_FALSE(p.running());
  game::Alert::close();
  p.reset(false);
  p.onStart();
  EXPECT_TRUE(toasted("扫荡次数已消耗完"));
  EXPECT_EQ(sweeps(), std::vector<int32_t>{});
}

TEST_F(TowerMopup, TotalsMergeByTypeAndIdWithTheBoxRewards) {
  RecordListView list(tower());
  auto& records = tower().sweepInfoList;
  records = {record(4, {{1, 20001, 2}}, 7), record(5, {{1, 20001, 3}, {0, 1101, 1}})};
  list.updateList(records);
  ASSERT_TRUE(tower().totalReward());
  const auto& t = *tower().totalReward();
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[0].num, 200) << "gold";
  EXPECT_EQ(t[1].num, 20) << "experience";
  EXPECT_EQ(std::make_tuple(t[2].type, t[2].itemId, t[2].num), std::make_tuple(1, 20001, int64_t{5}));
  EXPECT_EQ(std::make_tuple(t[3].type, t[3].itemId, t[3].num), std::make_tuple(1, 20002, int64_t{3}))
      << "floor 4's box from \"secretbox\"";
  EXPECT_EQ(std::make_tuple(t[4].type, t[4].itemId), std::make_tuple(0, 1101));
  EXPECT_EQ(records.front()->recordId, 5) << "highest floor first";
  // A perfect floor's box comes from "secretboxPerfect".
  tower().setPerfectList(std::vector<std::string>{"0", "0", "0", "0", "0", "1"});
  auto perfect = RecordItem::boxReward(*record(6, {}, 7), tower());
  ASSERT_TRUE(perfect);
  EXPECT_EQ(perfect->itemId, 20003);
  EXPECT_EQ(perfect->num, 9);
  EXPECT_FALSE(RecordItem::boxReward(*record(6, {}, 0), tower()));
}

TEST_F(TowerMopup, RecordCellsGrowWithTheirGoodsAndNameTheLayerInNumerals) {
  auto height = [](std::shared_ptr<BattleRewardPacker> r) {
    RecordItem cell;
    cell.setData(platform::DataItem(r));
    cell.validate();
    const double h = cell.xlHeight();
    cell.dispose();
    return h;
  };
  const double none = height(record(4, {}));
  const double few = height(record(4, {{1, 20001, 1}, {1, 20002, 1}}));
  const double many = height(record(4, {{1, 1, 1}, {1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {1, 5, 1}, {1, 6, 1}}));
  EXPECT_EQ(few - none, 84);
  EXPECT_EQ(many - few, 54);
  for (const auto& [n, text] : std::vector<std::pair<int32_t, std::string>>{
           {1, "一"}, {8, "八"}, {10, "十"}, {15, "十五"}, {20, "二十"}, {47, "四十七"}})
    EXPECT_EQ(RecordItem::chineseNumber(n), text) << n;
}

}  // namespace
}  // namespace towertest
