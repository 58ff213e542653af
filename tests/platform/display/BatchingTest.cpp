#include <gtest/gtest.h>

#include <cstring>

#include "DisplayTestUtil.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "platform/render/RenderSupport.h"

using namespace platform;
using displaytest::DisplayFixture;
using displaytest::gridAtlas;

namespace {

// What each frame sends: frames equal to the last one go to the backend too.
class BatchingTest : public DisplayFixture {
 protected:
  void SetUp() override {
    DisplayFixture::SetUp();
    runtime->setSkipUnchanged(false);
  }
  size_t frame() {
    runtime->render();
    return renderer->calls().size();
  }
  std::shared_ptr<Image> imageAt(const std::shared_ptr<TextureAtlas>& atlas, int i, DisplayObjectContainer& into) {
    auto img = std::make_shared<Image>(atlas->getTexture("t" + std::to_string(i % 100)));
    img->setPosition(i % 50 * 18, i / 50 * 18);
    into.addChild(img);
    return img;
  }
};

}  // namespace

TEST_F(BatchingTest, OneAtlasIsOneDrawCall) {
  auto atlas = gridAtlas("t", 100);
  auto layer = std::make_shared<Sprite>();
  auto nested = std::make_shared<Sprite>();
  nested->setPosition(5, 5);
  nested->setRotation(0.3);
  layer->addChild(nested);
  stage().addChild(layer);
  for (int i = 0; i < 100; ++i) imageAt(atlas, i, i % 2 ? *nested : *layer);
  ASSERT_EQ(frame(), 1u);
  EXPECT_EQ(renderer->calls()[0].quads, 100u);
  EXPECT_EQ(renderer->calls()[0].state.texture, atlas->texture()->root());
  EXPECT_EQ(runtime->lastDrawCount(), 1u);
}

// A run longer than the batch's first storage grows it; one longer than a draw call takes (16-bit indices)
// goes on in a second call of the same state. The next frame batches alike.
TEST_F(BatchingTest, LongRunsGrowTheBatchAndSplitAtTheCallLimit) {
  auto atlas = gridAtlas("t", 100);
  constexpr size_t kCallLimit = 16384;
  for (size_t i = 0; i < kCallLimit + 100; ++i) imageAt(atlas, static_cast<int>(i), stage());
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_EQ(frame(), 2u);
    const auto& calls = renderer->calls();
    EXPECT_EQ(calls[0].quads, kCallLimit);
    EXPECT_EQ(calls[1].quads, 100u);
    EXPECT_EQ(calls[1].state.texture, atlas->texture()->root());
    EXPECT_FLOAT_EQ(calls[1].vertices[0].x, static_cast<float>(kCallLimit % 50 * 18));
    renderer->clearCalls();
  }
}

TEST_F(BatchingTest, StateChangesSplitBatches) {
  auto a = gridAtlas("t", 100, 0xFF0000), b = gridAtlas("t", 100, 0x00FF00);
  for (int i = 0; i < 100; ++i) imageAt(i % 2 ? b : a, i, stage());
  EXPECT_EQ(frame(), 100u);

  stage().removeChildren();
  for (int i = 0; i < 10; ++i) imageAt(a, i, stage());
  stage().getChildAt(5)->setBlendMode(BlendMode::Add);
  EXPECT_EQ(frame(), 3u);
  EXPECT_EQ(renderer->calls()[1].state.blend, BlendMode::Add);
  std::static_pointer_cast<Image>(stage().getChildAt(5))->setBlendMode(BlendMode::Auto);
  std::static_pointer_cast<Image>(stage().getChildAt(6))->setSmoothing(false);
  EXPECT_EQ(frame(), 3u);
  std::static_pointer_cast<Image>(stage().getChildAt(6))->setSmoothing(true);
  stage().addChildAt(std::make_shared<Quad>(5, 5), 3);  // flat colour in between
  EXPECT_EQ(frame(), 3u);
  EXPECT_EQ(renderer->calls()[1].state.texture, nullptr);
}

TEST_F(BatchingTest, HiddenAndEmptyObjectsDrawNothing) {
  auto atlas = gridAtlas("t", 4);
  auto shown = imageAt(atlas, 0, stage());
  imageAt(atlas, 1, stage())->setVisible(false);
  imageAt(atlas, 2, stage())->setAlpha(0);
  imageAt(atlas, 3, stage())->setScaleX(0);
  stage().addChild(std::make_shared<Image>());  // no texture
  auto gone = displaytest::colorTexture(4, 4, 0xFFFFFF);
  stage().addChild(std::make_shared<Image>(gone));
  gone->dispose();
  ASSERT_EQ(frame(), 1u);
  EXPECT_EQ(renderer->calls()[0].quads, 1u);
}

// What the walk knows of a child is kept between frames: hiding, fading out, flattening or filtering a child
// that has drawn, and undoing it, shows on the next frame.
TEST_F(BatchingTest, ChangesToADrawnChildShowOnTheNextFrame) {
  auto atlas = gridAtlas("t", 4);
  auto img = imageAt(atlas, 0, stage());
  auto quad = std::make_shared<Quad>(4, 4);
  stage().addChild(quad);
  struct Case {
    const char* what;
    void (*off)(DisplayObject&);
    void (*on)(DisplayObject&);
  };
  const Case cases[] = {
      {"visible", [](DisplayObject& o) { o.setVisible(false); }, [](DisplayObject& o) { o.setVisible(true); }},
      {"alpha", [](DisplayObject& o) { o.setAlpha(0); }, [](DisplayObject& o) { o.setAlpha(0.5); }},
      {"scale", [](DisplayObject& o) { o.setScaleY(0); }, [](DisplayObject& o) { o.setScaleY(1); }},
  };
  auto drawn = [&] {
    renderer->clearCalls();
    return frame();
  };
  for (const auto& c : cases) {
    for (DisplayObject* o : {static_cast<DisplayObject*>(img.get()), static_cast<DisplayObject*>(quad.get())}) {
      SCOPED_TRACE(c.what);
      ASSERT_EQ(drawn(), 2u);
      c.off(*o);
      EXPECT_EQ(drawn(), 1u);
      c.on(*o);
      EXPECT_EQ(drawn(), 2u);
    }
  }
  img->setFilter(std::make_shared<ColorMatrixFilter>(ColorMatrixFilter::grayscale()));
  EXPECT_EQ(drawn(), 3u);  // into its target, the result, the quad
  img->setFilter(nullptr);
  EXPECT_EQ(drawn(), 2u);
}

TEST_F(BatchingTest, VertexPositionsColoursAndAlpha) {
  auto tex = displaytest::colorTexture(32, 16, 0xFFFFFF);
  auto parent = std::make_shared<Sprite>();
  parent->setPosition(10, 20);
  parent->setAlpha(0.5);
  auto img = std::make_shared<Image>(tex);
  img->setScale(2);
  img->setColor(0x336699);
  img->setTexCoords(1, 0.5f, 0);
  img->setTexCoords(3, 0.5f, 1);
  parent->addChild(img);
  stage().addChild(parent);
  ASSERT_EQ(frame(), 1u);
  const auto& v = renderer->calls()[0].vertices;
  ASSERT_EQ(v.size(), 4u);
  EXPECT_FLOAT_EQ(v[0].x, 10);
  EXPECT_FLOAT_EQ(v[0].y, 20);
  EXPECT_FLOAT_EQ(v[3].x, 74);
  EXPECT_FLOAT_EQ(v[3].y, 52);
  EXPECT_FLOAT_EQ(v[1].u, 0.5f);
  EXPECT_FLOAT_EQ(v[3].v, 1.f);
  EXPECT_EQ(v[0].color.r, 0x33);
  EXPECT_EQ(v[0].color.b, 0x99);
  EXPECT_EQ(v[0].color.a, 128);
}

TEST_F(BatchingTest, ClipRectsBecomeScissorsInDevicePixels) {
  runtime->setDeviceSize(1920, 1280);  // twice the stage
  auto atlas = gridAtlas("t", 4);
  auto box = std::make_shared<Sprite>();
  box->setPosition(100, 50);
  box->setClipRect(Rectangle{0, 0, 40, 30});
  imageAt(atlas, 0, stage());
  imageAt(atlas, 1, *box);
  stage().addChild(box);
  imageAt(atlas, 2, stage());
  ASSERT_EQ(frame(), 3u);
  const auto& calls = renderer->calls();
  ASSERT_TRUE(calls[1].scissor.has_value());
  EXPECT_EQ(*calls[1].scissor, (Rectangle{200, 100, 80, 60}));
  // Outside the clip, the stage's own rectangle limits drawing (no bars are painted).
  ASSERT_TRUE(calls[2].scissor.has_value());
  EXPECT_EQ(*calls[2].scissor, (Rectangle{0, 0, 1920, 1280}));

  // A clip entirely outside the enclosing one draws nothing at all.
  box->setClipRect(Rectangle{2000, 0, 10, 10});
  EXPECT_EQ(frame(), 1u);
}

// Nine-slice cells and glyphs go through the inline quad path: it writes the very floats the full per-vertex
// transform writes (the held frame compares them byte for byte), also under a matrix that only moves.
TEST(InlineQuad, WritesTheVerticesOfTheFullTransform) {
  auto tex = displaytest::colorTexture(32, 32, 0xFFFFFF);
  QuadVertices q;
  const float xs[4] = {0.3f, 17.7f, -2.25f, 40.1f}, ys[4] = {-0.6f, 3.3f, 21.9f, 19.05f};
  for (int i = 0; i < 4; ++i) q[i] = {xs[i], ys[i], i * 0.25f, 1 - i * 0.25f, Rgba{10, 20, 30, uint8_t(200 + i * 10)}};
  const struct {
    Matrix m;
    float alpha;
  } cases[] = {
      {{1, 0, 0, 1, 0, 0}, 1.f},
      {{1, 0, 0, 1, 123.37, -45.1}, 1.f},
      {{1, 0, 0, 1, 0.1, 1e7 + 0.3}, 0.35f},
      {{1.5, 0, 0, 0.75, 3.3, 7.7}, 1.f},
      {{0.8, 0.6, -0.6, 0.8, 10.05, 20.4}, 0.5f},
      {{-1, 0, 0, 1, 960, 0}, 1.f},
  };
  for (const auto& c : cases) {
    std::vector<Vertex> got[2];
    for (int path = 0; path < 2; ++path) {
      NullRenderer r;
      RenderSupport s(r);
      s.beginFrame(960, 640, {0, 0, 960, 640}, {0, 0, 960, 640}, {0, 0, 0, 255});
      s.pushState(c.m);
      if (path == 0)
        s.drawQuad(q, tex->root(), true, c.alpha);
      else
        s.drawQuadInline(q, tex->root(), true, c.alpha);
      s.popState();
      s.endFrame();
      ASSERT_EQ(r.calls().size(), 1u);
      got[path] = r.calls()[0].vertices;
    }
    ASSERT_EQ(got[1].size(), 4u);
    EXPECT_EQ(std::memcmp(got[0].data(), got[1].data(), 4 * sizeof(Vertex)), 0) << c.m.tx << " " << c.m.a;
  }
  // A disposed texture draws nothing, as with drawQuad.
  NullRenderer r;
  RenderSupport s(r);
  s.beginFrame(960, 640, {0, 0, 960, 640}, {0, 0, 960, 640}, {0, 0, 0, 255});
  tex->dispose();
  s.drawQuadInline(q, tex->root(), true, 1.f);
  s.endFrame();
  EXPECT_TRUE(r.calls().empty());
}

TEST_F(BatchingTest, NineSliceDrawsItsCellsInOneBatch) {
  auto atlas = gridAtlas("t", 4);
  auto nine = std::make_shared<Scale9Image>(atlas->getTexture("t0"), Rectangle{4, 4, 8, 8});
  nine->setWidth(100);
  nine->setHeight(50);
  stage().addChild(nine);
  ASSERT_EQ(frame(), 1u);
  EXPECT_EQ(renderer->calls()[0].quads, 9u);
  const auto& v = renderer->calls()[0].vertices;
  // Top-right corner cell keeps its 4 px and samples the texture's last 4 px.
  EXPECT_FLOAT_EQ(v[2 * 4 + 0].x, 96);
  EXPECT_FLOAT_EQ(v[2 * 4 + 1].x, 100);
  EXPECT_FLOAT_EQ(v[2 * 4 + 1].u, 16.f / 256.f);
  EXPECT_FLOAT_EQ(v[2 * 4 + 0].u, 12.f / 256.f);
  // Below the corners' size the corners shrink and the middle vanishes.
  nine->setWidth(4);
  frame();
  EXPECT_EQ(renderer->calls()[0].quads, 6u);
  // The cells are kept between frames and made again for any change that moves them.
  nine->setWidth(100);
  nine->setColor(0xFF0000);
  frame();
  ASSERT_EQ(renderer->calls()[0].quads, 9u);
  EXPECT_EQ(renderer->calls()[0].vertices[0].color, Rgba::fromRgb(0xFF0000));
  const float firstU = renderer->calls()[0].vertices[0].u;
  nine->setTexture(atlas->getTexture("t1"));
  frame();
  EXPECT_FLOAT_EQ(renderer->calls()[0].vertices[0].u, firstU + 16.f / 256.f);
  nine->setGrid({8, 4, 4, 8});
  frame();
  EXPECT_FLOAT_EQ(renderer->calls()[0].vertices[0 * 4 + 1].x, 8);
}

TEST_F(BatchingTest, FiltersRunThroughOffscreenTargets) {
  auto atlas = gridAtlas("t", 4);
  imageAt(atlas, 0, stage());
  auto filtered = imageAt(atlas, 1, stage());
  imageAt(atlas, 2, stage());
  filtered->setFilter(std::make_shared<ColorMatrixFilter>(ColorMatrixFilter::grayscale()));
  ASSERT_EQ(frame(), 4u);
  const auto& c = renderer->calls();
  // The object into its target, then the result with the matrix, between the two plain images.
  EXPECT_NE(c[1].target, nullptr);
  EXPECT_EQ(c[1].state.texture, atlas->texture()->root());
  EXPECT_EQ(c[2].target, nullptr);
  EXPECT_EQ(c[2].state.effect.kind, Effect::Kind::ColorMatrix);
  EXPECT_EQ(c[2].state.texture, c[1].target);

  // A glow: object, two blur passes, the coloured shape, the object again, then the result.
  filtered->setFilter(std::make_shared<GlowFilter>(0xFFFF00, 1, 4, 2));
  EXPECT_EQ(frame(), 2u + 6u);
  // A filtered container filters its children together.
  auto box = std::make_shared<Sprite>();
  for (int i = 0; i < 3; ++i) imageAt(atlas, i, *box);
  box->setFilter(std::make_shared<BlurFilter>(3, 0));
  stage().removeChildren();
  stage().addChild(box);
  EXPECT_EQ(frame(), 3u);
}

// A filtered object wholly outside its clip (a row scrolled out of its list) would be scissored away: no offscreen
// pass is made for it and nothing is drawn. Half in, or back in view, it is filtered as before.
TEST_F(BatchingTest, AFilteredObjectOutsideItsClipMakesNoOffscreen) {
  auto box = std::make_shared<Sprite>();
  box->setClipRect(Rectangle{0, 0, 100, 100});
  auto q = std::make_shared<Quad>(20, 20, 0xFF0000);
  q->setFilter(std::make_shared<GlowFilter>(0xFFFF00, 1, 4, 2));
  box->addChild(q);
  stage().addChild(box);
  auto offscreen = [&] {
    size_t n = 0;
    for (const auto& c : renderer->calls()) n += c.target != nullptr;
    return n;
  };
  const struct {
    double x, y;
    bool shown;
  } cases[] = {{40, 40, true}, {200, 40, false}, {40, -150, false}, {90, 90, true}, {-15, 40, true}, {40, 40, true}};
  for (const auto& c : cases) {
    q->setPosition(c.x, c.y);
    frame();
    EXPECT_EQ(offscreen() > 0, c.shown) << c.x << ", " << c.y;
    EXPECT_EQ(renderer->calls().size() > 0, c.shown) << c.x << ", " << c.y;
  }
}

TEST_F(BatchingTest, RenderTextureDrawsThroughTheRunningRenderer) {
  auto rt = RenderTexture::create(64, 64);
  auto q = std::make_shared<Quad>(10, 10, 0xFF0000);
  renderer->clearCalls();
  rt->draw(*q);
  ASSERT_EQ(renderer->calls().size(), 1u);
  EXPECT_EQ(renderer->calls()[0].target, rt->root());
  EXPECT_FALSE(rt->readPixels().has_value());  // the null backend keeps no pixels
  auto shown = std::make_shared<Image>(rt);
  stage().addChild(shown);
  ASSERT_EQ(frame(), 1u);
  EXPECT_EQ(renderer->calls()[0].state.texture, rt->root());
  EXPECT_EQ(RenderTexture::create(0, 99999)->root()->width(), 1);  // clamped, not refused
}

namespace {

// Subclasses that draw differently: the container's inline path for plain images and quads must not take them.
class DoubledImage : public Image {
 public:
  using Image::Image;
  void render(RenderSupport& s, float a) override {
    Image::render(s, a);
    Image::render(s, a);
  }
};
class HiddenQuad : public Quad {
 public:
  using Quad::Quad;
  void render(RenderSupport&, float) override {}
};

}  // namespace

TEST_F(BatchingTest, PlainAndSubclassedImagesAndQuadsDrawTheirOwnWay) {
  auto tex = displaytest::colorTexture(8, 4, 0xFFFFFF);
  auto img = std::make_shared<Image>(tex);
  img->setPosition(10, 20);
  img->setScale(2);
  img->setAlpha(0.5);
  auto doubled = std::make_shared<DoubledImage>(tex);
  auto quad = std::make_shared<Quad>(3, 5, 0x00FF00);
  quad->setPosition(1, 2);
  auto hidden = std::make_shared<HiddenQuad>(50, 50, 0xFF0000);
  for (auto& o : std::vector<DisplayObjectPtr>{img, doubled, quad, hidden}) stage().addChild(o);
  for (int pass = 0; pass < 2; ++pass) {  // the first frame works out how each child draws; the second reuses it
    ASSERT_EQ(frame(), 2u);
    const auto& calls = renderer->calls();
    ASSERT_EQ(calls[0].quads, 3u);  // the image, then the doubled one twice
    ASSERT_EQ(calls[1].quads, 1u);  // the plain quad; the hidden one draws nothing
    const auto& v = calls[0].vertices;
    EXPECT_FLOAT_EQ(v[3].x, 26);
    EXPECT_FLOAT_EQ(v[3].y, 28);
    EXPECT_EQ(v[0].color.a, 128);
    EXPECT_FLOAT_EQ(calls[1].vertices[3].x, 4);
    EXPECT_FLOAT_EQ(calls[1].vertices[3].y, 7);
    EXPECT_EQ(calls[1].vertices[0].color.g, 255);
    renderer->clearCalls();
  }
}

// Each image draws its texture's corners, whichever way it is cut: a plain region and per-corner coordinates
// that stay upright, a turned region, a trimmed one, and coordinates that make no rectangle. A root that
// changes size is mapped again on the next frame.
TEST_F(BatchingTest, ImagesDrawTheirCornersHoweverTheTextureIsCut) {
  auto sheet = displaytest::colorTexture(64, 64, 0xFFFFFF, "ui");
  auto atlas = std::make_shared<TextureAtlas>(sheet);
  atlas->addRegion("plain", {0, 0, 40, 20});
  atlas->addRegion("turned", {0, 20, 20, 40}, std::nullopt, true);  // stored a quarter turn clockwise
  atlas->addRegion("trimmed", {40, 0, 10, 10}, Rectangle{-3, -2, 16, 14});
  auto img = [&](const char* name) {
    auto i = std::make_shared<Image>(atlas->getTexture(name));
    stage().addChild(i);
    return i;
  };
  auto plain = img("plain"), halfWay = img("plain"), turned = img("turned"), trimmed = img("trimmed");
  auto slanted = img("plain");
  halfWay->setTexCoords(1, 0.5f, 0);
  halfWay->setTexCoords(3, 0.5f, 1);
  slanted->setTexCoords(3, 0.75f, 1);  // the bottom edge ends short: no rectangle
  const struct {
    const char* what;
    float x3, y3;    // local bottom-right corner
    float uv[4][2];  // per corner, on the 64 x 64 sheet
  } want[] = {
      {"plain", 40, 20, {{0, 0}, {40, 0}, {0, 20}, {40, 20}}},
      {"half way", 40, 20, {{0, 0}, {20, 0}, {0, 20}, {20, 20}}},
      {"turned", 40, 20, {{20, 20}, {20, 60}, {0, 20}, {0, 60}}},
      {"trimmed", 13, 12, {{40, 0}, {50, 0}, {40, 10}, {50, 10}}},
      {"slanted", 40, 20, {{0, 0}, {40, 0}, {0, 20}, {30, 20}}},
  };
  for (int pass = 0; pass < 3; ++pass) {
    // The last pass runs on a sheet grown to 128 x 128: the same pixels take half the coordinates.
    const float scale = pass == 2 ? 128.f : 64.f;
    ASSERT_EQ(frame(), 1u);
    const auto& v = renderer->calls()[0].vertices;
    ASSERT_EQ(v.size(), std::size(want) * 4);
    for (size_t i = 0; i < std::size(want); ++i) {
      const auto& w = want[i];
      const Vertex* q = &v[i * 4];
      EXPECT_FLOAT_EQ(q[3].x, w.x3) << w.what;
      EXPECT_FLOAT_EQ(q[3].y, w.y3) << w.what;
      for (int c = 0; c < 4; ++c) {
        EXPECT_FLOAT_EQ(q[c].u, w.uv[c][0] / scale) << w.what << " corner " << c << " pass " << pass;
        EXPECT_FLOAT_EQ(q[c].v, w.uv[c][1] / scale) << w.what << " corner " << c << " pass " << pass;
      }
    }
    renderer->clearCalls();
    if (pass == 1) {
      media::Image bigger;
      bigger.width = bigger.height = 128;
      bigger.rgba.assign(128 * 128 * 4, 255);
      sheet->root()->setPixels(std::move(bigger));
    }
  }
}
