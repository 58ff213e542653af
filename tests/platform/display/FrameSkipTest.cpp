#include <gtest/gtest.h>

#include <functional>

#include "DisplayTestUtil.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"

using namespace platform;
using displaytest::colorTexture;
using displaytest::DisplayFixture;

namespace {

// A frame reaches the null backend when it records calls again after they were cleared.
class FrameSkipTest : public DisplayFixture {
 protected:
  void SetUp() override {
    DisplayFixture::SetUp();
    texture = colorTexture(8, 8, 0x00FF00);
    image = std::make_shared<Image>(texture);
    image->setPosition(20, 10);
    stage().addChild(image);
    quad = std::make_shared<Quad>(30, 20, 0xFF0000);
    quad->setAlpha(0.5);
    stage().addChild(quad);
  }
  bool submitted() {
    renderer->clearCalls();
    runtime->render();
    EXPECT_EQ(runtime->lastFrameSubmitted(), !renderer->calls().empty());
    return runtime->lastFrameSubmitted();
  }
  std::shared_ptr<Texture> texture;
  std::shared_ptr<Image> image;
  std::shared_ptr<Quad> quad;
};

}  // namespace

TEST_F(FrameSkipTest, StaticTreeIsSubmittedOnceThenSkipped) {
  ASSERT_TRUE(submitted());
  EXPECT_EQ(runtime->lastDrawCount(), 2u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(submitted()) << "frame " << i;
    // The picture's figures stay those of the frame, submitted or not.
    EXPECT_EQ(runtime->lastDrawCount(), 2u);
    EXPECT_EQ(runtime->lastQuadCount(), 2u);
  }
  EXPECT_EQ(runtime->skippedFrames(), 3u);
  // The App loop renders through the same path.
  advance(48);
  EXPECT_EQ(runtime->skippedFrames(), 6u);
}

TEST_F(FrameSkipTest, AnyChangeOrLostPictureDrawsTheNextFrame) {
  std::shared_ptr<RenderTexture> target;
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"moved half a unit", [&] { quad->setX(quad->x() + 0.5); }},
      {"colour", [&] { quad->setColor(0xFF0001); }},
      {"alpha", [&] { image->setAlpha(0.99); }},
      {"stage colour", [&] { stage().setColor(0x010101); }},
      {"pixels written in place", [&] { texture->root()->setPixels(texture->root()->image()); }},
      {"another texture released", [&] { colorTexture(4, 4, 0)->root()->dispose(); }},
      {"texture shown destroyed and its image given another",
       [&] {
         image->setTexture(colorTexture(8, 8, 0x00FF00));
         texture.reset();
       }},
      {"render texture drawn into",
       [&] {
         if (!target) {
           target = RenderTexture::create(16, 16);
           stage().addChild(std::make_shared<Image>(target));
           ASSERT_TRUE(submitted());
           ASSERT_FALSE(submitted());
         }
         target->draw(*quad);
       }},
      {"resize", [&] { runtime->setDeviceSize(1136, 640); }},
      {"stretch", [&] { runtime->setStretch(true); }},
      {"focus lost", [&] { runtime->focus(false); }},
      {"focus back", [&] { runtime->focus(true); }},
      {"exposed", [&] { runtime->invalidate(); }},
      {"stopped and started",
       [&] {
         runtime->stop();
         runtime->start();
       }},
      {"screenshot", [&] { (void)runtime->screenshotStage(); }},
  };
  ASSERT_TRUE(submitted());
  for (const Case& c : cases) {
    ASSERT_FALSE(submitted()) << "before: " << c.what;
    c.change();
    EXPECT_TRUE(submitted()) << c.what;
  }
  EXPECT_FALSE(submitted());
}

TEST_F(FrameSkipTest, AnimationIsSubmittedEveryFrame) {
  image->addEventListener(DisplayEvents::ENTER_FRAME, [this](Event&) { image->setX(image->x() + 1); });
  for (int i = 0; i < 10; ++i) {
    renderer->clearCalls();
    advance(16);
    EXPECT_FALSE(renderer->calls().empty()) << "frame " << i;
  }
  EXPECT_EQ(runtime->skippedFrames(), 0u);
}

// A filter draws into its targets during the frame: such frames are never taken for the last one.
TEST_F(FrameSkipTest, FilteredFramesAreAlwaysSubmitted) {
  image->setFilter(std::make_shared<ColorMatrixFilter>(ColorMatrixFilter::grayscale()));
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(submitted()) << "frame " << i;
    ASSERT_EQ(renderer->calls().size(), 3u);  // into the target, the result, the quad
    EXPECT_NE(renderer->calls()[0].target, nullptr);
    EXPECT_EQ(renderer->calls()[2].target, nullptr);
  }
  image->setFilter(nullptr);
  EXPECT_TRUE(submitted());
  EXPECT_FALSE(submitted());
}

TEST_F(FrameSkipTest, SwitchedOffEveryFrameIsSubmitted) {
  runtime->setSkipUnchanged(false);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(submitted());
  runtime->setSkipUnchanged(true);
  EXPECT_TRUE(submitted());
  EXPECT_FALSE(submitted());
}

// The last frame's vertices are kept aside for the comparison: a tree that grows past the first batch's room and
// shrinks again is compared with the frame before it each time, and what reaches the backend is this frame's.
TEST_F(FrameSkipTest, FramesThatGrowAndShrinkCompareWithTheFrameBefore) {
  std::vector<std::shared_ptr<Quad>> many;
  auto addQuads = [&](int n) {
    for (int i = 0; i < n; ++i) {
      auto q = std::make_shared<Quad>(2, 2, 0x0000FF);
      q->setPosition(static_cast<double>(many.size() % 400), static_cast<double>(many.size() / 400));
      stage().addChild(q);
      many.push_back(q);
    }
  };
  auto drawn = [&] {
    size_t quads = 0;
    const Vertex* lastOne = nullptr;
    for (const auto& c : renderer->calls()) {
      quads += c.quads;
      if (!c.vertices.empty()) lastOne = &c.vertices.back();
    }
    return std::make_pair(quads, lastOne ? lastOne->x : -1.f);
  };
  addQuads(1500);  // past the first batch's 1024 quads
  ASSERT_TRUE(submitted());
  EXPECT_EQ(drawn().first, 1502u);
  EXPECT_FALSE(submitted());
  for (int i = 0; i < 1300; ++i) many[many.size() - 1 - i]->removeFromParent();
  many.resize(200);
  ASSERT_TRUE(submitted());
  EXPECT_EQ(drawn().first, 202u);
  EXPECT_FALSE(submitted());
  // A change in the last quad alone is still seen.
  many.back()->setX(many.back()->x() + 5);
  ASSERT_TRUE(submitted());
  EXPECT_FLOAT_EQ(drawn().second, static_cast<float>(many.back()->x() + 2));
  EXPECT_FALSE(submitted());
  addQuads(2000);
  ASSERT_TRUE(submitted());
  EXPECT_EQ(drawn().first, 2202u);
  EXPECT_FALSE(submitted());
}
