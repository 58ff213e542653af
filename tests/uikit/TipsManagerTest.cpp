/*
 * Drives the tips service with simulated touches on a manual clock and checks when a tip opens,
 * when it closes and who owns the touch afterwards. An icon carries a TipsBag of settings,
 * setUpTips registers it, and the service reads the bag as presses arrive. The outcome shows in
 * two places: whether a tip is open, and the "claimed" flag on the source, which tells an
 * enclosing cell to skip its own tap action. The first fixture tests a lone icon; the second puts
 * icons in cells and scrolling lists, where tap, held press and drag compete.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiKitFixture.h"
#include "platform/controls/ListCollection.h"
#include "platform/controls/PopUpManager.h"
#include "platform/device/Device.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/icons/GoodsItem.h"
#include "uikit/tips/TipsManager.h"
#include "uikit/widgets/MyLabel.h"

namespace {

using game::TipsBag;
using game::TipsManager;
using platform::TouchPhase;

class TipsManagerTest : public uikittest::UiKitFixture {
 protected:
  // withTables must be cleared before the base SetUp, which reads it, and the icon can be made
  // only after it, once the stage exists. Text tips need no table rows.
  void SetUp() override {
    withTables = false;
    UiKitFixture::SetUp();
    icon = makeIcon(200, 300, "金币");
  }
  // Puts an 80 by 80 object with a text tip on the stage. The returned pointer lets a test take
  // the object off the stage and put it back.
  std::shared_ptr<platform::Quad> makeIcon(double x, double y, const std::string& text) {
    auto q = std::make_shared<platform::Quad>(80, 80, 0x884422);
    q->setPosition(x, y);
    stage().addChild(q);
    auto bag = TipsBag::ensure(q.get());
    bag->set(TipsManager::PROP_TYPE, TipsManager::TEXT_TIPS);
    bag->set(TipsManager::PROP_DATA, game::TextTipData{text, 120, 30});
    TipsManager::getIns().setUpTips(q, "top");
    return q;
  }
  TipsBag& bag() { return *TipsBag::of(icon.get()); }
  TipsManager& tips() { return TipsManager::getIns(); }
  bool open() const { return TipsManager::getIns().isTipOpen(); }
  bool claimed() const { return TipsManager::isTipsStopBubble(icon.get()); }
  // A press on the icon held for ms, moved by dx, dy on the way.
  void press(int64_t ms, double dx = 0, double dy = 0) {
    // (240, 340) is the centre of the icon, which spans 200 to 280 across and 300 to 380 down.
    // Each touch() also advances 16 ms, so a still press with ms = 1900 has 1916 ms on the clock
    // when its release is queued.
    touch(1, TouchPhase::Began, 240, 340);
    if (dx != 0 || dy != 0) touch(1, TouchPhase::Moved, 240 + dx, 340 + dy);
    advance(ms);
    touch(1, TouchPhase::Ended, 240 + dx, 340 + dy);
  }
  std::string tipText() const {
    // Gives an empty string both when no tip is open and when its content isn't a MyLabel.
    auto c = TipsManager::getIns().callout();
    auto* label = c ? dynamic_cast<game::MyLabel*>(c->content().get()) : nullptr;
    return label ? label->text() : std::string();
  }
  std::shared_ptr<platform::Quad> icon;
};

TEST_F(TipsManagerTest, EndedModeOpensOnAShortStillRelease) {
  struct Case {
    const char* what;
    int64_t held;
    double dx, dy;
    bool opens;
    bool movedFlag;
  };
  // The limits sit at 2000 ms and 10 px, and both values themselves already block the tip. Each
  // axis is judged alone: 9.9 px across and 9.9 px down is about 14 px in a straight line, yet it
  // still opens.
  const Case cases[] = {
      {"tap", 0, 0, 0, true, false},
      {"held 1900 ms", 1900, 0, 0, true, false},
      {"held 2000 ms", 2000, 0, 0, false, false},
      {"moved 10 px across", 0, 10, 0, false, true},
      {"moved 10 px down", 0, 0, -10, false, true},
      {"moved 9.9 px", 0, 9.9, 9.9, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Closes the tip of the case before; otherwise the press would land on the source of an open
    // tip and close it instead of opening one.
    tips().calloutClose();
    press(c.held, c.dx, c.dy);
    EXPECT_EQ(open(), c.opens);
    // The flag is expected false again in the last case, right after two cases that set it, so a
    // new press has to clear it.
    EXPECT_EQ(bag().boolOr(TipsManager::PROP_MOVE_STOP_BUBBLE, false), c.movedFlag);
    if (c.opens) {
      EXPECT_TRUE(claimed()) << "the release that opened the tip is the service's";
      EXPECT_EQ(tipText(), "金币");
    }
  }
}

// In this mode the delay is a minimum hold, checked at the release: about 216 ms falls short of
// 300, about 336 ms passes and is still well under the 2000 ms limit.
TEST_F(TipsManagerTest, EndedModeWithADelayNeedsALongEnoughPress) {
  bag().set(TipsManager::PROP_DELAY, 300);
  press(200);
  EXPECT_FALSE(open());
  press(320);
  EXPECT_TRUE(open());
}

TEST_F(TipsManagerTest, BeganModeOpensWhileTheFingerIsDownAndClaimsTheTouch) {
  bag().set(TipsManager::PROP_TRIGGER_MODE, TipsManager::MODE_BEGAN);
  bag().set(TipsManager::PROP_DELAY, 500);
  touch(1, TouchPhase::Began, 240, 340);
  // With the 16 ms frame of the press this makes 416 ms, short of the 500 ms delay; the next step
  // brings it to 536 ms, with the finger still down.
  advance(400);
  EXPECT_FALSE(open());
  advance(120);
  EXPECT_TRUE(open());
  EXPECT_TRUE(claimed());
  touch(1, TouchPhase::Ended, 240, 340);
  EXPECT_TRUE(open()) << "without endedClose the release leaves the tip open";

  tips().calloutClose();
  touch(1, TouchPhase::Began, 240, 340);
  // 12 px is past the 10 px limit, so the delay still runs out but finds a press that has moved.
  touch(1, TouchPhase::Moved, 252, 340);
  advance(520);
  EXPECT_FALSE(open()) << "a press that moved 10 px opens nothing";
  EXPECT_TRUE(claimed()) << "but the touch is claimed when the delay passes";
  touch(1, TouchPhase::Ended, 252, 340);
}

TEST_F(TipsManagerTest, BeganModeWithoutDelayOpensAtOnceAndEndedCloseClosesOnRelease) {
  bag().set(TipsManager::PROP_TRIGGER_MODE, TipsManager::MODE_BEGAN);
  bag().set(TipsManager::PROP_PHASE_ENDED_TO_CLOSE, true);
  touch(1, TouchPhase::Began, 240, 340);
  EXPECT_TRUE(open());
  touch(1, TouchPhase::Ended, 240, 340);
  EXPECT_FALSE(open());
  EXPECT_TRUE(claimed()) << "the touch stays claimed until the next press begins";
  // A new touch id on the same icon shows that the release closed the tip without blocking the
  // next press.
  touch(2, TouchPhase::Began, 240, 340);
  EXPECT_TRUE(open());
  touch(2, TouchPhase::Ended, 240, 340);
}

TEST_F(TipsManagerTest, MovedModeOpensNothingButMarksTheMove) {
  bag().set(TipsManager::PROP_TRIGGER_MODE, TipsManager::MODE_MOVED);
  // 15 px is past the movement limit. The touch is claimed although no tip appears, so a cell
  // around the icon would skip its action.
  press(0, 15, 0);
  EXPECT_FALSE(open());
  EXPECT_TRUE(claimed());
}

TEST_F(TipsManagerTest, ATapOnTheSourceOfTheOpenTipClosesItUnlessItReopens) {
  press(0);
  ASSERT_TRUE(open());
  advance(32);
  // This press both closes the tip and is used up by doing so; without that, its release would
  // open the tip again at once and a tap could never close it.
  press(0);
  EXPECT_FALSE(open()) << "the tap closes and opens nothing";
  EXPECT_TRUE(claimed()) << "and the enclosing cell sees it as claimed";
  press(0);
  EXPECT_TRUE(open()) << "the next tap opens it again";

  bag().set(TipsManager::PROP_TRIGGER_SOURCE_REOPEN, true);
  advance(32);
  touch(1, TouchPhase::Began, 240, 340);
  EXPECT_TRUE(open()) << "with triggerSourceReOpen the tip stays while the finger is down";
  // Remembered so that the check after the release can tell a newly built callout from the old one
  // left open.
  auto before = tips().callout();
  touch(1, TouchPhase::Ended, 240, 340);
  EXPECT_TRUE(open());
  EXPECT_NE(tips().callout(), before) << "the release opens it anew";
}

// All of these closings come from outside the source, so its flags must end up clear. That differs
// from a tap on the source itself, which closes the tip and leaves the touch claimed.
TEST_F(TipsManagerTest, TouchesElsewhereTheTipItselfAndTheBackKeysCloseIt) {
  struct Case {
    const char* what;
    std::function<void()> act;
  };
  // The actions run later, inside the loop, so each one looks up the callout that is open at that
  // moment.
  const Case cases[] = {
      {"a tap outside", [&] { tap(800, 600); }},
      {"a tap on the tip", [&] { tapOn(*tips().callout()); }},
      {"Escape", [&] { runtime->key(platform::Keyboard::ESCAPE, true); }},
      {"the back key", [&] { runtime->key(platform::Keyboard::BACK, true); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    press(0);
    ASSERT_TRUE(open());
    advance(32);
    c.act();
    EXPECT_FALSE(open());
    EXPECT_FALSE(claimed()) << "a tip that closes itself clears its source's flags";
  }
  press(0);
  EXPECT_TRUE(open()) << "after an outside close the source opens its tip again";
}

TEST_F(TipsManagerTest, ATipThatTakesNoTouchesLetsTheTouchThroughAndCloses) {
  bag().set(TipsManager::PROP_CALLOUT_CLICK_PASS, true);
  press(0);
  ASSERT_TRUE(open());
  // An untouchable callout is skipped by hit testing, so the tap in its middle counts as a touch
  // elsewhere and closes it.
  EXPECT_FALSE(tips().callout()->touchable());
  advance(32);
  tapOn(*tips().callout());
  EXPECT_FALSE(open());
}

TEST_F(TipsManagerTest, TheBagIsReadWhenTheTipOpens) {
  bag().set(TipsManager::PROP_DATA, game::TextTipData{"钻石 100", 120, 30});
  press(0);
  EXPECT_EQ(tipText(), "钻石 100");
  tips().calloutClose();
  // Only the bag changes, with no second setUpTips. Code that updates an amount has to set the
  // data before the tip opens.
  bag().set(TipsManager::PROP_DATA, game::TextTipData{"钻石 90", 120, 30});
  press(0);
  EXPECT_EQ(tipText(), "钻石 90");
}

TEST_F(TipsManagerTest, RemovingAnyObjectClosesTheOpenTip) {
  auto other = makeIcon(500, 300, "其他");
  press(0);
  ASSERT_TRUE(open());
  // The open tip belongs to the first icon, yet removing another object closes it. Callers must
  // expect removeEvent to close whatever tip is showing.
  tips().removeEvent(other);
  EXPECT_FALSE(open());
  tap(540, 340);
  EXPECT_FALSE(open()) << "the removed object no longer opens tips";
}

// A tip is about its source: when the source leaves the stage, itself or with the panel or cell that holds it,
// the tip goes too; another object leaving does not close it.
TEST_F(TipsManagerTest, ATipClosesWhenItsSourceLeavesTheStage) {
  auto panel = std::make_shared<platform::Sprite>();
  stage().addChild(panel);
  // Moves the icon from the stage into the panel. The panel is given no position, so the icon
  // keeps its stage coordinates and press() still hits it.
  panel->addChild(icon);
  // Each case pairs a way of leaving with its undo, so the next case starts with the icon on the
  // stage again.
  struct Case {
    const char* what;
    std::function<void()> leave, back;
  } cases[] = {
      {"the source taken off", [&] { icon->removeFromParent(); }, [&] { panel->addChild(icon); }},
      {"its panel taken off", [&] { panel->removeFromParent(); }, [&] { stage().addChild(panel); }},
  };
  auto other = makeIcon(500, 300, "其他");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    press(0);
    ASSERT_TRUE(open());
    // Done while the tip is open, to show that only the source's own departure counts.
    other->removeFromParent();
    EXPECT_TRUE(open()) << "another object left";
    stage().addChild(other);
    c.leave();
    EXPECT_FALSE(open());
    c.back();
    advance(32);
  }
  press(0);
  EXPECT_TRUE(open()) << "back on the stage, it opens its tip again";
}

TEST_F(TipsManagerTest, PaddingsAndDirectionsComeFromTheBagAndTheLastRegistration) {
  press(0);
  // 12 is the padding when the bag names none; a single number in the bag replaces it on the sides
  // checked, top and left.
  EXPECT_EQ(tips().callout()->paddingLeft(), 12);
  tips().calloutClose();
  bag().set(TipsManager::PROP_PADDINGS, 15);
  press(0);
  EXPECT_EQ(tips().callout()->paddingTop(), 15);
  EXPECT_EQ(tips().callout()->paddingLeft(), 15);
  tips().calloutClose();

  auto other = makeIcon(500, 300, "其他");
  // Registering an object again replaces its direction, so "top" wins over "right". The direction
  // is kept per object: the later "left" for the other icon doesn't touch this one.
  tips().setUpTips(icon, "right");
  tips().setUpTips(icon, "top");
  tips().setUpTips(other, "left");
  press(0);
  advance(16);
  EXPECT_EQ(tips().callout()->direction(), platform::CalloutDirection::Up);
  EXPECT_EQ(tips().directionOf(other.get()), "left");
}

TEST_F(TipsManagerTest, BagValuesOutOfRangeAreClampedOrReplaced) {
  // Nothing here needs a stage object, as the readers take a bag, or null, and return a usable
  // value whatever it holds. A delay is held to 0 to 2000, so 3000 gives 2000 and -40 gives 0; a
  // timeout of 2500.7 loses its fraction; an unknown trigger mode falls back to "ended".
  TipsBag b;
  EXPECT_EQ(TipsManager::delayOf(&b), 0);
  EXPECT_EQ(TipsManager::timeoutOf(&b), 2000);
  EXPECT_EQ(TipsManager::triggerModeOf(nullptr), "ended");
  b.set(TipsManager::PROP_DELAY, 3000);
  b.set(TipsManager::PROP_TIMEOUT, 2500.7);
  b.set(TipsManager::PROP_TRIGGER_MODE, "pressed");
  b.set(TipsManager::PROP_MOVE_TO_BREAK, "false");
  EXPECT_EQ(TipsManager::delayOf(&b), 2000);
  EXPECT_EQ(TipsManager::timeoutOf(&b), 2500);
  EXPECT_EQ(TipsManager::triggerModeOf(&b), "ended");
  // The flag stays true because a value of the wrong type is ignored. Only a real false, set
  // further down, turns it off.
  EXPECT_TRUE(TipsManager::flagOf(&b, TipsManager::PROP_MOVE_TO_BREAK)) << "a text is not a Boolean";
  b.set(TipsManager::PROP_DELAY, -40);
  b.set(TipsManager::PROP_MOVE_TO_BREAK, false);
  EXPECT_EQ(TipsManager::delayOf(&b), 0);
  EXPECT_FALSE(TipsManager::flagOf(&b, TipsManager::PROP_MOVE_TO_BREAK));
  EXPECT_FALSE(TipsManager::flagOf(&b, TipsManager::PROP_PHASE_ENDED_TO_CLOSE));
}

TEST_F(TipsManagerTest, DebugSwitchesToggleAndResetWithTheService) {
  EXPECT_TRUE(TipsManager::getCheckType(TipsManager::CHECK_NORMAL));
  EXPECT_TRUE(TipsManager::setCheckType(TipsManager::CHECK_ONLY_UP));
  // An unknown switch name is refused through the return value.
  EXPECT_FALSE(TipsManager::setCheckType("no_such_switch"));
  // Began mode with a 500 ms delay would open nothing on so short a press, so the opening can come
  // only from the switch.
  bag().set(TipsManager::PROP_TRIGGER_MODE, TipsManager::MODE_BEGAN);
  bag().set(TipsManager::PROP_DELAY, 500);
  press(0);
  EXPECT_TRUE(open()) << "check_only_up opens every tip at its release, with no conditions";
  // The switches are reached through static calls and not through the bag, so they apply to every
  // tip until this reset.
  TipsManager::initCheck();
  EXPECT_FALSE(TipsManager::getCheckType(TipsManager::CHECK_ONLY_UP));
}

// A list cell whose tap action is skipped when the tips service took the touch for its icon.
class IconCell : public game::ListItemRenderer {
 public:
  std::shared_ptr<game::GoodsItem> goods;
  // Counts the taps the cell acted on, leaving out those claimed by the tip.
  int actions = 0;

 protected:
  void initialize() override {
    setXlWidth(300);
    setXlHeight(110);
    addChild(std::make_shared<platform::Quad>(300, 110, 0x223344));
    goods = std::make_shared<game::GoodsItem>();
    goods->setPosition(10, 5);
    addChild(goods);
  }
  void commitData() override { goods->setData(game::GoodsItem::IMG_GOODS, 20101, 3); }
  void touchHandler(platform::Event& e) override {
    auto& te = static_cast<platform::TouchEvent&>(e);
    // Clears the claim left by an earlier press before the base class handles the new one. Without
    // it, a tap beside the icon would still find the old claim and do nothing.
    if (te.getTouch(this, TouchPhase::Began)) game::TipsManager::resetStopBubble(goods.get());
    ListItemRenderer::touchHandler(e);
  }
  void clickHandler(platform::TouchEvent& e) override {
    // The base handler runs in either case; only the cell's own action depends on the claim.
    ListItemRenderer::clickHandler(e);
    if (goods->isTipsStopBubble()) return;
    ++actions;
  }
};

class HeldTipCell : public IconCell {
 protected:
  void initialize() override {
    // Must come first, since it creates the goods item that the delay is set on.
    IconCell::initialize();
    goods->setTipsDelay(500);
  }
};

class TipTapTest : public uikittest::UiKitFixture {
 protected:
  // A list of eight cells, 330 px of it shown.
  template <class Cell>
  std::shared_ptr<platform::List> iconList() {
    // Eight cells of 110 px make 880 px of content in a 330 px window, which leaves ample room for
    // the 108 px scroll checked below.
    std::vector<platform::DataItem> rows(8, std::string("row"));
    auto list = game::ComponentsFactory::createList(std::make_shared<platform::ListCollection>(rows),
                                                    [] { return std::make_shared<Cell>(); }, 0, {});
    list->setSize(300, 330);
    stage().addChild(list);
    // Lets one frame run so that the list has laid out its cells before a test asks for one by
    // index.
    advance(16);
    return list;
  }
  // On either system (the service stops the bubbling of a release it takes only on one): `presses` on the second
  // cell of a fresh list, the tip closed, then a drag from the third cell's icon.
  template <class Cell>
  void onEitherSystem(const std::function<void(platform::List&)>& presses) {
    for (const char* system : {"Quor Linux", "Quor Windows"}) {
      SCOPED_TRACE(system);
      // Set before the list is made and touched, so the whole round runs under one system.
      platform::device::Device::getInstance().setManufacturer(system);
      auto list = iconList<Cell>();
      presses(*list);
      // An open tip would otherwise meet the drag's first touch and blur what the drag itself
      // does.
      TipsManager::getIns().calloutClose();
      advance(32);
      dragFromIcon(*list, 2);
      list->removeFromParent();
      list->dispose();
    }
    // Keeps the last system name from carrying over into whatever runs next.
    platform::device::Device::getInstance().setManufacturer("");
  }
  // A drag of 120 px up over 640 ms begun on the icon of the list's cell `index`; checks what it leaves.
  void dragFromIcon(platform::List& list, int index) {
    // From a cell other than the last press's, so a list that kept that press's start would jump.
    auto cell = std::dynamic_pointer_cast<IconCell>(list.itemRendererAt(index));
    ASSERT_TRUE(cell);
    // The count is compared with its own starting value, so the check holds whatever the cell did
    // before.
    const int actions = cell->actions;
    const auto from = centreOf(*cell->goods);
    const double before = list.verticalScrollPosition();
    touch(1, TouchPhase::Began, from.x, from.y);
    // Forty steps of 3 px, one per 16 ms frame, give the 120 px and 640 ms.
    for (int i = 1; i <= 40; ++i) touch(1, TouchPhase::Moved, from.x, from.y - 3 * i);
    // The moves reach 3, 6, 9 and then 12 px, the first past the threshold. The list starts
    // following from there, so it scrolls 120 - 12 = 108 px.
    EXPECT_NEAR(list.verticalScrollPosition() - before, 120 - 12, 0.5) << "drag: follows past the 10 px threshold";
    EXPECT_FALSE(TipsManager::getIns().isTipOpen()) << "drag";
    touch(1, TouchPhase::Ended, from.x, from.y - 120);
    EXPECT_EQ(cell->actions, actions) << "drag";
  }
};

TEST_F(TipTapTest, ACellLeavesAloneTheTapThatOpenedItsIconsTip) {
  auto cell = std::make_shared<IconCell>();
  cell->setPosition(100, 100);
  stage().addChild(cell);
  cell->setData(std::string("row"));
  cell->validate();
  tap(160, 150);  // on the icon
  EXPECT_TRUE(TipsManager::getIns().isTipOpen());
  EXPECT_EQ(cell->actions, 0);
  advance(32);
  // 250 px into the 300 px wide cell, clear of the icon. The press clears the claim from the tap
  // before, so this one reaches the action.
  tap(350, 150);  // on the cell, beside the icon: closes the tip, then acts
  EXPECT_FALSE(TipsManager::getIns().isTipOpen());
  EXPECT_EQ(cell->actions, 1);
}

// Cells of a scrolling list whose icons tip after a held press, as in the item bag and the card lists: a tap acts,
// a long press tips and acts nothing, a drag begun on an icon scrolls and acts nothing.
TEST_F(TipTapTest, OnAScrollingListADragFromAnIconScrollsATapActsAndAHeldPressTips) {
  onEitherSystem<HeldTipCell>([&](platform::List& list) {
    auto cell = std::dynamic_pointer_cast<IconCell>(list.itemRendererAt(1));
    ASSERT_TRUE(cell);
    const auto at = centreOf(*cell->goods);
    // A tap is far shorter than the icon's 500 ms delay, so no tip opens and the cell acts.
    tap(at.x, at.y);
    EXPECT_EQ(cell->actions, 1) << "tap";
    EXPECT_FALSE(TipsManager::getIns().isTipOpen());
    touch(1, TouchPhase::Began, at.x, at.y);
    // Past the 500 ms delay, so the tip opens before the finger lifts; the release is then claimed
    // and the count stays at 1.
    advance(600);
    EXPECT_TRUE(TipsManager::getIns().isTipOpen()) << "held press";
    touch(1, TouchPhase::Ended, at.x, at.y);
    EXPECT_EQ(cell->actions, 1) << "held press";
  });
}

// Icons that tip on a tap (shops, quests, rewards): the tap is the tip's, a drag begun on an icon scrolls.
TEST_F(TipTapTest, OnAScrollingListATapOnAnIconTipsAndADragFromOneScrolls) {
  onEitherSystem<IconCell>([&](platform::List& list) {
    auto cell = std::dynamic_pointer_cast<IconCell>(list.itemRendererAt(1));
    ASSERT_TRUE(cell);
    // No delay is set on these icons, so the release opens the tip and claims the tap before the
    // cell can act on it.
    tapOn(*cell->goods);
    EXPECT_TRUE(TipsManager::getIns().isTipOpen()) << "tap";
    EXPECT_EQ(cell->actions, 0) << "tap";
  });
}

}  // namespace
