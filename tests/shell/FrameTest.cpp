#include <gtest/gtest.h>

#include "GameFixture.h"
#include "SharedPack.h"
#include "platform/controls/Callout.h"
#include "platform/controls/PopUpManager.h"
#include "shell/ShellHooks.h"
#include "shell/events/GameDispatcher.h"
#include "shell/modulebase/BaseModuleView.h"
#include "shell/resources/Assets.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "shell/sidemenu/MainHandIconItem.h"
#include "shell/sidemenu/MainRightBtnBarCont.h"

namespace {

using game::Assets;
using game::MainRightBtnBarCont;
using game::PlayerFigures;

// A framed panel built directly by its owner, as the pop-up panels of the game are.
class Panel : public game::BaseModuleView {
 public:
  using BaseModuleView::setCloseBtn;
  using BaseModuleView::setReturnBtn;
  using BaseModuleView::setTopView;
  int buttons() const {
    int n = 0;
    for (const auto& c : children())
      if (std::dynamic_pointer_cast<platform::Button>(c)) ++n;
    return n;
  }
};

// The dev pack's frame, top bar and side-menu pictures, loaded as the loading screen loads the interface.
class FrameTest : public shelltest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    appDir = shelltest::sharedShellPack();
    pointFiles();
    startGame();
    bool done = false;
    Assets::enqueue({}, [&](const std::any&) { done = true; }, {}, false, {Assets::getAllResByDir({"textures/1x/ui"})});
    for (int i = 0; i < 200 && !done; ++i) advance(2, 2);
    ASSERT_TRUE(done);
    auto& h = game::ShellHooks::instance();
    h.playerFigures = [this] { return player; };
    // Ranks from 90 have no row in the military-rank table.
    h.rankHonourTarget = [this](int32_t rank) { return rank >= 90 ? 0 : target; };
    h.createLoopEffect = [this](const std::string& sheet, double scale) {
      effectSheet = sheet;
      effectScale = scale;
      return std::make_shared<platform::Sprite>();
    };
    h.setTextTip = [this](const platform::DisplayObjectPtr&, const game::TextTipSpec& tip) {
      ++tipsSet;
      (void)tip;
    };
    h.removeTips = [this](const platform::DisplayObjectPtr&) { ++tipsRemoved; };
    h.showMessage = [this](const std::string& text) { toasts.push_back(text); };
  }
  void TearDown() override {
    if (panel) panel->dispose();
    panel.reset();
    GameFixture::TearDown();
  }
  Panel& build(bool frame = true) {
    panel = std::make_shared<Panel>();
    if (frame) panel->initPanel4();
    runtime->stage()->addChildAt(panel, 1);
    advance(16);
    return *panel;
  }
  void playerUpdate() {
    game::GameDispatcher::getInstance().dispatch("update_playerdata");
    advance(16);
  }
  static platform::Point centre(const platform::DisplayObjectPtr& o) {
    auto b = o->getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }

  std::shared_ptr<Panel> panel;
  PlayerFigures player;
  int32_t target = 1000;
  std::string effectSheet;
  double effectScale = 0;
  int tipsSet = 0, tipsRemoved = 0;
  std::vector<std::string> toasts;
};

TEST_F(FrameTest, PanelFrameAndItsButtons) {
  auto& p = build();
  ASSERT_TRUE(p.floorPicture() && p.panel() && p.topBar());
  EXPECT_EQ(p.floorPicture()->width(), 960);
  EXPECT_EQ(p.floorPicture()->height(), 640);
  EXPECT_EQ(p.panel()->bounds(), (platform::Rectangle{40, 110, 875, 495}));
  // Bottom to top: floor, panel, return button, top bar; no close button by default.
  EXPECT_LT(p.getChildIndex(p.floorPicture().get()), p.getChildIndex(p.panel().get()));
  ASSERT_TRUE(p.getBackBtn());
  EXPECT_LT(p.getChildIndex(p.panel().get()), p.getChildIndex(p.getBackBtn().get()));
  EXPECT_EQ(p.getChildAt(-1), p.topBar());
  EXPECT_EQ(p.getBackBtn()->x(), 7);
  EXPECT_EQ(p.getBackBtn()->y(), 6);
  EXPECT_FALSE(p.getCloseBtn());
  EXPECT_EQ(p.getCloseOrBackBtn(), p.getBackBtn());

  // Switched after the frame: the close button comes at its place, the return button goes.
  p.setCloseBtn(true);
  ASSERT_TRUE(p.getCloseBtn());
  EXPECT_EQ(p.getCloseBtn()->x(), 855);
  p.setReturnBtn(false);
  EXPECT_FALSE(p.getBackBtn());
  EXPECT_EQ(p.getBackOrCloseBtn(), p.getCloseBtn());

  // Switched before the frame: what initPanel4 builds.
  panel->dispose();
  panel = std::make_shared<Panel>();
  panel->setCloseBtn(true);
  panel->setCloseBtn(false);
  panel->setReturnBtn(true);
  panel->initPanel4();
  runtime->stage()->addChild(panel);
  EXPECT_FALSE(panel->getCloseBtn());
  EXPECT_EQ(panel->buttons(), 1);
  ASSERT_TRUE(panel->getBackBtn());
  EXPECT_EQ(panel->getBackBtn()->x(), 7);

  // Off the stage nothing is offered to the tutorial.
  panel->removeFromParent();
  EXPECT_FALSE(panel->getBackBtn());
  EXPECT_FALSE(panel->getMoreBtn());
}

TEST_F(FrameTest, ReturnWithoutAnActionGoesToTheMainScreen) {
  int mains = 0;
  game::CtrlRegistry::add("MainUICtrl", [&](const std::any&) { ++mains; });
  auto& p = build();
  tap(20, 20);
  EXPECT_EQ(mains, 1);

  int own = 0;
  panel->dispose();
  panel = std::make_shared<Panel>();
  panel->initPanel4([&] { ++own; });
  runtime->stage()->addChildAt(panel, 1);
  advance(16);
  tap(20, 20);
  EXPECT_EQ(own, 1);
  EXPECT_EQ(mains, 1);
  (void)p;
}

TEST_F(FrameTest, TopBarFollowsThePlayerRecord) {
  struct Case {
    const char* name;
    PlayerFigures p;
    std::string icon, label, tip;
    double clip;
  };
  const Case cases[] = {
      {"rank 25, tribe", {1200, 30, 25, 2, 500}, "rankHonour_a26", "500", "荣誉值: 500/1000", 59},
      {"rank 26, alliance", {0, 0, 26, 1, 2000}, "rankHonour_a27", "2000", "荣誉值: 2000/1000", 118},
      {"rank 26, tribe", {0, 0, 26, 2, 0}, "rankHonour_b27", "0", "荣誉值: 0/1000", 0},
      {"rank 26, no camp", {0, 0, 26, 0, 10}, "", "10", "荣誉值: 10/1000", 1.18},
      {"no row, honour", {0, 0, 99, 1, 40}, "rankHonour_a100", "40", "荣誉值: 40/---", 118},
      {"no row, none", {0, 0, 95, 0, 0}, "", "---", "荣誉值: 0/---", 118},
  };
  auto& p = build();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    player = c.p;
    playerUpdate();
    EXPECT_EQ(p.rankIconName(), c.icon);
    EXPECT_EQ(static_cast<bool>(p.rankIcon()->texture()), !c.icon.empty() && Assets::getTexture(c.icon) != nullptr);
    EXPECT_EQ(p.honourLabel()->text(), c.label);
    EXPECT_EQ(p.honourTip(), c.tip);
    ASSERT_TRUE(p.honourBar()->clipRect());
    EXPECT_NEAR(p.honourBar()->clipRect()->width, c.clip, 1e-9);
  }
  player = {1200, 30, 0, 1, 0};
  playerUpdate();
  EXPECT_EQ(p.goldLabel()->text(), "1200");
  EXPECT_EQ(p.goldTip(), "金币: 1200");
  EXPECT_EQ(p.diamondTip(), "钻石: 30");
  EXPECT_GT(tipsSet, 0);
}

TEST_F(FrameTest, HonourGlowAndButton) {
  auto& p = build();
  // Full bar with a camp: the glow starts one second later, and goes at once when it is no longer wanted.
  player = {0, 0, 3, 1, 1000};
  playerUpdate();
  EXPECT_FALSE(p.honourGlow());
  advance(1000, 20);
  ASSERT_TRUE(p.honourGlow());
  EXPECT_EQ(effectSheet, "honourActiveEffect.png");
  EXPECT_EQ(effectScale, 1.5);
  EXPECT_EQ(p.honourGlow()->parent(), p.honourButton().get());
  EXPECT_FALSE(p.honourGlow()->touchable());
  player.honour = 10;
  playerUpdate();
  EXPECT_FALSE(p.honourGlow());
  // A salary not taken yet asks for it too; a player without a camp never gets it.
  game::ShellHooks::instance().militarySalaryPending = [] { return true; };
  playerUpdate();
  advance(1100, 20);
  EXPECT_TRUE(p.honourGlow());
  player = {0, 0, 3, 0, 5000};
  playerUpdate();
  advance(1100, 20);
  EXPECT_FALSE(p.honourGlow());

  // Without a camp the honour button only tells why.
  int honours = 0;
  game::CtrlRegistry::add("HonorCtrl", [&](const std::any&) { ++honours; });
  auto at = centre(p.honourButton());
  tap(at.x, at.y);
  EXPECT_EQ(toasts, (std::vector<std::string>{"请先选择阵营！（10级可选阵营）"}));
  EXPECT_EQ(honours, 0);
  player.camp = 2;
  tap(at.x, at.y);
  EXPECT_EQ(honours, 1);

  // A start still pending when the panel goes is dropped; the bar stops following the record.
  player = {0, 0, 3, 1, 1000};
  playerUpdate();
  panel->dispose();
  EXPECT_EQ(tipsRemoved, 3);
  advance(1100, 20);
  playerUpdate();
  EXPECT_FALSE(panel->honourGlow());
}

TEST_F(FrameTest, SideMenuEntriesAndNames) {
  int strengths = 0;
  game::CtrlRegistry::add("CardStrengthCtrl", [&](const std::any&) { ++strengths; });
  auto menu = std::make_shared<MainRightBtnBarCont>();
  const auto& entries = menu->entries();
  ASSERT_EQ(entries.size(), 5u);
  const char* skins[] = {"kp01", "qh01", "skill01", "bz01", "wp01"};
  const double heights[] = {73, 92, 100, 92, 81};
  double lastY = -1;
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(skins[i]);
    auto btn = entries[i]->button();
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->name(), game::MainHandIconItem::BUTTON_NAME);
    EXPECT_EQ(btn->height(), heights[i]);
    EXPECT_GT(entries[i]->y(), lastY);  // one column, top to bottom
    lastY = entries[i]->y();
    EXPECT_EQ(entries[i]->parent(), menu->scrollContainer->content().get());
  }
  auto found = menu->getBtnByName(MainRightBtnBarCont::BTN_STRENGTH);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->first, entries[1]);
  EXPECT_EQ(found->second, menu);
  EXPECT_EQ(menu->getBtnByName(MainRightBtnBarCont::BTN_CARDLAYOUT)->first, entries[3]);
  EXPECT_FALSE(menu->getBtnByName(game::MainHandIconItem::BUTTON_NAME));
  EXPECT_FALSE(menu->getBtnByName("nothing"));
  entries[1]->button()->dispatchEventWith(platform::Button::TRIGGERED);
  EXPECT_EQ(strengths, 1);
  menu->dispose();
  EXPECT_TRUE(menu->entries().empty());
}

TEST_F(FrameTest, MoreButtonOpensAndClosesTheSideMenu) {
  int checks = 0, layouts = 0;
  auto& h = game::ShellHooks::instance();
  h.guideCheck = [&] { ++checks; };
  game::CtrlRegistry::add("CardLayoutCtrl", [&](const std::any&) { ++layouts; });
  auto& p = build();
  auto more = p.getMoreBtn();
  ASSERT_TRUE(more);
  const auto at = centre(more);

  tap(at.x, at.y);
  auto menu = p.getRightMenu();
  ASSERT_TRUE(menu);
  EXPECT_TRUE(more->isSelected());
  EXPECT_EQ(checks, 1);
  ASSERT_TRUE(p.moreCallout());
  EXPECT_EQ(p.moreCallout()->parent(), game::GameLayerMgr::popupLayer.get());
  EXPECT_GE(menu->getBounds(nullptr).y, more->getBounds(nullptr).y);  // below the button

  // The second tap on the button closes it (the tap is not a touch outside that would reopen it).
  tap(at.x, at.y);
  EXPECT_FALSE(p.getRightMenu());
  EXPECT_FALSE(more->isSelected());
  EXPECT_TRUE(menu->isDisposed());
  EXPECT_EQ(platform::PopUpManager::getInstance().popUpCount(), 0);

  // An entry opens its feature, then the menu closes.
  tap(at.x, at.y);
  menu = p.getRightMenu();
  ASSERT_TRUE(menu);
  advance(50);
  auto entry = menu->getBtnByName(MainRightBtnBarCont::BTN_CARDLAYOUT)->first;
  const auto e = centre(entry);
  tap(e.x, e.y);
  EXPECT_EQ(layouts, 1);
  EXPECT_FALSE(p.getRightMenu());
  EXPECT_FALSE(more->isSelected());

  // A touch elsewhere closes it too.
  tap(at.x, at.y);
  ASSERT_TRUE(p.getRightMenu());
  advance(50);
  tap(300, 400);
  EXPECT_FALSE(p.getRightMenu());
  EXPECT_FALSE(more->isSelected());
}

}  // namespace

namespace {

// The usual road: the side menu of the screen shown, whose entry leaves that screen while the tap is handled.
TEST_F(FrameTest, AMenuEntryLeavesTheScreenItIsOn) {
  game::ScreenManager::getInstance().gotoMainScene();
  advance(600, 10);
  ASSERT_EQ(active(), "MAINUI_SCREEN");
  auto main = std::dynamic_pointer_cast<game::BaseModuleView>(nav().activeScreen());
  ASSERT_TRUE(main && main->getMoreBtn());
  const auto at = centre(main->getMoreBtn());
  tap(at.x, at.y);
  ASSERT_TRUE(main->getRightMenu());
  advance(50);
  const auto e = centre(main->getRightMenu()->getBtnByName(MainRightBtnBarCont::BTN_CARDLAYOUT)->first);
  tap(e.x, e.y);
  EXPECT_EQ(active(), "CARDLAYOUT_SCREEN");
  EXPECT_TRUE(main->isDisposed());
  EXPECT_FALSE(main->getRightMenu());
  EXPECT_EQ(platform::PopUpManager::getInstance().popUpCount(), 0);
  advance(600, 10);
  EXPECT_FALSE(overlay().curtainShown());
  EXPECT_FALSE(overlay().maskOn());
}

}  // namespace
