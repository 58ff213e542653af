// The tower controllers: the checks before a floor fight in their order, the revive purchase, the layer drops
// and the reset request, against the scripted game server.
#include <gtest/gtest.h>

#include "TowerFixture.h"
#include "battle/BattleSceneModel.h"
#include "campaign/tower/TowerListCtrl.h"
#include "campaign/tower/TowerMoveCtrl.h"
#include "cards/CardListCtrl.h"
#include "tables/text/KeyWord.h"

namespace towertest {
namespace {

using game::TowerDrop;
using game::TowerListCtrl;
using game::TowerMoveCtrl;

class TowerCtrls : public TowerFixture {};

// Each row sets bag, cooldown, spend setting and revive count again, because the models are shared
// and would carry one row's state into the next. A row with two obstacles shows which check wins:
// full and cooling together still gives the bag dialog, with no cooling toast.
TEST_F(TowerCtrls, AFloorFightChecksTheBagThenTheCooldownThenTheRevives) {
  struct Case {
    const char* name;
    bool full;
    bool cooling;
    int32_t revives;
    bool withoutAsking;
    // Compared as a prefix, so a dialog may go on after this text; empty means that no dialog may
    // be up.
    std::string dialogStart;
    std::string toast;
    std::vector<int32_t> sends;
  };
  const std::string bag = game::lan(game::KeyWord::StrId_Battle_bagFull);
  const std::vector<Case> cases = {
      {"bag full", true, false, 0, false, bag, "", {}},
      {"bag full while cooling", true, true, 0, false, bag, "", {}},
      {"cooling", false, true, 0, false, "战斗处于冷却", TowerMoveCtrl::COOLING_TOAST, {}},
      {"two revives used", false, false, 2, false, "", "", {161}},
      {"none left, no confirmation", false, false, 3, true, "", "", {168, 161}},
      {"more than three used", false, false, 5, true, "", "", {168, 161}},
      {"none left, asked", false, false, 3, false, "复活次数已用完，是否花费20钻石购买？", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    game::Alert::close();
    // Toasts are counted before and after the call, so ones left by earlier rows do not matter.
    auto coolingToasts = [] {
      int n = 0;
      for (const auto& t : toasts()) n += t.find(TowerMoveCtrl::COOLING_TOAST) != std::string::npos;
      return n;
    };
    const int before = coolingToasts();
    if (c.full)
      bagFull();
    else
      fill({{1, 101}});
    if (c.cooling)
      barrier().setCooldown(20000);
    else
      barrier().setCooldown(0);
    spendWithoutAsking(c.withoutAsking);
    progress(3, {3}, 0, c.revives);
    // Overwritten before the call, so the NAME expected after a full bag cannot be left from the
    // row before.
    game::CardListCtrl::getInstance().preScreen("");
    game::ModenManager::getInstance().initBattleSceneModel().removeRequestReportState();
    TowerMoveCtrl::getInstance().battleTower();
    EXPECT_EQ(dialog().substr(0, c.dialogStart.size()), c.dialogStart);
    // An empty prefix matches whatever dialog is open, so its absence needs a check of its own.
    if (c.dialogStart.empty()) {
      EXPECT_EQ(dialog(), "");
    }
    EXPECT_EQ(coolingToasts() - before, c.toast.empty() ? 0 : 1);
    // Has to run in every row, since it also moves the mark from which the next row's requests are
    // read.
    EXPECT_EQ(sent(), c.sends);
    if (c.full) {
      EXPECT_EQ(game::CardListCtrl::getInstance().previous(), TowerMoveCtrl::NAME);
    }
  }
}

TEST_F(TowerCtrls, TheRevivePurchaseDialogSendsOnlyWhenConfirmed) {
  fill({{1, 101}});
  spendWithoutAsking(false);
  progress(3, {3}, 0, 3);
  TowerMoveCtrl::getInstance().battleTower();
  ASSERT_TRUE(game::Alert::isOpen());
  game::Alert::close();
  // Reading here also uses up this batch, so the list below holds only what the second attempt
  // sent.
  EXPECT_EQ(sent(), std::vector<int32_t>{}) << "closing the dialog buys nothing";
  TowerMoveCtrl::getInstance().battleTower();
  press(game::Alert::okButton());
  EXPECT_EQ(sent(), (std::vector<int32_t>{168, 161}));
}

TEST_F(TowerCtrls, ALayersDropsComeOnceEachFromItsOwnFloors) {
  auto& ctrl = TowerListCtrl::getInstance();
  // Card drops of a type-5 monster before its items; ids of 10000 and below, a type-0 monster's card drops,
  // repeats of either kind and a floor's repeated monster are left out.
  EXPECT_EQ(ctrl.getDropList(1), (std::vector<TowerDrop>{{10101, 0}, {20001, 0}, {10002, 0}, {20002, 1}, {20003, 1}}));
  EXPECT_EQ(ctrl.getDropList(4), (std::vector<TowerDrop>{{20003, 1}}));
  // Layer 2 is floors 51-100, whose third monster group is empty in the table.
  EXPECT_EQ(ctrl.getDropList(2), std::vector<TowerDrop>{});
  // A purgatory layer lists its own ten floors (1031-1040 for layer 4), not the trial floors 151-160.
  tower().towerType = game::TowerModel::Tower_Dif;
  tower().number = game::TowerModel::NUMBER_1;
  // Layer 4 gave 20003 for the trial tower above, so a list remembered by layer number alone would
  // fail here.
  EXPECT_EQ(ctrl.getDropList(4), (std::vector<TowerDrop>{{10501, 0}}));
}

TEST_F(TowerCtrls, AResetRemembersTheClearedFloorsAndSendsTheLayerAndTower) {
  // 50 + 50 + 17 = 117, which leaves layer 3 as the one in progress.
  progress(117, {50, 50, 17});
  ASSERT_EQ(tower().getCurrenBarrier(), 17);
  TowerListCtrl::getInstance().resetlayer(2);
  // The 17 belongs to the current layer, not to layer 2, which is being reset and has 50.
  EXPECT_EQ(tower().preRestLevel, 17);
  auto resets = sentBodies(167);
  // The request arrives some time after the call; the lambda refills resets, so front() below has
  // an element.
  ASSERT_TRUE(peer::pumpUntil([&] { return !(resets = sentBodies(167)).empty(); }));
  // The layer takes four bytes, lowest first, and the tower the last one.
  EXPECT_EQ(resets.front().body, (peer::Bytes{2, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace towertest
