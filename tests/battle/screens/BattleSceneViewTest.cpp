#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "battle/figures/SceneCardObject.h"
#include "battle/figures/SceneGoddessObject.h"
#include "battle/figures/ScenePlayerFormation.h"
#include "battle/play/AnimationUtils.h"
#include "battle/screens/BattleSceneView.h"
#include "battle/screens/BattleTopUIBase.h"
#include "battle/screens/BattleTopUIPVP.h"
#include "battle/screens/SceneMap.h"
#include "battle/screens/SceneUI.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/Assets.h"
#include "uikit/icons/EffectObject.h"
#include "uikit/widgets/MyLabel.h"

namespace {

using game::BattleSceneView;

constexpr const char* kCampaign =
    "header ver=7 result=1 barrierId=10001\n"
    "card pos=0 id=1101 hp=100 maxHp=100\ncard pos=4 id=1101 hp=100 maxHp=100\n"
    "card pos=9 id=5001 hp=100 maxHp=100\ncard pos=13 id=5001 hp=100 maxHp=100\n"
    "goddess pos=19 id=90011 fury=0\nskill src=0 id=101\n";

class BattleSceneViewTest : public screenstest::ScreensFixture {
 protected:
  // The screen of a battle id, opened on the stage without a controller, run until it is built.
  std::shared_ptr<BattleSceneView> open(const std::string& id) {
    auto view = BattleSceneView::makeScreen(id);
    EXPECT_TRUE(view) << id;
    if (!view) return nullptr;
    field->addChild(view);
    bool ready = false;
    view->setupctrl(nullptr, [&] { ready = true; });
    for (int i = 0; i < 300 && !ready; ++i) advance(1, 1);
    EXPECT_TRUE(ready) << id;
    return view;
  }
  // Runs the entrance to its end; the ms it took.
  int64_t entrance(BattleSceneView& view, int64_t limit = 10000) {
    bool done = false;
    view.move([&] { done = true; });
    int64_t t = 0;
    for (; t < limit && !done; t += 16) advance(16, 1);
    EXPECT_TRUE(done);
    return t;
  }
};

TEST_F(BattleSceneViewTest, CampaignPoundsOnceThenScrollsWithTheEnemyHiddenUntilItFadesIn) {
  holdReport(kCampaign);
  auto view = open("SCREEN_BATTLE_BARRIER");
  ASSERT_TRUE(view->sceneMap());
  EXPECT_EQ(view->getChildIndex(view->sceneMap()), 0);
  EXPECT_LT(view->getChildIndex(view->objectLayer()), view->getChildIndex(view->sceneUI()));
  EXPECT_EQ(model().getCurBattleBarrier(), 0);

  EXPECT_EQ(view->getCardObjByPos(4), nullptr);
  view->initFormation();
  ASSERT_TRUE(view->otherFormation());
  EXPECT_FALSE(view->otherFormation()->visible());
  EXPECT_LT(view->objectLayer()->getChildIndex(view->selfFormation()),
            view->objectLayer()->getChildIndex(view->otherFormation()));
  bool done = false;
  view->move([&] { done = true; });
  run(32);
  EXPECT_FALSE(done);
  EXPECT_FALSE(view->otherFormation()->visible());
  for (int i = 0; i < 600 && !done; ++i) advance(16, 1);
  ASSERT_TRUE(done);
  view->showEnemyFormation();
  EXPECT_TRUE(view->otherFormation()->visible());
  EXPECT_LT(view->otherFormation()->alpha(), 0.1);
  run(320);
  EXPECT_EQ(view->otherFormation()->alpha(), 1);

  // Waves 1 and 2 scroll the map with the own side walking; the second picture comes with the third wave.
  for (int32_t wave : {1, 2}) {
    SCOPED_TRACE(wave);
    view->clearEnemyFormation();
    EXPECT_EQ(view->getCardObjByPos(13), nullptr);
    model().nextBattleBarrier();
    view->initFormation();
    const int64_t took = entrance(*view);
    EXPECT_GE(took, 590);
    EXPECT_LE(took, 640);
    EXPECT_EQ(view->sceneMap()->x(), game::BattleSceneModel::getMoveDesXByBarrier(wave));
    EXPECT_EQ(view->sceneMap()->secondPicture()->visible(), wave == 2);
  }
  view->removeFromParent(true);
}

TEST_F(BattleSceneViewTest, GoddessPlacesAndCentreFigures) {
  holdReport(kCampaign);
  auto view = open("SCREEN_BATTLE_BARRIER");
  view->initFormation();
  auto* left = view->goddess(19);
  ASSERT_TRUE(left);
  EXPECT_EQ(left->x(), -61);
  EXPECT_EQ(left->y(), 101);
  EXPECT_TRUE(left->reversed());
  EXPECT_FALSE(left->parent());  // on the screen only while she casts
  EXPECT_EQ(view->getCardObjByPos(19), left);
  EXPECT_EQ(view->getCardObjByPos(20), nullptr);
  EXPECT_EQ(view->getSelfCenterObj(19), view->getCardObjByPos(4));
  EXPECT_EQ(view->getOtherCenterObj(19), view->getCardObjByPos(13));
  EXPECT_EQ(view->getSelfCenterObj(20), view->getCardObjByPos(13));
  EXPECT_EQ(view->getOtherCenterObj(20), view->getCardObjByPos(4));
  // Every position of a formation has its figure, the empty ones too.
  EXPECT_TRUE(view->getCardObjByPos(8));
  EXPECT_TRUE(view->getCardObjByPos(17));
  view->clearFormation();
  EXPECT_EQ(view->getCardObjByPos(0), nullptr);
  view->removeFromParent(true);
}

TEST_F(BattleSceneViewTest, TwoPlayerScreensPoundWithBothSidesShownAndBossScreensHaveNoEntrance) {
  holdReport(
      "header ver=7 result=1 barrierId=9999\ncard pos=0 id=1101\ncard pos=9 id=1101\n"
      "goddess pos=19 id=90011\ngoddess pos=20 id=90071\nskill src=0 id=101\n");
  auto pvp = open("SCREEN_BATTLE_RESFIGHT");
  EXPECT_EQ(pvp->sceneMap()->info()->mapId, 100001);
  EXPECT_TRUE(dynamic_cast<game::BattleTopUIPVP*>(pvp->getTopUI()));
  EXPECT_EQ(pvp->goddess(20)->x(), 505);
  EXPECT_FALSE(pvp->goddess(20)->reversed());
  pvp->initFormation();
  EXPECT_TRUE(pvp->otherFormation()->visible());
  EXPECT_GT(entrance(*pvp), 100);
  // Every entrance of a two-player screen is a pound, whatever the wave. The pound's sheet stays between the
  // waves, its dust long gone, and goes with the screen.
  // The sheet is unloaded only when its last user goes: the screen's hold is that user between the waves.
  const auto users = [] { return game::EffectObject::usersOf(game::AnimationUtils::POUND_SHEET); };
  run(2000);
  EXPECT_EQ(users(), 1);
  model().nextBattleBarrier();
  EXPECT_GT(entrance(*pvp), 100);
  run(2000);
  EXPECT_EQ(users(), 1);
  EXPECT_EQ(pvp->sceneMap()->x(), 0);
  pvp->removeFromParent(true);
  EXPECT_EQ(users(), 0);

  for (const char* id : {"SCREEN_BATTLE_WORLDBOSS", "SCREEN_BATTLE_BURNBOSS"}) {
    SCOPED_TRACE(id);
    auto boss = open(id);
    EXPECT_EQ(boss->sceneMap()->info()->mapId, 2002);
    boss->initFormation();
    EXPECT_TRUE(boss->otherFormation()->visible());
    int called = 0;
    boss->move([&] { ++called; });
    EXPECT_EQ(called, 1);
    boss->removeFromParent(true);
  }
}

TEST_F(BattleSceneViewTest, ClosingReleasesTheMapPictures) {
  holdReport(kCampaign);
  auto view = open("SCREEN_BATTLE_BARRIER");
  EXPECT_TRUE(game::Assets::getTexture("2"));
  EXPECT_TRUE(game::Assets::getTexture("3"));
  view->initFormation();
  // While the screen shows, a felled figure's drop flies to the top bar's counter of its kind.
  ASSERT_TRUE(game::SceneCardObject::dropDestination);
  for (int32_t kind : {0, 1, 2, 3}) {
    auto* counter = view->getTopUI()->getDropByType(kind);
    ASSERT_TRUE(counter) << kind;
    EXPECT_EQ(game::SceneCardObject::dropDestination(kind).get(), counter) << kind;
  }
  view->removeFromParent(true);
  EXPECT_FALSE(game::SceneCardObject::dropDestination);
  EXPECT_FALSE(game::Assets::getTexture("2"));
  EXPECT_FALSE(game::Assets::getTexture("3"));
  EXPECT_TRUE(model().isPlayActionEnd());
}

TEST_F(BattleSceneViewTest, AStageWithoutARowOpensOnAPlainBackgroundAndItsScrollsEndAtOnce) {
  uikittest::LogCapture logs;
  holdReport("header ver=7 result=1 barrierId=4242\ncard pos=0 id=1101\ncard pos=9 id=5001\nskill src=0 id=101\n");
  auto view = open("SCREEN_BATTLE_BARRIER");
  EXPECT_FALSE(view->sceneMap());
  EXPECT_TRUE(logs.contains("no known stage"));
  view->initFormation();
  entrance(*view);
  model().nextBattleBarrier();
  view->initFormation();
  int called = 0;
  view->move([&] { ++called; });
  EXPECT_EQ(called, 1);
  view->removeFromParent(true);
}

TEST_F(BattleSceneViewTest, TheDesktopTestModeMarksEveryGridPointOnce) {
  holdReport(kCampaign);
  auto view = open("SCREEN_BATTLE_BARRIER");
  view->initFormation();
  EXPECT_FALSE(view->gridShape());
  game::GameConfig::isWindow = true;
  game::GameConfig::testMode = true;
  view->initFormation();
  view->initFormation();
  ASSERT_TRUE(view->gridShape());
  // Two arms for each of the 18 grid points, drawn again (not added to) by the second build.
  EXPECT_EQ(view->gridShape()->numChildren(), 36);
  view->removeFromParent(true);
}

}  // namespace
