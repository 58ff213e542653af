// The layer list on the navigator, driven by touches: cells reached, greyed, highlighted and disabled by the
// progress of the tower shown; a tap on a reached layer opens its climb, on any other nothing; a press that opens
// a drop's tip selects nothing; the purgatory gate and the switch back; the tutorial's way to layer 1.
#include <gtest/gtest.h>

#include "TowerFixture.h"
#include "campaign/tower/TowerInfoView.h"
#include "campaign/tower/TowerListItem.h"
#include "campaign/tower/TowerListView.h"
#include "campaign/tower/TowerMoveCtrl.h"
#include "campaign/tower/TowerMoveScreen.h"
#include "platform/codec/Xml.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/render/NullRenderer.h"
#include "shell/modulebase/GuideScreenHooks.h"
#include "shell/resources/Assets.h"
#include "shell/root/GameNavigator.h"
#include "shell/startup/Global.h"
#include "uikit/icons/GoodsItem.h"
#include "uikit/tips/TipsManager.h"

namespace towertest {
namespace {

using game::TowerListItem;
using game::TowerListView;
using game::TowerModel;

class TowerList : public TowerFixture {
 protected:
  void SetUp() override {
    TowerFixture::SetUp();
    runtime = std::make_unique<platform::DisplayRuntime>(std::make_shared<platform::NullRenderer>());
    runtime->attach(app());
    nav = std::make_shared<game::GameNavigator>();
    game::Global::navigator = nav;
    runtime->stage()->addChild(nav);
    // The list's place in the layout file, and plain pictures where touches must land: the cells' backgrounds,
    // the item icons' borders and the tower buttons.
    auto layout = platform::codec::parseXml(
        R"(<ScreenList><Screen name="tower"><Item name="listview_list" x="420" y="16" width="510" height="608"/>)"
        R"(<Item name="listview_info" x="60" y="120"/></Screen></ScreenList>)");
    ASSERT_TRUE(layout);
    game::Assets::addScreenPositions(*layout);
    auto picture = [](const std::string& name, int size) {
      game::Assets::addTexture(name, platform::Texture::fromColor(size, size, 0x806040));
    };
    for (const char* look : {"towerNormal", "towerHover", "towerPush", "enterSlzt", "enterLyzt"})
      for (int k = 1; k <= 4; ++k) picture(look + std::to_string(k), 40);
    for (int q = 0; q <= 6; ++q) picture(game::GoodsBox::BOX_BORDER_PREFIX + std::to_string(q), 8);
  }
  void TearDown() override {
    game::Global::navigator.reset();
    TowerFixture::TearDown();
    runtime.reset();
  }

  std::shared_ptr<TowerListView> open() {
    game::TowerListCtrl::getInstance().openView();
    advance(200);
    auto v = std::dynamic_pointer_cast<TowerListView>(nav->activeScreen());
    EXPECT_TRUE(v);
    return v;
  }
  // The cell of a layer, scrolled into view.
  static std::shared_ptr<TowerListItem> cell(const TowerListView& v, int32_t layer) {
    const int index = TowerModel::TotalLayer - layer;
    v.list()->scrollToDisplayIndex(index);
    v.list()->validate();
    auto c = std::dynamic_pointer_cast<TowerListItem>(v.list()->itemRendererAt(index));
    EXPECT_TRUE(c && c->entry() && c->entry()->layer == layer) << "layer " << layer;
    return c;
  }
  void tap(double x, double y) {
    runtime->touchProcessor().enqueue(1, platform::TouchPhase::Began, x, y);
    advance(16);
    runtime->touchProcessor().enqueue(1, platform::TouchPhase::Ended, x, y);
    advance(200);
  }
  // A tap on the cell's background, away from its texts and drops.
  void tapCell(const platform::DisplayObject& c) {
    const auto b = c.getBounds(nullptr);
    tap(b.x + 20, b.y + 20);
  }
  void tapCentre(const platform::DisplayObject& o) {
    const auto b = o.getBounds(nullptr);
    tap(b.x + b.width / 2, b.y + b.height / 2);
  }
  // Layers 8 to 1: '-' greyed and disabled, 'o' open, '*' open and highlighted, '#' greyed and highlighted.
  static std::string looks(const TowerListView& v) {
    std::string out;
    for (int32_t layer = TowerModel::TotalLayer; layer >= 1; --layer) {
      auto c = cell(v, layer);
      if (!c) return out;
      EXPECT_EQ(c->isEnabled(), !c->greyed()) << "layer " << layer;
      EXPECT_EQ(c->touchable(), c->isEnabled()) << "layer " << layer;
      EXPECT_EQ(static_cast<bool>(c->filter()), c->greyed()) << "layer " << layer;
      out += c->greyed() ? (c->highlighted() ? '#' : '-') : (c->highlighted() ? '*' : 'o');
    }
    return out;
  }
  static bool inView(const TowerListView& v, const platform::DisplayObject& c) {
    const auto list = v.list()->getBounds(nullptr);
    const auto b = c.getBounds(nullptr);
    return b.y >= list.y && b.y + b.height <= list.y + list.height;
  }

  std::unique_ptr<platform::DisplayRuntime> runtime;
  std::shared_ptr<game::GameNavigator> nav;
};

TEST_F(TowerList, LayerCellsFollowTheProgressOfTheTowerShown) {
  struct Case {
    const char* name;
    bool purgatory;
    int32_t total;
    std::vector<int32_t> layers;
    int32_t chosenBefore;
    std::string looks;
    int32_t current;
    std::string currentText;
    std::string topSkin, skin;
  };
  const std::vector<Case> cases = {
      {"trial, nothing cleared", false, 0, {}, 0, "-------*", 1, "1层    当前关卡：0/50", "1", "2"},
      {"trial 120, none chosen", false, 120, {50, 50, 20}, 0, "-----*oo", 3, "3层    当前关卡：20/50", "1", "2"},
      {"trial 120, layer 2 chosen", false, 120, {50, 50, 20}, 2, "-----o*o", 2, "2层    当前关卡：50/50", "1", "2"},
      {"trial, every floor",
       false,
       400,
       {50, 50, 50, 50, 50, 50, 50, 50},
       0,
       "*ooooooo",
       8,
       "8层    当前关卡：50/50",
       "1",
       "2"},
      {"purgatory 35: layers 1 to 3 stay locked",
       true,
       35,
       {10, 10, 10, 5},
       0,
       "----*---",
       4,
       "4层    当前关卡：5/10",
       "3",
       "4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tower().towerType = c.purgatory ? TowerModel::Tower_Dif : TowerModel::Tower_Easy;
    tower().number = c.purgatory ? TowerModel::NUMBER_1 : TowerModel::NUMBER;
    tower().setSelectLevel(c.purgatory ? 0 : c.chosenBefore);
    tower().setSelectLevel_1(0);
    if (c.purgatory)
      progress(150, {50, 50, 50}, 0, 0, c.total, c.layers);
    else
      progress(c.total, c.layers);
    auto v = open();
    ASSERT_TRUE(v);
    // Opened on the current layer.
    auto current = std::dynamic_pointer_cast<TowerListItem>(v->list()->itemRendererAt(8 - c.current));
    ASSERT_TRUE(current);
    EXPECT_TRUE(inView(*v, *current));
    EXPECT_EQ(current->progressText()->text(), c.currentText);
    EXPECT_EQ(looks(*v), c.looks);
    // Cells are reused as the list scrolls: each is read while it shows its layer.
    auto top = cell(*v, 8);
    EXPECT_EQ(top->skinName(), c.topSkin);
    EXPECT_EQ(top->height(), 309);
    auto low = cell(*v, 1);
    EXPECT_EQ(low->skinName(), c.skin);
    EXPECT_EQ(low->height(), 234);
    // Back on the climb for the next case; its controller opens no screen that is up already.
    game::TowerMoveCtrl::getInstance().openView();
    advance(200);
  }
}

TEST_F(TowerList, ALayersDropsShowOnItsCellOnceAsked) {
  progress(120, {50, 50, 20});
  auto v = open();
  ASSERT_TRUE(v);
  auto c = cell(*v, 1);
  ASSERT_TRUE(c->entry()->dropList);
  EXPECT_EQ(c->entry()->dropList->size(), 5u) << "kept on the entry";
  std::vector<int> kinds;
  std::vector<double> xs;
  for (const auto& icon : c->dropIcons()) {
    kinds.push_back(icon->type());
    xs.push_back(icon->x());
    EXPECT_EQ(icon->y(), 110);
  }
  EXPECT_EQ(kinds, (std::vector<int>{2, 2, 2, 1, 1})) << "cards as card icons, items as item icons";
  EXPECT_EQ(xs, (std::vector<double>{170, 265, 360, 455, 550}));
  EXPECT_TRUE(cell(*v, 2)->dropIcons().empty());
}

TEST_F(TowerList, ATapOnAReachedLayerOpensItsClimbAndOnAnUnreachedOneNothing) {
  progress(120, {50, 50, 20});
  auto v = open();
  ASSERT_TRUE(v);
  tapCell(*cell(*v, 4));
  EXPECT_EQ(nav->activeScreenID(), "TOWER_LIST");
  EXPECT_EQ(v->list()->selectedIndex(), -1);
  EXPECT_EQ(tower().selectLevel(), 3);
  EXPECT_EQ(sent(), std::vector<int32_t>{});

  tapCell(*cell(*v, 2));
  EXPECT_EQ(tower().selectLevel(), 2);
  ASSERT_EQ(nav->activeScreenID(), "TOWER_MOVE");
  auto climb = std::dynamic_pointer_cast<game::TowerMoveScreen>(nav->activeScreen());
  ASSERT_TRUE(climb);
  EXPECT_EQ(climb->layer(), 2);
  EXPECT_EQ(climb->infoView()->layerText(), "当前层数：2");
  EXPECT_EQ(sent(), std::vector<int32_t>{}) << "choosing a layer fights nothing";
  // The list and its cells are gone with their listeners: later changes of the model reach none of them.
  std::weak_ptr<TowerListView> gone = v;
  v.reset();
  advance(200);
  EXPECT_TRUE(gone.expired());
  tower().setSelectLevel(3);
  progress(121, {50, 50, 21});
}

TEST_F(TowerList, APressThatOpensADropsTipSelectsNoLayer) {
  progress(120, {50, 50, 20});
  auto v = open();
  ASSERT_TRUE(v);
  auto c = cell(*v, 1);
  ASSERT_TRUE(inView(*v, *c));
  ASSERT_EQ(c->dropIcons().size(), 5u);
  tapCentre(*c->dropIcons()[3]);
  EXPECT_TRUE(game::TipsManager::getIns().isTipOpen());
  EXPECT_FALSE(c->isSelected());
  EXPECT_EQ(nav->activeScreenID(), "TOWER_LIST");
  EXPECT_EQ(tower().selectLevel(), 3);
  // With the tip closed, a tap on the same cell chooses the layer.
  game::TipsManager::getIns().calloutClose();
  tapCell(*c);
  EXPECT_EQ(nav->activeScreenID(), "TOWER_MOVE");
  EXPECT_EQ(tower().selectLevel(), 1);
}

TEST_F(TowerList, ThePurgatoryOpensAfterThreeTrialLayersAndTheWayBackChoosesTheTrialLayerAgain) {
  progress(149, {50, 50, 49});
  auto v = open();
  ASSERT_TRUE(v);
  ASSERT_TRUE(v->toPurgatoryButton()->visible());
  EXPECT_FALSE(v->toTrialButton()->visible());
  tapCentre(*v->toPurgatoryButton());
  EXPECT_TRUE(toasted(TowerListView::PURGATORY_CLOSED));
  EXPECT_EQ(tower().towerType, TowerModel::Tower_Easy);
  EXPECT_EQ(tower().number, TowerModel::NUMBER);
  EXPECT_TRUE(v->toPurgatoryButton()->visible());
  EXPECT_EQ(looks(*v), "-----*oo");

  // The third layer's last floor won: its entry follows at once; the gate opens.
  progress(150, {50, 50, 50}, 0, 0, 33, {10, 10, 10, 3});
  EXPECT_EQ(v->entries()[5]->curBarrier, "50/50");
  tapCentre(*v->toPurgatoryButton());
  EXPECT_EQ(tower().towerType, TowerModel::Tower_Dif);
  EXPECT_EQ(tower().number, TowerModel::NUMBER_1);
  EXPECT_EQ(tower().selectLevel(), 0) << "the trial choice is cleared";
  EXPECT_TRUE(v->toTrialButton()->visible());
  EXPECT_FALSE(v->toPurgatoryButton()->visible());
  EXPECT_EQ(v->infoView()->titleName(), "slztTitle");
  EXPECT_EQ(looks(*v), "----*---");
  EXPECT_EQ(cell(*v, 4)->progressText()->text(), "4层    当前关卡：3/10");
  tapCell(*cell(*v, 2));
  EXPECT_EQ(nav->activeScreenID(), "TOWER_LIST") << "a locked purgatory layer opens nothing";

  // Back to the trial tower: its reached layer is chosen again.
  tapCentre(*v->toTrialButton());
  EXPECT_EQ(tower().towerType, TowerModel::Tower_Easy);
  EXPECT_EQ(tower().number, TowerModel::NUMBER);
  EXPECT_EQ(tower().selectLevel(), 4);
  EXPECT_TRUE(v->toPurgatoryButton()->visible());
  EXPECT_EQ(v->infoView()->titleName(), "lyztTitle");
  EXPECT_EQ(looks(*v), "----*ooo");
  EXPECT_EQ(cell(*v, 4)->progressText()->text(), "4层    当前关卡：0/50");
}

TEST_F(TowerList, TheTutorialReachesTheFirstLayerThroughItsHook) {
  EXPECT_FALSE(TowerListView().getFirstLayerAt()) << "nothing before the list is built";
  progress(120, {50, 50, 20});
  ASSERT_TRUE(open());
  auto* hooks = dynamic_cast<game::ITowerListViewHooks*>(nav->activeScreen().get());
  ASSERT_TRUE(hooks);
  auto target = hooks->getFirstLayerAt();
  ASSERT_TRUE(target);
  EXPECT_EQ(target->second, nav->activeScreen());
  auto first = std::dynamic_pointer_cast<TowerListItem>(target->first);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->entry()->layer, 1);
  auto v = std::dynamic_pointer_cast<TowerListView>(nav->activeScreen());
  EXPECT_TRUE(inView(*v, *first)) << "scrolled to the bottom of the list";
  // The tutorial's finger on it: the climb of layer 1.
  tapCell(*first);
  EXPECT_EQ(nav->activeScreenID(), "TOWER_MOVE");
  EXPECT_EQ(tower().selectLevel(), 1);
}

}  // namespace
}  // namespace towertest
