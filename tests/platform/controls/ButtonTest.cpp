/*
 * Drives the button family, tab bar, slider and page indicator with scripted touches and checks
 * their state, layout and events. A test builds a control from plain coloured boxes, puts it on
 * the fixture's stage and calls frame() so that layout has run before positions are read or
 * touches are aimed. Expected coordinates follow from the box sizes and gaps. Event counters are
 * often attached after the set-up, so that selections made during it are not counted.
 */
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "platform/controls/Button.h"
#include "platform/controls/PageIndicator.h"
#include "platform/controls/Radio.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/Slider.h"
#include "platform/controls/TabBar.h"
#include "platform/controls/ToggleGroup.h"

namespace controls_test {
namespace {

using namespace platform;

using ButtonTest = ControlsFixture;

// Both skins measure 100 by 40, so the button keeps its size when pressed and the touch points in
// the tests stay valid. The same pointer comes back, to allow wrapping make_shared.
std::shared_ptr<Button> skinned(std::shared_ptr<Button> b) {
  b->setDefaultSkin(box(100, 40, 0x00FF00));
  b->setDownSkin(box(100, 40, 0xFF0000));
  return b;
}

TEST_F(ButtonTest, ATapTriggersAndAReleaseElsewhereDoesNot) {
  auto b = skinned(std::make_shared<Button>());
  b->setPosition(100, 100);
  stage->addChild(b);
  frame();
  EventCounter triggered;
  b->addEventListener(Button::TRIGGERED, triggered.listener());

  // The button covers x 100 to 200 and y 100 to 140, so (150, 120) is its centre and (400, 400) is
  // well outside.
  touch->down(150, 120);
  EXPECT_EQ(b->currentState(), ButtonState::Down);
  EXPECT_EQ(b->currentSkin(), b->downSkin());
  touch->up(150, 120);
  EXPECT_EQ(triggered.count, 1);
  EXPECT_EQ(b->currentSkin(), b->defaultSkin());

  touch->down(150, 120);
  touch->move(400, 400);  // out: up look
  EXPECT_EQ(b->currentState(), ButtonState::Up);
  touch->up(400, 400);
  EXPECT_EQ(triggered.count, 1);

  // Whether the tap counts is settled by where the finger is at release. Leaving the button on the
  // way does not spoil it.
  touch->down(150, 120);
  touch->move(400, 400);
  touch->move(160, 125);  // and back in before the release
  touch->up(160, 125);
  EXPECT_EQ(triggered.count, 2);

  b->setIsEnabled(false);
  touch->tap(150, 120);
  EXPECT_EQ(triggered.count, 2);
  EXPECT_EQ(b->currentState(), ButtonState::Disabled);
  EXPECT_EQ(b->currentSkin(), b->defaultSkin()) << "no disabled skin: the default one";
}

TEST_F(ButtonTest, LabelFormatFollowsTheStateAndSizesTheButton) {
  auto b = skinned(std::make_shared<Button>());
  TextFormat up, down;
  up.size = 24;
  up.color = 0xFFFFFF;
  down = up;
  down.color = 0xBCB9B9;
  b->setDefaultLabelFormat(up);
  b->setDownLabelFormat(down);
  b->setLabel("确定");
  b->setLabelOffset(3, -2);
  stage->addChild(b);
  frame();
  ASSERT_NE(b->labelField(), nullptr);
  EXPECT_EQ(b->labelField()->color(), 0xFFFFFFu);
  EXPECT_EQ(b->width(), 100) << "the skin's size";
  // The label is centred by its box in the 100 wide skin and the offset is added afterwards. A box
  // 48 wide would start at 26 + 3 = 29.
  const double centredX = (100 - b->labelField()->boxWidth()) / 2 + 3;
  EXPECT_DOUBLE_EQ(b->labelField()->x(), centredX);
  touch->down(50, 20);
  EXPECT_EQ(b->labelField()->color(), 0xBCB9B9u);
  touch->up(50, 20);
}

// A tab of a set width keeps a label too wide for it on its face, smaller and centred; a label that fits, or a
// button free to grow, keeps its size.
TEST_F(ButtonTest, ALabelTooWideForAButtonOfSetWidthIsShownSmallerOnIt) {
  // The first and third cases share one text and differ in the set width alone, which shows that
  // it is the fixed width, not the text, that causes the shrinking.
  struct Case {
    const char* label;
    bool setWidth;
    bool shrunk;
  } cases[] = {{"主线任务", true, true}, {"每日", true, false}, {"主线任务", false, false}};
  for (const auto& c : cases) {
    stage->removeChildren();
    auto b = skinned(std::make_shared<Button>());
    TextFormat f;
    f.size = 28;
    b->setDefaultLabelFormat(f);
    b->setLabel(c.label);
    if (c.setWidth) b->setWidth(100);
    stage->addChild(b);
    frame();
    const auto& label = *b->labelField();
    // Bounds are taken in the button's coordinates, so they include the label's scale. The label's
    // own unscaled width would not show whether it fits.
    const Rectangle onButton = label.getBounds(b.get());
    EXPECT_EQ(label.scaleX() < 1, c.shrunk) << c.label;
    EXPECT_GE(onButton.x, -0.01) << c.label;
    // The 0.01 absorbs rounding in the scaled bounds.
    EXPECT_LE(onButton.right(), b->width() + 0.01) << c.label;
    EXPECT_NEAR(onButton.x + onButton.width / 2, b->width() / 2, 0.5) << c.label << ": centred";
  }
}

TEST_F(ButtonTest, LongPressFiresOnceAndThatPressDoesNotTrigger) {
  auto b = skinned(std::make_shared<Button>());
  b->setIsLongPressEnabled(true);
  b->setLongPressDuration(0.5);
  stage->addChild(b);
  frame();
  EventCounter triggered, longPress;
  b->addEventListener(Button::TRIGGERED, triggered.listener());
  b->addEventListener(Button::LONG_PRESS, longPress.listener());
  touch->down(10, 10);
  // The holds add up: 400 ms is short of the 0.5 s limit, and 200 ms more passes it at 600 ms. The
  // further second shows that the event does not repeat while the finger stays down.
  touch->hold(400);
  EXPECT_EQ(longPress.count, 0);
  touch->hold(200);
  EXPECT_EQ(longPress.count, 1);
  touch->hold(1000);
  touch->up(10, 10);
  EXPECT_EQ(longPress.count, 1);
  EXPECT_EQ(triggered.count, 0);
  // The suppressed trigger belongs to the long press alone; the next short tap works again.
  touch->tap(10, 10);
  EXPECT_EQ(triggered.count, 1);
}

TEST_F(ButtonTest, AScrollThatTakesTheTouchCancelsTheTap) {
  auto sc = std::make_shared<ScrollContainer>();
  sc->setSize(300, 300);
  auto b = skinned(std::make_shared<Button>());
  sc->addContent(b);
  // The 1000 high box gives the 300 high container something to scroll. It is 10 wide, so a touch
  // at x = 50 misses it and lands on the button.
  sc->addContent(box(10, 1000))->setY(0);
  stage->addChild(sc);
  frame();
  EventCounter triggered;
  b->addEventListener(Button::TRIGGERED, triggered.listener());
  // The last argument leaves the finger down, so the state can be checked before the release. The
  // end point (50, 5) is still inside the container, and the tap must be dropped because of the
  // scroll.
  touch->drag({50, 30}, {50, 5}, 5, false);  // 25 px up: the container scrolls
  EXPECT_EQ(b->currentState(), ButtonState::Up);
  touch->up(50, 5);
  EXPECT_EQ(triggered.count, 0);
}

TEST_F(ButtonTest, CheckBoxChangeFiresFromTapsAndFromCode) {
  auto check = std::make_shared<Check>();
  check->setDefaultIcon(box(20, 20, 0x808080));
  check->setDefaultSelectedIcon(box(20, 20, 0x00FF00));
  check->setLabel("自动");
  stage->addChild(check);
  frame();
  EventCounter changes;
  check->addEventListener(DisplayEvents::CHANGE, changes.listener());
  touch->tap(10, 10);
  EXPECT_TRUE(check->isSelected());
  EXPECT_EQ(check->currentIcon()->width(), 20);
  // The tap raised the first change and this call the second. Setting the value it already has
  // raises none.
  check->setIsSelected(false);  // from code
  EXPECT_EQ(changes.count, 2);
  check->setIsSelected(false);
  EXPECT_EQ(changes.count, 2);
  // Icon and label positions are settled by layout, so a frame has to pass before they are
  // compared.
  frame();
  EXPECT_LT(check->currentIcon()->x(), check->labelField()->x()) << "icon on the left";
}

TEST_F(ButtonTest, RadiosInAGroupSelectOneAndATapDoesNotDeselect) {
  auto group = std::make_shared<ToggleGroup>();
  std::vector<std::shared_ptr<Radio>> radios;
  for (int i = 0; i < 3; ++i) {
    auto r = std::make_shared<Radio>();
    r->setDefaultIcon(box(20, 20));
    r->setPosition(0, i * 30);
    stage->addChild(r);
    r->setToggleGroup(group);
    radios.push_back(r);
  }
  frame();
  EXPECT_EQ(group->selectedIndex(), 0) << "a group that requires a selection starts with one";
  // Attached after the group made its own first selection, so the counts below cover the tap and
  // the index set from code.
  EventCounter changes;
  group->addEventListener(ToggleGroup::CHANGE, changes.listener());
  // The radios sit 30 apart and their icons are 20 high, so the third covers y 60 to 80 and is hit
  // at 70.
  touch->tap(10, 70);
  EXPECT_EQ(group->selectedIndex(), 2);
  EXPECT_FALSE(radios[0]->isSelected());
  // Tapping the selected radio leaves it selected and raises no change, so the count stays at 1.
  touch->tap(10, 70);
  EXPECT_TRUE(radios[2]->isSelected());
  EXPECT_EQ(changes.count, 1);
  group->setSelectedIndex(1);
  EXPECT_TRUE(radios[1]->isSelected());
  EXPECT_EQ(changes.count, 2);
}

// --- tab bar -------------------------------------------------------------------------------------------------

std::shared_ptr<TabBar> tabBar(int count) {
  auto bar = std::make_shared<TabBar>();
  std::vector<DataItem> labels;
  for (int i = 0; i < count; ++i) labels.emplace_back("tab" + std::to_string(i));
  bar->setDataProvider(std::make_shared<ListCollection>(labels));
  // Skins of a known size make tab positions easy to work out: with the gap of 5 set below, tab i
  // starts at i * 85 in a horizontal bar and at i * 35 in a vertical one.
  bar->setTabInitializer([](ToggleButton& tab, const DataItem&) {
    tab.setDefaultSkin(box(80, 30, 0x404040));
    tab.setDefaultSelectedSkin(box(80, 30, 0xA0A0A0));
  });
  bar->setGap(5);
  return bar;
}

TEST_F(ButtonTest, TabBarKeepsTheInitialIndexAndReportsItOnceAtItsFirstLayout) {
  auto bar = tabBar(3);
  bar->setSelectedIndex(2);  // before the handler is attached
  EventCounter changes;
  bar->addEventListener(TabBar::CHANGE, changes.listener());
  std::vector<int> seen;
  // Recording the index at the moment of the event checks the order and the value reported, which
  // a plain count could not.
  bar->addEventListener(TabBar::CHANGE, [&](Event&) { seen.push_back(bar->selectedIndex()); });
  stage->addChild(bar);
  EXPECT_EQ(changes.count, 0) << "setting and adding raise nothing";
  frame();
  EXPECT_EQ(seen, std::vector<int>{2}) << "the first layout reports the kept index";
  EXPECT_TRUE(bar->tabAt(2)->isSelected());
  frame();
  EXPECT_EQ(changes.count, 1);

  // The second tab spans 85 to 165, and 40 more than its start is its middle.
  touch->tap(85 + 40, 15);  // the second tab
  EXPECT_EQ(bar->selectedIndex(), 1);
  touch->tap(85 + 40, 15);  // the selected tab stays selected
  EXPECT_EQ(bar->selectedIndex(), 1);
  bar->setSelectedIndex(0);
  EXPECT_EQ(seen, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(bar->tabAt(1)->x(), 85);
}

TEST_F(ButtonTest, TabBarRebuiltWithAnotherTabCount) {
  auto bar = tabBar(4);
  bar->setDirection(Direction::Vertical);
  stage->addChild(bar);
  frame();
  // Done before the counter is attached, so the single change counted below is the one caused by
  // clamping.
  bar->setSelectedIndex(3);
  EventCounter changes;
  bar->addEventListener(TabBar::CHANGE, changes.listener());
  // Index 3 does not exist among two items. The rebuild at the next frame moves it to 1 and
  // reports that change.
  bar->setDataProvider(std::make_shared<ListCollection>(std::vector<DataItem>{"a", "b"}));
  frame();
  EXPECT_EQ(bar->numTabs(), 2);
  EXPECT_EQ(bar->selectedIndex(), 1) << "clamped to the last tab";
  EXPECT_EQ(changes.count, 1);
  EXPECT_EQ(bar->tabAt(1)->y(), 35);
  EXPECT_EQ(bar->tabAt(0)->label(), "a");
  EXPECT_TRUE(bar->tabAt(0)->hasStyleName(TabBar::TAB_STYLE_NAME));
  // An index set from code is clamped to the last tab as well.
  bar->setSelectedIndex(7);
  EXPECT_EQ(bar->selectedIndex(), 1);
}

TEST_F(ButtonTest, SliderWithTwoTracksAndNoThumb) {
  auto s = std::make_shared<Slider>();
  s->setRange(0, 100);
  s->setStep(1);
  s->setMinimumTrackSkin(box(200, 10, 0x00FF00));
  s->setMaximumTrackSkin(box(200, 10, 0x202020));
  s->setThumbSkin(box(20, 20));
  // Hiding the thumb does not stop the slider from following touches on its track, as the drag
  // below shows.
  s->setThumbVisible(false);
  stage->addChild(s);
  s->setValue(25);
  frame();
  // A value of 25 in 0 to 100 puts the split a quarter of the way along the 200 wide track: 50 for
  // the minimum side and 150 for the rest.
  EXPECT_EQ(s->minimumTrackSkin()->width(), 50);
  EXPECT_EQ(s->maximumTrackSkin()->x(), 50);
  EXPECT_EQ(s->maximumTrackSkin()->width(), 150);
  EXPECT_FALSE(s->thumbSkin()->visible());
  EventCounter changes;
  s->addEventListener(Slider::CHANGE, changes.listener());
  touch->drag({100, 5}, {150, 5}, 2);  // down at 50, moves to 62.5 (63 by the step) and 75
  EXPECT_EQ(s->value(), 75);
  // The press itself sets a value too, so one press and two moves make three changes.
  EXPECT_EQ(changes.count, 3);
}

TEST_F(ButtonTest, PageIndicatorStepsTowardsTheTappedSide) {
  auto dots = std::make_shared<PageIndicator>();
  dots->setPageCount(4);
  dots->setGap(10);
  stage->addChild(dots);
  frame();
  // Four dots 10 wide with three gaps of 10 make 70, which places the dots at 0, 20, 40 and 60.
  EXPECT_EQ(dots->width(), 4 * 10 + 3 * 10);
  EventCounter changes;
  dots->addEventListener(PageIndicator::CHANGE, changes.listener());
  // The point lies on the fourth dot, yet the index goes up by one: the tap gives a direction, not
  // a target page.
  touch->tap(65, 5);  // after the selected first dot
  EXPECT_EQ(dots->selectedIndex(), 1);
  touch->tap(2, 5);
  EXPECT_EQ(dots->selectedIndex(), 0);
  // The index is already 0 and stays valid with one page, so the count remains at 2.
  dots->setPageCount(1);
  EXPECT_EQ(dots->selectedIndex(), 0);
  EXPECT_EQ(changes.count, 2);
}

}  // namespace
}  // namespace controls_test
