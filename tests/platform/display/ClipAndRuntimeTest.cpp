#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DisplayTestUtil.h"
#include "platform/core/App.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/tween/Juggler.h"

using namespace platform;
using displaytest::DisplayFixture;

namespace {

class ClipTest : public DisplayFixture {
 protected:
  void SetUp() override {
    DisplayFixture::SetUp();
    atlas = std::make_shared<TextureAtlas>(displaytest::colorTexture(64, 16, 0xFFFFFF));
    // Out of order on purpose: frames come sorted by name.
    for (const char* n : {"walk_2", "walk_0", "walk_10", "walk_1"})
      atlas->addRegion(n, {double(std::string(n).size()) * 2, 0, 8, 8});
    atlas->addRegion("other", {0, 8, 8, 8});
    frames = atlas->getTextures("walk_");
    clip = std::make_shared<MovieClip>(frames, 10);  // 0.1 s per frame
    clip->addEventListener(DisplayEvents::COMPLETE, [this](Event&) { ++completes; });
    stage().addChild(clip);
    Juggler::main().add(clip);
  }
  void step(int ms) { advance(ms, 50); }
  std::shared_ptr<TextureAtlas> atlas;
  std::vector<std::shared_ptr<Texture>> frames;
  std::shared_ptr<MovieClip> clip;
  int completes = 0;
};

}  // namespace

TEST_F(ClipTest, FramesComeInNameOrder) {
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_EQ(atlas->getNames("walk_"), (std::vector<std::string>{"walk_0", "walk_1", "walk_10", "walk_2"}));
  EXPECT_EQ(frames[2]->name(), "walk_10");
  EXPECT_EQ(clip->texture(), frames[0]);
  EXPECT_DOUBLE_EQ(clip->width(), 8);
}

TEST_F(ClipTest, PlaysOnceAndCompletes) {
  clip->setLoop(false);
  step(50);
  EXPECT_EQ(clip->currentFrame(), 0);
  step(50);
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_EQ(clip->texture(), frames[1]);
  step(250);
  EXPECT_EQ(clip->currentFrame(), 3);
  EXPECT_EQ(completes, 0);
  step(50);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(clip->finished());
  EXPECT_FALSE(clip->isPlaying());
  step(500);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(clip->currentFrame(), 3);
  // Replaying needs a rewind.
  clip->stop();
  EXPECT_EQ(clip->currentFrame(), 0);
  clip->play();
  step(400);
  EXPECT_EQ(completes, 2);
}

TEST_F(ClipTest, LoopsCompleteEachPass) {
  step(400);
  EXPECT_EQ(completes, 1);
  step(100);
  EXPECT_EQ(clip->currentFrame(), 1);
  step(300);
  EXPECT_EQ(completes, 2);
  EXPECT_TRUE(clip->isPlaying());
  clip->pause();
  step(500);
  EXPECT_EQ(completes, 2);
}

TEST_F(ClipTest, FramesCanBeAppendedAndRetimed) {
  auto blank = displaytest::colorTexture(1, 1, 0);
  for (int i = 0; i < 2; ++i) clip->addFrame(blank);
  EXPECT_EQ(clip->numFrames(), 6);
  EXPECT_NEAR(clip->totalTime(), 0.6, 1e-9);
  EXPECT_DOUBLE_EQ(clip->width(), 8);  // frames do not resize the clip
  clip->setCurrentFrame(4);
  EXPECT_NEAR(clip->currentTime(), 0.4, 1e-9);
  EXPECT_EQ(clip->texture(), blank);
  clip->setCurrentFrame(99);
  EXPECT_EQ(clip->currentFrame(), 5);
  clip->setFps(20);
  EXPECT_NEAR(clip->totalTime(), 0.3, 1e-9);
  clip->setFps(0);  // refused
  EXPECT_DOUBLE_EQ(clip->fps(), 20);

  auto empty = std::make_shared<MovieClip>(std::vector<std::shared_ptr<Texture>>{}, 12);
  empty->advanceTime(1);
  EXPECT_EQ(empty->numFrames(), 0);
  EXPECT_EQ(empty->texture(), nullptr);
}

TEST_F(ClipTest, StoppedRuntimeFreezesTreeAndJuggler) {
  int treeFrames = 0, appFrames = 0;
  clip->addEventListener(DisplayEvents::ENTER_FRAME, [&](Event&) { ++treeFrames; });
  app().runtime().addEventListener(App::ENTER_FRAME, [&](Event&) { ++appFrames; });
  runtime->stop();
  step(1000);
  EXPECT_EQ(clip->currentFrame(), 0);
  EXPECT_EQ(treeFrames, 0);
  EXPECT_EQ(appFrames, 20);
  runtime->start();
  step(150);  // the time spent stopped does not count
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_EQ(treeFrames, 3);
}

// --- runtime ---------------------------------------------------------------------------------------------------

TEST(DisplayViewport, FitsOrStretches) {
  struct Case {
    double w, h;
    bool stretch;
    Rectangle expect;
  };
  const Case cases[] = {
      {1136, 640, false, {88, 0, 960, 640}}, {2048, 1536, false, {0, 85.333333333333, 2048, 1365.333333333333}},
      {1440, 960, false, {0, 0, 1440, 960}},  // exactly 3:2
      {1136, 640, true, {0, 0, 1136, 640}},  {480, 800, false, {0, 240, 480, 320}},
  };
  for (const auto& c : cases) {
    Rectangle r = DisplayRuntime::fitViewport(960, 640, c.w, c.h, c.stretch);
    EXPECT_NEAR(r.x, c.expect.x, 1e-6) << c.w << "x" << c.h;
    EXPECT_NEAR(r.y, c.expect.y, 1e-6) << c.w << "x" << c.h;
    EXPECT_NEAR(r.width, c.expect.width, 1e-6) << c.w << "x" << c.h;
    EXPECT_NEAR(r.height, c.expect.height, 1e-6) << c.w << "x" << c.h;
  }
}

class RuntimeTest : public DisplayFixture {};

TEST_F(RuntimeTest, ResizeRefitsAndMapsCoordinates) {
  int resizes = 0;
  runtime->addEventListener(DisplayEvents::RESIZE, [&](Event&) { ++resizes; });
  runtime->setDeviceSize(2048, 1536);
  runtime->setDeviceSize(2048, 1536);
  runtime->setDeviceSize(0, 10);  // ignored
  EXPECT_EQ(resizes, 1);
  Point p = runtime->deviceToStage(1024, 768);
  EXPECT_NEAR(p.x, 480, 1e-9);
  EXPECT_NEAR(p.y, 320, 1e-9);
  Point d = runtime->stageToDevice(0, 0);
  EXPECT_NEAR(d.y, 85.3333333, 1e-6);
  runtime->setStretch(true);
  EXPECT_EQ(resizes, 2);
  EXPECT_EQ(runtime->viewport(), (Rectangle{0, 0, 2048, 1536}));
}

TEST_F(RuntimeTest, KeysTextAndFocusEvents) {
  std::vector<uint32_t> keys;
  std::string typed;
  TextEditing editing;
  stage().addEventListener(KeyboardEvent::KEY_DOWN,
                           [&](Event& e) { keys.push_back(static_cast<KeyboardEvent&>(e).keyCode()); });
  stage().addEventListener(TextEvents::TEXT_INPUT, [&](Event& e) { typed += *e.dataAs<std::string>(); });
  stage().addEventListener(TextEvents::TEXT_EDITING, [&](Event& e) { editing = *e.dataAs<TextEditing>(); });
  runtime->key(Keyboard::ESCAPE, true);
  runtime->key(65, true, 'a');
  runtime->key(65, false, 'a');
  runtime->setEscapeIsBack(false);
  runtime->key(Keyboard::ESCAPE, true);
  EXPECT_EQ(keys, (std::vector<uint32_t>{Keyboard::BACK, 65, Keyboard::ESCAPE}));
  runtime->textInput("你好");
  runtime->textInput("!");
  runtime->textEditing("ni", 2, 0);
  EXPECT_EQ(typed, "你好!");
  EXPECT_EQ(editing.text, "ni");
  EXPECT_EQ(editing.start, 2);

  std::vector<std::string> lifecycle;
  for (const char* t : {RuntimeEvents::ACTIVATE, RuntimeEvents::DEACTIVATE})
    app().runtime().addEventListener(t, [&lifecycle, t](Event&) { lifecycle.push_back(t); });
  runtime->focus(false);
  runtime->focus(false);  // minimised after losing focus: one deactivate
  runtime->focus(true);
  runtime->focus(true);
  EXPECT_EQ(lifecycle, (std::vector<std::string>{"deactivate", "activate"}));
}

TEST_F(RuntimeTest, NullBackendHasNoPixels) {
  stage().addChild(std::make_shared<Quad>(10, 10, 0xFF0000));
  advance(16);
  EXPECT_EQ(runtime->lastDrawCount(), 1u);
  EXPECT_FALSE(runtime->screenshotStage().has_value());
  EXPECT_FALSE(runtime->readBackBuffer().has_value());
}
