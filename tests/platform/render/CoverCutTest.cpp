// A held frame's quads under later opaque covers go to the backend once for each piece that shows, as the whole
// quad under a scissor of the piece; the null backend counts the pixels inside the scissors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/DisplayRuntime.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSupport.h"
#include "support/AppFixture.h"

using namespace platform;

namespace {

std::shared_ptr<TextureData> pixels(int w, int h, uint8_t alpha) {
  media::Image img;
  img.width = w;
  img.height = h;
  img.rgba.assign(static_cast<size_t>(w) * h * 4, 200);
  for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = alpha;
  return TextureData::fromImage(std::move(img));
}

struct Rect {
  double x0, y0, x1, y1;
};

constexpr float kWholeUv[8] = {0, 0, 1, 0, 0, 1, 1, 1};

// One frame on a 960 x 640 stage: a map quad, then whatever `between` draws, then a cover that notes itself.
struct Frame {
  NullRenderer renderer;
  RenderSupport support{renderer};
  std::shared_ptr<TextureData> map = pixels(64, 64, 255);
  std::shared_ptr<TextureData> head = pixels(32, 32, 255);
  Rect mapRect{-222, 0, 960, 640};
  Rect coverRect{200, 100, 500, 400};
  Rgba mapColours[4] = {{255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}};
  float coverAlpha = 1;
  int deviceW = 960, deviceH = 640;
  bool held = true;
  bool coverFirst = false;
  std::function<void()> beforeCover, afterCover;
  Matrix coverMatrix;

  std::optional<Rectangle> mapClip;

  void drawMap() {
    if (mapClip) support.pushClipRect(*mapClip);
    drawMapQuad();
    if (mapClip) support.popClipRect();
  }
  void drawMapQuad() {
    support.drawRect(mapRect.x0, mapRect.y0, mapRect.x1, mapRect.y1, kWholeUv, mapColours, map.get(), true, 1);
  }
  void drawCover() {
    if (beforeCover) beforeCover();
    support.pushState(coverMatrix);
    const Rgba white[4];
    const size_t mark = support.quadMark();
    support.drawRect(coverRect.x0, coverRect.y0, coverRect.x1, coverRect.y1, kWholeUv, white, head.get(), true,
                     coverAlpha);
    support.noteCover(support.modelViewMatrix().transformRect(
                          {coverRect.x0, coverRect.y0, coverRect.x1 - coverRect.x0, coverRect.y1 - coverRect.y0}),
                      mark);
    support.popState();
  }
  void run() {
    support.beginFrame(deviceW, deviceH, {0, 0, 960, 640}, {0, 0, double(deviceW), double(deviceH)}, {0, 0, 0, 255},
                       held);
    if (coverFirst) drawCover();
    drawMap();
    if (!coverFirst) drawCover();
    if (afterCover) afterCover();
    support.endFrame();
  }
  std::vector<const NullRenderer::DrawCall*> mapCalls() const {
    std::vector<const NullRenderer::DrawCall*> out;
    for (const auto& c : renderer.calls())
      if (c.state.texture == map.get()) out.push_back(&c);
    return out;
  }
};

// Device pixels the map's calls fill: each quad's box inside its call's scissor and the device.
double mapFill(const Frame& f) {
  const double s = f.deviceW / 960.0;
  double sum = 0;
  for (const auto* c : f.mapCalls()) {
    Rectangle clip = c->scissor.value_or(Rectangle{0, 0, double(f.deviceW), double(f.deviceH)});
    for (size_t q = 0; q < c->quads; ++q) {
      const Vertex* v = &c->vertices[q * 4];
      const double x0 = std::max({0.0, clip.x, double(std::min(v[0].x, v[1].x)) * s});
      const double x1 = std::min({double(f.deviceW), clip.right(), double(std::max(v[0].x, v[1].x)) * s});
      const double y0 = std::max({0.0, clip.y, double(std::min(v[0].y, v[2].y)) * s});
      const double y1 = std::min({double(f.deviceH), clip.bottom(), double(std::max(v[0].y, v[2].y)) * s});
      sum += std::max(0.0, x1 - x0) * std::max(0.0, y1 - y0);
    }
  }
  return sum;
}

}  // namespace

TEST(CoverCut, AQuadUnderALaterCoverGoesAsThePiecesThatShow) {
  struct Case {
    const char* what;
    std::function<void(Frame&)> setUp;
    double hidden;    // device pixels of the map not drawn
    size_t mapQuads;  // the map's draws: one for each piece
    size_t calls = 2;
    bool setUpClips = false;
  };
  const Case cases[] = {
      {"a cover in the middle: four pieces", [](Frame&) {}, 300.0 * 300, 4},
      {"a cover across the top edge: three",
       [](Frame& f) {
         f.coverRect = {100, -50, 400, 250};
       },
       300.0 * 250, 3},
      {"the cover's own clip bounds what it hides",
       [](Frame& f) { f.beforeCover = [&f] {
                        f.support.pushClipRect({0, 0, 350, 640});
                      }; }, 150.0 * 300, 4, 2, true},
      {"a clip on the map: each piece's scissor lies inside it",
       [](Frame& f) {
         f.mapClip = Rectangle{0, 0, 350, 640};
       },
       960.0 * 640 - 350.0 * 640 + 150.0 * 300, 3},
      {"a doubled device: the cuts at whole device pixels", [](Frame& f) { f.deviceW = 1920, f.deviceH = 1280; },
       600.0 * 600, 4},
      {"fractional cover edges shrink to whole pixels",
       [](Frame& f) {
         f.coverRect = {200.4, 100.6, 500.5, 400.2};
       },
       299.0 * 299, 4},
      {"a mirrored map",
       [](Frame& f) {
         f.mapRect = {960, 0, -222, 640};
       },
       300.0 * 300, 4},
      {"a translucent cover hides nothing", [](Frame& f) { f.coverAlpha = 0.5f; }, 0, 1},
      {"a turned cover hides nothing", [](Frame& f) { f.coverMatrix.rotate(0.1); }, 0, 1},
      {"a cover drawn first hides nothing", [](Frame& f) { f.coverFirst = true; }, 0, 1},
      {"a see-through map is left whole", [](Frame& f) { f.map = pixels(64, 64, 254); }, 0, 1},
      {"a map shaded corner to corner is cut as well: its pieces are the quad itself",
       [](Frame& f) {
         f.mapColours[3] = {10, 20, 30, 255};
       },
       300.0 * 300, 4},
      {"a frame drawn as it comes is left whole", [](Frame& f) { f.held = false; }, 0, 1},
      {"a cover under a tile's size is not worth its pieces",
       [](Frame& f) {
         f.coverRect = {200, 100, 260, 160};
       },
       0, 1},
      {"a cover whose texture goes before the frame is sent leaves the map whole",
       [](Frame& f) { f.afterCover = [&f] { f.head.reset(); }; }, 0, 1, 1},
      {"a cover disposed before the frame is sent leaves the map whole",
       [](Frame& f) { f.afterCover = [&f] { f.head->dispose(); }; }, 0, 1},
      {"a texture that goes elsewhere in the frame leaves the cuts as they are",
       [](Frame& f) { f.afterCover = [] { pixels(4, 4, 255).reset(); }; }, 300.0 * 300, 4},
      {"a note after a draw that drew nothing is ignored",
       [](Frame& f) {
         auto gone = pixels(8, 8, 255);
         gone->dispose();
         f.beforeCover = [&f, gone] {
           const Rgba white[4];
           const size_t mark = f.support.quadMark();
           f.support.drawRect(0, 0, 900, 600, kWholeUv, white, gone.get(), true, 1);
           f.support.noteCover({0, 0, 900, 600}, mark);
         };
       },
       300.0 * 300, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Frame f;
    c.setUp(f);
    f.run();
    const auto calls = f.mapCalls();
    ASSERT_EQ(calls.size(), c.mapQuads);
    EXPECT_EQ(f.renderer.stats().drawCalls, c.calls + c.mapQuads - 1);  // a piece is a draw of its own
    const double s = f.deviceW / 960.0;
    const double whole = 960.0 * 640 * s * s;
    EXPECT_NEAR(mapFill(f), whole - c.hidden, 1e-3);
    // Every piece is the whole quad, under a scissor at whole device pixels; the head after it is drawn under
    // the scissor in force before the cut.
    const Rect& m = f.mapRect;
    for (const auto* call : calls) {
      ASSERT_EQ(call->quads, 1u);
      const Vertex* v = call->vertices.data();
      EXPECT_EQ(std::min(v[0].x, v[1].x), float(std::min(m.x0, m.x1)));
      EXPECT_EQ(std::max(v[0].x, v[1].x), float(std::max(m.x0, m.x1)));
      EXPECT_EQ(v[0].u, (v[0].x - m.x0) / (m.x1 - m.x0));
      if (c.mapQuads > 1) {
        ASSERT_TRUE(call->scissor);
        const Rectangle& p = *call->scissor;
        for (double e : {p.x, p.y, p.width, p.height}) EXPECT_EQ(e, std::round(e));
        if (f.mapClip) {
          EXPECT_LE(p.right(), f.mapClip->right() * s);
        }
      }
    }
    for (const auto& call : f.renderer.calls()) {
      if (call.state.texture == f.head.get() && !c.setUpClips) {
        EXPECT_FALSE(call.scissor);
      }
    }
  }
}

TEST(CoverCut, AQuadWhollyUnderACoverIsNotSentAndTheCoversKeepToTheLargest) {
  // Under ten covers of growing size, a small quad wholly under the largest one is dropped with its call, and a
  // map under all of them is cut about the largest eight only.
  NullRenderer renderer;
  RenderSupport s(renderer);
  auto map = pixels(64, 64, 255), small = pixels(8, 8, 255), head = pixels(32, 32, 255);
  const Rgba white[4];
  s.beginFrame(960, 640, {0, 0, 960, 640}, {0, 0, 960, 640}, {0, 0, 0, 255}, true);
  s.drawRect(0, 0, 960, 640, kWholeUv, white, map.get(), true, 1);
  s.drawRect(850, 450, 940, 620, kWholeUv, white, small.get(), true, 1);
  double hidden = 0;
  for (int i = 0; i < 10; ++i) {
    const double side = 70 + i * 5;
    const Rectangle r{10 + (i % 5) * 165.0, i < 5 ? 10.0 : 330.0, side, side + 100};
    const size_t mark = s.quadMark();
    s.drawRect(r.x, r.y, r.right(), r.bottom(), kWholeUv, white, head.get(), true, 1);
    s.noteCover(r, mark);
    if (i >= 3) hidden += r.width * r.height;
  }
  const size_t mark = s.quadMark();
  s.drawRect(840, 440, 950, 630, kWholeUv, white, head.get(), true, 1);
  s.noteCover({840, 440, 110, 190}, mark);
  s.endFrame();
  size_t mapCalls = 0, smallCalls = 0;
  double fill = 0;
  for (const auto& c : renderer.calls()) {
    if (c.state.texture == small.get()) ++smallCalls;
    if (c.state.texture != map.get()) continue;
    ++mapCalls;
    ASSERT_TRUE(c.scissor);
    fill += c.scissor->width * c.scissor->height;  // the map spans the stage
  }
  EXPECT_EQ(smallCalls, 0u);
  // A handful of pieces at most, each a draw of its own, and the largest cover always among what they leave out.
  EXPECT_GT(mapCalls, 1u);
  EXPECT_LE(mapCalls, 8u);
  EXPECT_LE(fill, 960.0 * 640 - 110.0 * 190);
  // Only the eight largest covers count: the last and the row's seven largest, never the row's three smallest.
  EXPECT_GE(fill, 960.0 * 640 - hidden - 110.0 * 190);
}

namespace {

class CoverCutDisplay : public testsupport::AppFixture {};

}  // namespace

TEST_F(CoverCutDisplay, AMapUnderTheStandingFiguresHeadsIsCutButNotUnderFadingOnes) {
  // The battle's layers: a map spanning the stage, and figures, each a frame under a head tile whose opaque
  // rectangles are known. While the figures stand, the map is drawn about their heads; while they fade in, whole.
  auto renderer = std::make_shared<NullRenderer>();
  DisplayRuntime::Options o;
  o.stageWidth = 960;
  o.stageHeight = 640;
  o.deviceWidth = 960;
  o.deviceHeight = 640;
  DisplayRuntime runtime(renderer, o);
  auto layer = std::make_shared<Sprite>();
  layer->addChild(std::make_shared<Image>(Texture::fromData(pixels(1182, 640, 255))));
  layer->getChildAt(0)->setX(-222);
  media::Image page;
  page.width = page.height = 256;
  page.rgba.assign(256 * 256 * 4, 0);
  for (int y = 2; y < 173; ++y)
    for (int x = 42; x < 188; ++x) std::memset(&page.rgba[(static_cast<size_t>(y) * 256 + x) * 4], 255, 4);
  auto tile = Texture::fromTexture(Texture::fromImage(page), {40, 0, 150, 175});
  tile->trackInterior();
  media::Image tilePixels;
  tilePixels.width = 150;
  tilePixels.height = 175;
  for (int y = 0; y < 175; ++y)
    tilePixels.rgba.insert(tilePixels.rgba.end(), page.rgba.begin() + (y * 256 + 40) * 4,
                           page.rgba.begin() + (y * 256 + 190) * 4);
  tile->setOpaqueInterior(Texture::findOpaqueInterior(tilePixels));
  auto figures = std::make_shared<Sprite>();
  for (int i = 0; i < 3; ++i) {
    auto card = std::make_shared<Sprite>();
    card->setPosition(100 + i * 250, 200);
    card->addChild(std::make_shared<Image>(Texture::fromColor(100, 125, 0x40E040)));
    auto head = std::make_shared<Image>(tile);
    head->setPosition(i == 1 ? 110 : -10, -14);
    head->setScale(0.8);
    if (i == 1) head->setScaleX(-0.8);
    card->addChild(head);
    figures->addChild(card);
  }
  runtime.stage()->addChild(layer);
  runtime.stage()->addChild(figures);
  auto fill = [&](bool held) {
    runtime.setSkipUnchanged(held);
    runtime.invalidate();
    runtime.render();
    return runtime.lastPixelsFilled();
  };
  const double whole = fill(false);
  const Rectangle interior = tile->opaqueInterior()[0];
  const double perHead = std::floor(interior.width * 0.8) * std::floor(interior.height * 0.8);
  // Each head hides its opaque rectangle's whole device pixels, a row or column less at fractional edges.
  EXPECT_NEAR(fill(true), whole - 3 * perHead, 3 * (interior.width + interior.height) * 0.8 * 2);
  figures->setAlpha(14 / 255.0);
  EXPECT_DOUBLE_EQ(fill(true), fill(false));
}
