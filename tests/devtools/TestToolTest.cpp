// The developer menu opened through the registry, its clearing rule, the tip switches against the real tips
// service, the town's building-animation placer and the overlay's debug row.
#include <gtest/gtest.h>

#include "DevtoolsFixture.h"
#include "devtools/testtool/BuildingAnimationPlacer.h"
#include "devtools/testtool/DebugListItemRenderer.h"
#include "devtools/testtool/TestMemeryView.h"
#include "shell/root/frontViews.h"
#include "uikit/icons/EffectObject.h"
#include "uikit/tips/TipsManager.h"

namespace devtoolstest {
namespace {

using game::BuildingAnimationPlacer;
using game::TestToolScreen;
using game::TipsManager;

class TestTool : public DevtoolsFixture {};

TEST_F(TestTool, TheMenuHasSixButtonsInRowsOfFourAndAToolClearsTheScreen) {
  auto screen = openMenu();
  ASSERT_TRUE(screen);
  const auto& menu = screen->menuButtons();
  ASSERT_EQ(menu.size(), 6u);
  // The order matters beyond the look, because the tests press buttons by caption and compare
  // places by index. A new button changes both the count of six and the rows checked below.
  const char* captions[] = {"动画", "技能", "内存", "建筑动画", "Tips模式", "图像测试"};
  for (size_t i = 0; i < menu.size(); ++i) EXPECT_EQ(menu[i]->label(), captions[i]);
  EXPECT_EQ(menu[3]->y(), menu[0]->y());
  EXPECT_GT(menu[4]->y(), menu[0]->y()) << "the fifth starts the second row";
  EXPECT_EQ(menu[4]->x(), menu[0]->x());
  EXPECT_GT(menu[0]->width(), 60) << "the module's skins are loaded";
  for (size_t i = 1; i < menu.size(); ++i) {
    // A button that starts a row is compared with the one straight above it, the others with their
    // left neighbour. For example, button 4 is checked against button 0, and button 5 against
    // button 4.
    const auto& before = menu[i % 4 == 0 ? i - 4 : i - 1];
    if (i % 4 == 0)
      EXPECT_GE(menu[i]->y(), before->y() + before->height()) << "a row below the buttons above: " << i;
    else
      EXPECT_GE(menu[i]->x(), before->x() + before->width()) << "beside the button before it: " << i;
  }

  pressOn(screen, "Tips模式");
  auto panel = screen->tipPanel();
  ASSERT_TRUE(panel && panel->parent() == screen.get());
  // The menu variable only refers to the screen's own list, which does not outlast the tool being
  // opened. Copying the pointer keeps this button alive, so that its disposal can still be asked
  // about afterwards.
  auto first = menu[0];
  // Opening a tool takes everything else off the screen first, the tip panel included, and the
  // tool ends up as the only child. The screen also drops its pointer to the panel, so it can't
  // hand out a disposed one.
  pressOn(screen, "内存");
  EXPECT_EQ(screen->numChildren(), 1);
  EXPECT_TRUE(std::dynamic_pointer_cast<game::TestMemeryView>(screen->getChildAt(0)));
  EXPECT_TRUE(first->isDisposed()) << "the menu goes with the screen's other children";
  EXPECT_TRUE(panel->isDisposed());
  EXPECT_FALSE(screen->tipPanel());
}

TEST_F(TestTool, TipSwitchesShowTheirValuesFlipThroughTheServiceAndThePanelComesAndGoesWhole) {
  auto screen = openMenu();
  pressOn(screen, "Tips模式");
  const auto& buttons = screen->switchButtons();
  ASSERT_EQ(buttons.size(), 8u);
  // Each caption is the switch's name followed by its present value, so the label alone shows the
  // state held by the tips service.
  EXPECT_EQ(buttons[0]->label(), "普通true");
  EXPECT_EQ(buttons[1]->label(), "down模式false");
  EXPECT_EQ(buttons[7]->label(), "忽略偏移false");
  EXPECT_GT(buttons[4]->y(), buttons[0]->y());
  EXPECT_NEAR(buttons[0]->scaleX(), 0.8, 1e-9);

  // A press goes to the tips service and the label is written again from the new value. Both are
  // checked, since a label that changed by itself would hide a switch that does nothing.
  press(buttons[1]);
  EXPECT_EQ(buttons[1]->label(), "down模式true");
  EXPECT_TRUE(TipsManager::getCheckType(TipsManager::CHECK_ONLY_DOWN));
  press(buttons[0]);
  EXPECT_EQ(buttons[0]->label(), "普通false");
  EXPECT_FALSE(TipsManager::getCheckType(TipsManager::CHECK_NORMAL));

  auto panel = screen->tipPanel();
  // The same menu button works as a toggle: this press takes the panel off and the next one puts
  // the same object back, with its labels as they were. Only opening a tool disposes of it.
  pressOn(screen, "Tips模式");
  EXPECT_FALSE(panel->parent()) << "removed";
  EXPECT_FALSE(panel->isDisposed()) << "and kept";
  pressOn(screen, "Tips模式");
  EXPECT_EQ(screen->tipPanel(), panel);
  EXPECT_EQ(panel->parent(), screen.get());
  EXPECT_EQ(buttons[1]->label(), "down模式true");
  EXPECT_TRUE(TipsManager::getCheckType(TipsManager::CHECK_ONLY_DOWN)) << "only the switch buttons change values";
}

class Placer : public DevtoolsFixture {
 protected:
  // "建筑动画" from the menu; the town opens with or without the placer.
  std::shared_ptr<game::MainUIScreen> throughTheMenu() {
    pressOn(openMenu(), "建筑动画");
    // With debugging on, the opening town may already have used up the flag by now, so it is only
    // required to be set when debugging is off.
    EXPECT_TRUE(game::MainUIScreen::isTestAnimation || game::GameConfig::DEBUGGER);
    // The town's map arrives some frames after the town itself, so both are waited for, with an
    // end after 200 steps. If it never comes, the caller gets whatever town() answers and has to
    // assert on it.
    for (int i = 0; i < 200 && !(town() && town()->mapScroller()); ++i) advance(16);
    advance(600);
    return town();
  }
  // The town offers no accessor for the placer, so it is looked for by type among the children of
  // the navigation container. Null means that the town was opened without one.
  std::shared_ptr<BuildingAnimationPlacer> placerOf(const std::shared_ptr<game::MainUIScreen>& t) {
    for (const auto& c : t->navContainer()->children())
      if (auto p = std::dynamic_pointer_cast<BuildingAnimationPlacer>(c)) return p;
    return nullptr;
  }
  void type(BuildingAnimationPlacer& p, BuildingAnimationPlacer::Field f, const std::string& text) {
    p.input(f)->setText(text);
  }
};

TEST_F(Placer, OnlyADebuggingRuntimeGetsThePlacerAndTheFlagWaitsForOne) {
  // Debugging is switched off before the town opens, because the town decides during opening
  // whether to add the placer.
  game::GameConfig::DEBUGGER = false;
  auto t = throughTheMenu();
  ASSERT_TRUE(t);
  EXPECT_FALSE(placerOf(t));
  EXPECT_TRUE(game::MainUIScreen::isTestAnimation) << "the flag stays set";

  // The second trip through the menu shows the other half of the rule: a town opened while
  // debugging is on adds the placer and clears the flag, so the next opening gets none unless the
  // menu asks again.
  game::GameConfig::DEBUGGER = true;
  t = throughTheMenu();
  ASSERT_TRUE(t);
  EXPECT_TRUE(placerOf(t));
  EXPECT_FALSE(game::MainUIScreen::isTestAnimation);
}

TEST_F(Placer, TheTwoLinesFollowTheIndexAndTheTypedRate) {
  game::GameConfig::DEBUGGER = true;
  auto t = throughTheMenu();
  ASSERT_TRUE(t);
  auto p = placerOf(t);
  ASSERT_TRUE(p);
  ASSERT_EQ(p->input(BuildingAnimationPlacer::BUTTON_NAME)->width(), 150);
  ASSERT_EQ(p->input(BuildingAnimationPlacer::LIST_LINE)->width(), 500);
  const auto building = t->buildings().front();
  const std::string name = building->name();
  // The line uses the building's alias from its tip data when there is one and falls back to its
  // name, so the expected text has to be worked out in the same way.
  const auto* alias = game::TipsBag::of(building.get())->get("alias");
  const std::string aliasText = alias ? std::any_cast<std::string>(*alias) : name;
  struct Case {
    const char* index;
    const char* fps;
    std::string key;
    int32_t shownIndex;
  };
  // The index decides the animation's key. 0 and -2 both give the plain name E_test, while 3 gives
  // E_test_3. The setup line shows the index as typed, so -2 is still seen there although it
  // leaves the key alone.
  for (const Case& c : {Case{"0", "0", "E_test", 0}, Case{"-2", "8", "E_test", -2}, Case{"3", "x", "E_test_3", 3}}) {
    type(*p, BuildingAnimationPlacer::BUTTON_NAME, name);
    type(*p, BuildingAnimationPlacer::FILE, "E_test");
    type(*p, BuildingAnimationPlacer::INDEX, c.index);
    type(*p, BuildingAnimationPlacer::X, "12");
    type(*p, BuildingAnimationPlacer::Y, "-7");
    type(*p, BuildingAnimationPlacer::FPS, c.fps);
    type(*p, BuildingAnimationPlacer::INTERVAL, "2");
    press(p->testButton());
    // A rate that is no number is written as 0, so the typed x of the third case appears as
    // fps="0" in the line.
    const std::string fps = std::string(c.fps) == "x" ? "0" : c.fps;
    EXPECT_EQ(p->input(BuildingAnimationPlacer::LIST_LINE)->text(),
              "<Item x=\"12\" y=\"-7\" fps=\"" + fps + "\" interval=\"2\" name=\"" + c.key +
                  "\" resName=\"E_test\" btnName=\"" + name + "\" alias=\"" + aliasText + "\"/>")
        << c.index;
    EXPECT_EQ(p->input(BuildingAnimationPlacer::SETUP_LINE)->text(),
              "createStructureSprite(" + name + ", [['E_test', " + std::to_string(c.shownIndex) + "]]);");
    // The press does more than write the lines. The animation is also put on the building under
    // the worked-out key, at the typed place, and negative coordinates are kept.
    auto it = t->animations().find(c.key);
    ASSERT_NE(it, t->animations().end()) << c.key;
    EXPECT_EQ(it->second->parent(), building.get());
    EXPECT_EQ(it->second->x(), 12);
    EXPECT_EQ(it->second->y(), -7);
  }

  const auto animations = t->animations().size();
  // With a building name that isn't in the town, the press must stop before it changes anything.
  // The unchanged number of animations and the marker text in the line field show that nothing was
  // added or written.
  type(*p, BuildingAnimationPlacer::BUTTON_NAME, "no_such_building");
  type(*p, BuildingAnimationPlacer::FILE, "E_other");
  type(*p, BuildingAnimationPlacer::LIST_LINE, "kept");
  press(p->testButton());
  EXPECT_EQ(t->animations().size(), animations);
  EXPECT_EQ(p->input(BuildingAnimationPlacer::LIST_LINE)->text(), "kept");
}

class DebugRow : public DevtoolsFixture {};

TEST_F(DebugRow, TheListShowsTheLatestLineHalfASecondLaterInAWhiteRowOfItsOwnColours) {
  auto* overlay = root->frontView().get();
  ASSERT_TRUE(overlay);
  overlay->showTest(true);
  overlay->showMsg("起");
  advance(3000);  // the row's own textures are lines of their own: they come and settle first
  // Searching backwards from position 0 can only match at the start, so this asks whether the line
  // begins with that text.
  ASSERT_EQ(overlay->debugLine().rfind("ADD SIZE: ", 0), 0u) << overlay->debugLine();
  // The two messages come 200 ms apart. At 400 ms after the first the list still shows the old
  // line, and at 800 ms it shows the second one. The first is never seen here, because only the
  // latest message is kept for the next update.
  overlay->showMsg("第一行");
  advance(200);
  overlay->showMsg("第二行");
  advance(200);
  EXPECT_EQ(overlay->debugLine().rfind("ADD SIZE: ", 0), 0u) << "nothing new before 500 ms";
  advance(400);
  EXPECT_EQ(overlay->debugLine(), "第二行");
  // Validation is forced so that the row renderer has taken over the new item before its size and
  // text are read.
  overlay->debugList()->validate();
  auto row = std::dynamic_pointer_cast<game::DebugListItemRenderer>(overlay->debugList()->itemRendererAt(0));
  ASSERT_TRUE(row);
  EXPECT_EQ(row->width(), 300);
  EXPECT_EQ(row->height(), 30);
  EXPECT_EQ(row->textField()->text(), "第二行");
  EXPECT_EQ(row->textField()->format().color, 0xFFFFFFu);
  EXPECT_EQ(row->textField()->format().size, 14.f);
  EXPECT_EQ(row->textField()->format().font, "Verdana");
  // The textures are held here beyond the life of the row, since whether they were freed can only
  // be asked after the row has gone.
  auto normal = row->defaultSkinTexture, pressed = row->defaultSelectedSkinTexture;
  ASSERT_TRUE(normal && pressed);
  EXPECT_NE(normal, pressed);
  EXPECT_EQ(normal->width(), 300);

  overlay->showTest(false);
  EXPECT_TRUE(normal->disposed()) << "the row's own textures go with it";
  EXPECT_TRUE(pressed->disposed());
  // Messages sent while the overlay is off are not kept for later: the line is still empty after
  // 600 ms, longer than the delay of the list.
  overlay->showMsg("关着");
  advance(600);
  EXPECT_EQ(overlay->debugLine(), "");
}

}  // namespace
}  // namespace devtoolstest
