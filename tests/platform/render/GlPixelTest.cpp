#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayRuntime.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Window.h"
#include "support/AppFixture.h"
#include "support/GlContext.h"
#include "support/LogCapture.h"
#include "support/Paths.h"

using namespace platform;

namespace {

struct Px {
  int r, g, b, a;
};

Px at(const media::Image& img, int x, int y) {
  const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

::testing::AssertionResult near(const media::Image& img, int x, int y, Px want, int tol = 3) {
  Px got = at(img, x, y);
  if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol && std::abs(got.b - want.b) <= tol &&
      std::abs(got.a - want.a) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << got.r << "," << got.g << "," << got.b
                                       << "," << got.a << " not " << want.r << "," << want.g << "," << want.b << ","
                                       << want.a;
}

// Pixels of a sheet: four 16 x 16 cells (red, green, blue, white) with a 1 px black border in the white cell.
std::shared_ptr<Texture> sheet() {
  media::Image img;
  img.width = 64;
  img.height = 16;
  img.rgba.resize(64 * 16 * 4);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 64; ++x) {
      uint8_t* p = &img.rgba[(y * 64 + x) * 4];
      int cell = x / 16;
      bool border = cell == 3 && (x % 16 == 0 || x % 16 == 15 || y == 0 || y == 15);
      p[0] = cell == 0 || cell == 3 ? 255 : 0;
      p[1] = cell == 1 || cell == 3 ? 255 : 0;
      p[2] = cell == 2 || cell == 3 ? 255 : 0;
      if (border) p[0] = p[1] = p[2] = 0;
      p[3] = 255;
    }
  return Texture::fromImage(std::move(img), "sheet");
}

// A 150 x 175 head placed at x 40 of a transparent page, as the card heads' cache holds one: its tile, which
// looks for its opaque rectangles.
std::shared_ptr<Texture> tileOnPage(const media::Image& head) {
  media::Image page;
  page.width = page.height = 256;
  page.rgba.assign(256 * 256 * 4, 0);
  for (int y = 0; y < 175; ++y)
    std::memcpy(&page.rgba[(static_cast<size_t>(y) * 256 + 40) * 4], &head.rgba[static_cast<size_t>(y) * 150 * 4],
                150 * 4);
  auto tile = Texture::fromTexture(Texture::fromImage(std::move(page), "page"), {40, 0, 150, 175});
  tile->trackInterior();
  return tile;
}

// An offscreen window and GL renderer, or a skip with the reason.
class GlTest : public testsupport::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    testsupport::keepGlDriverLoaded();
    WindowOptions o;
    o.videoDriver = "offscreen";
    o.hidden = true;
    o.vsync = false;
    o.width = 480;
    o.height = 320;
    std::string why;
    window = Window::create(o, &why);
    if (!window) GTEST_SKIP() << "no offscreen GL window here: " << why;
    gl = GlRenderer::create(&why);
    if (!gl) GTEST_SKIP() << "no usable GL 3.3 context here: " << why;
    startRuntime();
  }
  // A 240 x 160 stage on a black background, drawn by `gl`.
  void startRuntime() {
    DisplayRuntime::Options ro;
    ro.stageWidth = 240;
    ro.stageHeight = 160;
    ro.deviceWidth = window->drawableWidth();
    ro.deviceHeight = window->drawableHeight();
    runtime = std::make_unique<DisplayRuntime>(gl, ro);
    runtime->stage()->setColor(0x000000);
  }
  void TearDown() override {
    runtime.reset();
    gl.reset();
    window.reset();
    AppFixture::TearDown();
  }
  media::Image shot() {
    auto img = runtime->screenshotStage();
    EXPECT_TRUE(img.has_value());
    return img ? *img : media::Image{};
  }
  std::unique_ptr<Window> window;
  std::shared_ptr<GlRenderer> gl;
  std::unique_ptr<DisplayRuntime> runtime;
};

}  // namespace

TEST_F(GlTest, SceneOfAtlasNineSliceFilterAndClip) {
  auto atlas = std::make_shared<TextureAtlas>(sheet());
  atlas->addRegion("red", {0, 0, 16, 16});
  atlas->addRegion("green", {16, 0, 16, 16});
  atlas->addRegion("framed", {48, 0, 16, 16});
  Stage& stage = *runtime->stage();

  // An atlas image, doubled.
  auto green = std::make_shared<Image>(atlas->getTexture("green"));
  green->setPosition(10, 10);
  green->setScale(2);
  stage.addChild(green);

  // A nine-slice of the bordered cell stretched to 60 x 30: a 1 px border, white inside.
  auto nine = std::make_shared<Scale9Image>(atlas->getTexture("framed"), Rectangle{2, 2, 12, 12});
  nine->setPosition(60, 10);
  nine->setSize(60, 30);
  nine->setSmoothing(false);
  stage.addChild(nine);

  // A pure red quad through a grey colour matrix.
  auto red = std::make_shared<Quad>(20, 20, 0xFF0000);
  red->setPosition(130, 10);
  red->setFilter(std::make_shared<ColorMatrixFilter>(ColorMatrixFilter::grayscale()));
  stage.addChild(red);

  // A clipped box: a 40 x 40 blue quad of which only the left 10 columns show.
  auto box = std::make_shared<Sprite>();
  box->setPosition(170, 10);
  box->setClipRect(Rectangle{0, 0, 10, 40});
  box->addChild(std::make_shared<Quad>(40, 40, 0x0000FF));
  stage.addChild(box);

  auto img = shot();
  ASSERT_EQ(img.width, 240);
  ASSERT_EQ(img.height, 160);
  EXPECT_TRUE(near(img, 25, 25, {0, 255, 0, 255}));
  EXPECT_TRUE(near(img, 9, 9, {0, 0, 0, 255}));
  EXPECT_TRUE(near(img, 60, 20, {0, 0, 0, 255}));        // left border column
  EXPECT_TRUE(near(img, 90, 25, {255, 255, 255, 255}));  // stretched middle
  EXPECT_TRUE(near(img, 119, 25, {0, 0, 0, 255}));       // right border column
  EXPECT_TRUE(near(img, 90, 39, {0, 0, 0, 255}));        // bottom border row
  int grey = static_cast<int>(0.299 * 255 + 0.5);
  EXPECT_TRUE(near(img, 140, 20, {grey, grey, grey, 255}));
  EXPECT_TRUE(near(img, 175, 30, {0, 0, 255, 255}));
  EXPECT_TRUE(near(img, 185, 30, {0, 0, 0, 255}));  // clipped away
}

TEST_F(GlTest, BlendModesAlphaAndTint) {
  Stage& stage = *runtime->stage();
  stage.setColor(0x808080);
  // Half-transparent white over grey.
  auto half = std::make_shared<Quad>(20, 20, 0xFFFFFF);
  half->setAlpha(0.5);
  stage.addChild(half);
  // "none" ignores the texture's alpha: a transparent texture shows black.
  auto clear = std::make_shared<Image>(Texture::fromColor(20, 20, 0xFFFFFF, 0.f));
  clear->setX(30);
  clear->setBlendMode(BlendMode::None);
  stage.addChild(clear);
  // Additive red over grey, and a tinted white image.
  auto add = std::make_shared<Quad>(20, 20, 0x400000);
  add->setX(60);
  add->setBlendMode(BlendMode::Add);
  stage.addChild(add);
  auto tinted = std::make_shared<Image>(Texture::fromColor(20, 20, 0xFFFFFF));
  tinted->setX(90);
  tinted->setColor(0x00FF00);
  stage.addChild(tinted);

  auto img = shot();
  EXPECT_TRUE(near(img, 10, 10, {192, 192, 192, 255}));
  EXPECT_TRUE(near(img, 40, 10, {0, 0, 0, 0}));
  EXPECT_TRUE(near(img, 70, 10, {192, 128, 128, 255}));
  EXPECT_TRUE(near(img, 100, 10, {0, 255, 0, 255}));
  EXPECT_TRUE(near(img, 150, 100, {128, 128, 128, 255}));
}

// Large opaque quads are drawn without blending; the picture is the one blending gives. A sheet of 32 x 64 px
// cells: opaque blue (columns 0-1), transparent (2), half-transparent white (3).
TEST_F(GlTest, OpaqueQuadsDrawAsBlendingWould) {
  media::Image px;
  px.width = 128;
  px.height = 64;
  px.rgba.resize(128 * 64 * 4);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 128; ++x) {
      uint8_t* p = &px.rgba[(y * 128 + x) * 4];
      const int cell = x / 32;
      const uint8_t c[4][4] = {{0, 0, 255, 255}, {0, 0, 255, 255}, {0, 0, 0, 0}, {255, 255, 255, 128}};
      std::memcpy(p, c[cell], 4);
    }
  auto atlas = std::make_shared<TextureAtlas>(Texture::fromImage(std::move(px), "cells"));
  atlas->addRegion("inner", {8, 4, 48, 56});  // blue all round, one texel of margin included
  atlas->addRegion("edge", {32, 0, 32, 64});  // blue, its right neighbour transparent
  atlas->addRegion("half", {96, 0, 32, 32});
  Stage& stage = *runtime->stage();
  stage.setColor(0xFF0000);
  auto add = [&](const char* region, double x, double y, double scale) {
    auto img = std::make_shared<Image>(atlas->getTexture(region));
    img->setPosition(x, y);
    img->setScale(scale);
    stage.addChild(img);
  };
  // One batch of three runs, kept in order: opaque, half white over it, opaque again over that.
  add("inner", 0, 0, 3);
  add("half", 40, 40, 1);
  add("inner", 60, 0, 3);
  auto img = shot();
  EXPECT_EQ(gl->stats().drawCalls, 3u);
  EXPECT_TRUE(near(img, 30, 30, {0, 0, 255, 255}));
  EXPECT_TRUE(near(img, 50, 50, {128, 128, 255, 255}));
  EXPECT_TRUE(near(img, 66, 60, {0, 0, 255, 255}));
  EXPECT_TRUE(near(img, 220, 30, {255, 0, 0, 255}));

  // At the edge by the transparent cell the filtered texels are partly clear: blended over the red.
  stage.removeChildren();
  add("edge", 0, 0, 5);
  img = shot();
  EXPECT_TRUE(near(img, 80, 80, {0, 0, 255, 255}));
  EXPECT_TRUE(near(img, 159, 80, {102, 0, 153, 255}, 6));
}

TEST_F(GlTest, GlowRenderTextureAndLetterbox) {
  Stage& stage = *runtime->stage();
  stage.setColor(0x202020);
  auto q = std::make_shared<Quad>(20, 20, 0xFFFFFF);
  q->setPosition(100, 60);
  q->setFilter(std::make_shared<GlowFilter>(0xFF0000, 1, 4, 2));
  stage.addChild(q);

  auto rt = RenderTexture::create(32, 32);
  auto blue = std::make_shared<Quad>(16, 16, 0x0000FF);
  blue->setPosition(8, 8);
  rt->draw(*blue);
  auto pixels = rt->readPixels();
  ASSERT_TRUE(pixels.has_value());
  EXPECT_TRUE(near(*pixels, 16, 16, {0, 0, 255, 255}));
  EXPECT_TRUE(near(*pixels, 2, 2, {0, 0, 0, 0}));
  auto shown = std::make_shared<Image>(rt);
  shown->setPosition(10, 100);
  stage.addChild(shown);

  auto img = shot();
  EXPECT_TRUE(near(img, 110, 70, {255, 255, 255, 255}));  // the object over its glow
  Px halo = at(img, 98, 70);                              // just outside: red glow
  EXPECT_GT(halo.r, 60);
  EXPECT_LT(halo.g, 20);
  EXPECT_TRUE(near(img, 60, 70, {32, 32, 32, 255}));  // far away: the stage's colour
  EXPECT_TRUE(near(img, 26, 116, {0, 0, 255, 255}));

  // The back buffer: a 480 x 320 window shows the 240 x 160 stage doubled; a wider one gets bars.
  runtime->setDeviceSize(window->drawableWidth(), window->drawableHeight());
  runtime->render();
  auto back = runtime->readBackBuffer();
  ASSERT_TRUE(back.has_value());
  EXPECT_TRUE(near(*back, 220, 140, {255, 255, 255, 255}));
  EXPECT_TRUE(near(*back, 52, 232, {0, 0, 255, 255}));
  runtime->setDeviceSize(480, 200);  // 300 x 200 at x 90
  runtime->render();
  back = runtime->readBackBuffer();
  ASSERT_TRUE(back.has_value());
  EXPECT_TRUE(near(*back, 40, 100, {0, 0, 0, 255}));     // bar
  EXPECT_TRUE(near(*back, 100, 20, {32, 32, 32, 255}));  // stage background
  EXPECT_TRUE(near(*back, 228, 88, {255, 255, 255, 255}));
}

TEST_F(GlTest, TexturesUploadAgainAfterALostContext) {
  auto img = std::make_shared<Image>(Texture::fromColor(8, 8, 0xFFAA00));
  img->setScale(4);
  runtime->stage()->addChild(img);
  EXPECT_TRUE(near(shot(), 10, 10, {255, 170, 0, 255}));
  gl->onContextLost();
  EXPECT_TRUE(near(shot(), 10, 10, {255, 170, 0, 255}));
  // New pixels on the same texture show at the next frame.
  media::Image px;
  px.width = px.height = 8;
  px.rgba.assign(8 * 8 * 4, 255);
  img->texture()->root()->setPixels(px);
  EXPECT_TRUE(near(shot(), 10, 10, {255, 255, 255, 255}));
}

// Frames that would draw the picture already shown are skipped; what reads the picture still sees it, and each
// change that the draw commands do not show (pixels written in place, a lost context) draws again.
TEST_F(GlTest, SkippedFramesKeepThePictureReadable) {
  runtime->setDeviceSize(window->drawableWidth(), window->drawableHeight());
  auto img = std::make_shared<Image>(Texture::fromColor(8, 8, 0xFFAA00));
  img->setScale(4);
  img->setPosition(10, 10);
  runtime->stage()->addChild(img);
  runtime->render();
  ASSERT_TRUE(runtime->lastFrameSubmitted());
  const uint64_t draws = gl->stats().drawCalls;
  window->swap();  // the back buffer may now hold anything
  for (int i = 0; i < 3; ++i) {
    runtime->render();
    EXPECT_FALSE(runtime->lastFrameSubmitted());
  }
  EXPECT_EQ(gl->stats().drawCalls, draws);  // still the last submitted frame's
  auto back = runtime->readBackBuffer();
  ASSERT_TRUE(back.has_value());
  EXPECT_TRUE(near(*back, 40, 40, {255, 170, 0, 255}));  // stage (12, 12), doubled
  EXPECT_TRUE(near(*back, 100, 100, {0, 0, 0, 255}));
  auto s = shot();
  EXPECT_TRUE(near(s, 12, 12, {255, 170, 0, 255}));
  EXPECT_TRUE(near(s, 60, 60, {0, 0, 0, 255}));

  media::Image px;
  px.width = px.height = 8;
  px.rgba.assign(8 * 8 * 4, 255);
  struct Case {
    const char* what;
    std::function<void()> change;
    Px want;
  };
  const Case cases[] = {
      {"pixels written in place", [&] { img->texture()->root()->setPixels(px); }, {255, 255, 255, 255}},
      {"lost context", [&] { gl->onContextLost(); }, {255, 255, 255, 255}},
      {"tint", [&] { img->setColor(0x0000FF); }, {0, 0, 255, 255}},
  };
  for (const Case& c : cases) {
    runtime->render();  // the last shot's frame cleared the back buffer: drawn again
    runtime->render();
    ASSERT_FALSE(runtime->lastFrameSubmitted()) << c.what;
    c.change();
    runtime->render();
    EXPECT_TRUE(runtime->lastFrameSubmitted()) << c.what;
    back = runtime->readBackBuffer();
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(near(*back, 40, 40, c.want)) << c.what;
    EXPECT_TRUE(near(shot(), 12, 12, c.want)) << c.what;
  }
}

// A held frame joins the draws of a texture where no draw between shares a pixel with them; what reaches the back
// buffer is the frame drawn in order, byte for byte: cells of two sheets, translucent ones over their neighbours
// and on half pixels, whose edges run through pixel centres at one stage pixel to a device pixel, and below them
// a row of seams, a translucent cell whose bottom edge runs through the centres of the first row of the opaque
// cell after it (a row that the rasterizer gives one of them or both).
TEST_F(GlTest, JoinedDrawsShowThePicturesOfTheFrameDrawnInOrder) {
  runtime->setDeviceSize(240, 160);
  auto cells = sheet();
  auto wash = Texture::fromColor(8, 8, 0x30C0FF);
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 6; ++col) {
      auto cell = std::make_shared<Image>(Texture::fromTexture(cells, {16.0 * ((row + col) % 4), 0, 16, 16}));
      cell->setPosition(8 + col * 36, 8 + row * 36 + (col % 2) * 0.5);
      runtime->stage()->addChild(cell);
      // Over its own cell, and on odd columns over the next one too; on half pixels on odd rows.
      auto over = std::make_shared<Image>(wash);
      over->setAlpha(0.6);
      over->setPosition(18 + col * 36 + (row % 2) * 0.5, 14 + row * 36 + (row % 2) * 0.5);
      over->setScale(col % 2 ? 3.5 : 1.5);
      runtime->stage()->addChild(over);
    }
  for (int col = 0; col < 6; ++col) {
    auto over = std::make_shared<Image>(wash);
    over->setAlpha(0.6);
    over->setPosition(8 + col * 36, 140.5);
    runtime->stage()->addChild(over);
    auto below = std::make_shared<Image>(Texture::fromTexture(cells, {0, 0, 16, 16}));
    below->setPosition(8 + col * 36, 148);
    runtime->stage()->addChild(below);
  }
  runtime->setSkipUnchanged(false);
  runtime->render();
  const uint64_t straightDraws = runtime->lastDrawCount();
  auto straight = runtime->readBackBuffer();
  ASSERT_TRUE(straight.has_value());
  runtime->setSkipUnchanged(true);
  runtime->invalidate();
  runtime->render();
  ASSERT_TRUE(runtime->lastFrameSubmitted());
  EXPECT_LT(runtime->lastDrawCount(), straightDraws);
  auto joined = runtime->readBackBuffer();
  ASSERT_TRUE(joined.has_value());
  ASSERT_EQ(joined->rgba.size(), straight->rgba.size());
  size_t differ = 0;
  for (size_t i = 0; i < joined->rgba.size(); ++i) differ += joined->rgba[i] != straight->rgba[i];
  EXPECT_EQ(differ, 0u) << "bytes that differ of " << joined->rgba.size();
}

namespace {

std::vector<uint8_t> readAll(const std::filesystem::path& f) {
  std::ifstream in(f, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const std::filesystem::path& f, const std::vector<uint8_t>& b) {
  std::ofstream(f, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(b.data()), b.size());
}

// The file's closing checksum (64-bit FNV-1a over everything before it), for a test that damages what it covers.
void resealProgramFile(std::vector<uint8_t>& b) {
  uint64_t h = 1469598103934665603ull;
  for (size_t i = 0; i + 8 < b.size(); ++i) h = (h ^ b[i]) * 1099511628211ull;
  std::memcpy(b.data() + b.size() - 8, &h, 8);
}

}  // namespace

// A renderer that keeps its programs in a file loads them on the next start instead of compiling; a damaged file,
// or a binary the driver refuses, is compiled again and the file written anew. Every start draws the same pixels.
TEST_F(GlTest, ProgramsKeptInAFileServeTheNextStart) {
  testsupport::TempDir dir;
  const auto file = dir.path() / "programs.bin";
  // A flat quad, a tinted image and a colour matrix (an effect program, built on first use).
  auto start = [&](testsupport::LogCapture& log) {
    runtime.reset();
    gl.reset();
    GlRenderer::Options o;
    o.programCache = file;
    std::string why;
    gl = GlRenderer::create(o, &why);
    EXPECT_TRUE(gl) << why;
    if (!gl) return media::Image{};
    startRuntime();
    Stage& stage = *runtime->stage();
    stage.addChild(std::make_shared<Quad>(20, 20, 0xFF0000));
    auto tinted = std::make_shared<Image>(Texture::fromColor(20, 20, 0xFFFFFF));
    tinted->setX(30);
    tinted->setColor(0x00FF00);
    stage.addChild(tinted);
    auto grey = std::make_shared<Quad>(20, 20, 0xFF0000);
    grey->setX(60);
    grey->setFilter(std::make_shared<ColorMatrixFilter>(ColorMatrixFilter::grayscale()));
    stage.addChild(grey);
    auto img = shot();
    EXPECT_FALSE(log.contains("renderer: effect program"));
    return img;
  };
  auto drawsTheScene = [](const media::Image& img) {
    const int g = static_cast<int>(0.299 * 255 + 0.5);
    return near(img, 10, 10, {255, 0, 0, 255}) && near(img, 40, 10, {0, 255, 0, 255}) &&
           near(img, 70, 10, {g, g, g, 255}) && near(img, 100, 10, {0, 0, 0, 255});
  };
  const char* kCompiled = "programs compiled and kept";
  {
    testsupport::LogCapture log;
    EXPECT_TRUE(drawsTheScene(start(log)));
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "this driver hands out no program binaries";
    EXPECT_EQ(log.count(kCompiled), 2u);  // the two plain programs at start, the effect on its first use
  }
  const std::vector<uint8_t> good = readAll(file);
  {
    testsupport::LogCapture log;
    EXPECT_TRUE(drawsTheScene(start(log)));
    EXPECT_EQ(log.count(kCompiled), 0u);
    EXPECT_EQ(readAll(file), good);
  }
  std::vector<uint8_t> flipped = good, cut(good.begin(), good.begin() + good.size() / 2), refused = good;
  flipped[good.size() / 2] ^= 0x40;
  // Inside the first binary, past the driver's own header, with the file's checksum made right again.
  refused[20 + 12 + 40] ^= 0x40;
  resealProgramFile(refused);
  const std::string text = "not a program file";
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* logged;
  } cases[] = {
      {"a flipped byte", flipped, "holds no programs"},
      {"half the file", cut, "holds no programs"},
      {"another file", std::vector<uint8_t>(text.begin(), text.end()), "holds no programs"},
      {"a binary the driver refuses", refused, "the driver refused the kept program"},
  };
  for (const auto& c : cases) {
    writeAll(file, c.bytes);
    {
      testsupport::LogCapture log;
      EXPECT_TRUE(drawsTheScene(start(log))) << c.what;
      EXPECT_TRUE(log.contains(c.logged)) << c.what;
      EXPECT_GE(log.count(kCompiled), 1u) << c.what;
    }
    testsupport::LogCapture log;
    EXPECT_TRUE(drawsTheScene(start(log))) << c.what;
    EXPECT_EQ(log.count(kCompiled), 0u) << c.what << ": the file was written anew";
  }
}

// The same shaders serve phones: an ES 3.0 context (Mesa offers one through EGL) draws the same pixels.
TEST(GlEs, ShadersCompileAndDrawOnGlEs3) {
  platform::resetSingletonsForTests();
  testsupport::keepGlDriverLoaded();
  WindowOptions o;
  o.videoDriver = "offscreen";
  o.hidden = true;
  o.vsync = false;
  o.width = 64;
  o.height = 64;
  o.openGlEs = true;
  std::string why;
  auto window = Window::create(o, &why);
  if (!window) GTEST_SKIP() << "no GL ES 3.0 context here: " << why;
  auto gl = GlRenderer::create(&why);
  ASSERT_TRUE(gl) << why;
  {
    DisplayRuntime::Options ro;
    ro.stageWidth = ro.stageHeight = 64;
    ro.deviceWidth = window->drawableWidth();
    ro.deviceHeight = window->drawableHeight();
    DisplayRuntime rt(gl, ro);
    auto q = std::make_shared<Quad>(32, 32, 0x00FF00);
    q->setFilter(std::make_shared<ColorMatrixFilter>(ColorMatrixFilter::invert()));
    rt.stage()->addChild(q);
    auto img = rt.screenshotStage();
    ASSERT_TRUE(img.has_value());
    EXPECT_TRUE(near(*img, 10, 10, {255, 0, 255, 255}));
    EXPECT_TRUE(near(*img, 50, 50, {0, 0, 0, 255}));
  }
  gl.reset();
  window.reset();
  platform::resetSingletonsForTests();
}

// A texture keeps its straight pixels through an upload; one with a restorer gives them up once uploaded and
// gets them back from the restorer after a lost context. Both draw the same half-transparent colour.
TEST_F(GlTest, UploadsKeepOrReleaseThePixelsAsTheTextureAllows) {
  auto halfRed = [] {
    media::Image px;
    px.width = px.height = 8;
    px.rgba.resize(8 * 8 * 4);
    for (size_t i = 0; i < px.rgba.size(); i += 4) {
      px.rgba[i] = 255;
      px.rgba[i + 3] = 128;
    }
    return px;
  };
  auto kept = std::make_shared<Image>(Texture::fromImage(halfRed(), "kept"));
  auto restorable = std::make_shared<Image>(Texture::fromImage(halfRed(), "restorable"));
  int restored = 0;
  restorable->texture()->root()->setRestorer([&]() -> std::optional<media::Image> {
    ++restored;
    return halfRed();
  });
  kept->setScale(4);
  restorable->setScale(4);
  restorable->setX(40);
  runtime->stage()->addChild(kept);
  runtime->stage()->addChild(restorable);

  for (int round = 0; round < 2; ++round) {
    auto img = shot();
    EXPECT_TRUE(near(img, 10, 10, {128, 0, 0, 255})) << "round " << round;
    EXPECT_TRUE(near(img, 50, 10, {128, 0, 0, 255})) << "round " << round;
    const media::Image& straight = kept->texture()->root()->image();
    ASSERT_EQ(straight.rgba.size(), 8u * 8 * 4);
    EXPECT_EQ(straight.rgba[0], 255);  // not premultiplied in place
    EXPECT_EQ(straight.rgba[3], 128);
    EXPECT_FALSE(restorable->texture()->root()->hasPixels());
    EXPECT_EQ(restored, round);
    gl->onContextLost();
  }
}

TEST_F(GlTest, ARegionUpdateReplacesOnlyThatRegion) {
  media::Image px;
  px.width = px.height = 8;
  px.rgba.assign(8 * 8 * 4, 0);
  for (size_t i = 0; i < px.rgba.size(); i += 4) px.rgba[i] = px.rgba[i + 3] = 255;
  auto image = std::make_shared<Image>(Texture::fromImage(std::move(px), "page"));
  image->setScale(4);
  runtime->stage()->addChild(image);
  TextureData* root = image->texture()->root();
  EXPECT_TRUE(near(shot(), 24, 16, {255, 0, 0, 255}));

  std::vector<uint8_t> green(4 * 8 * 4, 0);
  for (size_t i = 0; i < green.size(); i += 4) green[i + 1] = green[i + 3] = 255;
  const uint64_t uploaded = root->version();
  ASSERT_EQ(root->dirtySince(), uploaded);
  ASSERT_TRUE(root->updatePixels(4, 0, 4, 8, green.data(), 4 * 4));
  EXPECT_EQ(root->dirtyRegion().x, 4);
  EXPECT_EQ(root->dirtyRegion().w, 4);
  for (int round = 0; round < 2; ++round) {  // the region alone, then the whole texture after a lost context
    auto img = shot();
    EXPECT_TRUE(near(img, 8, 16, {255, 0, 0, 255})) << round;
    EXPECT_TRUE(near(img, 24, 16, {0, 255, 0, 255})) << round;
    EXPECT_TRUE(root->dirtyRegion().empty());
    gl->onContextLost();
  }
  EXPECT_FALSE(root->updatePixels(6, 0, 4, 8, green.data(), 4 * 4));  // past the edge: nothing written
}

TEST_F(GlTest, AFrameUnderAnOpaqueHeadShowsTheSameWhereverItIsNotDrawn) {
  // A head tile of a transparent page: opaque but for a 2 px margin and round corners, with a gradient; under
  // it a frame that shows only at the head's lower margin, and a frame it covers whole. Drawn before the
  // head's interior is known, all is drawn; after, the one frame's strip alone and the other not at all: the
  // same pixels.
  media::Image head;
  head.width = 150;
  head.height = 175;
  head.rgba.assign(150 * 175 * 4, 0);
  for (int y = 2; y < 173; ++y)
    for (int x = 2; x < 148; ++x) {
      const int cx = x < 12 ? 12 - x : x > 137 ? x - 137 : 0, cy = y < 12 ? 12 - y : y > 162 ? y - 162 : 0;
      if (cx * cx + cy * cy > 100) continue;
      uint8_t* p = &head.rgba[(static_cast<size_t>(y) * 150 + x) * 4];
      p[0] = static_cast<uint8_t>(x);
      p[1] = static_cast<uint8_t>(y);
      p[2] = 200;
      p[3] = 255;
    }
  auto tile = tileOnPage(head);
  auto card = std::make_shared<Sprite>();
  card->setPosition(30.3, 10.6);
  auto frame = std::make_shared<Image>(Texture::fromColor(100, 125, 0x40E040));
  auto covered = std::make_shared<Image>(Texture::fromColor(60, 60, 0xE04040));
  covered->setPosition(20, 30);
  auto headImage = std::make_shared<Image>(tile);
  headImage->setScale(0.8);
  headImage->setScaleX(-0.8);  // mirrored about its place, as the other side's heads are
  headImage->setPosition(110, -14);
  card->addChild(frame);
  card->addChild(covered);
  card->addChild(headImage);
  runtime->stage()->addChild(card);
  const auto whole = shot();
  const double wholeFill = gl->stats().pixelsFilled;
  tile->setOpaqueInterior(Texture::findOpaqueInterior(head));  // the head's pixels are in
  const auto hidden = shot();
  EXPECT_LT(gl->stats().pixelsFilled, wholeFill - 3600);
  ASSERT_EQ(whole.rgba.size(), hidden.rgba.size());
  size_t differ = 0;
  for (size_t i = 0; i < whole.rgba.size(); ++i) differ += whole.rgba[i] != hidden.rgba[i];
  EXPECT_EQ(differ, 0u);
  EXPECT_TRUE(near(hidden, 80, 135, {0x40, 0xE0, 0x40, 255}));  // the frame below the head's edge
}

namespace {

// A head tile on a transparent page as the card heads' cache holds one: opaque but for a 2 px margin and round
// corners, with a gradient.
media::Image headPixels(int w, int h) {
  media::Image head;
  head.width = w;
  head.height = h;
  head.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
  for (int y = 2; y < h - 2; ++y)
    for (int x = 2; x < w - 2; ++x) {
      const int cx = x < 12       ? 12 - x
                     : x > w - 13 ? x - (w - 13)
                                  : 0,
                cy = y < 12       ? 12 - y
                     : y > h - 13 ? y - (h - 13)
                                  : 0;
      if (cx * cx + cy * cy > 100) continue;
      uint8_t* p = &head.rgba[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = static_cast<uint8_t>(x * 3);
      p[1] = static_cast<uint8_t>(y * 5);
      p[2] = 200;
      p[3] = 255;
    }
  return head;
}

}  // namespace

TEST_F(GlTest, AMapUnderLaterOpaqueHeadsShowsTheSameAsDrawnWhole) {
  // A map of noisy opaque texels spanning the stage in one layer, and in another two figures, each a card frame
  // under a head whose opaque rectangles are known (one mirrored, at fractional places and scales). A held frame
  // draws the map only about the heads, as the whole quad under a scissor of each piece that shows, so its pixels
  // are those of the map drawn whole while fewer are filled. At the stage's own scale, doubled and at uneven ones.
  media::Image map;
  map.width = 197;
  map.height = 131;
  map.rgba.resize(static_cast<size_t>(map.width) * map.height * 4);
  uint32_t seed = 12345;
  for (size_t i = 0; i < map.rgba.size(); ++i) {
    seed = seed * 1103515245u + 12345u;
    map.rgba[i] = (i % 4 == 3) ? 255 : static_cast<uint8_t>(seed >> 16);
  }
  auto mapImage = std::make_shared<Image>(Texture::fromImage(std::move(map), "map"));
  mapImage->setPosition(-31.25, -3.5);
  mapImage->setScale(1.37);
  auto layer = std::make_shared<Sprite>();
  layer->addChild(mapImage);
  auto figures = std::make_shared<Sprite>();
  const media::Image head = headPixels(150, 175);
  auto tile = tileOnPage(head);
  tile->setOpaqueInterior(Texture::findOpaqueInterior(head));
  const struct { double x, y, scaleX, scaleY; } placed[] = {{20.3, 9.6, 0.8, 0.8}, {201.7, 30.2, -0.9, 0.77}};
  for (const auto& p : placed) {
    auto card = std::make_shared<Sprite>();
    card->setPosition(p.x, p.y);
    card->addChild(std::make_shared<Image>(Texture::fromColor(100, 125, 0x40E040)));
    auto headImage = std::make_shared<Image>(tile);
    headImage->setScaleX(p.scaleX);
    headImage->setScaleY(p.scaleY);
    headImage->setPosition(p.scaleX < 0 ? 110 : -10, -14);
    card->addChild(headImage);
    figures->addChild(card);
  }
  runtime->stage()->addChild(layer);
  runtime->stage()->addChild(figures);

  const int sizes[][2] = {{240, 160}, {480, 320}, {413, 301}, {310, 206}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size[0]) + " x " + std::to_string(size[1]));
    runtime->setDeviceSize(size[0], size[1]);
    runtime->setSkipUnchanged(false);  // drawn as it comes, every quad whole
    runtime->render();
    const auto whole = runtime->readBackBuffer();
    const double wholeFill = gl->stats().pixelsFilled;
    const uint64_t wholeQuads = gl->stats().quads;
    runtime->setSkipUnchanged(true);
    runtime->invalidate();
    runtime->render();
    ASSERT_TRUE(runtime->lastFrameSubmitted());
    const auto held = runtime->readBackBuffer();
    ASSERT_TRUE(whole && held);
    EXPECT_GT(gl->stats().quads, wholeQuads);  // the map once for each piece
    EXPECT_LT(gl->stats().pixelsFilled, wholeFill);
    ASSERT_EQ(whole->rgba.size(), held->rgba.size());
    size_t differ = 0;
    for (size_t i = 0; i < whole->rgba.size(); ++i) differ += whole->rgba[i] != held->rgba[i];
    EXPECT_EQ(differ, 0u);
  }
}
