#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ResultFixture.h"
#include "battle/BattleRewardCtrl.h"
#include "battle/BattleRewardInfo.h"
#include "battle/result/BattleReportView.h"
#include "cards/CardLayoutModel.h"
#include "platform/controls/ScreenNavigator.h"
#include "session/SessionHooks.h"
#include "session/net/Connection.h"
#include "session/records/Card.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/modulebase/GuideScreenHooks.h"
#include "shell/root/GameNavigator.h"
#include "shell/screens/ScreenManager.h"
#include "shell/startup/Global.h"
#include "uikit/alert/Alert.h"
#include "uikit/widgets/MyLabel.h"

namespace resulttest {
namespace {

using game::BattleReportView;
using game::BattleRewardCtrl;

// The result world with a screen navigator, so that the controller opens the real result screen; every show
// of a screen on the navigator is counted.
class ResultScreen : public Result {
 protected:
  void SetUp() override {
    Result::SetUp();
    nav = std::make_shared<game::GameNavigator>();
    stage().addChildAt(nav, 0);
    game::Global::navigator = nav;
    nav->addEventListener(platform::ScreenNavigator::TRANSITION_START, [this](platform::Event&) { ++shows; });
  }
  void TearDown() override {
    game::Global::navigator.reset();
    nav->removeFromParent();
    nav.reset();
    Result::TearDown();
  }

  // Waits in display frames of 16 ms.
  void wait(int64_t ms) { advance(ms, 16); }
  BattleReportView* view() const { return dynamic_cast<BattleReportView*>(nav->activeScreen().get()); }
  // Steps 1 ms turns until done() holds or ms have passed; returns whether it holds.
  bool stepUntil(const std::function<bool()>& done, int64_t ms = 3000) {
    for (int64_t t = 0; t < ms && !done(); ++t) advance(1, 1);
    return done();
  }
  // Steps until the panels of the result screen have slid in.
  bool slidIn() {
    return stepUntil([this] {
      auto* v = view();
      return v && v->rewardView() && v->rewardView()->x() == BattleReportView::REWARD_X;
    });
  }
  // Result screens anywhere on the stage.
  int screensOnStage() { return countIn(stage()); }
  static int countIn(const platform::DisplayObjectContainer& c) {
    int n = 0;
    for (const auto& child : c.children()) {
      n += dynamic_cast<const BattleReportView*>(child.get()) != nullptr;
      if (auto* sub = dynamic_cast<const platform::DisplayObjectContainer*>(child.get())) n += countIn(*sub);
    }
    return n;
  }
  std::shared_ptr<game::GameNavigator> nav;
  int shows = 0;
};

// A record while the screen is up, from the loot message or from openRewardWnd, shows on that screen: it is
// neither built again nor shown a second time.
TEST_F(ResultScreen, ALaterRecordRefreshesTheScreenThatIsUp) {
  result(true, 0);
  auto& ctrl = BattleRewardCtrl::getInstance();
  ctrl.setRewardPacker(record({5, 6, 7, 8}));
  ASSERT_TRUE(slidIn());
  auto* first = view();
  EXPECT_EQ(first->infoView()->goldLabel()->text(), "+10");
  first->rewardView()->boxes()[1]->clickBox();
  wait(600);

  auto second = record({5, 6, 7, 8});
  second->goldnum = 55;
  auto loot = std::make_shared<game::BattleRewardInfo>();
  loot->type = game::BattleRewardInfo::REWARDTYPE_ITEM;
  loot->itemId = 20001;
  loot->num = 2;
  second->goodsList = {loot};
  ctrl.setRewardPacker(second);
  wait(500);
  EXPECT_EQ(view(), first);
  EXPECT_EQ(screensOnStage(), 1);
  EXPECT_EQ(first->infoView()->goldLabel()->text(), "+55");
  ASSERT_TRUE(first->infoView()->lootList()->dataProvider());
  EXPECT_EQ(first->infoView()->lootList()->dataProvider()->length(), 1);
  for (const auto& box : first->rewardView()->boxes()) {
    EXPECT_TRUE(box->normalFace()->isEnabled()) << "closed again for the new record";
    EXPECT_FALSE(box->rewardIcon()->visible());
  }

  ctrl.openRewardWnd(false, 2);
  wait(500);
  EXPECT_EQ(view(), first);
  EXPECT_EQ(screensOnStage(), 1);
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(first->infoView()->goldLabel()->text(), "") << "the empty record";
  EXPECT_FALSE(first->infoView()->lootList()->dataProvider() &&
               first->infoView()->lootList()->dataProvider()->length() > 0);
  for (const auto& box : first->rewardView()->boxes()) EXPECT_FALSE(box->normalFace()->isEnabled());
}

// openRewardWnd keeps the record and opens once: its extra open is idle while the result is the module opened.
TEST_F(ResultScreen, AnEmptyRecordOpensOneScreenThatClosesByItself) {
  result(true, 0, 9999);  // an arena fight goes back to the screen it was started from
  BattleRewardCtrl::getInstance().openRewardWnd(false, 2);
  ASSERT_TRUE(slidIn());
  auto* v = view();
  wait(1200);
  EXPECT_EQ(v->rewardView()->getCloseBtn()->label(), "确定(1)");
  EXPECT_EQ(screensOnStage(), 1);
  EXPECT_EQ(shows, 1);
  wait(1000);
  EXPECT_EQ(screensOnStage(), 0) << "closed 2 s after the entry";
  EXPECT_TRUE(barrierOpens.empty());
}

TEST_F(ResultScreen, TheTutorialHooksAnswerOnlyOnceThePanelsExist) {
  result(true, 0);
  BattleRewardCtrl::getInstance().setRewardPacker(record({5, 6, 7, 8}));
  ASSERT_TRUE(stepUntil([this] { return view() != nullptr; }));
  auto* hooks = dynamic_cast<game::IBattleReportViewHooks*>(nav->activeScreen().get());
  ASSERT_TRUE(hooks) << "the tutorial finds the hooks on the active screen";
  ASSERT_FALSE(view()->rewardView()) << "the panel picture is still loading";
  EXPECT_FALSE(hooks->getCloseBtn());
  EXPECT_FALSE(view()->getBoxsRect(view()));

  ASSERT_TRUE(slidIn());
  const auto& reward = view()->rewardView();
  EXPECT_EQ(hooks->getCloseBtn(), reward->getCloseBtn());
  auto rect = view()->getBoxsRect(view());
  ASSERT_TRUE(rect);
  const auto first = reward->boxes().front()->getBounds(view());
  const auto last = reward->boxes().back()->getBounds(view());
  EXPECT_DOUBLE_EQ(rect->x, first.x);
  EXPECT_DOUBLE_EQ(rect->y, first.y);
  EXPECT_DOUBLE_EQ(rect->x + rect->width, last.x + last.width);
  EXPECT_GT(rect->x, BattleReportView::REWARD_X) << "in the screen's space, on the right half";
}

// The count-up that crosses a level plays the level-up; the store channel of platform 11 alone hears of it.
TEST_F(ResultScreen, ALevelGainedIsToldToTheChannelOfPlatform11Only) {
  struct Case {
    int32_t platform;
    int32_t level;
    bool told;
  } cases[] = {{11, 2, true}, {0, 2, false}, {11, 1, false}};
  for (const auto& c : cases) {
    std::vector<std::tuple<std::string, std::string, int32_t, int32_t>> told;
    game::SessionHooks::instance().setExtRoleData = [&](const std::string& id, const std::string& name, int32_t level,
                                                        int32_t money) { told.emplace_back(id, name, level, money); };
    game::GameConfig::Platform = c.platform;
    auto& player = game::PlayerCtrl::getInstance();
    player.Player_PreLevel = 1;
    player.Player_PreExp = 100;
    player.playerData.Player_Level = c.level;
    player.playerData.Player_Name = "阿明";
    player.playerData.Player_Money = 320;
    result(true, 0);
    auto p = record({0, 0, 0, 0});
    p->getexp = c.level == 2 ? 100 : 20;
    BattleRewardCtrl::getInstance().setRewardPacker(p);
    ASSERT_TRUE(slidIn()) << c.platform << " " << c.level;
    if (c.told) {
      ASSERT_EQ(told.size(), 1u);
      EXPECT_EQ(told[0], std::make_tuple(std::string("levelUp"), std::string("阿明"), 2, 320));
    } else {
      EXPECT_TRUE(told.empty()) << c.platform << " " << c.level;
    }
    wait(800);
    EXPECT_EQ(view()->infoView()->levelLabel()->text(), std::to_string(c.level));
    // Another screen replaces the result before the next case.
    game::ScreenManager::getInstance().gotoScene(game::ScreenManager::MAINUI_SCREEN);
    game::GameConfig::preScreen.reset();
    wait(100);
    ASSERT_EQ(screensOnStage(), 0);
  }
  game::GameConfig::Platform = 0;
}

}  // namespace
}  // namespace resulttest
