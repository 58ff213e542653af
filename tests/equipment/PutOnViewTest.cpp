// The worn slots and the box cells: auto-wear from a slot or the card picture, the cell purchase by the spend
// rule, the charge effect over the charged slot, and the card detail drawing worn icons over its slots.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "box/BoxFixture.h"
#include "cards/CardInfoCtrl.h"
#include "cards/CardInfoView.h"
#include "equipment/HighlLightBox.h"
#include "platform/io/Files.h"
#include "session/SessionHooks.h"
#include "shell/ResourceFiles.h"
#include "support/Paths.h"
#include "uikit/alert/Alert.h"
#include "uikit/icons/EffectObject.h"
#include "uikit/widgets/MyLabel.h"

namespace equiptest {
namespace {

using game::SingleEmptyBox;
using game::SingleEquipment;

// Drives the box screen's worn slots and grid cells with server messages, taps and dialog buttons,
// and checks the requests that reach the test server and the state of the panel. A test normally
// dispatches the item list (666) first and opens the screen second, so the screen is built from
// items already in the model. Wearing, cell purchases and charging go out as 667, 669 and 668, and
// the tests dispatch the answers themselves, which lets them look at the state between request and
// answer. The card detail test uses its own fixture, because that view stands outside the box
// screen and loads pictures from disk.
class PutOnView : public BoxFixture {
 protected:
  // Null until a test has stored the opened screen, so the tests assert both the screen and the
  // panel before using them.
  std::shared_ptr<game::EquipmentPutOnView> panel() { return screen ? screen->_userEquipmentView() : nullptr; }
  std::shared_ptr<game::EquipmentBoxScreen> screen;
  // The expected body of a wear request. The byte 3 is the same value that worn items carry as
  // pos.
  static Bytes wear(int32_t guid, int32_t card) { return Body().i32(guid).i32(card).i32(0).i8(3).i8(0).i8(0).bytes(); }
};

TEST_F(PutOnView, AnEmptySlotWearsTheBestBoxItemOfItsTypeAndThePictureTheFirstEmptySlotThatHasOne) {
  // Box: two weapons (green, grey), a blue helmet; card 22 wears a red glove.
  dispatch(666, sync({{.id = 30005, .guid = 5},
                      {.id = 30001, .guid = 1},
                      {.id = 30002, .guid = 2},
                      {.id = 30003, .guid = 3, .card = 22, .pos = 3}}));
  screen = open();
  ASSERT_TRUE(screen && panel());
  // The strip chooses its first card by itself. With two cards listed, card 22 is at index 0 if it
  // is already chosen and at index 1 otherwise.
  screen->cardStrip()->setSelectedIndex(model().defaultCard->Card_Guid == 22 ? 0 : 1);
  ASSERT_EQ(model().defaultCard->Card_Guid, 22);
  EXPECT_TRUE(panel()->filled(2));
  ASSERT_EQ(model().userEquipClass.size(), 1u);
  EXPECT_EQ(model().userEquipClass[0]->x(), panel()->slotOf(2)->x());

  // No box item fits slot 5, so this tap must send nothing: the first 667 read below belongs to
  // the tap on slot 0.
  panel()->slotOf(5)->tap();
  EXPECT_TRUE(toasted("没有合适的装备"));
  panel()->slotOf(0)->tap();
  ASSERT_TRUE(got(667));
  EXPECT_EQ(server.received(667)[0].body, wear(1, 22)) << "the green weapon before the grey one";
  // The picture: slot types are tried from 0; the weapon slot is still empty until the answer.
  panel()->autoWear(-1);
  // The same guid goes out twice because a request alone does not fill the slot; only the answer
  // does.
  ASSERT_TRUE(got(667, 2));
  EXPECT_EQ(server.received(667)[1].body, wear(1, 22));
  Body worn;
  worn.i8(0).raw(Item{.id = 30001, .guid = 1, .card = 22, .pos = 3}.bytes());
  dispatch(667, worn.bytes());
  EXPECT_TRUE(panel()->filled(0));
  // With slot 0 filled, the grey weapon (guid 5) is passed over and the search moves on to slot 1,
  // which takes guid 2.
  panel()->autoWear(-1);
  ASSERT_TRUE(got(667, 3));
  EXPECT_EQ(server.received(667)[2].body, wear(2, 22)) << "then the helmet";
}

TEST_F(PutOnView, WithoutACardAFittingItemAsksForOneAndNothingIsSent) {
  fill({{11, 101}});
  dispatch(666, sync({{.id = 30001, .guid = 1}}));
  screen = open();
  ASSERT_TRUE(screen && panel());
  // The search for a fitting item comes before the check for a card: slot 3 reports the missing
  // item although no card is chosen either.
  panel()->slotOf(3)->tap();
  EXPECT_TRUE(toasted("没有合适的装备"));
  panel()->slotOf(0)->tap();
  EXPECT_TRUE(toasted("请先选择一张卡牌"));
  EXPECT_TRUE(sentOnly(667, 0));
}

TEST_F(PutOnView, ALockedCellBuysEveryCellUpToItByTheSpendRule) {
  screen = open();
  ASSERT_TRUE(screen && screen->equipmentBoxView);
  // Looks the cell up anew on each call, so no pointer to a renderer is kept across a grid
  // rebuild.
  auto cell = [&](int i) {
    return std::dynamic_pointer_cast<SingleEmptyBox>(screen->equipmentBoxView->grid()->itemRendererAt(i));
  };
  ASSERT_TRUE(cell(12));
  cell(9)->tap();
  EXPECT_FALSE(game::Alert::isOpen()) << "an open empty cell does nothing";
  cell(12)->tap();
  // Ten cells are open, so index 12 buys cells 10, 11 and 12. Their prices are 2, 4 and 6,
  // together 12 diamonds.
  EXPECT_EQ(dialog(), "您确定花费12钻石开启3格物品栏吗？");
  advance(400);
  press(game::Alert::okButton());
  ASSERT_TRUE(got(669));
  EXPECT_EQ(server.received(669)[0].body, Body().i32(12).bytes());

  // One diamond less than the 12 needed, so the same tap now offers a recharge in place of the
  // purchase.
  player().Player_Money = 11;
  int recharges = 0;
  game::SessionHooks::instance().payforweb = [&] { ++recharges; };
  cell(12)->tap();
  EXPECT_EQ(dialog(), "钻石不够了，需要12钻石，去充值？");
  advance(400);
  press(game::Alert::okButton());
  EXPECT_EQ(recharges, 1);
  // Still only the first purchase: confirming the recharge dialog sends no 669.
  EXPECT_TRUE(sentOnly(669, 1));
}

TEST_F(PutOnView, AChargeAnswerPlaysTheEffectOverTheSlotAndASecondReplacesIt) {
  dispatch(666, sync({{.id = 30002, .guid = 2, .card = 21, .pos = 3}, {.id = 30001, .guid = 1}}));
  screen = open();
  ASSERT_TRUE(screen && panel());
  // The answer holds a success byte, the item's guid and its new level, followed by a last number
  // that is 0 here.
  dispatch(668, Body().i8(1).u32(1).i8(2).u32(0).bytes());
  EXPECT_FALSE(panel()->chargeEffect()) << "a box item has no slot effect";
  dispatch(668, Body().i8(1).u32(2).i8(2).u32(0).bytes());
  // Keeping this pointer lets the test ask the old effect for its parent after the panel has
  // dropped it.
  auto first = panel()->chargeEffect();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->x(), panel()->slotOf(1)->x() - 5);
  EXPECT_EQ(first->y(), panel()->slotOf(1)->y() - 5);
  dispatch(668, Body().i8(1).u32(2).i8(3).u32(0).bytes());
  EXPECT_NE(panel()->chargeEffect(), first);
  EXPECT_FALSE(first->parent());
  // An answer whose first byte is 0 charges nothing, and the effect already shown stays.
  dispatch(668, Body().i8(0).bytes());
  EXPECT_TRUE(panel()->chargeEffect());
}

// The card detail built over an application folder holding its two large pictures.
class CardDetail : public EquipmentFixture {
 protected:
  // The view goes before the base fixture takes down what the view stands on. The guard avoids
  // disposing a view twice, and covers a test that ended before creating one.
  void TearDown() override {
    if (view && !view->isDisposed()) view->dispose();
    view.reset();
    EquipmentFixture::TearDown();
  }
  testsupport::TempDir dir;
  std::shared_ptr<game::CardInfoView> view;
};

TEST_F(CardDetail, WornItemsStandAsIconsOverTheirSlots) {
  const auto appDir = dir.path() / "app";
  for (auto [name, w, h] :
       {std::tuple{game::CardInfoView::CON_BG, 555, 597}, {game::CardInfoView::SKILL_BG, 382, 568}}) {
    const auto p = appDir / "res/textures/1x/cache/bigImage" / (std::string(name) + ".png");
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << shelltest::pngBytes(w, h);
  }
  // Set once both pictures are on disk, since the view looks for them under this folder.
  platform::Files::instance().setAppDir(appDir);
  dispatch(666, sync({{.id = 30001, .guid = 1, .card = 11, .level = 3, .pos = 3},
                      {.id = 30002, .guid = 2, .card = 11, .pos = 3},
                      {.id = 30004, .guid = 4, .card = 12, .pos = 3}}));
  auto& ctrl = game::CardInfoCtrl::getInstance(card(11));
  view = std::make_shared<game::CardInfoView>();
  view->setupctrl(&ctrl, {});
  // The content is built over several frames. The limit of 2000 steps turns a build that never
  // ends into a failed assertion instead of a hang.
  for (int i = 0; i < 2000 && !view->contentBuilt(); ++i) advance(1, 1);
  ASSERT_TRUE(view->contentBuilt());
  std::vector<std::shared_ptr<SingleEquipment>> icons;
  // Icons are gathered in child order, so the indexes below rely on the view adding them in slot
  // order.
  for (int i = 0; i < view->numChildren(); ++i)
    if (auto icon = std::dynamic_pointer_cast<SingleEquipment>(view->getChildAt(i))) icons.push_back(icon);
  ASSERT_EQ(icons.size(), 2u) << "only card 11's items";
  const auto& slots = view->slotBackgrounds();
  EXPECT_EQ(icons[0]->edata()->guid, 1);
  EXPECT_EQ(icons[0]->x(), slots[0]->x());
  EXPECT_EQ(icons[0]->levelLabel()->text(), "+3");
  // A worn icon replaces its slot's background, while the empty slot 2 keeps its own.
  EXPECT_FALSE(slots[0]->visible());
  EXPECT_EQ(icons[1]->x(), slots[1]->x());
  EXPECT_TRUE(slots[2]->visible());
}

}  // namespace
}  // namespace equiptest
