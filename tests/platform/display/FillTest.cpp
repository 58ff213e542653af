#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "DisplayTestUtil.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/render/FillCounter.h"
#include "support/Pictures.h"

using namespace platform;
using displaytest::colorTexture;
using displaytest::DisplayFixture;

namespace {

constexpr double kStage = 960.0 * 640.0;

// Pixels filled per frame on the null backend: what a rasterizer would fill for the frame's quads.
class FillTest : public DisplayFixture {
 protected:
  void SetUp() override {
    DisplayFixture::SetUp();
    runtime->setSkipUnchanged(false);
  }
  double fill() {
    runtime->render();
    return runtime->lastPixelsFilled();
  }
  static std::shared_ptr<Image> image(int w, int h, double x = 0, double y = 0, float alpha = 1.f) {
    auto img = std::make_shared<Image>(Texture::fromColor(w, h, 0x808080, alpha));
    img->setPosition(x, y);
    return img;
  }
  static std::shared_ptr<Sprite> layer(std::initializer_list<DisplayObjectPtr> children) {
    auto s = std::make_shared<Sprite>();
    for (const auto& c : children) s->addChild(c);
    return s;
  }
};

}  // namespace

TEST_F(FillTest, QuadsFillTheirAreaInsideTheStageAndTheClips) {
  struct Case {
    const char* what;
    std::function<DisplayObjectPtr()> make;
    double filled;
  };
  const Case cases[] = {
      {"an image", [] { return image(100, 50, 10, 10); }, 5000},
      {"half off the stage", [] { return image(100, 50, -50, 0); }, 2500},
      {"beyond the stage", [] { return image(100, 50, 960, 0); }, 0},
      {"scaled twice",
       [] {
         auto i = image(100, 50, 10, 10);
         i->setScale(2);
         return i;
       },
       20000},
      {"turned inside",
       [] {
         auto q = std::make_shared<Quad>(100, 100);
         q->setPosition(480, 320);
         q->setRotation(M_PI / 4);
         return q;
       },
       10000},
      {"turned across the left edge, centred on it",
       [] {
         auto q = std::make_shared<Quad>(100, 100);
         q->setPivotX(50);
         q->setPivotY(50);
         q->setPosition(0, 320);
         q->setRotation(M_PI / 4);
         return q;
       },
       5000},
      {"in a 30 x 30 clip",
       [] {
         auto s = layer({image(100, 50)});
         s->setClipRect(Rectangle{0, 0, 30, 30});
         return s;
       },
       900},
      {"two on the same place",
       [] {
         return layer({image(100, 50), image(100, 50)});
       },
       10000},
      {"a transparent texture still fills", [] { return image(100, 50, 0, 0, 0.f); }, 5000},
      {"hidden",
       [] {
         auto i = image(100, 50);
         i->setVisible(false);
         return i;
       },
       0},
      {"alpha 0",
       [] {
         auto i = image(100, 50);
         i->setAlpha(0);
         return i;
       },
       0},
      {"in a hidden layer",
       [] {
         auto s = layer({image(100, 50), image(300, 300)});
         s->setVisible(false);
         return s;
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stage().removeChildren(0, -1, true);
    stage().addChild(c.make());
    EXPECT_NEAR(fill(), c.filled, 0.5);  // corners are floats
  }
}

TEST_F(FillTest, PixelsAreThoseOfTheTargetAndItsScissor) {
  // A stage shown twice its size: each logical unit is four pixels; the scissor is in pixels.
  FillCounter f;
  f.setTarget(1920, 1280);
  f.setProjection({0, 0, 960, 640}, {0, 0, 1920, 1280});
  auto at = [](float x, float y) {
    Vertex v;
    v.x = x;
    v.y = y;
    return v;
  };
  const QuadVertices q{at(10, 10), at(110, 10), at(10, 60), at(110, 60)};
  EXPECT_DOUBLE_EQ(f.area(q.data(), 1), 4 * 5000.0);
  const Rectangle scissor{0, 0, 120, 1280};  // 100 of the quad's 200 pixels across
  f.setScissor(&scissor);
  EXPECT_DOUBLE_EQ(f.area(q.data(), 1), 100.0 * 100);
  f.setTarget(60, 60);  // a render target smaller than the quad; the scissor stays
  EXPECT_DOUBLE_EQ(f.area(q.data(), 1), 40.0 * 40);
  f.setScissor(nullptr);
  EXPECT_DOUBLE_EQ(f.area(q.data(), 1), 40.0 * 40);
}

TEST_F(FillTest, AnOpaqueLayerOverTheWholeStageHidesTheLayersBelowIt) {
  // A screen below (its own background and a panel), and on top a background wider than the stage with a
  // button: from the frame after the cover was first drawn, only the top layer fills.
  auto below = layer({image(960, 640), image(400, 300, 100, 100)});
  auto background = image(1182, 640, -222, 0);
  auto top = layer({layer({background}), image(80, 40, 20, 20)});
  stage().addChild(below);
  stage().addChild(top);
  EXPECT_DOUBLE_EQ(fill(), kStage + 120000 + kStage + 3200);
  EXPECT_DOUBLE_EQ(fill(), kStage + 3200);
  for (const auto& call : renderer->calls()) {
    EXPECT_NE(call.state.texture, static_cast<Image&>(*below->getChildAt(0)).texture()->root());
    EXPECT_NE(call.state.texture, static_cast<Image&>(*below->getChildAt(1)).texture()->root());
  }

  // What does not hide every pixel of the stage leaves the layers below drawn.
  struct Case {
    const char* what;
    std::function<void(Image&)> change;
    std::function<void(Image&)> undo;
  };
  const Case cases[] = {
      {"half transparent", [](Image& i) { i.setAlpha(0.5); }, [](Image& i) { i.setAlpha(1); }},
      {"one pixel short of the left edge", [](Image& i) { i.setX(1); }, [](Image& i) { i.setX(-222); }},
      {"turned a little", [](Image& i) { i.setRotation(0.01); }, [](Image& i) { i.setRotation(0); }},
      {"added on", [](Image& i) { i.setBlendMode(BlendMode::Add); }, [](Image& i) { i.setBlendMode(BlendMode::Auto); }},
      {"a texture with transparent pixels",
       [](Image& i) { i.setTexture(Texture::fromColor(1182, 640, 0x808080, 0.99f)); },
       [](Image& i) { i.setTexture(Texture::fromColor(1182, 640, 0x808080)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change(*background);
    fill();
    EXPECT_GT(fill(), kStage + 120000);
    c.undo(*background);
    fill();
    EXPECT_DOUBLE_EQ(fill(), kStage + 3200);
  }
}

TEST_F(FillTest, ATrimmedFrameFillsOnlyItsContentWhereTheWholeFrameWouldPutIt) {
  // A 40 x 40 frame whose content is 10 x 20, 15 from its left and 5 from its top.
  auto sheet = Texture::fromColor(64, 64, 0xFFFFFF);
  auto trimmed = Texture::fromTexture(sheet, {0, 0, 10, 20}, Rectangle{-15, -5, 40, 40});
  auto img = std::make_shared<Image>(trimmed);
  img->setPosition(100, 100);
  stage().addChild(img);
  EXPECT_DOUBLE_EQ(img->width(), 40);
  EXPECT_DOUBLE_EQ(fill(), 200);
  ASSERT_EQ(renderer->calls().size(), 1u);
  const auto& v = renderer->calls()[0].vertices;
  ASSERT_EQ(v.size(), 4u);
  EXPECT_FLOAT_EQ(v[0].x, 115);
  EXPECT_FLOAT_EQ(v[0].y, 105);
  EXPECT_FLOAT_EQ(v[3].x, 125);
  EXPECT_FLOAT_EQ(v[3].y, 125);
}

namespace {

// A 40 x 50 picture, opaque but for its 6 x 6 corners, the way a card head is drawn.
media::Image headPicture() { return testsupport::cornersCut(40, 50, 6); }

}  // namespace

TEST_F(FillTest, AnOpaqueInteriorIsFoundAPixelInFromTheTransparentOnes) {
  // The largest rectangle about the middle: the 38 rows between the corners at the full width; the tallest:
  // every row, between the corners' columns; each a pixel in.
  const auto in = Texture::findOpaqueInterior(headPicture());
  const Rectangle largest{1, 7, 38, 36}, tallest{7, 1, 26, 48};
  for (const auto& [got, want] : {std::pair{in[0], largest}, std::pair{in[1], tallest}}) {
    EXPECT_DOUBLE_EQ(got.x, want.x);
    EXPECT_DOUBLE_EQ(got.y, want.y);
    EXPECT_DOUBLE_EQ(got.width, want.width);
    EXPECT_DOUBLE_EQ(got.height, want.height);
  }
  media::Image clear = headPicture();
  clear.rgba[(25 * 40 + 20) * 4 + 3] = 0x80;  // the middle itself is not opaque
  for (const auto& r : Texture::findOpaqueInterior(clear)) EXPECT_TRUE(r.isEmpty());
}

TEST_F(FillTest, AHeadWithAnOpaqueMiddleHidesTheFrameWhollyUnderIt) {
  // A card: a 20 x 30 frame, a head tile of a shared page over it (10 px beyond it on every side), a badge
  // half outside the head. Once the head's pixels are in, the frame is not drawn.
  auto page = Texture::fromColor(128, 128, 0x000000, 0.f);
  auto tile = Texture::fromTexture(page, {0, 0, 40, 50});
  tile->trackInterior();
  auto frame = image(20, 30, 10, 10);
  auto badge = image(10, 10, 35, 10);
  auto head = std::make_shared<Image>(tile);
  auto card = layer({frame, badge, head});
  card->setPosition(100, 100);
  stage().addChild(card);
  const double all = 600 + 100 + 2000;
  EXPECT_DOUBLE_EQ(fill(), all);
  EXPECT_DOUBLE_EQ(fill(), all);  // no interior known yet: the head's pixels have not arrived
  tile->setOpaqueInterior(Texture::findOpaqueInterior(headPicture()));
  EXPECT_DOUBLE_EQ(fill(), all - 600);
  for (const auto& call : renderer->calls()) EXPECT_NE(call.state.texture, frame->texture()->root());

  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<void()> undo;
  };
  const Case cases[] = {
      {"the head fading", [&] { head->setAlpha(0.5); }, [&] { head->setAlpha(1); }},
      {"the card fading", [&] { card->setAlpha(0.5); }, [&] { card->setAlpha(1); }},
      {"the head turned", [&] { head->setRotation(0.01); }, [&] { head->setRotation(0); }},
      {"the head added on", [&] { head->setBlendMode(BlendMode::Add); }, [&] { head->setBlendMode(BlendMode::Auto); }},
      {"the head cropped", [&] { head->setTexCoords(3, 0.5f, 1); }, [&] { head->resetTexCoords(); }},
      {"the frame reaching the head's corner", [&] { frame->setPosition(2, 2); }, [&] { frame->setPosition(10, 10); }},
      {"the frame in the corners' rows and columns", [&] { frame->setPosition(5, 3); },
       [&] { frame->setPosition(10, 10); }},
      {"the head below the frame", [&] { card->setChildIndex(head.get(), 0); },
       [&] { card->setChildIndex(head.get(), 2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    fill();
    EXPECT_GT(fill(), all - 600);
    c.undo();
    fill();
    EXPECT_DOUBLE_EQ(fill(), all - 600);
  }
  // Reaching below the largest rectangle and wider than the tallest: only its strip below the largest is
  // drawn, widened by a pixel onto the head: 30 x (45 - 43 + 1).
  frame->setQuadSize(30, 30);
  frame->setPosition(5, 15);
  fill();
  EXPECT_DOUBLE_EQ(fill(), 90 + 100 + 2000);
  frame->setQuadSize(20, 30);
  // In the corners' rows but between their columns: under the tallest rectangle.
  frame->setPosition(10, 3);
  fill();
  EXPECT_DOUBLE_EQ(fill(), all - 600);
  frame->setPosition(10, 10);
  // Mirrored as the opponents' heads are, about the card's middle.
  head->setScaleX(-1);
  head->setX(40);
  fill();
  EXPECT_DOUBLE_EQ(fill(), all - 600);
}
