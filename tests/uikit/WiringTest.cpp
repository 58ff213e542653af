/*
 * Calls the session hooks and the front-view factory the way the rest of the game does, and checks
 * that the result shows up in the widget kit's alert, message, tip and wait box objects. SetUp
 * installs the kit's wiring on top of the common fixture, and TearDown restores the one global
 * factory that was saved. The other tests check the server clock against the device clock and look
 * up the pictures, atlases, files and positions that the widgets ask for by name.
 */
#include <gtest/gtest.h>

#include "UiKitFixture.h"
#include "platform/core/App.h"
#include "session/SessionHooks.h"
#include "shell/config/GameConfig.h"
#include "shell/events/EventName.h"
#include "shell/events/GameDispatcher.h"
#include "shell/root/frontViews.h"
#include "tables/utils/Utils.h"
#include "uikit/TablesWiring.h"
#include "uikit/UiKitWiring.h"
#include "uikit/alert/Alert.h"
#include "uikit/notify/MessageCtrl.h"
#include "uikit/tips/TipsManager.h"
#include "uikit/widgets/LoadMC.h"
#include "uikit/widgets/MyLabel.h"

namespace {

class WiringTest : public uikittest::UiKitFixture {
 protected:
  void SetUp() override {
    withTables = false;
    UiKitFixture::SetUp();
    // Saved before install, which puts the kit's own factory in this place; saved any later,
    // TearDown would restore the wrong one.
    saved = game::frontViews::createLoadBox;
    game::UiKitWiring::install();
  }
  void TearDown() override {
    // The factory is a global, so without this line the kit's version would stay in force for
    // later tests in the same process.
    game::frontViews::createLoadBox = saved;
    UiKitFixture::TearDown();
  }
  std::function<std::shared_ptr<platform::DisplayObject>(const std::string&)> saved;
};

TEST_F(WiringTest, TheSessionsCallsReachTheKit) {
  auto& hooks = game::SessionHooks::instance();
  const std::string text451 = "连接服务器失败，请重试！";
  bool ok = false;
  game::AlertRequest request;
  request.text = text451;
  request.type = -1;
  // The flag is captured by reference and must change only through the tap on the OK button below,
  // which proves that the callback travelled through the hook into the alert.
  request.okFunction = [&] { ok = true; };
  hooks.alertShow(request);
  advance(400);
  ASSERT_TRUE(game::Alert::isOpen());
  EXPECT_EQ(game::Alert::message()->text(), text451);
  tapOn(*game::Alert::okButton());
  EXPECT_TRUE(ok);

  game::GameDispatcher::getInstance().dispatch(game::EventName::INTOSCENE_IMMEDIATELY);
  hooks.showMessage("体力不足", 1, "ff0000");
  // The colour is passed without "#"; the message adds it and wraps the text in bold font markup.
  EXPECT_EQ(game::MessageCtrl::getInstance().messageBox()->shown().back(),
            "<b><font color='#ff0000'>体力不足</font></b>");

  auto box = game::frontViews::createLoadBox("连接中");
  // The cast only borrows the pointer: box remains the owner and must outlive load.
  auto* load = dynamic_cast<game::LoadMC*>(box.get());
  ASSERT_TRUE(load) << "the overlay's wait box is the kit's";
  // std::any remembers the exact type put in, here a shared_ptr to DisplayObject and not to
  // LoadMC, so a receiver has to ask for precisely that type.
  hooks.setLoadMcInfo(std::any(box), "登录中");
  EXPECT_EQ(load->label()->text(), "登录中");
  hooks.setLoadMcInfo(std::any(42), "无处显示");  // not a wait box: only a log line

  auto icon = std::make_shared<platform::Quad>(40, 40);
  icon->setPosition(600, 100);
  stage().addChild(icon);
  game::TextTip tip;
  tip.text = "体力 30/100";
  // The tip's content and its touch handling are set by two separate hooks, both keyed by the same
  // icon.
  hooks.setTipsData(icon, tip);
  hooks.setUpTips(icon, "bottom");
  // The icon covers 600 to 640 across and 100 to 140 down, so this tap lands in its centre.
  tap(620, 120);
  ASSERT_TRUE(game::TipsManager::getIns().isTipOpen());
  auto* label = dynamic_cast<game::MyLabel*>(game::TipsManager::getIns().callout()->content().get());
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), "体力 30/100");
  EXPECT_EQ(label->hAlign(), platform::HAlign::Center);
  EXPECT_EQ(game::TipsManager::getIns().callout()->paddingLeft(), 15);
}

// Every picture the kit's widgets name is in the dev pack, so that they draw with placeholder art.
// The login's time sync stores device minus server; every server-time reading follows it.
TEST_F(WiringTest, TheServerClockIsTheDeviceClockLessTheMeasuredDifference) {
  // Installed in this test alone, since the fixture's SetUp installs only the kit's wiring.
  game::TablesWiring::install();
  // wallNow counts milliseconds; dividing by a double keeps the fraction of a second. The value is
  // read once and compared almost exactly, so the clock must stand still until the last
  // comparison.
  const double device = static_cast<double>(platform::App::instance().wallNow()) / 1000.0;
  game::GameConfig::clientServerTimeInterval = 600;
  EXPECT_DOUBLE_EQ(game::Utils::getServerTime(), device - 600);
  // A negative difference means the device is behind the server. With the device at 1000 s, 600
  // gives a server time of 400 and -30 gives 1030.
  game::GameConfig::clientServerTimeInterval = -30;
  EXPECT_DOUBLE_EQ(game::Utils::getServerTime(), device + 30);
  // The difference is a global, so it goes back to zero for the tests that follow.
  game::GameConfig::clientServerTimeInterval = 0;
}

TEST_F(WiringTest, TheDevPackHoldsThePicturesTheWidgetsName) {
  // Numbered families are represented by samples, such as turnLeft_1 and turnLeft_3 without
  // turnLeft_2, so a pass does not prove that every number exists.
  const char* names[] = {"panel_bg5",
                         "default_btn_skin",
                         "down_btn_skin",
                         "disabled_btn_skin",
                         "mask_bg",
                         "InputBG1",
                         "turnLeft_1",
                         "turnLeft_3",
                         "turnRight_2",
                         "newtips",
                         "lv_1",
                         "equip.lin2",
                         "illustrated.Buffbg",
                         "listItemRendererBg",
                         "messageMarqueeBg",
                         "sysTitleBg",
                         "sysBg",
                         "checkMusicUp",
                         "checkEffectDown",
                         "check-selected-up1",
                         "check-selected-disabled1",
                         "avatar.bai",
                         "avatar.chengJin",
                         "avatar.lanJin_career",
                         "card.BGsec_hui",
                         "card.BGsec_chengjin",
                         "smallAvatarBg",
                         "avatar_dragon",
                         "small_occupation",
                         "card.T1",
                         "card.Big.S2",
                         "star_white",
                         "star_black",
                         "cardStarNum7",
                         "cardLevlBg",
                         "Item.Box1",
                         "Item.Box6",
                         "icon_evolve_1",
                         "equip_0_1",
                         "buff_icon_1",
                         "card.hp",
                         "card.AttackIcon",
                         "card.MagicIcon",
                         "lingdaoli_icon",
                         "fullwarNumlv",
                         "stone_icon",
                         "gold_icon",
                         "refresh_icon",
                         "HuiZhang_4",
                         "RongYu",
                         "default_back_btn",
                         "loadingInt_00"};
  // EXPECT rather than ASSERT, with the name in the message, so one run lists all missing
  // pictures.
  for (const char* n : names) EXPECT_TRUE(game::Assets::getTexture(n)) << n;
  // The second argument limits the search to the named atlas.
  EXPECT_TRUE(game::Assets::getTexture("card.ZhiYe_Monk", "sys_com_spritesheet"));
  for (const char* atlas : {"battleUI", "head1", "sys_com_spritesheet"})
    EXPECT_TRUE(game::Assets::getTextureAtlas(atlas));
  EXPECT_TRUE(game::Assets::getTexture("myellow_7", "head1"));
  EXPECT_TRUE(game::Assets::getTexture("fullwarNum_3", "sys_com_spritesheet"));
  EXPECT_TRUE(game::Assets::getResFile("textures/animation/reward.RewardBoxSelectMC.png"));
  EXPECT_TRUE(game::Assets::getResFile("textures/1x/cache/smallCardAvatar/card_small_1101.png"));
  EXPECT_TRUE(game::Assets::getResFile("textures/1x/cache/bigCardAvatar/part_goldbox.png"));
  EXPECT_EQ(game::Assets::getPosition("smallavatar", "style"), (platform::Rectangle{5, -6, 30, 32}));
  // This entry has zero width and height, so it supplies only an offset, while the one above
  // carries a size as well.
  EXPECT_EQ(game::Assets::getPosition("bigavatar", "startNumTextBg"), (platform::Rectangle{100, -5, 0, 0}));
}

}  // namespace
