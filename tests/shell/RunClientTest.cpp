/*
 * Runs runClient() from start to end with offscreen video and judges it by its return value, its
 * screenshot and the globals it leaves behind. The fixture first tries out whether an offscreen GL
 * display can be made and skips the test if not.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "SharedPack.h"
#include "ShellFixture.h"
#include "platform/io/NetworkInfo.h"
#include "platform/media/Audio.h"
#include "platform/media/Image.h"
#include "shell/startup/Global.h"
#include "shell/startup/runClient.h"
#include "support/GlContext.h"

namespace {

class RunClientTest : public shelltest::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    platform::media::AudioEngine::setForceSilent(true);
    platform::NetworkInfo::instance().setOverride(std::vector<platform::NetworkInfo::Interface>{{"lo", true, true}});
    // The last argument 0 leaves a driver already chosen in the environment as it is.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    testsupport::keepGlDriverLoaded();
    std::string error;
    platform::DisplayHost::Options probe;
    probe.video = platform::DisplayHost::Video::Offscreen;
    // The trial display is a temporary and is gone before the test creates its own. TearDown()
    // still runs after a skip.
    if (!platform::DisplayHost::create(app(), probe, &error)) GTEST_SKIP() << "no offscreen GL: " << error;
  }
  void TearDown() override {
    ShellFixture::TearDown();
    platform::media::AudioEngine::setForceSilent(false);
  }
};

// The client's whole start-up on the dev pack, offscreen: the loop runs, the first screen is drawn, the
// screenshot is written and the client ends cleanly.
TEST_F(RunClientTest, StartsOnTheDevPackAndDrawsTheFirstScreen) {
  game::ClientOptions o;
  o.video = platform::DisplayHost::Video::Offscreen;
  o.appDir = shelltest::sharedShellPack();
  o.storageDir = storageDir / "quor";
  o.screenshot = storageDir / "shot.png";
  // Ends the loop after 40 frames, as nobody closes the window here.
  o.frames = 40;
  EXPECT_EQ(game::runClient(o), 0);
  EXPECT_TRUE(std::filesystem::is_directory(o.storageDir));
  std::ifstream in(o.screenshot, std::ios::binary);
  std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto img = platform::media::decodeImage(png);
  ASSERT_TRUE(img);
  EXPECT_EQ(img->width, 960);
  EXPECT_EQ(img->height, 640);
  // The placeholder of the login screen fills the stage.
  const uint8_t* p = &img->rgba[(static_cast<size_t>(600) * img->width + 5) * 4];
  EXPECT_EQ((p[0] << 16) | (p[1] << 8) | p[2], 0x202830);
  EXPECT_FALSE(game::Global::currentGame);
  EXPECT_FALSE(game::Global::navigator);
}

}  // namespace
