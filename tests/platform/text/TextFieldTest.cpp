/*
 * Tests TextField as a display object: its links, box, quads, caret, fonts, atlas and kept filter
 * results. Some tests build a field alone and read its getters; others put it on the stage of a
 * DisplayRuntime and drive it with touches or rendered frames. The renderer behind the runtime
 * makes no pixels but lists its draw calls, and the tests count those calls, their quads and their
 * offscreen targets. That list has to be cleared before a frame that is to be counted by itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"
#include "platform/render/NullRenderer.h"
#include "platform/text/FontRegistry.h"
#include "platform/text/TextField.h"
#include "platform/text/Utf8.h"
#include "support/AppFixture.h"

namespace platform {
namespace {

// At this size an ideograph advances 20 px, a line is 24 px high and the gutter is 2 px, so
// character i of a left-aligned line of ideographs starts at x = 2 + 20 i. The positions expected
// below come from that.
TextFormat format20(uint32_t color = 0xFFFFFF) {
  TextFormat f;
  f.size = 20;
  f.color = color;
  return f;
}

class TextFields : public testsupport::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    renderer = std::make_shared<NullRenderer>();
    runtime = std::make_unique<DisplayRuntime>(renderer);
  }
  void TearDown() override {
    // The runtime goes first, while what the base fixture set up still stands, in the reverse of
    // the order in SetUp.
    runtime.reset();
    AppFixture::TearDown();
  }
  // Presses at the first point and lets go at the second, in stage coordinates. Each phase gets a
  // frame of its own, so the press has been handled before the release arrives.
  void tap(double x0, double y0, double x1, double y1) {
    runtime->touchProcessor().enqueue(1, TouchPhase::Began, x0, y0);
    runtime->advanceTime(0.016);
    runtime->touchProcessor().enqueue(1, TouchPhase::Ended, x1, y1);
    runtime->advanceTime(0.016);
  }
  std::shared_ptr<NullRenderer> renderer;
  std::unique_ptr<DisplayRuntime> runtime;
};

TEST_F(TextFields, TouchingALinkRaisesLinkWithItsTarget) {
  auto panel = std::make_shared<Sprite>();
  // The offset makes stage and field coordinates differ: stage (150, 60) is (50, 10) in the field.
  // A link test that forgot to convert would miss.
  panel->setPosition(100, 50);
  runtime->stage()->addChild(panel);
  auto tf = std::make_shared<TextField>(300, 30, "", format20());
  tf->setHtmlText("一二<a href='event:item|7'>三四</a>五");  // the link covers x 42..82
  panel->addChild(tf);
  std::vector<std::string> got;
  panel->addEventListener(TextField::LINK, [&](Event& e) {  // it bubbles
    // A failed ASSERT leaves only this listener, not the test; nothing is then added to got, so
    // the comparison after the tap fails too.
    ASSERT_TRUE(e.dataAs<std::string>());
    got.push_back(*e.dataAs<std::string>());
  });

  tap(100 + 50, 60, 100 + 75, 62);
  EXPECT_EQ(got, std::vector<std::string>{"item|7"});
  tap(100 + 10, 60, 100 + 10, 60);  // plain text
  tap(100 + 50, 60, 100 + 95, 60);  // began on the link, ended off it
  tap(100 + 95, 60, 100 + 50, 60);  // ended on it only
  EXPECT_EQ(got.size(), 1u);

  // The same characters as before at the same place, so only the loss of the link can explain the
  // silence.
  tf->setText("一二三四五");  // plain text has no links
  tap(100 + 50, 60, 100 + 50, 60);
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(TextFields, UntouchableLabelsLetTouchesThrough) {
  auto tf = std::make_shared<TextField>(300, 30, "", format20());
  tf->setHtmlText("<a href='event:x'>一二三</a>");
  tf->setTouchable(false);
  runtime->stage()->addChild(tf);
  int links = 0;
  tf->addEventListener(TextField::LINK, [&](Event&) { ++links; });
  // The whole text is a link covering x 2..62, so the point at 10 would hit it if the field took
  // touches.
  EXPECT_EQ(tf->hitTest({10, 10}), nullptr);
  tap(10, 10, 10, 10);
  EXPECT_EQ(links, 0);
  tf->setTouchable(true);
  EXPECT_EQ(tf->hitTest({10, 10}), tf.get());
  EXPECT_EQ(tf->hitTest({10, 40}), nullptr);  // outside the box
}

TEST_F(TextFields, ManyFieldsShareOneDrawCall) {
  for (int i = 0; i < 20; ++i) {
    // Each field has a different colour and the odd ones add bold and underlined text, yet none of
    // this may split the batch: colour travels in the vertices, and glyphs and underlines have to
    // share a texture.
    auto tf = std::make_shared<TextField>(200, 30, "第" + std::to_string(i) + "行 text", format20(0x100 * i));
    tf->setY(i * 30);
    if (i % 2) tf->setHtmlText("<font color='#ff0000'><u>红</u></font> <b>bold</b>");
    runtime->stage()->addChild(tf);
  }
  runtime->render();
  ASSERT_EQ(renderer->calls().size(), 1u);
  // A loose lower bound that shows text was really drawn: a plain row has at least seven visible
  // characters, a rich one has five and an underline.
  EXPECT_GT(renderer->calls()[0].quads, 20u * 3);
}

TEST_F(TextFields, GlyphsNeverLeaveTheBox) {
  TextField tf(50, 20, "", format20());
  // Unwrapped, the first line would run to x = 2 + 6 * 20 = 122 in a box 50 wide, and its 24 px
  // height exceeds the box's 20. The later lines start below the box.
  tf.setWordWrap(false);
  tf.setHtmlText("<u>一二三四五六</u><br>七<br>八");
  ASSERT_FALSE(tf.quads().empty());
  for (const auto& q : tf.quads())
    for (const Vertex& v : q.vertices) {
      EXPECT_GE(v.x, 0);
      EXPECT_LE(v.x, 50);
      EXPECT_GE(v.y, 0);
      EXPECT_LE(v.y, 20);
    }
  // A glyph cut by the edge shows the texels of its visible part unscaled: the source is cut with it.
  int cut = 0;
  for (const auto& q : tf.quads()) {
    // Vertices run top left, top right, bottom left, bottom right. Only quads that end at the
    // right edge are measured, leaving out those exactly one pixel high.
    if (q.vertices[1].x != 50 || q.vertices[0].y == q.vertices[2].y - 1) continue;
    const double quadW = q.vertices[1].x - q.vertices[0].x;
    // Texture coordinates are fractions of the page, so the width turns them into texels, which
    // should match the pixels shown. The third ideograph's cell spans x 42..62, for example, so
    // the edge at 50 leaves at most 8 px of it.
    const double texels = (q.vertices[1].u - q.vertices[0].u) * q.texture->width();
    EXPECT_NEAR(texels, quadW, 0.01);
    ++cut;
  }
  // Without this the loop could skip each quad and still pass.
  EXPECT_GE(cut, 1);
}

TEST_F(TextFields, AutoSizeDrivesTheBounds) {
  TextField tf(40, 30, "一二三四五", format20());
  EXPECT_DOUBLE_EQ(tf.width(), 40);
  tf.setAutoSize(TextFieldAutoSize::Vertical);
  EXPECT_EQ(tf.numLines(), 5);  // 36 px inside the gutters: one ideograph per line
  EXPECT_DOUBLE_EQ(tf.height(), tf.textHeight() + 4);
  tf.setAutoSize(TextFieldAutoSize::Horizontal);
  EXPECT_DOUBLE_EQ(tf.width(), 100 + 4);
  // Only the width follows the text now, so the height given at construction returns although the
  // vertical mode had replaced it.
  EXPECT_DOUBLE_EQ(tf.height(), 30);
  tf.setScale(2);
  // The width includes the scale, 208 here, while the box stays in the field's own units at 104.
  EXPECT_DOUBLE_EQ(tf.width(), 2 * (100 + 4));
  EXPECT_DOUBLE_EQ(tf.boxWidth(), 100 + 4);
  tf.setAutoSize(TextFieldAutoSize::None);
  // At scale 2 this gives a box of 60, not 30, and the scale itself stays as it was.
  tf.setWidth(60);  // the box, not the scale
  EXPECT_DOUBLE_EQ(tf.boxWidth(), 60);
  EXPECT_DOUBLE_EQ(tf.scaleX(), 2);
}

TEST_F(TextFields, ColourTweensRecolourOnlyUncolouredText) {
  TextField tf(300, 30, "", format20(0xFFFFFF));
  tf.setHtmlText("白<font color='#00ff00'>绿</font>");
  ASSERT_EQ(tf.quads().size(), 2u);
  double c = 0;
  // The return value tells whether the name is known; the value comes back through the second
  // argument.
  ASSERT_TRUE(tf.getTweenProperty("color", c));
  EXPECT_EQ(c, 0xFFFFFF);
  ASSERT_TRUE(tf.setTweenProperty("color", 0xFF0000));
  EXPECT_EQ(tf.color(), 0xFF0000u);
  EXPECT_EQ(tf.quads()[0].vertices[0].color, (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(tf.quads()[1].vertices[0].color, (Rgba{0, 255, 0, 255}));
  ASSERT_TRUE(tf.setTweenProperty("x", 12));  // the display object's own properties still work
  EXPECT_EQ(tf.x(), 12);
}

TEST_F(TextFields, TextReadsBackWithoutMarkup) {
  TextField tf(300, 30);
  tf.setHtmlText("a<b>&lt;b&gt;</b><br>中");
  EXPECT_EQ(tf.text(), "a<b>\n中");
  EXPECT_EQ(tf.htmlText(), "a<b>&lt;b&gt;</b><br>中");
  EXPECT_TRUE(tf.isHtmlText());
  // Counts characters after parsing, not bytes or mark-up: a, <, b, >, the line break and 中 make
  // 6, where UTF-8 would take 8 bytes.
  EXPECT_EQ(tf.length(), 6);
  tf.setText("<b>x</b>");  // plain text shows mark-up as it stands
  EXPECT_EQ(tf.text(), "<b>x</b>");
  EXPECT_FALSE(tf.isHtmlText());
  EXPECT_EQ(tf.htmlText(), "");
}

TEST_F(TextFields, CaretAndSelectionAreDrawn) {
  TextField tf(300, 30, "一二三四", format20(0xFFFFFF));
  const size_t glyphs = tf.quads().size();
  tf.setSelection(3, 1);  // either order
  EXPECT_EQ(tf.selectionBeginIndex(), 1);
  EXPECT_EQ(tf.selectionEndIndex(), 3);
  ASSERT_EQ(tf.quads().size(), glyphs + 1);
  const auto& sel = tf.quads().front();  // behind the text
  EXPECT_FLOAT_EQ(sel.vertices[0].x, 22);
  EXPECT_FLOAT_EQ(sel.vertices[3].x, 62);

  // An empty selection draws no quad, so the one extra quad counted below can only be the caret.
  tf.setSelection(0, 0);
  tf.setCaretIndex(99);  // clamped to the end
  EXPECT_EQ(tf.caretIndex(), 4);
  tf.setShowCaret(true);
  ASSERT_EQ(tf.quads().size(), glyphs + 1);
  const auto& caret = tf.quads().back();
  EXPECT_FLOAT_EQ(caret.vertices[0].x, 82);
  EXPECT_EQ(caret.vertices[0].color, (Rgba{255, 255, 255, 255}));
  const Rectangle r = tf.getCaretRect(4);
  EXPECT_DOUBLE_EQ(r.x, 82);
  EXPECT_DOUBLE_EQ(r.height, 24);
  // x 35 lies in the second ideograph, 22..42, past its middle at 32. The nearer caret place is
  // therefore 2, after it, while the character under the point is 1.
  EXPECT_EQ(tf.getCaretIndexAtPoint(35, 10), 2);
  EXPECT_EQ(tf.getCharIndexAtPoint(35, 10), 1);
}

TEST_F(TextFields, UnknownFontsFallBackWithOneLogLine) {
  int warnings = 0;
  int sink = log::addSink([&](log::Level l, const std::string& m) {
    // Counts only messages naming this font, so an unrelated warning can't upset the result.
    if (l == log::Level::Warn && m.find("NoSuchFont") != std::string::npos) ++warnings;
  });
  TextFormat f = format20();
  f.font = "NoSuchFont";
  // Two fields ask for the same missing name and both measure 2 * 20 px with the fallback, but
  // only one warning may come of it.
  TextField a(300, 30, "中文", f), b(300, 30, "中文", f);
  EXPECT_DOUBLE_EQ(a.textWidth(), 40);
  EXPECT_DOUBLE_EQ(b.textWidth(), 40);
  log::removeSink(sink);
  EXPECT_EQ(warnings, 1);
}

TEST_F(TextFields, AMissingFontFileDrawsNothing) {
  int errors = 0;
  // Added before the font is registered, so an error raised at registration would be counted as
  // well as one raised at layout.
  int sink = log::addSink([&](log::Level l, const std::string&) { errors += l == log::Level::Error; });
  FontRegistry::getInstance().registerTrueType("Gone", "/nonexistent/gone.ttf");
  TextFormat f = format20();
  f.font = "Gone";
  TextField tf(300, 30, "中文", f);
  EXPECT_TRUE(tf.quads().empty());
  EXPECT_EQ(tf.numLines(), 1);
  tf.setText("再试");
  // Called for its effect: the second text gets laid out with the missing font too, and must not
  // log a second error.
  tf.quads();
  log::removeSink(sink);
  EXPECT_EQ(errors, 1);
}

TEST_F(TextFields, ReRegisteringAFontRelaysOut) {
  auto& reg = FontRegistry::getInstance();
  reg.registerTrueType("Mono", FontRegistry::kCjkFontPath, 1);  // the monospaced face of the collection
  TextFormat f = format20();
  f.font = "Mono";
  TextField tf(300, 30, "iiii", f);
  const double mono = tf.textWidth();
  // The field itself isn't touched. It has to notice that its font's registration changed and
  // measure again, now with a face whose "i" is narrower.
  reg.registerTrueType("Mono", FontRegistry::kCjkFontPath, 0);
  EXPECT_LT(tf.textWidth(), mono);
}

TEST_F(TextFields, QuadsFollowAGrowingAtlas) {
  const auto& atlas = FontRegistry::getInstance().atlas();
  TextField first(300, 30, "字", format20());
  ASSERT_EQ(first.quads().size(), 1u);
  // A coordinate is a fraction of the page's width, so it changes when the page grows; multiplied
  // by that width it gives the texel, which should stay put.
  const auto texel = [](const TextField::GlyphQuad& q) { return q.vertices[0].u * q.texture->width(); };
  const float before = texel(first.quads()[0]);
  const int size = atlas->pageSize(0);

  std::string many;  // enough large glyphs to outgrow the first page size
  // Eighty different characters, so that each needs a picture of its own in the atlas.
  for (char32_t c = 0x4E00; c < 0x4E00 + 80; ++c) many += text::encodeUtf8(std::u32string(1, c));
  TextFormat big = format20();
  big.size = 48;
  TextField second(2000, 2000, many, big);
  second.quads();
  // If the page had not grown, the comparison below would prove nothing.
  ASSERT_GT(atlas->pageSize(0), size);
  EXPECT_FLOAT_EQ(texel(first.quads()[0]), before);  // same texels, new coordinates
}

TEST_F(TextFields, FiltersDrawThroughTheTree) {
  // An unfiltered field on its own would need one draw call, so a count above one shows that the
  // filter ran.
  auto tf = std::make_shared<TextField>(200, 30, "阴影", format20());
  tf->setFilter(std::make_shared<DropShadowFilter>(0, 0.785398, 0x05190A, 1, 2, 200));
  runtime->stage()->addChild(tf);
  runtime->render();
  EXPECT_GT(renderer->calls().size(), 1u);  // passes of the filter besides the glyphs
}

TEST_F(TextFields, TheSameTextAgainKeepsItsLayoutAndANewOneLaysOut) {
  TextField plain(200, 30, "12:30", format20());
  // The address of the glyph array stands for the layout: if it is unchanged after setText, the
  // text was not laid out again.
  const void* laid = plain.layout().glyphs.data();
  plain.setText("12:30");
  EXPECT_EQ(plain.layout().glyphs.data(), laid);
  plain.setText("12:31");
  EXPECT_NE(plain.layout().glyphs.data(), laid);
  EXPECT_EQ(plain.text(), "12:31");

  TextField rich(200, 30, "", format20());
  rich.setHtmlText("<font color='#ff0000'>红</font>1");
  laid = rich.layout().glyphs.data();
  rich.setHtmlText("<font color='#ff0000'>红</font>1");
  EXPECT_EQ(rich.layout().glyphs.data(), laid);
  // The same characters as plain text lose the colour: a change.
  rich.setText("红1");
  EXPECT_NE(rich.layout().glyphs.data(), laid);
  EXPECT_FALSE(rich.isHtmlText());
  EXPECT_EQ(rich.quads()[0].vertices[0].color, Rgba::fromRgb(0xFFFFFF));
}

TEST_F(TextFields, AnOutlinedLabelRunsItsPassesOnlyWhenItsDrawingChanges) {
  auto tf = std::make_shared<TextField>(90, 30, "x 3", format20());
  // Held here as well as by the label, so that the test can ask whether a result is kept and can
  // change the outline's colour.
  auto outline = std::make_shared<DropShadowFilter>(0, 0.785398, 0x05190A, 1, 2, 200);
  tf->setFilter(outline);
  tf->setPosition(10, 10);
  runtime->stage()->addChild(tf);
  // Each step moves the label as well, so that no frame is the same as the one before.
  auto passesOfAFrame = [&] {
    // The first call and the eleven steps carry x from 10 to 10 + 12 * 13.25 = 169, through whole
    // and part pixels.
    tf->setX(tf->x() + 13.25);
    renderer->clearCalls();
    runtime->render();
    int passes = 0;
    // A call with a target draws into an offscreen texture, which here means a pass of the filter;
    // one without a target draws to the screen.
    for (const auto& c : renderer->calls()) passes += c.target != nullptr;
    // Zero passes must mean that the kept picture was shown, not that the label vanished.
    EXPECT_FALSE(renderer->calls().empty());
    return passes;
  };
  ASSERT_GT(passesOfAFrame(), 0);
  EXPECT_TRUE(outline->hasCachedResult());
  struct Step {
    const char* what;
    std::function<void()> change;
    bool redrawn;
  };
  // The steps build on each other and their order matters: "the same text" holds only while the
  // label still reads "x 3", and later steps keep the scale and alpha set before them.
  const std::vector<Step> steps = {
      {"moved only", [] {}, false},
      {"the same text", [&] { tf->setText("x 3"); }, false},
      {"emptied and given its text again before a frame (a recycled cell)",
       [&] {
         // What counts is the drawing at the time of the frame. The label passes through an empty
         // text, but by then it matches its picture again.
         tf->setText("");
         tf->setText("x 3");
       },
       false},
      {"a new text", [&] { tf->setText("x 4"); }, true},
      {"the same colour", [&] { tf->setColor(0xFFFFFF); }, false},
      {"a new colour", [&] { tf->setColor(0xFF0000); }, true},
      {"the outline's colour", [&] { outline->setColor(0x000000); }, true},
      {"moved to half a pixel", [&] { tf->setY(10.5); }, false},
      {"scaled", [&] { tf->setScale(1.5); }, true},
      {"faded", [&] { tf->setAlpha(0.5); }, true},
      {"rotated", [&] { tf->setRotation(0.3); }, true},
  };
  for (const Step& s : steps) {
    s.change();
    EXPECT_EQ(passesOfAFrame() > 0, s.redrawn) << s.what;
  }
  // Partly off the stage the offscreen is cut: made afresh each time it moves.
  tf->setRotation(0);
  tf->setScale(1);
  // Each frame adds 13.25 first, so the two below draw at x -16.75 and -3.5, both across the left
  // edge.
  tf->setX(-30);
  EXPECT_GT(passesOfAFrame(), 0);
  EXPECT_GT(passesOfAFrame(), 0);
}

TEST_F(TextFields, AKeptOutlineWhollyOutsideItsClipDrawsNothing) {
  // Away from the stage's edges, which cut the offscreen themselves.
  auto view = std::make_shared<Sprite>();
  view->setPosition(0, 200);
  view->setClipRect(Rectangle{0, 0, 300, 100});
  runtime->stage()->addChild(view);
  auto tf = std::make_shared<TextField>(90, 30, "x 3", format20());
  tf->setFilter(std::make_shared<DropShadowFilter>(0, 0.785398, 0x05190A, 1, 2, 200));
  view->addChild(tf);
  // Keeps what reaches the screen apart from the filter's offscreen work, as a skipped label
  // should cause neither.
  struct Seen {
    size_t quads = 0;
    int passes = 0;
  };
  auto frameAt = [&](double y) {
    tf->setY(y);
    renderer->clearCalls();
    runtime->render();
    Seen seen;
    for (const auto& c : renderer->calls()) {
      if (c.target)
        ++seen.passes;
      else
        seen.quads += c.quads;
    }
    return seen;
  };
  // Makes the picture while the label is well inside the clip; the frames below must manage with
  // it and run no pass.
  ASSERT_GT(frameAt(10).passes, 0);
  // Its picture reaches past the box by the outline's room: still drawn a pixel past the clip, not beyond.
  const struct {
    double y;
    size_t quads;
  } cases[] = {{50, 1}, {99, 1}, {103, 1}, {105, 0}, {300, 0}, {-40, 0}, {-33, 1}, {20, 1}};
  // The clip is 100 high and the label 30. At 103 it starts 3 px below the clip and its outline
  // still shows; at 105 nothing does. Above, -33 leaves the box ending at -3, still drawn, and -40
  // leaves it ending at -10, not drawn. The last row returns inside and finds the picture still
  // kept after the frames that drew nothing.
  for (const auto& c : cases) {
    const Seen seen = frameAt(c.y);
    EXPECT_EQ(seen.quads, c.quads) << "at y " << c.y;
    EXPECT_EQ(seen.passes, 0) << "at y " << c.y;
  }
}

}  // namespace
}  // namespace platform
