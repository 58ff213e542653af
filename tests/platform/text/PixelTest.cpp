#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayHost.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "support/AppFixture.h"
#include "support/GlContext.h"

namespace platform {
namespace {

// Rich text drawn by the real GL backend offscreen, checked pixel by pixel.
class TextPixels : public testsupport::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    testsupport::keepGlDriverLoaded();
    DisplayHost::Options o;
    o.video = DisplayHost::Video::Offscreen;
    std::string error;
    host = DisplayHost::create(app(), o, &error);
    if (!host) GTEST_SKIP() << "no offscreen GL: " << error;
  }
  void TearDown() override {
    host.reset();
    AppFixture::TearDown();
  }

  struct Count {
    int red = 0, white = 0, dark = 0;
    int reddish = 0;  // red blended with the grey background at a glyph's edge
    int foreign = 0;  // anything else that is not grey
  };
  // Classifies the pixels of a rectangle of the screenshot.
  static Count count(const media::Image& img, const Rectangle& r) {
    Count c;
    for (int y = std::max(0, int(r.y)); y < std::min(img.height, int(std::ceil(r.bottom()))); ++y)
      for (int x = std::max(0, int(r.x)); x < std::min(img.width, int(std::ceil(r.right()))); ++x) {
        const uint8_t* p = &img.rgba[(size_t(y) * img.width + x) * 4];
        const int r = p[0], g = p[1], b = p[2];
        const bool grey = std::abs(r - g) <= 2 && std::abs(g - b) <= 2;
        if (r > 200 && g < 70 && b < 70) ++c.red;
        if (grey && r > 200) ++c.white;
        if (grey && r < 40) ++c.dark;
        if (!grey && r > g && std::abs(g - b) <= 2) {
          ++c.reddish;
        } else if (!grey) {
          ++c.foreign;
        }
      }
    return c;
  }
  static Rectangle charBox(const TextField& tf, int from, int to) {
    Rectangle r;
    for (int i = from; i < to; ++i) r = r.unite(tf.getCharBoundaries(i));
    r.x += tf.x();
    r.y += tf.y();
    return r;
  }

  // A white label in the item cells' outline, on the grey stage.
  std::shared_ptr<TextField> outlined(const std::string& text) {
    host->runtime().stage()->setColor(0x808080);
    TextFormat f;
    f.size = 24;
    f.color = 0xFFFFFF;
    auto tf = std::make_shared<TextField>(90, 30, text, f);
    tf->setFilter(std::make_shared<DropShadowFilter>(0, M_PI / 4, 0x05190A, 1, 2, 200));
    return tf;
  }

  std::unique_ptr<DisplayHost> host;
};

TEST_F(TextPixels, ColouredChineseAndLatinSpans) {
  auto stage = host->runtime().stage();
  stage->setColor(0x808080);
  TextFormat f;
  f.size = 40;
  f.color = 0xFFFFFF;
  auto tf = std::make_shared<TextField>(600, 60, "", f);
  tf->setHtmlText("<font color='#ff0000'>红色国</font>White");
  tf->setPosition(20, 20);
  stage->addChild(tf);

  auto shadowed = std::make_shared<TextField>(200, 60, "国", f);
  shadowed->setPosition(20, 120);
  shadowed->setFilter(std::make_shared<DropShadowFilter>(0, 0.785398, 0x000000, 1, 2, 200));
  stage->addChild(shadowed);

  auto shot = host->runtime().screenshotStage();
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width, 960);

  const Count redSpan = count(*shot, charBox(*tf, 0, 3));
  EXPECT_GT(redSpan.red, 150);  // solid strokes of three dense ideographs
  EXPECT_EQ(redSpan.white, 0);
  const Count latin = count(*shot, charBox(*tf, 3, 8));
  EXPECT_GT(latin.white, 80);
  EXPECT_EQ(latin.red, 0);
  EXPECT_EQ(redSpan.foreign, 0);
  EXPECT_EQ(latin.reddish + latin.foreign, 0);  // white text over grey stays grey

  // Where there is no text the stage colour shows unchanged.
  const Rectangle afterText{20 + tf->textWidth() + 10, 20, 100, 60};
  const Count empty = count(*shot, afterText);
  EXPECT_EQ(empty.white + empty.dark + empty.reddish + empty.foreign, 0);
  const uint8_t* bg = &shot->rgba[(size_t(600) * 960 + 900) * 4];
  EXPECT_EQ(bg[0], 0x80);
  EXPECT_EQ(bg[1], 0x80);
  EXPECT_EQ(bg[2], 0x80);

  // The filter draws a dark outline around the white glyph.
  const Rectangle g = charBox(*shadowed, 0, 1);
  const Count outlined = count(*shot, {g.x - 4, g.y - 4, g.width + 8, g.height + 8});
  EXPECT_GT(outlined.white, 100);
  EXPECT_GT(outlined.dark, 100);
}

TEST_F(TextPixels, AKeptOutlineShowsTheSamePixelsAsOneDrawnAfresh) {
  auto stage = host->runtime().stage();
  auto kept = outlined("99/120");
  kept->setPosition(20, 20);
  stage->addChild(kept);
  ASSERT_TRUE(host->runtime().screenshotStage());
  ASSERT_TRUE(kept->filter()->hasCachedResult());
  // Moved by whole and by part pixels, the label shows its kept result.
  kept->setPosition(133.5, 240.25);
  auto fromCache = host->runtime().screenshotStage();
  ASSERT_TRUE(fromCache);

  kept->removeFromParent();
  auto fresh = outlined("99/120");
  fresh->setPosition(133.5, 240.25);
  stage->addChild(fresh);
  auto drawn = host->runtime().screenshotStage();
  ASSERT_TRUE(drawn);
  EXPECT_TRUE(fromCache->rgba == drawn->rgba);
  // White glyphs in a dark green outline.
  int white = 0, outline = 0;
  for (int y = 230; y < 280; ++y)
    for (int x = 120; x < 240; ++x) {
      const uint8_t* p = &drawn->rgba[(size_t(y) * drawn->width + x) * 4];
      white += p[0] > 200 && p[1] > 200 && p[2] > 200;
      outline += p[0] < 40 && p[1] < 60 && p[2] < 40;
    }
  EXPECT_GT(white, 30);
  EXPECT_GT(outline, 30);

  // A new text is drawn anew, as a fresh label of that text is.
  fresh->setText("100/120");
  auto changed = host->runtime().screenshotStage();
  fresh->removeFromParent();
  auto other = outlined("100/120");
  other->setPosition(133.5, 240.25);
  stage->addChild(other);
  auto otherDrawn = host->runtime().screenshotStage();
  ASSERT_TRUE(changed && otherDrawn);
  EXPECT_FALSE(changed->rgba == drawn->rgba);
  EXPECT_TRUE(changed->rgba == otherDrawn->rgba);
}

// A kept outline is drawn from the shared page of kept pictures; what it shows is what the same outline drawn from
// a texture of its own shows (one on a box around its label, which keeps nothing), on the back buffer and in a
// shot, at whole and part pixels: a soft outline, and a hard one without blur whose picture is coloured to its
// edges (full blocks), where the ring of the picture's place decides what its edge pixels show.
TEST_F(TextPixels, AKeptOutlineFromTheSharedPageShowsWhatAnOutlineOfItsOwnShows) {
  auto& runtime = host->runtime();
  auto stage = runtime.stage();
  for (bool hard : {false, true}) {
    auto label = [&] {
      auto tf = outlined(hard ? "\u2588\u2588" : "1234");
      if (hard) tf->setFilter(std::make_shared<DropShadowFilter>(0, M_PI / 4, 0xD02020, 1, 0, 1));
      return tf;
    };
    auto kept = label();
    stage->addChild(kept);
    auto box = std::make_shared<Sprite>();
    auto inner = label();
    box->setFilter(inner->filter());
    inner->setFilter(nullptr);
    box->addChild(inner);
    stage->addChild(box);
    for (Point at : {Point{20, 20}, Point{133.5, 240.25}, Point{47.75, 101.5}}) {
      kept->setPosition(at.x, at.y);
      kept->setVisible(true);
      box->setVisible(false);
      runtime.render();  // made and copied to the page
      runtime.invalidate();
      runtime.render();  // drawn from the page
      ASSERT_TRUE(kept->filter()->hasCachedResult());
      auto fromPage = runtime.readBackBuffer();
      auto shotFromPage = runtime.screenshotStage();
      kept->setVisible(false);
      box->setPosition(at.x, at.y);
      box->setVisible(true);
      runtime.render();
      ASSERT_FALSE(box->filter()->hasCachedResult());
      auto own = runtime.readBackBuffer();
      auto shotOwn = runtime.screenshotStage();
      ASSERT_TRUE(fromPage && own && shotFromPage && shotOwn);
      EXPECT_TRUE(fromPage->rgba == own->rgba)
          << (hard ? "hard" : "soft") << ", back buffer, at " << at.x << "," << at.y;
      EXPECT_TRUE(shotFromPage->rgba == shotOwn->rgba)
          << (hard ? "hard" : "soft") << ", shot, at " << at.x << "," << at.y;
    }
    kept->removeFromParent(true);
    box->removeFromParent(true);
  }
}

// A list's rows as the item bag draws them: a row's background, an outlined count whose picture's margin reaches
// half a pixel into the next row's background, a bar under a clip of its own. The held frame joins the rows'
// draws past those margins and across the clips, and makes the counts' pictures ahead of itself; it shows what
// the frame drawn straight, in order, shows.
TEST_F(TextPixels, AHeldFrameJoinedPastKeptOutlinesShowsWhatTheFrameDrawnStraightShows) {
  auto& runtime = host->runtime();
  auto stage = runtime.stage();
  stage->setColor(0x808080);
  auto view = std::make_shared<Sprite>();
  view->setPosition(30, 20.5);
  view->setClipRect(Rectangle{0, 0, 400, 300});
  stage->addChild(view);
  std::vector<std::shared_ptr<TextField>> counts;
  for (int row = 0; row < 4; ++row) {
    const double y = row * 40;
    auto bg = std::make_shared<Quad>(380, 30, row % 2 ? 0x304080 : 0x803040);
    bg->setY(y);
    view->addChild(bg);
    auto bar = std::make_shared<Sprite>();
    bar->setPosition(250, y + 4);
    bar->setClipRect(Rectangle{0, 0, 100, 20});
    bar->addChild(std::make_shared<Quad>(60.5, 12, 0x20C020));
    view->addChild(bar);
    for (int cell = 0; cell < 3; ++cell) {
      auto count = outlined(std::to_string(row * 3 + cell + 1));
      count->setPosition(10 + cell * 70, y + 7.5);
      view->addChild(count);
      counts.push_back(count);
    }
  }
  uint64_t draws = 0;
  auto frame = [&](bool held) {
    runtime.setSkipUnchanged(held);
    runtime.invalidate();
    runtime.render();
    draws = runtime.lastDrawCount();
    return runtime.readBackBuffer();
  };
  for (const char* text : {"", "7"}) {
    // The first frame of a text makes the counts' pictures; the second draws them from their page.
    if (*text)
      for (auto& c : counts) c->setText(text);
    auto making = frame(true);
    auto kept = frame(true);
    const uint64_t joined = draws;
    auto straight = frame(false);
    EXPECT_LE(joined, draws / 2) << "the rows' draws joined";
    ASSERT_TRUE(making && kept && straight);
    EXPECT_TRUE(making->rgba == straight->rgba) << "pictures made in the frame, text '" << text << "'";
    EXPECT_TRUE(kept->rgba == straight->rgba) << "pictures kept, text '" << text << "'";
  }
  runtime.setSkipUnchanged(true);
  view->removeFromParent(true);
}

TEST_F(TextPixels, AKeptOutlineAtTheEdgeOfAClipShowsWhatOneDrawnAfreshShows) {
  auto stage = host->runtime().stage();
  // A list's view: the label scrolls from inside, across the clip's lower edge (its picture reaches a few pixels
  // past the label's box), to wholly below it, by whole and by part pixels.
  auto view = std::make_shared<Sprite>();
  view->setPosition(40, 30);
  view->setClipRect(Rectangle{0, 0, 300, 100.4});
  stage->addChild(view);
  auto kept = outlined("88");
  kept->setX(20.5);
  view->addChild(kept);
  for (double y : {10.0, 75.0, 99.25, 101.0, 103.6, 104.5, 140.0, 12.0}) {
    kept->setY(y);
    auto fromCache = host->runtime().screenshotStage();
    ASSERT_TRUE(fromCache);
    ASSERT_TRUE(kept->filter()->hasCachedResult());
    auto fresh = outlined("88");
    fresh->setPosition(20.5, y);
    kept->setVisible(false);
    view->addChild(fresh);
    auto drawn = host->runtime().screenshotStage();
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(fromCache->rgba == drawn->rgba) << "at y " << y;
    fresh->removeFromParent(true);
    kept->setVisible(true);
  }
}

}  // namespace
}  // namespace platform
