// The climb screen: the zig-zag by floor parity, the top of a layer and the purgatory's ten floors, the tap
// rule, the reset rules and the reset slide, and the info panel beside it.
#include <gtest/gtest.h>

#include "TowerFixture.h"
#include "battle/BattleSceneModel.h"
#include "campaign/tower/TowerInfoView.h"
#include "campaign/tower/TowerMoveScreen.h"
#include "campaign/tower/TowerMoveView.h"
#include "platform/tween/Juggler.h"

namespace towertest {
namespace {

using game::TowerInfoView;
using game::TowerModel;
using game::TowerMoveView;

// The screen, built without the navigator.
struct OpenScreen : game::TowerMoveScreen {
  using TowerMoveScreen::configUI;
};

class TowerClimb : public TowerFixture {
 protected:
  void SetUp() override {
    TowerFixture::SetUp();
    fill({{1, 101}});
  }
  void TearDown() override {
    // Views go before the base tears down, as they follow the model's progress reports. A view
    // that a test has disposed itself is passed over.
    for (auto& v : views)
      if (!v->isDisposed()) v->dispose();
    TowerFixture::TearDown();
  }
  // The view lays itself out for the progress at this moment, so progress() has to come first. The
  // fixture keeps a reference so that TearDown() can dispose it.
  std::shared_ptr<TowerMoveView> view() {
    views.push_back(std::make_shared<TowerMoveView>(tower()));
    return views.back();
  }
  // Floors of the visible markers, slot by slot.
  static std::vector<int32_t> shown(const TowerMoveView& v) {
    std::vector<int32_t> out;
    for (const auto& m : v.avatarList())
      if (m->visible()) out.push_back(m->index());
    return out;
  }
  // Tower type and floors per layer are separate fields of the model and have to change together;
  // a purgatory layer has 10 floors.
  void purgatory() {
    tower().towerType = TowerModel::Tower_Dif;
    tower().number = TowerModel::NUMBER_1;
  }
  // The slide's next step: its tween ends, then the 300-ms callback runs.
  void step() {
    // The order matters, as the callback's wait follows the tween. 0.31 is in seconds, 300 in
    // milliseconds.
    platform::Juggler::main().advanceTime(0.31);
    advance(300);
  }
  std::vector<std::shared_ptr<TowerMoveView>> views;
};

TEST_F(TowerClimb, TheFloorsZigZagByParityUpToTheLayersTop) {
  struct Case {
    const char* name;
    bool purgatory;
    int32_t cleared;
    std::vector<int32_t> markers;
    bool arrow;
    double headX, headY;
  };
  // The slots hold the cleared floor and those after it, and the cleared one is hidden because the
  // head stands there. With 47 cleared, the slots for 47, 51 and 52 don't show, which leaves 48 to
  // 50.
  const std::vector<Case> cases = {
      {"first floor", false, 0, {1, 2, 3, 4, 5}, true, 240, 440},
      {"odd floor", false, 3, {4, 5, 6, 7, 8}, true, 80, 300},
      {"near the top", false, 47, {48, 49, 50}, true, 80, 300},
      {"at the top", false, 50, {}, false, 240, 440},
      {"purgatory", true, 8, {9, 10}, true, 240, 440},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again for each case, because purgatory() changes both fields.
    tower().towerType = TowerModel::Tower_Easy;
    tower().number = TowerModel::NUMBER;
    if (c.purgatory) {
      purgatory();
      // The purgatory total has to agree with the list: 30 + 8 is three full layers of 10 and 8
      // floors of the fourth.
      progress(150, {50, 50, 50}, 0, 0, 30 + c.cleared, {0, 0, 0, c.cleared});
    } else {
      progress(c.cleared, {c.cleared});
      // A full layer's total reaches the next layer; the player chose this one.
      tower().setSelectLevel(c.cleared == 50 ? 1 : 0);
    }
    auto v = view();
    EXPECT_EQ(shown(*v), c.markers);
    EXPECT_EQ(v->arrow()->visible(), c.arrow);
    EXPECT_EQ(v->head()->x(), c.headX);
    EXPECT_EQ(v->head()->y(), c.headY);
    EXPECT_EQ(v->head()->label()->text()->text(), "第" + std::to_string(c.cleared) + "关");
  }
  // The y of each slot and the side of each floor.
  tower().towerType = TowerModel::Tower_Easy;
  tower().number = TowerModel::NUMBER;
  tower().setSelectLevel(0);
  progress(0, {0});
  auto even = view();
  // The first view keeps its layout here, since a progress report alone changes just the caption,
  // so both layouts can be compared below.
  progress(3, {3});
  auto odd = view();
  const std::vector<double> evenY{440, 290, 140, 20, -160, -310}, oddY{300, 150, 20, -150, -260, -450};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(even->avatarList()[i]->y(), evenY[i]) << "slot " << i;
    EXPECT_EQ(odd->avatarList()[i]->y(), oddY[i]) << "slot " << i;
    // Slot i holds the cleared floor plus i. With 0 cleared the even slots hold even floors, with
    // 3 cleared they hold odd ones, so in both views even floors stand at 230 and odd ones at 80.
    EXPECT_EQ(even->avatarList()[i]->x(), i % 2 == 0 ? 230 : 80);
    EXPECT_EQ(odd->avatarList()[i]->x(), i % 2 == 0 ? 80 : 230);
  }
  EXPECT_EQ(odd->arrow()->x(), 270);
  EXPECT_EQ(odd->arrow()->y(), 70);
}

TEST_F(TowerClimb, EveryTenthFloorHasTheBigBag) {
  // With 8 cleared, floor 10 falls in the third slot, so a big bag and plain ones are both in the
  // list.
  progress(8, {8});
  auto v = view();
  for (const auto& m : v->avatarList()) EXPECT_EQ(m->bigBag(), m->index() == 10) << m->index();
  game::TowerBarrier marker(tower());
  // 0 is a multiple of ten too, but it is the start and not a floor to clear, so it gets no bag.
  marker.setLabel(0);
  EXPECT_FALSE(marker.bigBag());
  marker.setLabel(50);
  EXPECT_TRUE(marker.bigBag());
}

TEST_F(TowerClimb, OnlyTheNextFloorFightsAndTheOthersAreRefused) {
  progress(3, {3});
  auto v = view();
  v->towerHeadClick(3);
  v->towerHeadClick(6);
  EXPECT_TRUE(toasted("前置关卡未通关,请先尝试击杀第4关。"));
  EXPECT_EQ(sent(), std::vector<int32_t>{}) << "the head and a later floor send nothing";
  v->towerHeadClick(4);
  EXPECT_EQ(sent(), std::vector<int32_t>{161});
}

TEST_F(TowerClimb, AResetSlidesDownTwoFloorsAStepAndProgressAloneMovesOnlyTheCaption) {
  progress(11, {11}, 0);
  auto v = view();
  // A progress report without a reset: the caption follows, the markers stay.
  progress(12, {12}, 0);
  EXPECT_EQ(v->head()->label()->text()->text(), "第12关");
  // Slot 1 holds the floor after the cleared one, 11 + 1 = 12; a fresh layout would put 13 there.
  EXPECT_EQ(v->avatarList()[1]->index(), 12) << "laid out for floor 11 still";
  EXPECT_FALSE(v->sliding());
  // The reset of a layer with 11 floors cleared: 9, 7, 5, 3, then 0.
  tower().preRestLevel = 11;
  // preRestLevel is where the slide starts and has to be set before this report, whose reset count
  // going from 0 to 1 sets the slide off.
  progress(11, {0}, 1);
  std::vector<int32_t> floors;
  // Floors drop by 2 until 3, where the step goes to 0 and not to 1. That makes five steps, and
  // the sixth shows that nothing moves any more.
  for (int i = 0; i < 6; ++i) {
    step();
    floors.push_back(v->head()->floor());
  }
  EXPECT_EQ(floors, (std::vector<int32_t>{9, 7, 5, 3, 0, 0}));
  EXPECT_FALSE(v->sliding());
  EXPECT_EQ(v->y(), 0);
  EXPECT_EQ(v->body()->y(), TowerMoveView::towerInitPos);
  // From one floor: one step to 0.
  tower().preRestLevel = 1;
  v->restMove();
  step();
  EXPECT_EQ(v->head()->floor(), 0);
  EXPECT_FALSE(v->sliding());
}

TEST_F(TowerClimb, TheResetButtonAndItsRules) {
  struct Case {
    const char* name;
    int32_t resets;
    bool withoutAsking;
    std::string dialog;
    std::vector<int32_t> sends;
  };
  // The count is of resets already made: at 1 the next is free, at 2 and 3 it is priced, and 4 is
  // the limit.
  const std::vector<Case> cases = {
      {"free", 1, false, "", {167}},
      {"priced, asked", 2, false, "重置试炼之塔将消耗", {}},
      {"priced, not asked", 3, true, "", {167}},
      {"over the limit", 4, true, "每天重置不能超过4次.", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    game::Alert::close();
    spendWithoutAsking(c.withoutAsking);
    progress(5, {5}, c.resets);
    auto s = std::make_shared<OpenScreen>();
    s->configUI();
    // The button stays enabled even at the limit, because the refusal comes from resetView().
    EXPECT_TRUE(s->resetButton()->isEnabled());
    EXPECT_EQ(s->resetButton()->label(), c.resets < 2 ? "免费重置" : "重置本层");
    s->resetView();
    // Only the opening is compared, as the priced question goes on with the amount.
    EXPECT_EQ(dialog().substr(0, c.dialog.size()), c.dialog);
    // Reading also empties the record: the 167 of the free case is gone when the next case expects
    // nothing.
    EXPECT_EQ(sent(), c.sends);
    s->dispose();
  }
  // The priced dialog's OK resets layer 1 (0-based 0) of the trial tower at the price of layer 1.
  game::Alert::close();
  spendWithoutAsking(false);
  progress(5, {5}, 2);
  auto s = std::make_shared<OpenScreen>();
  s->configUI();
  s->resetView();
  EXPECT_NE(dialog().find("50钻石"), std::string::npos);
  press(game::Alert::okButton());
  EXPECT_EQ(sent(), std::vector<int32_t>{167});
  // A layer without a cleared floor: disabled and grey.
  progress(0, {0});
  auto empty = std::make_shared<OpenScreen>();
  empty->configUI();
  EXPECT_FALSE(empty->resetButton()->isEnabled());
  EXPECT_TRUE(empty->resetButton()->filter());
  s->dispose();
  empty->dispose();
}

TEST_F(TowerClimb, ThePurgatoryOpensAfterThreeTrialLayers) {
  // One floor short, as the third layer stands at 49 of 50.
  progress(149, {50, 50, 49});
  auto s = std::make_shared<OpenScreen>();
  s->configUI();
  s->intoSlzt();
  EXPECT_TRUE(toasted("炼狱塔在试练塔第三层通关后开放"));
  EXPECT_EQ(tower().towerType, TowerModel::Tower_Easy);
  // 33 is three purgatory layers of 10 and 3 floors of the fourth, so the markers go on from 4.
  // The open screen picks this up without being built again.
  progress(150, {50, 50, 50}, 0, 0, 33, {0, 0, 0, 3});
  s->intoSlzt();
  EXPECT_EQ(tower().towerType, TowerModel::Tower_Dif);
  EXPECT_EQ(tower().number, 10);
  EXPECT_TRUE(s->toTrialButton()->visible());
  EXPECT_FALSE(s->toPurgatoryButton()->visible());
  EXPECT_EQ(shown(*s->moveView()), (std::vector<int32_t>{4, 5, 6, 7, 8}));
  EXPECT_EQ(s->infoView()->titleName(), "slztTitle1");
  s->intoLyzt();
  EXPECT_EQ(tower().towerType, TowerModel::Tower_Easy);
  EXPECT_EQ(s->infoView()->titleName(), "lyztTitle1");
  s->dispose();
}

TEST_F(TowerClimb, TheInfoPanelShowsTheLayerRecordResetsAndRevives) {
  // 51 is one full layer of 50 and 1 floor of the second. Three of the four resets and one of the
  // three revives are used.
  progress(51, {50, 1}, 3, 1);
  TowerInfoView climb(false, tower());
  EXPECT_EQ(climb.layerText(), "当前层数：2");
  EXPECT_EQ(climb.floorText(), "当前关卡：1/50");
  EXPECT_EQ(climb.recordText(), "个人记录：第2层第1关");
  EXPECT_EQ(climb.resetText(), "重置次数：1/4");
  // Two revives left: two plain and untouchable, one grey offering a purchase.
  std::vector<bool> spent;
  for (const auto& b : climb.reviveButtons()) spent.push_back(b->touchable() && b->filter());
  EXPECT_EQ(spent, (std::vector<bool>{false, false, true}));
  spendWithoutAsking(false);
  climb.reviveButtons()[2]->dispatchEventWith(platform::Button::TRIGGERED);
  EXPECT_EQ(dialog(), "购买一次复活机会需花费20钻石是否确定？");
  press(game::Alert::okButton());
  EXPECT_EQ(sent(), std::vector<int32_t>{168}) << "no fight follows";

  struct Record {
    int32_t total, floors, layer, floor;
  };
  // A full layer counts as its last floor and not as floor 0 of the next: 50 gives layer 1, floor
  // 50. With ten floors a layer, 35 is three full layers and floor 5 of the fourth.
  for (const auto& r : std::vector<Record>{{0, 50, 1, 0}, {50, 50, 1, 50}, {51, 50, 2, 1}, {35, 10, 4, 5}})
    EXPECT_EQ(TowerInfoView::record(r.total, r.floors), std::make_pair(r.layer, r.floor)) << r.total;
  for (const auto& [used, left] : std::vector<std::pair<int32_t, std::string>>{{0, "4/4"}, {3, "1/4"}, {4, "0/4"}}) {
    progress(0, {0}, used);
    // With true the panel leaves the layer line blank but still shows the resets left, 4 less
    // those used.
    TowerInfoView list(true, tower());
    EXPECT_EQ(list.resetText(), "重置次数：" + left);
    EXPECT_EQ(list.layerText(), "");
    EXPECT_EQ(list.backgroundName(), "messageBg");
  }
  climb.dispose();
}

}  // namespace
}  // namespace towertest
