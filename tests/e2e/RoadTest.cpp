#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Process.h"
#include "platform/media/Image.h"
#include "support/Paths.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// Wall-clock limits: a fixed-step run takes a few seconds even under the sanitizers.
constexpr int kClientLimitMs = 120000;
constexpr int kServerStartMs = 20000;

bool hasLine(const std::string& text, const std::string& line) {
  return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

// Width and height of a PNG file, {0, 0} when it is not one.
std::pair<uint32_t, uint32_t> pngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string head(24, '\0');
  if (!in.read(head.data(), 24) || head.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || head.compare(12, 4, "IHDR") != 0)
    return {0, 0};
  auto be = [&](size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<uint8_t>(head[at + i]);
    return v;
  };
  return {be(16), be(20)};
}

// One road: the real client, offscreen on a fixed 16 ms step, on the dev pack with a fresh storage folder,
// running a script of tests/e2e/scripts. Screenshots land in artefacts/<test name>/ under the build folder.
class Road : public ::testing::Test {
 protected:
  void SetUp() override {
    artefacts = fs::path(QUOR_E2E_ARTEFACTS) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(artefacts);
    fs::create_directories(artefacts);
  }

  Process::Result runClient(const std::string& script, const std::vector<std::string>& extra = {}) {
    std::vector<std::string> args = {
        "--video",      "offscreen",     "--fixed-step", "16",       "--app-dir",
        QUOR_E2E_PACK,  "--storage-dir", storage.str(),  "--script", (fs::path(QUOR_E2E_SCRIPTS) / script).string(),
        "--log-screens"};
    args.insert(args.end(), extra.begin(), extra.end());
    Process client;
    std::string why;
    if (!client.start(QUOR_E2E_CLIENT, args, artefacts, &why)) {
      ADD_FAILURE() << why;
      return {};
    }
    auto r = client.finish(kClientLimitMs);
    EXPECT_FALSE(r.timedOut) << "the client ran past " << kClientLimitMs << " ms\n" << r.err;
    return r;
  }

  // The local dev servers on the ports the dev pack names, up and ready, with extra arguments (a road not about
  // the tutorial passes "--guide-progress allDone"); nullptr (with a failure) when they are not built or do not
  // come up. Stopped when the pointer goes.
  std::unique_ptr<Process> startDevServers(const std::vector<std::string>& extra = {}) {
    if (std::string(QUOR_E2E_DEVSERVER).empty()) {
      ADD_FAILURE() << "quor_devserver is not built";
      return nullptr;
    }
    auto servers = std::make_unique<Process>();
    std::string why;
    std::vector<std::string> args = {"--pack", QUOR_E2E_PACK};
    args.insert(args.end(), extra.begin(), extra.end());
    if (!servers->start(QUOR_E2E_DEVSERVER, args, artefacts, &why)) {
      ADD_FAILURE() << why;
      return nullptr;
    }
    if (!servers->waitForLine("devserver ready", kServerStartMs)) {
      auto r = servers->stop(kServerStartMs);
      ADD_FAILURE() << "the dev servers did not come up\n" << r.out << r.err;
      return nullptr;
    }
    return servers;
  }

  testsupport::TempDir storage;
  fs::path artefacts;
};

TEST_F(Road, LaunchReachesTheLoginScreen) {
  auto r = runClient("launch_to_login.txt");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(hasLine(r.out, "screen LOGIN_SCREEN")) << r.out;
  EXPECT_EQ(pngSize(artefacts / "login.png"), (std::pair<uint32_t, uint32_t>{960, 640}));
}

// Registered to run alone (CMakeLists.txt): the dev servers listen on fixed ports.
TEST_F(Road, ANewAccountLogsInCreatesItsRoleAndEntersTheGame) {
  auto servers = startDevServers();
  ASSERT_TRUE(servers);
  auto r = runClient("road_to_game.txt", {"--policy-port", "7843"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  for (const char* screen : {"LOGIN_SCREEN", "LOADING_SCREEN", "CREATEROLE_SCREEN", "MAINUI_SCREEN"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + screen)) << r.out;
  for (const char* shot :
       {"1_login.png", "2_account.png", "3_server.png", "4_loading.png", "5_createrole.png", "6_main.png"})
    EXPECT_EQ(pngSize(artefacts / shot), (std::pair<uint32_t, uint32_t>{960, 640})) << shot;
}

TEST_F(Road, AWrongScreenFailsTheRunNamingTheStep) {
  auto r = runClient("wrong_screen.txt");
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_NE(r.err.find("quor: wrong_screen.txt:3: step 'expect-screen NO_SUCH_SCREEN' failed: "), std::string::npos)
      << r.err;
}

TEST_F(Road, ABadScriptLineStopsTheClientBeforeItStarts) {
  auto r = runClient("bad_line.txt");
  EXPECT_EQ(r.exitCode, 2) << r.err;
  EXPECT_NE(r.err.find("bad_line.txt:3: unknown step 'tapp'"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("quor starting"), std::string::npos) << "the client must not start\n" << r.err;
}

// Registered to run alone (CMakeLists.txt): the dev servers listen on fixed ports. The road's screenshots show
// three named buttons with a readable label: inside the label's box, light text pixels that stand apart from
// the button's face.
TEST_F(Road, NamedButtonsOfTheRoadCarryReadableLabels) {
  auto servers = startDevServers();
  ASSERT_TRUE(servers);
  auto r = runClient("road_to_game.txt", {"--policy-port", "7843"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  struct Button {
    const char* shot;
    const char* name;
    int x, y, w, h;  // on the stage, as the screens place them
  };
  const Button buttons[] = {{"1_login.png", "登录账号 (new_loginIntoGame1)", 348, 320, 200, 70},
                            {"5_createrole.png", "create (btnOptCreate1)", 383, 544, 200, 60},
                            {"5_createrole.png", "random (btnNameRandom1)", 642, 379, 60, 60}};
  for (const auto& b : buttons) {
    SCOPED_TRACE(std::string(b.shot) + ": " + b.name);
    std::ifstream in(artefacts / b.shot, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto img = platform::media::decodeImage(bytes);
    ASSERT_TRUE(img);
    ASSERT_GE(img->width, b.x + b.w);
    ASSERT_GE(img->height, b.y + b.h);
    auto px = [&](int x, int y) { return &img->rgba[(static_cast<size_t>(y) * img->width + x) * 4]; };
    // The face beside the label, left of centre and clear of the border.
    const uint8_t* body = px(b.x + std::max(6, b.w / 12), b.y + b.h / 2);
    const int bodySum = body[0] + body[1] + body[2];
    EXPECT_LT(bodySum, 600) << "the face is not blank white";
    EXPECT_GT(std::abs(body[0] - body[2]) + std::abs(body[1] - body[2]) + bodySum, 60) << "the face is drawn";
    int text = 0;
    for (int y = b.y + b.h / 4; y < b.y + b.h * 3 / 4; ++y)
      for (int x = b.x + b.w / 5; x < b.x + b.w * 4 / 5; ++x) {
        const uint8_t* p = px(x, y);
        const int d = std::abs(p[0] - body[0]) + std::abs(p[1] - body[1]) + std::abs(p[2] - body[2]);
        text += p[0] + p[1] + p[2] > 600 && d > 150;
      }
    EXPECT_GT(text, b.w * b.h / 100) << "light label pixels in the label's box";
  }
}

// The mean brightness (r + g + b) of a rectangle of a decoded screenshot.
double brightness(const platform::media::Image& img, int x0, int y0, int w, int h) {
  double sum = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
      sum += p[0] + p[1] + p[2];
    }
  return sum / (w * h);
}

std::optional<platform::media::Image> shot(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto img = platform::media::decodeImage(bytes);
  if (!img || img->width != 960 || img->height != 640) return std::nullopt;
  return img;
}

// Registered to run alone (CMakeLists.txt): the dev servers listen on fixed ports. A new account gets the
// tutorial (empty progress): the welcome talk dims the town, a tap brings the pointer at the campaign building,
// the skip button's confirmation ends it; the server stores "allDone", and the next run of the same account
// on the same storage shows the town without a guide.
TEST_F(Road, ANewAccountMeetsTheTutorialAndSkipsItForGood) {
  auto servers = startDevServers();
  ASSERT_TRUE(servers);
  auto r = runClient("tutorial.txt", {"--policy-port", "7843"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto pointer = shot(artefacts / "tutorial_pointer.png");
  auto skipped = shot(artefacts / "tutorial_skipped.png");
  ASSERT_TRUE(pointer && skipped);
  // The same town behind both shots: the bands are darker than without the overlay, the hole is not. The
  // hole is where the two shots agree in a block of the map's middle band.
  int darker = 0, same = 0;
  for (int y = 40; y < 600; y += 40)
    for (int x = 40; x < 920; x += 40) {
      const double a = brightness(*pointer, x, y, 8, 8), b = brightness(*skipped, x, y, 8, 8);
      if (b < 60) continue;  // too dark to tell
      darker += a < b * 0.8;
      same += std::abs(a - b) < b * 0.05;
    }
  EXPECT_GT(darker, 100) << "most of the stage lies under the dim bands";
  EXPECT_GT(same, 0) << "the hole over the building shows it undimmed";
  auto talk = shot(artefacts / "tutorial_talk.png");
  ASSERT_TRUE(talk);
  EXPECT_LT(brightness(*talk, 700, 40, 200, 60), brightness(*skipped, 700, 40, 200, 60) * 0.8)
      << "the talk dims the whole stage";

  auto again = runClient("tutorial_after.txt", {"--policy-port", "7843"});
  EXPECT_EQ(again.exitCode, 0) << again.err;
  EXPECT_FALSE(hasLine(again.out, "screen CREATEROLE_SCREEN")) << "the same account, its role kept\n" << again.out;
  auto after = shot(artefacts / "tutorial_after.png");
  ASSERT_TRUE(after);
  const double bar = brightness(*skipped, 700, 40, 200, 60);
  EXPECT_NEAR(brightness(*after, 700, 40, 200, 60), bar, bar * 0.05) << "no dim layer on the second entry";
  auto log = servers->stop(kServerStartMs);
  EXPECT_NE(log.err.find("stored: \"allDone\""), std::string::npos) << log.err;
}

}  // namespace
}  // namespace e2e
