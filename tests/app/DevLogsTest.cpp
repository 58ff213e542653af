#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/script/DevLogs.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureLedger.h"
#include "platform/text/TextField.h"
#include "support/AppFixture.h"
#include "support/Paths.h"

namespace {

class DevLogsTest : public testsupport::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    platform::TextureLedger::reset();
  }
  void TearDown() override {
    platform::TextureLedger::reset();
    AppFixture::TearDown();
  }
  std::string screen = "A_SCREEN";
  std::function<std::string()> active() {
    return [this] { return screen; };
  }
};

TEST_F(DevLogsTest, TheFrameTimeLogWritesALinePerTurnWithItsScreen) {
  testsupport::TempDir dir;
  const auto file = dir.path() / "times.tsv";
  {
    script::FrameTimeLog log;
    std::string why;
    ASSERT_TRUE(log.open(app(), active(), file, why)) << why;
    advance(32, 16);
    screen = "B_SCREEN";
    advance(16, 16);
  }
  advance(16, 16);  // closed: no more lines
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "frame\twall_us\tcpu_us\tscreen");
  for (size_t i = 1; i < lines.size(); ++i) {
    std::istringstream row(lines[i]);
    long long frame = 0, wall = -1, cpu = -1;
    std::string id;
    ASSERT_TRUE(row >> frame >> wall >> cpu >> id) << lines[i];
    EXPECT_EQ(frame, static_cast<long long>(i));
    EXPECT_GE(wall, 0);
    EXPECT_GE(cpu, 0);
    EXPECT_EQ(id, i < 3 ? "A_SCREEN" : "B_SCREEN");
  }

  script::FrameTimeLog bad;
  std::string why;
  EXPECT_FALSE(bad.open(app(), active(), dir.path() / "no" / "such" / "folder.tsv", why));
  EXPECT_NE(why.find("cannot write"), std::string::npos);
}

// Sheets are owned by the screen that showed when they were made; the log prints the ledger at each change, and a
// sheet let go leaves its owner's sum.
TEST_F(DevLogsTest, TheTextureLogPrintsTheLedgerByOwnerAtEachScreenChange) {
  std::ostringstream out;
  script::TextureLog log(app(), active(), &out);
  advance(16, 16);
  auto a = platform::Texture::fromColor(16, 16, 0xFF0000, 1, "a_sheet");
  screen = "B_SCREEN";
  advance(16, 16);
  auto b = platform::Texture::fromColor(8, 4, 0x00FF00, 1, "b_sheet");
  auto sub = platform::Texture::fromTexture(b, {0, 0, 4, 4});
  EXPECT_EQ(platform::TextureLedger::byOwner(),
            (std::map<std::string, size_t>{{"A_SCREEN", 16 * 16 * 4}, {"B_SCREEN", 8 * 4 * 4}}));
  a.reset();
  screen = "C_SCREEN";
  advance(16, 16);
  EXPECT_EQ(platform::TextureLedger::totalBytes(), size_t{8 * 4 * 4}) << "a sub-texture is no sheet of its own";
  b->dispose();
  EXPECT_EQ(platform::TextureLedger::totalBytes(), 0u);
  const std::string text = out.str();
  for (const char* line :
       {"textures A_SCREEN: 0 bytes in 0 sheets\n", "textures B_SCREEN: 1024 bytes in 1 sheets\n",
        "  owner A_SCREEN: 1024 bytes in 1 sheets\n", "textures C_SCREEN: 128 bytes in 1 sheets\n",
        "  owner B_SCREEN: 128 bytes in 1 sheets\n", "    b_sheet 8x4: 128 bytes\n", "rss C_SCREEN: "})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

}  // namespace

namespace {

// The layout log samples the stage every few frames and prints each fault once, with the screen it showed on,
// when it has held still; a text that slides into place is judged where it rests.
TEST_F(DevLogsTest, TheLayoutLogPrintsEachSettledFaultOnceWithItsScreen) {
  auto stage = std::make_shared<platform::Stage>(960, 640);
  platform::TextFormat f;
  f.size = 20;
  auto tf = std::make_shared<platform::TextField>(100, 30, "每日任务", f);
  stage->addChild(tf);
  std::ostringstream out;
  script::LayoutLog log(
      app(), active(), [&] { return stage.get(); }, out);
  for (int x = 1000; x > 600; x -= 20) {  // sliding in, cut by the edge on the way
    tf->setPosition(x, 300);
    advance(16, 16);
  }
  advance(1000, 16);
  EXPECT_EQ(out.str(), "") << "inside the stage at rest";

  tf->setPosition(920, 300);
  advance(1000, 16);
  screen = "B_SCREEN";
  advance(1000, 16);
  const std::string text = out.str();
  EXPECT_EQ(text.rfind("layout A_SCREEN: text \"每日任务\"", 0), 0u) << text;
  EXPECT_NE(text.find("cut by the stage's edge"), std::string::npos) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << "once\n" << text;
}

}  // namespace
