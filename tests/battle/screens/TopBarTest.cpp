/*
 * Checks the bars at the top of the battle screen and the SceneUI layer that holds them. A test
 * first loads a report with holdReport and sets up the model, the hooks or the player, then builds
 * the bar, because much of what a bar shows is settled while it is built. After that it taps
 * controls or sends model and dispatcher events and reads labels, textures and flags back. The
 * model, the hooks and several controllers are shared singletons, so a value set for one bar is
 * also seen by the next.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "battle/BattleHooks.h"
#include "battle/figures/GoddessUI.h"
#include "battle/play/BattleSceneCtrlBase.h"
#include "battle/screens/BattleTopUIBarrier.h"
#include "battle/screens/BattleTopUIPVP.h"
#include "battle/screens/SceneUI.h"
#include "cards/CardLayoutCtrl.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/events/GameDispatcher.h"
#include "shell/settings/CookiesManager.h"
#include "tables/text/KeyWord.h"
#include "uikit/widgets/MyLabel.h"

namespace {

using game::BattleSceneModel;

class TopBarTest : public screenstest::ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    loadBattleModule();
  }
  template <class Bar, class... A>
  std::shared_ptr<Bar> bar(A... args) {
    auto b = std::make_shared<Bar>(args...);
    field->addChild(b);
    run(16);  // controls take their size on the first frame
    return b;
  }
  // A card with nothing but its captain skill set, which is all the skill texts are tested with.
  static std::shared_ptr<game::Card> captain(uint32_t skill) {
    auto c = std::make_shared<game::Card>();
    c->Card_CaptainSkill = skill;
    return c;
  }
};

TEST_F(TopBarTest, SpeedButtonCyclesAndStoresItsLevel) {
  holdReport("header ver=7 result=1\n");
  setLevel(2);
  auto b = bar<game::BattleTopUIPVP>();
  ASSERT_TRUE(b->built());
  EXPECT_EQ(b->speedSkin(), "x2");
  std::vector<std::string> skins;
  // Starting from x2, four taps give x3, x1, x2, x3: the level wraps from 3 back to 1.
  for (int i = 0; i < 4; ++i) {
    tapOn(*b->speedButton());
    skins.push_back(b->speedSkin());
  }
  EXPECT_EQ(skins, (std::vector<std::string>{"x3", "x1", "x2", "x3"}));
  EXPECT_EQ(model().getCurSpeedMultiple(), 3);
  // A later bar of the same run starts from the class's level.
  tapOn(*b->speedButton());
  // The fifth tap took the level from 3 to 1, so the new bar shows x1 and not the x2 set at the
  // start.
  auto later = bar<game::BattleTopUIPVP>();
  EXPECT_EQ(later->speedSkin(), "x1");
}

TEST_F(TopBarTest, StoredZeroSpeedShowsAndPlaysAsThree) {
  holdReport("header ver=7 result=1\n");
  // Stored before the bar is built. Both the button and the model must turn the 0 into 3, or the
  // label would disagree with the playback speed.
  game::CookiesManager::getInstance().saveItem("game_speed", platform::Value(0));
  auto b = bar<game::BattleTopUIPVP>();
  EXPECT_EQ(b->speedSkin(), "x3");
  EXPECT_EQ(model().getCurSpeedMultiple(), 3);
}

TEST_F(TopBarTest, DropsCountByKindAndFragmentsAreNotCounted) {
  holdReport("header ver=7 result=1\n");
  auto b = bar<game::BattleTopUIPVP>();
  // Seven drops, of which five are counted: two cards and one each of brand, suit and magic. The
  // fragment and the unknown kind must leave all four labels alone.
  for (int type : {BattleSceneModel::Drop_Card, BattleSceneModel::Drop_Card, BattleSceneModel::Drop_Brand,
                   BattleSceneModel::Drop_Suit, BattleSceneModel::Drop_Magic, BattleSceneModel::Drop_Fragment,
                   BattleSceneModel::Drop_Unknow})
    b->addGoods(type);
  // Cards, equipment, badges, magic stones.
  const std::vector<std::string> texts = {"2", "1", "1", "1"};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(b->dropLabel(i)->text(), texts[i]) << i;
  EXPECT_EQ(b->getDropByType(BattleSceneModel::Drop_Suit), b->dropLabel(1));
  EXPECT_EQ(b->getDropByType(BattleSceneModel::Drop_Brand), b->dropLabel(2));
  EXPECT_EQ(b->getDropByType(BattleSceneModel::Drop_Fragment), nullptr);
}

TEST_F(TopBarTest, BoutAndFuryFollowTheModel) {
  // One goddess line for each side; without such lines the bar has no goddess objects, as the
  // second half of the test shows.
  holdReport("header ver=7 result=1\ngoddess pos=19 id=901 fury=0\ngoddess pos=20 id=902 fury=0\n");
  auto b = bar<game::BattleTopUIPVP>();
  ASSERT_TRUE(b->leftGoddess());
  ASSERT_TRUE(b->rightGoddess());
  model().setCurBout(4);
  EXPECT_EQ(b->boutLabel()->text(), "4");
  model().leftGodFury = 300;
  model().rightGodFury = 500;
  // The bout label follows its setter at once, but the fury values are plain assignments, so the
  // event has to be sent by hand. The 300 ms give the texts time to reach the new values.
  model().dispatchEventWith(BattleSceneModel::UPDATE_FURY);
  run(300);
  EXPECT_EQ(b->leftGoddess()->furyText()->text(), "300/1000");
  EXPECT_EQ(b->rightGoddess()->furyText()->text(), "500/1000");

  holdReport("header ver=7 result=1\n");
  auto none = bar<game::BattleTopUIPVP>();
  EXPECT_EQ(none->leftGoddess(), nullptr);
  EXPECT_EQ(none->rightGoddess(), nullptr);
}

TEST_F(TopBarTest, CaptainTexts) {
  holdReport("header ver=7 result=1\n");
  struct Case {
    std::shared_ptr<game::Card> card;
    // The first string must appear in both captains' texts. The second must be absent from the own
    // side's text, and an empty one skips that check.
    std::string has, lacks;
  } cases[] = {
      {nullptr, game::lan(67), "#3990d5"},
      {captain(999), game::lan(67), "#3990d5"},  // no buff row
      {captain(1), game::lan(69) + "</font><font color='#3990d5'>坚韧", ""},
  };
  for (const auto& c : cases) {
    // The same card goes in as own and as opposing captain, so one expectation serves both texts;
    // the middle argument is the friend's card. It is set before the bar is built.
    model().setBattleSkillDes(c.card, nullptr, c.card);
    auto b = bar<game::BattleTopUIPVP>();
    EXPECT_NE(b->captainText()->htmlText().find(c.has), std::string::npos) << b->captainText()->htmlText();
    EXPECT_NE(b->otherCaptainText()->htmlText().find(c.has), std::string::npos);
    if (!c.lacks.empty()) {
      EXPECT_EQ(b->captainText()->htmlText().find(c.lacks), std::string::npos);
    }
    // The opponent's text never carries a count.
    EXPECT_EQ(b->otherCaptainText()->htmlText().find("(x"), std::string::npos);
  }
}

TEST_F(TopBarTest, RankBadgesShowEachSidesOwnRank) {
  struct Case {
    // Rank 3 in camp 1 gives a4 and rank 30 in camp 2 gives b31, each number one above the rank.
    // With isLeft=1 the pictures change sides while the badge positions stay at 73 and 848.
    int isLeft;
    std::string left, right;
  } cases[] = {{0, "rankHonour_a4", "rankHonour_b31"}, {1, "rankHonour_b31", "rankHonour_a4"}};
  for (const auto& c : cases) {
    holdReport("header ver=7 result=1 rank1=3 camp1=1 rank2=30 camp2=2 isLeft=" + std::to_string(c.isLeft) + "\n");
    auto b = bar<game::BattleTopUIPVP>();
    EXPECT_EQ(b->rankBadge()->texture(), game::Assets::getTexture(c.left)) << c.isLeft;
    EXPECT_EQ(b->otherRankBadge()->texture(), game::Assets::getTexture(c.right)) << c.isLeft;
    EXPECT_EQ(b->rankBadge()->x(), 73);
    EXPECT_EQ(b->otherRankBadge()->x(), 848);
  }
  // From rank 26 in camp 0 there is no badge name: no picture.
  holdReport("header ver=7 result=1 rank1=26 camp1=0\n");
  EXPECT_FALSE(bar<game::BattleTopUIPVP>()->rankBadge()->texture());
}

class BarrierBarTest : public TopBarTest {
 protected:
  void TearDown() override {
    // The flag lives in a singleton and a tap on the rest box clears it, so it is set back for the
    // tests that follow.
    game::CardLayoutCtrl::getInstance().isrecess = true;
    TopBarTest::TearDown();
  }
};

TEST_F(BarrierBarTest, StageLabelPerKindAndWave) {
  auto& hooks = game::BattleHooks::instance();
  // The floor is shown as it is and the barrier counts from zero: 3 and 11 read as floor 3, stage
  // 12.
  hooks.towerNowLevel = [] { return 3; };
  hooks.towerCurrenBarrier = [] { return 11; };
  holdReport("header ver=7 type=0 result=1 barrierId=10001\n");
  ASSERT_TRUE(model().barrierInfo());
  const std::string stage = model().barrierInfo()->getString("Csv_Name");
  model().resetCurBattleBarrier();
  auto campaign = bar<game::BattleTopUIBarrier>(0);
  EXPECT_EQ(campaign->stageLabel()->text(), stage + "  " + game::lan(63) + "1/3");
  model().nextBattleBarrier();
  EXPECT_EQ(campaign->stageLabel()->text(), stage + "  " + game::lan(63) + "2/3");

  // The tower writes its label on the first wave only.
  model().resetCurBattleBarrier();
  holdReport("header ver=7 result=1 barrierId=9998\n");
  auto tower = bar<game::BattleTopUIBarrier>(1);
  EXPECT_EQ(tower->stageLabel()->text(), "第3层第12关");
  // If the label were written again on the second wave it would now read stage 13, so the
  // unchanged text proves that it was not.
  hooks.towerCurrenBarrier = [] { return 12; };
  model().nextBattleBarrier();
  EXPECT_EQ(tower->stageLabel()->text(), "第3层第12关");
}

TEST_F(BarrierBarTest, RestBoxFromLevelTwentyAndItsFlag) {
  holdReport("header ver=7 type=0 result=1 barrierId=10001\n");
  auto& player = game::PlayerCtrl::getInstance().playerData;
  // One below the limit: the box exists and is ticked, but it can be neither seen nor tapped.
  player.Player_Level = 19;
  auto b = bar<game::BattleTopUIBarrier>(0);
  EXPECT_FALSE(b->restBox()->visible());
  EXPECT_FALSE(b->restBox()->touchable());
  EXPECT_TRUE(b->restBox()->isSelected());
  EXPECT_TRUE(game::CardLayoutCtrl::getInstance().isrecess);
  player.Player_Level = 20;
  // Changing the level field alone tells the bar nothing; it rechecks the level when this event
  // arrives.
  game::GameDispatcher::getInstance().dispatchEventWith(game::PlayerCtrl::UPDATE_PLAYERDATA);
  EXPECT_TRUE(b->restBox()->visible());
  tapOn(*b->restBox());
  EXPECT_FALSE(b->restBox()->isSelected());
  EXPECT_FALSE(game::CardLayoutCtrl::getInstance().isrecess);
  // The local pointer still holds the bar, so the event below is sent after its disposal but
  // before its destruction.
  b->removeFromParent(true);
  // Disposed: no longer listening.
  game::GameDispatcher::getInstance().dispatchEventWith(game::PlayerCtrl::UPDATE_PLAYERDATA);
}

TEST_F(BarrierBarTest, AutoBoxOnlyForACampaignStageWonPerfectly) {
  auto& hooks = game::BattleHooks::instance();
  holdReport("header ver=7 type=0 result=1 barrierId=10001\n");
  auto row = model().barrierInfo();
  hooks.selectBarrier = [row] { return row; };
  hooks.isWanShen = [](int32_t id) { return id == 10001; };
  bool on = false;
  // The automatic flag is kept outside the bar, behind a pair of hooks. That is why a second bar
  // comes up ticked after the first one was tapped.
  hooks.curFubenIsAuto = [&] { return on; };
  hooks.setCurFubenIsAuto = [&](bool v) { on = v; };

  auto campaign = bar<game::BattleTopUIBarrier>(0);
  ASSERT_TRUE(campaign->autoBox());
  EXPECT_FALSE(campaign->autoBox()->isSelected());
  tapOn(*campaign->autoBox());
  EXPECT_TRUE(on);
  EXPECT_TRUE(bar<game::BattleTopUIBarrier>(0)->autoBox()->isSelected());

  // The box needs three things together: bar kind 0, a selected stage row and a perfect win. From
  // here on each check takes away one of them and expects no box.
  EXPECT_FALSE(bar<game::BattleTopUIBarrier>(1)->autoBox());
  hooks.isWanShen = [](int32_t) { return false; };
  EXPECT_FALSE(bar<game::BattleTopUIBarrier>(0)->autoBox());
  hooks.selectBarrier = [] { return game::CsvRowPtr(); };
  hooks.isWanShen = [](int32_t) { return true; };
  EXPECT_FALSE(bar<game::BattleTopUIBarrier>(0)->autoBox());
}

TEST_F(BarrierBarTest, FriendSkillText) {
  holdReport("header ver=7 type=0 result=1 barrierId=10001\n");
  model().setBattleSkillDes(nullptr, captain(2), nullptr);
  auto named = bar<game::BattleTopUIBarrier>(0);
  EXPECT_NE(named->friendSkillText()->htmlText().find(game::lan(70) + "</font><font color='#3990d5'>狂暴"),
            std::string::npos);
  model().setBattleSkillDes(nullptr, captain(999), nullptr);
  auto plain = bar<game::BattleTopUIBarrier>(0);
  // Compares the whole text, not a part of it, so nothing may follow the general wording when the
  // skill has no buff row.
  EXPECT_EQ(plain->friendSkillText()->htmlText(), "<font color='#ffcf0d'>" + game::lan(68) + "</font>");
}

// A controller that counts what the interface layer asks of it.
class CountingCtrl : public game::BattleSceneCtrlBase {
 public:
  void requestNextReport() override { ++nextAsked; }
  int nextAsked = 0;
};

class SceneUITest : public TopBarTest {};

TEST_F(SceneUITest, NextWaveControlAsksOnceAndPulsesWhileShown) {
  holdReport("header ver=7 type=0 result=1 barrierId=10001\n");
  CountingCtrl ctrl;
  // The bout type picks the top bar: FUBEN_BOUT gives the barrier bar, PVP_BOUT the PVP one.
  auto ui = bar<game::SceneUI>(&ctrl, BattleSceneModel::FUBEN_BOUT);
  ASSERT_TRUE(ui->built());
  EXPECT_TRUE(dynamic_cast<game::BattleTopUIBarrier*>(ui->getTopUI()));
  EXPECT_FALSE(ui->panel());  // not the internal test mode
  EXPECT_FALSE(ui->playCtrl()->parent());
  ui->showPlayctrl(true);
  EXPECT_EQ(ui->playCtrl()->parent(), ui.get());
  EXPECT_EQ(ui->playCtrl()->x(), 414);
  EXPECT_EQ(ui->playCtrl()->y(), 267);
  EXPECT_TRUE(ui->pulsing());
  // The pulse is near full after 400 ms and near zero after 800 ms, so the two readings catch its
  // opposite ends.
  run(400);
  EXPECT_NEAR(ui->nextButton()->alpha(), 1, 0.1);
  run(400);
  EXPECT_NEAR(ui->nextButton()->alpha(), 0, 0.1);
  // The tap area reaches from x 414 to 954 and from y 37 down.
  tap(940, 60);
  // Also inside the tap area, yet the count stays at 1: the first tap has used up the request
  // until the control is shown again.
  tap(500, 600);
  EXPECT_EQ(ctrl.nextAsked, 1);
  EXPECT_FALSE(ui->pulsing());
  ui->showPlayctrl(false);
  EXPECT_FALSE(ui->playCtrl()->parent());
  // The controller was passed as a raw pointer and ends with this test, while the field would go
  // on holding the layer; so the layer is taken off first.
  ui->removeFromParent(true);
}

TEST_F(SceneUITest, TestPanelOnlyInTheInternalTestMode) {
  holdReport("header ver=7 type=1 result=1\ncard pos=0 id=1101\nskill src=0 id=101\n");
  // Set before the layer is built, because the panel must already be there right after
  // construction.
  game::GameConfig::isWindow = true;
  CountingCtrl ctrl;
  auto ui = bar<game::SceneUI>(&ctrl, BattleSceneModel::PVP_BOUT);
  EXPECT_TRUE(dynamic_cast<game::BattleTopUIPVP*>(ui->getTopUI()));
  ASSERT_TRUE(ui->panel());
  EXPECT_EQ(ui->panel()->y(), 68);
  // The label names what a tap will do, not the current state: pause while the fight runs, start
  // while it is paused.
  EXPECT_EQ(ui->panelButton(1)->label(), "暂停");
  EXPECT_FALSE(ui->panelButton(3)->visible());
  ui->showPlayctrl(true);
  EXPECT_TRUE(ui->panelButton(3)->visible());
  ui->showPlayctrl(false);
  tapOn(*ui->panelButton(1));
  EXPECT_TRUE(model().isPauseState());
  EXPECT_EQ(ui->panelButton(1)->label(), "开始");
  tapOn(*ui->panelButton(1));
  EXPECT_FALSE(model().isPauseState());
  EXPECT_EQ(ui->panelButton(1)->label(), "暂停");
  tapOn(*ui->panelButton(0));  // skip: the playback jumps to the end
  EXPECT_TRUE(model().isPlayActionEnd());
  // Button 2 only hides the panel; the object stays and can still be read.
  tapOn(*ui->panelButton(2));
  EXPECT_FALSE(ui->panel()->visible());
  ui->removeFromParent(true);
}

}  // namespace
