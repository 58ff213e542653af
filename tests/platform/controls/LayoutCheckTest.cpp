/*
 * Sets up small scenes on the fixture's stage and checks which layout faults an inspection
 * returns: text past its box or button, text cut by the stage's edge, and list cells that overlap.
 * The table-driven tests empty the stage before every case, because the whole stage is inspected.
 * The last test hands a moving field to a watch together with sample times in milliseconds chosen
 * by the test, so no real clock takes part.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "platform/controls/Button.h"
#include "platform/controls/LayoutCheck.h"
#include "platform/controls/List.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace controls_test {
namespace {

using namespace platform;
using Kind = LayoutFault::Kind;

// At the default size the four-character text used in the cases fits a box 100 wide but not one 50
// wide, which the tables below rely on.
std::shared_ptr<TextField> label(double w, double h, const std::string& text, float size = 20) {
  TextFormat f;
  f.size = size;
  f.color = 0xFFFFFF;
  return std::make_shared<TextField>(w, h, text, f);
}

// Comparing the kinds as one vector checks the number of faults and their order as well.
std::vector<Kind> kinds(const std::vector<LayoutFault>& faults) {
  std::vector<Kind> out;
  for (const auto& f : faults) out.push_back(f.kind);
  return out;
}

class LayoutCheckTest : public ControlsFixture {
 protected:
  // Inspects the stage as it stands and runs no frame. Tests that use controls call frame() first,
  // so that their skins, labels and cells are in place.
  std::vector<LayoutFault> faults() { return LayoutCheck::inspect(*stage); }
};

TEST_F(LayoutCheckTest, AFieldWhoseTextReachesPastItsBoxIsFound) {
  struct Case {
    const char* what;
    double w, h;
    const char* text;
    bool wrap;
    TextFieldAutoSize autoSize;
    bool found;
  } cases[] = {
      {"fits", 200, 34, "每日任务", false, TextFieldAutoSize::None, false},
      {"a narrow tab", 50, 34, "每日任务", false, TextFieldAutoSize::None, true},
      {"a line in a box of half its height", 200, 14, "每日任务", false, TextFieldAutoSize::None, true},
      {"wrapped lines below the box", 60, 34, "世界首领已被击败完成了一次挑战", true, TextFieldAutoSize::None, true},
      {"wrapped lines in a growing box", 60, 34, "世界首领已被击败完成了一次挑战", true, TextFieldAutoSize::Vertical,
       false},
      {"a box that grows sideways", 20, 34, "每日任务", false, TextFieldAutoSize::Horizontal, false},
      {"no text", 10, 10, "", false, TextFieldAutoSize::None, false},
  };
  // Wrapping and auto-size are set before the field joins the stage, so the inspection sees the
  // finished box.
  for (const auto& c : cases) {
    stage->removeChildren();
    auto tf = label(c.w, c.h, c.text);
    tf->setWordWrap(c.wrap);
    tf->setAutoSize(c.autoSize);
    tf->setPosition(100, 100);
    stage->addChild(tf);
    auto found = faults();
    if (c.found) {
      // An ASSERT leaves the test here when the count is wrong, so found[0] below is never read
      // from an empty vector.
      ASSERT_EQ(kinds(found), std::vector<Kind>{Kind::TextPastBox}) << c.what;
      EXPECT_EQ(found[0].object, tf.get());
      // The message must hold the text directly after an opening quote; what follows the text is
      // left open.
      EXPECT_NE(found[0].text.find(std::string("\"") + c.text), std::string::npos) << found[0].text;
    } else {
      EXPECT_TRUE(found.empty()) << c.what << ": " << (found.empty() ? "" : found[0].text);
    }
  }
}

// A button whose label is moved over its edge: the label's own field fits its text, the button does not.
TEST_F(LayoutCheckTest, AButtonsLabelThatReachesPastTheButtonIsFound) {
  struct Case {
    double offset;
    bool found;
  } cases[] = {{0, false}, {50, true}};
  for (const auto& c : cases) {
    stage->removeChildren();
    auto tab = std::make_shared<Button>();
    tab->setDefaultSkin(box(100, 50));
    tab->setLabel("每日");
    TextFormat f;
    f.size = 24;
    tab->setDefaultLabelFormat(f);
    // A shift of 50 is half the button's width, while the label's field keeps the size that fits
    // its text.
    tab->setLabelOffset(c.offset, 0);
    tab->setPosition(700, 130);
    stage->addChild(tab);
    frame();
    auto found = faults();
    if (c.found) {
      ASSERT_EQ(kinds(found), std::vector<Kind>{Kind::TextPastBox}) << c.offset;
      // The button is reported as the other object, which tells this fault from a field that is
      // too small for its own text.
      EXPECT_EQ(found[0].other, tab.get());
      EXPECT_NE(found[0].text.find("past its button"), std::string::npos) << found[0].text;
    } else {
      EXPECT_TRUE(found.empty()) << c.offset << ": " << (found.empty() ? "" : found[0].text);
    }
  }
}

TEST_F(LayoutCheckTest, OnlyTextThatShowsIsJudged) {
  auto panel = std::make_shared<Sprite>();
  stage->addChild(panel);
  auto tf = label(40, 34, "每日任务");
  panel->addChild(tf);
  // Proves the fault is there while all is shown, so the empty results below come from the hiding
  // alone.
  ASSERT_EQ(faults().size(), 1u);
  tf->setVisible(false);
  EXPECT_TRUE(faults().empty()) << "hidden";
  tf->setVisible(true);
  panel->setAlpha(0);
  EXPECT_TRUE(faults().empty()) << "its panel at alpha 0";
  // Alpha goes back to 1 first, so that the panel's visible flag is the one thing hiding the text.
  panel->setAlpha(1);
  panel->setVisible(false);
  EXPECT_TRUE(faults().empty()) << "its panel hidden";
}

TEST_F(LayoutCheckTest, TextCutByTheStagesEdgeIsFoundUnlessAClipOrTheStageHidesItWhole) {
  // The stage is 960 x 640. A box at x 920 reaches 1020 and one at y 630 reaches 664, so both are
  // cut; one at x 1000 starts past the edge and shows nothing that could be cut.
  struct Case {
    const char* what;
    double x, y;
    bool clipped;
    bool found;
  } cases[] = {
      {"inside", 400, 300, false, false},
      {"past the right edge", 920, 300, false, true},
      {"past the bottom edge", 400, 630, false, true},
      {"past the left edge", -30, 300, false, true},
      {"wholly off the stage", 1000, 300, false, false},
      {"its cut part in a scroller's clip", 920, 300, true, false},
  };
  for (const auto& c : cases) {
    stage->removeChildren();
    auto view = std::make_shared<Sprite>();
    // The clip ends at 950, short of the stage's edge at 960, so the text is already hidden by the
    // clip where the stage would cut it.
    if (c.clipped) view->setClipRect(Rectangle{0, 0, 950, 640});
    stage->addChild(view);
    auto tf = label(100, 34, "每日任务");
    tf->setPosition(c.x, c.y);
    view->addChild(tf);
    auto found = faults();
    if (c.found) {
      ASSERT_EQ(kinds(found), std::vector<Kind>{Kind::TextPastStage}) << c.what;
      EXPECT_NE(found[0].text.find("stage's edge"), std::string::npos);
    } else {
      EXPECT_TRUE(found.empty()) << c.what << ": " << (found.empty() ? "" : found[0].text);
    }
  }
}

// A cell laid out 100 x 50 that draws a ground 100 x `ground` high, and a badge hanging 20 below it.
class TallCell : public ItemRenderer {
 public:
  // The factory takes no arguments, so a case passes its values through these statics. They are
  // read in initialize(), and so must be set before the list makes its cells.
  static inline double ground = 50;
  static inline bool badge = false, badgeIsDecoration = false;

 protected:
  void initialize() override {
    addChild(std::make_shared<Quad>(100, ground, 0x336699));
    if (badge) {
      auto b = std::make_shared<Quad>(30, 30, 0xFF0000);
      b->setPosition(70, 40);
      // The mark goes on the badge alone; the ground stays subject to the check.
      if (badgeIsDecoration) LayoutCheck::markDecoration(*b);
      addChild(b);
    }
  }
  void draw() override {
    ItemRenderer::draw();
    // The layout is told 50 whatever was drawn, so rows start at 0, 50 and 100. A ground of 70 in
    // the first row then covers 20 of the second.
    setSizeInternal(100, 50, false);
  }
};

TEST_F(LayoutCheckTest, CellsOfOneListThatOverlapAreFoundButNotTheirDecorations) {
  struct Case {
    const char* what;
    double ground;
    bool badge, decoration;
    bool found;
  } cases[] = {
      {"cells that keep to their rows", 50, false, false, false},
      {"grounds taller than the row", 70, false, false, true},
      {"a badge over the next row", 50, true, false, true},
      {"the badge marked as a decoration", 50, true, true, false},
  };
  for (const auto& c : cases) {
    stage->removeChildren();
    TallCell::ground = c.ground;
    TallCell::badge = c.badge;
    TallCell::badgeIsDecoration = c.decoration;
    auto list = std::make_shared<List>();
    list->setItemRendererFactory([] { return std::make_shared<TallCell>(); });
    list->setSize(200, 300);
    std::vector<DataItem> rows;
    // Three rows make two neighbouring pairs, hence the two faults expected below.
    for (int i = 0; i < 3; ++i) rows.emplace_back(i);
    list->setDataProvider(std::make_shared<ListCollection>(rows));
    stage->addChild(list);
    frame();
    auto found = faults();
    if (c.found) {
      // The parentheses around the vector keep its comma from splitting the macro's arguments.
      ASSERT_EQ(kinds(found), (std::vector<Kind>{Kind::CellsOverlap, Kind::CellsOverlap})) << c.what;
      EXPECT_NE(found[0].text.find("cells 0 and 1"), std::string::npos) << found[0].text;
      EXPECT_NE(found[1].text.find("cells 1 and 2"), std::string::npos) << found[1].text;
    } else {
      EXPECT_TRUE(found.empty()) << c.what << ": " << (found.empty() ? "" : found[0].text);
    }
  }
}

TEST_F(LayoutCheckTest, TheWatchReportsAFaultOnceItHasShownUnchangedForItsSettleTime) {
  std::vector<std::string> reported;
  LayoutWatch watch([&](const LayoutFault& f) { reported.push_back(f.text); }, 300);
  auto tf = label(100, 34, "每日任务");
  stage->addChild(tf);

  // Sliding in from past the right edge: cut at every sample, never the same way twice.
  for (int t = 0; t <= 600; t += 50) {
    tf->setPosition(1000 - t, 300);
    watch.sample(*stage, t);
  }
  // The streamed front() is evaluated only when the expectation fails, that is, when there is an
  // element to read.
  EXPECT_TRUE(reported.empty()) << reported.front();

  // At rest, still cut: reported after 300 ms, and once only.
  tf->setPosition(900, 300);
  // The first sample at rest is at 650, so 900 is 250 ms later and still too early, while 950
  // makes the full 300.
  for (int t = 650; t <= 900; t += 50) watch.sample(*stage, t);
  EXPECT_TRUE(reported.empty()) << "too soon";
  for (int t = 950; t <= 2000; t += 50) watch.sample(*stage, t);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NE(reported[0].find("stage's edge"), std::string::npos);

  // Gone and back: the same fault is not told twice.
  tf->setVisible(false);
  watch.sample(*stage, 2050);
  tf->setVisible(true);
  // The field shows again for 900 ms, three times the settle time, so a second report would have
  // had time to come.
  for (int t = 2100; t <= 3000; t += 50) watch.sample(*stage, t);
  EXPECT_EQ(reported.size(), 1u);
}

}  // namespace
}  // namespace controls_test
