#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Process.h"
#include "ScreenLog.h"
#include "platform/media/Image.h"
#include "support/Paths.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// The dev servers' argument for every road that is not about the tutorial: new roles have finished it.
const std::vector<std::string> kNoTutorial = {"--guide-progress", "allDone"};

// Wall-clock limits: a fixed-step run takes a few seconds even under the sanitizers; a road with three-wave
// fights takes minutes on a loaded machine.
constexpr int kClientLimitMs = 240000;
// The level-20 road plays five fights in one run.
constexpr int kLongRoadLimitMs = 600000;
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

// One road: the real client, offscreen (on a fixed 16 ms step unless told otherwise), on the dev pack with a fresh
// storage folder, running a script of tests/e2e/scripts. Screenshots land in artefacts/<test name>/ under the build
// folder.
class Road : public ::testing::Test {
 protected:
  void SetUp() override {
    artefacts = fs::path(QUOR_E2E_ARTEFACTS) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(artefacts);
    fs::create_directories(artefacts);
    // A road that runs no client still leaves a fresh log: the visit check tells it from one not run.
    std::ofstream(artefacts / kScreenLog);
  }

  std::vector<std::string> clientArgs(const std::string& script, const std::vector<std::string>& extra) const {
    std::vector<std::string> args = {
        "--video",       "offscreen",     "--app-dir", pack.empty() ? QUOR_E2E_PACK : pack.string(),
        "--storage-dir", storage.str(),   "--script",  (fs::path(QUOR_E2E_SCRIPTS) / script).string(),
        "--log-screens", "--check-layout"};
    if (fixedStep) {
      args.push_back("--fixed-step");
      args.push_back("16");
    }
    if (policyPort > 0) {
      args.push_back("--policy-port");
      args.push_back(std::to_string(policyPort));
    }
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  }

  bool startClient(Process& client, const std::string& script, const std::vector<std::string>& extra = {}) {
    std::string why;
    if (client.start(QUOR_E2E_CLIENT, clientArgs(script, extra), artefacts, &why)) return true;
    ADD_FAILURE() << why;
    return false;
  }

  // Every run's screens go to the road's screen log, for the visit check.
  Process::Result finishClient(Process& client, int limitMs = kClientLimitMs) {
    auto r = client.finish(limitMs);
    EXPECT_FALSE(r.timedOut) << "the client ran past " << limitMs << " ms\n" << r.err;
    expectReadableLayout(r);
    appendScreens(artefacts, r.out);
    return r;
  }

  // Every screen a road shows is readable: the layout check logged no text past its box or the stage's edge and no
  // overlapping list cells.
  static void expectReadableLayout(const Process::Result& r) {
    std::istringstream lines(r.out);
    std::string faults;
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("layout ", 0) == 0) faults += line + "\n";
    EXPECT_TRUE(faults.empty()) << "the layout check found:\n" << faults;
  }

  Process::Result runClient(const std::string& script, const std::vector<std::string>& extra = {},
                            int limitMs = kClientLimitMs) {
    Process client;
    if (!startClient(client, script, extra)) return {};
    return finishClient(client, limitMs);
  }

  // The local dev servers on free ports, up and ready, over a copy of the pack (1.4 MB) whose server files they
  // point at those ports; the client runs on that copy from then on. nullptr (with a failure) when they are not built
  // or do not come up. Stopped when the pointer goes.
  // `again`: a new start on the same pack and the ports bound before (a restarted server). `extra`: further
  // arguments; a road not about the tutorial passes "--guide-progress allDone".
  std::unique_ptr<Process> startDevServers(bool again = false, const std::vector<std::string>& extra = {}) {
    if (std::string(QUOR_E2E_DEVSERVER).empty()) {
      ADD_FAILURE() << "quor_devserver is not built";
      return nullptr;
    }
    if (!again) {
      pack = packCopy.path() / "pack";
      std::error_code ec;
      fs::copy(QUOR_E2E_PACK, pack, fs::copy_options::recursive, ec);
      if (ec) {
        ADD_FAILURE() << "cannot copy the pack to " << pack << ": " << ec.message();
        return nullptr;
      }
    }
    auto servers = std::make_unique<Process>();
    std::string why;
    std::vector<std::string> args = {"--pack",        pack.string(),
                                     "--web-port",    std::to_string(again ? webPort : 0),
                                     "--game-port",   std::to_string(again ? gamePort : 0),
                                     "--policy-port", std::to_string(again ? policyPort : 0)};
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
    auto portAfter = [&](const std::string& word) {
      auto at = servers->out().find(word + " ");
      return at == std::string::npos ? 0 : std::atoi(servers->out().c_str() + at + word.size() + 1);
    };
    webPort = portAfter("web");
    gamePort = portAfter("game");
    policyPort = portAfter("policy");
    if (webPort <= 0 || gamePort <= 0 || policyPort <= 0) {
      ADD_FAILURE() << "no policy port in the ready line: " << servers->out();
      return nullptr;
    }
    return servers;
  }

  testsupport::TempDir storage;
  testsupport::TempDir packCopy;
  fs::path pack;
  int webPort = 0, gamePort = 0, policyPort = 0;
  // Client time on a fixed 16 ms step; off, the client's timers run in real time like a player's.
  bool fixedStep = true;
  fs::path artefacts;
};

TEST_F(Road, LaunchReachesTheLoginScreen) {
  auto servers = startDevServers(false, kNoTutorial);
  ASSERT_TRUE(servers);
  auto r = runClient("launch_to_login.txt");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(hasLine(r.out, "screen LOGIN_SCREEN")) << r.out;
  EXPECT_EQ(pngSize(artefacts / "login.png"), (std::pair<uint32_t, uint32_t>{960, 640}));
}

TEST_F(Road, ANewAccountLogsInCreatesItsRoleAndEntersTheGame) {
  auto servers = startDevServers(false, kNoTutorial);
  ASSERT_TRUE(servers);
  auto r = runClient("road_to_game.txt");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  for (const char* screen : {"LOGIN_SCREEN", "LOADING_SCREEN", "CREATEROLE_SCREEN", "MAINUI_SCREEN"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + screen)) << r.out;
  for (const char* shot :
       {"1_login.png", "2_account.png", "3_server.png", "4_loading.png", "5_createrole.png", "6_main.png"})
    EXPECT_EQ(pngSize(artefacts / shot), (std::pair<uint32_t, uint32_t>{960, 640})) << shot;
}

TEST_F(Road, EveryLoginDialogIsAnsweredWithEachButtonAndTheFormsTakeTheKeyboard) {
  auto servers = startDevServers(false, kNoTutorial);
  ASSERT_TRUE(servers);
  auto first = runClient("account_first.txt");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  testsupport::TempDir secondStorage;
  auto r = runClient("login_dialogs.txt", {"--storage-dir", secondStorage.str()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(hasLine(r.out, "screen MAINUI_SCREEN")) << r.out;
}

// The game server restarts under a player in the game: the lost connection's dialog retries, and the dialog of
// the refused login closes on its OK (it aborted the client once).
TEST_F(Road, AServerRestartIsRetriedAndTheRefusedLoginsDialogCloses) {
  auto servers = startDevServers(false, kNoTutorial);
  ASSERT_TRUE(servers);
  // The reconnection waits in real time for the restarted server, as it would for a player.
  fixedStep = false;
  Process client;
  ASSERT_TRUE(startClient(client, "lost_server.txt"));
  ASSERT_TRUE(client.waitForLine("screen MAINUI_SCREEN", kClientLimitMs)) << client.out();
  servers->stop(kServerStartMs);
  // The servers come back only once the client has given up reconnecting and shows its dialog (the script's
  // picture of it): a fast build would otherwise reconnect before it had failed.
  const fs::path lost = artefacts / "lost.png";
  for (int waited = 0; !fs::exists(lost) && client.running() && waited < kClientLimitMs; waited += 50)
    client.waitForLine("\x01", 50);  // reads the client's output meanwhile
  ASSERT_TRUE(fs::exists(lost)) << client.out();
  servers = startDevServers(/*again=*/true, kNoTutorial);
  ASSERT_TRUE(servers);
  auto r = finishClient(client);
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

// The panels' backgrounds are nine-slice pictures never drawn smaller than the picture itself: a picture larger
// than the panel puts it past the stage, whatever the layout says.
TEST_F(Road, TheServerPanelsStayOnTheStageAndTheBackKeyClosesTheList) {
  // The panel's picture is a floor of its size: one larger than 340 x 75 pushes the panel past the stage.
  const auto bg = pngSize(fs::path(QUOR_E2E_PACK) / "res/textures/1x/game/loading/loading_Bg.png");
  EXPECT_TRUE(bg.first <= 340 && bg.second <= 75) << "loading_Bg is " << bg.first << " x " << bg.second;
  auto servers = startDevServers(false, kNoTutorial);
  ASSERT_TRUE(servers);
  auto r = runClient("server_panels.txt");
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST_F(Road, WithoutAPackTheClientSaysWhereItLookedAndHelpListsTheOptions) {
  auto help = runClient("launch_to_login.txt", {"--help"});
  EXPECT_EQ(help.exitCode, 0) << help.err;
  for (const char* option : {"--app-dir", "--storage-dir", "--script", "--policy-port", "--log-textures",
                             "--check-layout", "--frame-times", "--test-mode", "scripts/run"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option << "\n" << help.out;

  testsupport::TempDir empty;
  Process client;
  std::string why;
  ASSERT_TRUE(client.start(QUOR_E2E_CLIENT,
                           {"--video", "offscreen", "--fixed-step", "16", "--app-dir", empty.str(), "--storage-dir",
                            storage.str(), "--screenshot", "nopack.png", "--frames", "5"},
                           artefacts, &why))
      << why;
  auto r = finishClient(client);
  EXPECT_NE(r.err.find("quor: no resource pack in " + empty.str()), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--app-dir"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("scripts/run"), std::string::npos) << r.err;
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

// The road's screenshots show three named buttons with a readable label: inside the label's box, light text
// pixels that stand apart from the button's face.
TEST_F(Road, NamedButtonsOfTheRoadCarryReadableLabels) {
  auto servers = startDevServers(false, kNoTutorial);
  ASSERT_TRUE(servers);
  auto r = runClient("road_to_game.txt");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  struct Button {
    const char* shot;
    const char* name;
    int x, y, w, h;  // on the stage, as the screens place them
  };
  const Button buttons[] = {{"1_login.png", "登录账号 (new_loginIntoGame1)", 348, 320, 263, 70},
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

// The login road's trace log (stderr, with the client's own output) holds no password, session id, login hash or
// token: neither as a named parameter nor as a bare value of the kinds the account service hands out.
TEST_F(Road, NoLogLineOfTheLoginRoadHoldsASecret) {
  auto servers = startDevServers();
  ASSERT_TRUE(servers);
  auto r = runClient("road_to_game.txt");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  auto looksLikeSecret = [](const std::string& line) -> std::string {
    std::string lower;
    for (char c : line) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The road types the password "secret"; the account service sees its SHA-1.
    for (const char* needle : {"secret", "e5e9fa1ba31ecd1ae84f75caaa474f3a663f05f4", "session=", "sessionid=", "hash=",
                               "token=", "password=", "pwd=", "\"session\":", "\"hash\":"})
      if (lower.find(needle) != std::string::npos) return needle;
    // Session ids and hashes are long runs of hex digits.
    size_t run = 0;
    for (char c : lower) {
      run = std::isxdigit(static_cast<unsigned char>(c)) ? run + 1 : 0;
      if (run >= 16) return "a run of 16 hex digits";
    }
    return {};
  };
  size_t lines = 0;
  for (const std::string* text : {&r.err, &r.out}) {
    size_t start = 0;
    while (start < text->size()) {
      size_t end = text->find('\n', start);
      if (end == std::string::npos) end = text->size();
      std::string line = text->substr(start, end - start);
      start = end + 1;
      ++lines;
      // The script driver echoes its own steps, the typed password among them: test input, not the client's.
      if (line.find(" script road_to_game.txt:") != std::string::npos) continue;
      std::string why = looksLikeSecret(line);
      EXPECT_TRUE(why.empty()) << why << " in: " << line;
    }
  }
  EXPECT_GT(lines, 10u) << "the road wrote its trace log";
}

TEST_F(Road, RoleCreationRefusesABannedNameThenTakesACleanOne) {
  auto servers = startDevServers();
  ASSERT_TRUE(servers);
  auto r = runClient("banned_role_name.txt");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(hasLine(r.out, "screen MAINUI_SCREEN")) << r.out;
  for (const char* shot : {"1_refused.png", "2_main.png"})
    EXPECT_EQ(pngSize(artefacts / shot), (std::pair<uint32_t, uint32_t>{960, 640})) << shot;
}

// The town road: the screenshots are decoded and must show the drawn town, not a flat or placeholder screen; the
// captain's head stands in the avatar, the shop's pop menu shows beside its building, the map comes back where it
// was after the mail, and the expand menu and team drop-down draw over the town.
TEST_F(Road, TheTownsMapBuildingsMenusAndMailRoundTrip) {
  auto servers = startDevServers(false, kNoTutorial);
  ASSERT_TRUE(servers);
  auto r = runClient("town.txt");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  for (const char* screen : {"MAINUI_SCREEN", "MAIL_SCREEN"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + screen));
  auto load = [&](const char* shot) {
    std::ifstream in(artefacts / shot, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto img = platform::media::decodeImage(bytes);
    EXPECT_TRUE(img && img->width == 960 && img->height == 640) << shot;
    return img;
  };
  struct Box {
    int x, y, w, h;
  };
  auto px = [](const platform::media::Image& img, int x, int y) {
    const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
  };
  // Distinct colours in a box (counted up to 4096).
  auto colours = [&](const platform::media::Image& img, Box b) {
    std::vector<uint32_t> seen;
    for (int y = b.y; y < b.y + b.h; y += 2)
      for (int x = b.x; x < b.x + b.w; x += 2) seen.push_back(px(img, x, y));
    std::sort(seen.begin(), seen.end());
    return std::unique(seen.begin(), seen.end()) - seen.begin();
  };
  // The share of a box's pixels that two shots draw alike.
  auto alike = [&](const platform::media::Image& a, const platform::media::Image& b, Box box) {
    int same = 0, all = 0;
    for (int y = box.y; y < box.y + box.h; ++y)
      for (int x = box.x; x < box.x + box.w; ++x, ++all) {
        const uint32_t p = px(a, x, y), q = px(b, x, y);
        int d = 0;
        for (int s = 0; s < 24; s += 8) d += std::abs(int((p >> s) & 255) - int((q >> s) & 255));
        same += d < 24;
      }
    return all ? double(same) / all : 0;
  };
  auto main = load("town_main.png"), shop = load("town_shop.png"), before = load("town_before_mail.png"),
       back = load("town_back.png"), menus = load("town_menus.png");
  ASSERT_TRUE(main && shop && before && back && menus);
  const Box mapBand{150, 260, 800, 320};
  EXPECT_GT(colours(*main, mapBand), 200) << "the map and its buildings are drawn";
  EXPECT_GT(colours(*main, {30, 55, 56, 56}), 30) << "the captain's head in the avatar";
  EXPECT_LT(alike(*before, *shop, {430, 300, 400, 250}), 0.8) << "the pop menu shows beside the shop";
  EXPECT_GT(alike(*before, *back, mapBand), 0.9) << "the map stands where it was";
  EXPECT_LT(alike(*main, *before, mapBand), 0.8) << "the drag moved the map";
  EXPECT_LT(alike(*back, *menus, {690, 400, 270, 220}), 0.9) << "the expand menu's items";
  EXPECT_LT(alike(*back, *menus, {17, 180, 105, 360}), 0.8) << "the team drop-down's border and slots";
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

// How many messages of an id the dev servers' log (--log) shows received.
size_t receivedCount(const std::string& log, const std::string& id) {
  size_t n = 0;
  for (size_t at = log.find("<- " + id + " "); at != std::string::npos; at = log.find("<- " + id + " ", at + 1)) ++n;
  return n;
}

// Distinct colours (5 bits a channel) in a box of a screenshot: drawn parts are many, a bare floor few.
size_t distinctColours(const fs::path& file, int x0, int y0, int w, int h) {
  auto img = shot(file);
  if (!img) {
    ADD_FAILURE() << file << " is no 960 x 640 picture";
    return 0;
  }
  std::set<uint32_t> seen;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const uint8_t* p = &img->rgba[(static_cast<size_t>(y) * img->width + x) * 4];
      seen.insert(static_cast<uint32_t>(p[0] >> 3) << 10 | static_cast<uint32_t>(p[1] >> 3) << 5 | (p[2] >> 3));
    }
  return seen.size();
}

// Pixels of a box that differ between two screenshots (any channel by more than 8).
size_t changedPixels(const platform::media::Image& a, const platform::media::Image& b, int x0, int y0, int w, int h) {
  size_t n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const size_t at = (static_cast<size_t>(y) * a.width + x) * 4;
      for (int c = 0; c < 3; ++c)
        if (std::abs(a.rgba[at + c] - b.rgba[at + c]) > 8) {
          ++n;
          break;
        }
    }
  return n;
}

// Pixels in colour (the strongest channel 40 above the weakest) in a box of a screenshot.
size_t colouredPixels(const platform::media::Image& img, int x0, int y0, int w, int h) {
  size_t n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
      n += std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 40;
    }
  return n;
}

// A new account gets the
// tutorial (empty progress): the welcome talk dims the town, a tap brings the pointer at the campaign building,
// the skip button's confirmation ends it; the server stores "allDone", and the next run of the same account
// on the same storage shows the town without a guide.
TEST_F(Road, ANewAccountMeetsTheTutorialAndSkipsItForGood) {
  auto servers = startDevServers();
  ASSERT_TRUE(servers);
  auto r = runClient("tutorial.txt");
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

  auto again = runClient("tutorial_after.txt");
  EXPECT_EQ(again.exitCode, 0) << again.err;
  EXPECT_FALSE(hasLine(again.out, "screen CREATEROLE_SCREEN")) << "the same account, its role kept\n" << again.out;
  auto after = shot(artefacts / "tutorial_after.png");
  ASSERT_TRUE(after);
  const double bar = brightness(*skipped, 700, 40, 200, 60);
  EXPECT_NEAR(brightness(*after, 700, 40, 200, 60), bar, bar * 0.05) << "no dim layer on the second entry";
  auto log = servers->stop(kServerStartMs);
  EXPECT_NE(log.err.find("stored: \"allDone\""), std::string::npos) << log.err;
}

// The formation road: the grid after a drag and the server's answer, team selection after a pick, and the town
// with its drop-down open after the second visit. The screenshots show the screens' pictures, not a blank stage.
TEST_F(Road, TheFormationScreenMovesACardAndTeamSelectionSendsTheTeam) {
  auto servers = startDevServers(false, kNoTutorial);
  ASSERT_TRUE(servers);
  auto r = runClient("formation.txt");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  for (const char* id : {"CARDLAYOUT_SCREEN", "TEAMSELECT_SCREEN", "MAINUI_SCREEN"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + id)) << id << "\n" << r.out;
  // Each shot shows its screen's pictures where they stand: the grid's cells, the team grid's cards.
  struct Shot {
    const char* file;
    int x, y, w, h;
  };
  for (const Shot& shot :
       {Shot{"formation_grid.png", 540, 222, 345, 346}, Shot{"formation_team.png", 60, 128, 676, 260}}) {
    SCOPED_TRACE(shot.file);
    std::ifstream in(artefacts / shot.file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto img = platform::media::decodeImage(bytes);
    ASSERT_TRUE(img);
    ASSERT_EQ(img->width, 960);
    ASSERT_EQ(img->height, 640);
    std::set<uint32_t> colours;
    for (int y = shot.y; y < shot.y + shot.h; y += 3)
      for (int x = shot.x; x < shot.x + shot.w; x += 3) {
        const uint8_t* p = &img->rgba[(static_cast<size_t>(y) * img->width + x) * 4];
        colours.insert(static_cast<uint32_t>(p[0] >> 3) << 10 | static_cast<uint32_t>(p[1] >> 3) << 5 | (p[2] >> 3));
      }
    EXPECT_GT(colours.size(), 30u) << "the region is drawn, not a flat floor";
  }
}

// The card list on a new role (starters and fodder): a kind tab, the next page, a sale the server answers with
// 208, card detail and a lock the server makes. The screenshots show the grid, the sell view and the detail.
TEST_F(Road, TheCardListSellsCardsAndTheDetailLocksOne) {
  auto servers = startDevServers(false, kNoTutorial);
  ASSERT_TRUE(servers);
  auto r = runClient("card_list.txt");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  for (const char* screen : {"MAINUI_SCREEN", "CARDLIST_SCREEN", "CARD_INFO_SCREEN"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + screen)) << r.out;
  struct Box {
    int x, y, w, h;
  };
  // Pixels of a box of a screenshot that pass a test.
  auto count = [&](const char* shot, Box b, auto&& pass) {
    std::ifstream in(artefacts / shot, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto img = platform::media::decodeImage(bytes);
    if (!img || img->width < b.x + b.w || img->height < b.y + b.h) {
      ADD_FAILURE() << shot << " is no 960 x 640 picture";
      return 0;
    }
    int n = 0;
    for (int y = b.y; y < b.y + b.h; ++y)
      for (int x = b.x; x < b.x + b.w; ++x) n += pass(&img->rgba[(static_cast<size_t>(y) * img->width + x) * 4]);
    return n;
  };
  auto light = [](const uint8_t* p) { return p[0] + p[1] + p[2] > 450; };
  auto gold = [](const uint8_t* p) { return p[0] > 170 && p[1] > 130 && p[2] < 110; };
  auto red = [](const uint8_t* p) { return p[0] > 150 && p[0] > p[1] + 60 && p[0] > p[2] + 60; };
  // Page 2 of the grid holds the last six of the thirty cards: its sixth place shows a card too.
  const Box firstCell{100, 130, 300, 110}, sixthPlace{440, 400, 300, 110};
  EXPECT_GT(count("card_list_grid.png", firstCell, light), 600) << "the first cell shows its card";
  EXPECT_GT(count("card_list_grid.png", sixthPlace, light), 600) << "the sixth card of page 2";
  // The sell view: the two picked cells carry the tick, the third does not; the total shows.
  const Box tick1{380, 216, 20, 20}, tick2{718, 216, 20, 20}, tick3{380, 349, 20, 20};
  EXPECT_GT(count("card_list_sell.png", tick1, gold), 30);
  EXPECT_GT(count("card_list_sell.png", tick2, gold), 30);
  EXPECT_LT(count("card_list_sell.png", tick3, gold), count("card_list_sell.png", tick1, gold) / 2);
  EXPECT_GT(count("card_list_sell.png", Box{130, 545, 80, 28}, gold), 40) << "the total label";
  // Card detail: the lock button wears the unlock skin once the server's 188 arrived.
  EXPECT_GT(count("card_list_info.png", Box{84, 564, 132, 42}, red), 2000) << "the unlock skin";
}

// The handbook from the town's expand menu: a colour and a kind filter, the next page, a card's page and the second
// page of its chain, then the close button back to the grid. Each shot shows the cards where they stand.
TEST_F(Road, TheHandbookFiltersItsGridAndWalksACardsChain) {
  auto servers = startDevServers(false, kNoTutorial);
  ASSERT_TRUE(servers);
  auto r = runClient("handbook.txt");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  for (const char* screen : {"MAINUI_SCREEN", "ILLUSTRATED_SCREEN"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + screen)) << r.out;
  struct Box {
    int x, y, w, h;
  };
  auto colours = [&](const char* file, Box b) { return distinctColours(artefacts / file, b.x, b.y, b.w, b.h); };
  // Page 2 of the beasts holds seven: the right page's first cell shows a card, its second only the frame.
  const Box cell0{150, 80, 120, 140}, cell6{550, 80, 120, 140}, cell7{710, 80, 120, 140};
  EXPECT_GT(colours("handbook_grid.png", cell0), 60u);
  EXPECT_GT(colours("handbook_grid.png", cell6), 60u);
  EXPECT_LT(colours("handbook_grid.png", cell7), colours("handbook_grid.png", cell6) / 2);
  // The card page: the card on the left, the chain's six heads snaking on the right.
  EXPECT_GT(colours("handbook_card.png", Box{140, 80, 120, 140}), 60u);
  for (Box head : {Box{530, 150, 99, 100}, Box{730, 290, 99, 100}, Box{730, 430, 99, 100}})
    EXPECT_GT(colours("handbook_card.png", head), 40u) << head.x << "," << head.y;
  // The chain's second page: members seven to twelve on the left picture, nothing on the right.
  for (Box head : {Box{130, 150, 99, 100}, Box{330, 430, 99, 100}})
    EXPECT_GT(colours("handbook_chain.png", head), 40u) << head.x << "," << head.y;
  EXPECT_LT(colours("handbook_chain.png", Box{530, 150, 99, 100}), 40u);
  // Back on the grid, on the page left.
  EXPECT_GT(colours("handbook_back.png", cell6), 60u);
}

// The replay road: the dev pack's three-wave campaign played by --replay on the battle screens, offscreen on a
// fixed step without logging in; each send is printed and the run ends with "replay complete". The picture of the
// first wave shows the top bar, both formations' figures and the flying skill name between them.
TEST_F(Road, AReplayPlaysTheCampaignOnTheBattleScreens) {
  const fs::path battle = fs::path(QUOR_E2E_PACK) / "battles" / "campaign_three_waves.battle";
  auto r = runClient("battle_replay.txt", {"--replay", battle.string()});
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_TRUE(hasLine(r.out, "screen SCREEN_BATTLE_BARRIER")) << r.out;
  EXPECT_TRUE(hasLine(r.out, "replay complete")) << r.out;
  EXPECT_NE(r.out.find("send 142 "), std::string::npos);
  auto mid = shot(artefacts / "battle_mid.png");
  ASSERT_TRUE(mid);
  // Light pixels (figure frames, labels) in a box.
  auto light = [&](int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) {
        const uint8_t* p = &mid->rgba[(static_cast<size_t>(y) * mid->width + x) * 4];
        n += p[0] + p[1] + p[2] > 500;
      }
    return n;
  };
  // The portraits carry no words: a figure's light pixels are its frame's trims, stars and badges.
  EXPECT_GT(light(29, 111, 100, 125), 40) << "the player's back-row figure at position 6";
  EXPECT_GT(light(839, 425, 100, 125), 40) << "the enemy's back-row figure at position 17";
  EXPECT_GT(light(430, 596, 400, 40), 100) << "the drop counters of the bottom strip";
  EXPECT_GT(light(170, 40, 150, 30), 100) << "the fury figure of the player's goddess gauge";
  EXPECT_GT(light(215, 315, 100, 60), 300) << "the skill name flying from the caster";
  EXPECT_EQ(light(425, 280, 110, 80), 0) << "no next-wave control during the fight";

  // The rest after the first wave: the next-wave control in the middle, the enemy formation cleared.
  mid = shot(artefacts / "battle_rest.png");
  ASSERT_TRUE(mid);
  EXPECT_GT(light(425, 280, 110, 80), 300) << "the next-wave control";
  EXPECT_LT(light(560, 100, 380, 450), 100) << "the beaten enemies are gone";
  EXPECT_GT(light(29, 111, 100, 125), 40) << "the player's figures stay";
}

// Every battle file of the pack plays to its end with no drawing at all.
TEST_F(Road, EveryBattleFileReplaysWithoutDrawing) {
  for (const auto& entry : fs::directory_iterator(fs::path(QUOR_E2E_PACK) / "battles")) {
    SCOPED_TRACE(entry.path().filename().string());
    Process client;
    std::string why;
    ASSERT_TRUE(client.start(QUOR_E2E_CLIENT,
                             {"--video", "null", "--app-dir", QUOR_E2E_PACK, "--storage-dir", storage.str(), "--replay",
                              entry.path().string()},
                             artefacts, &why))
        << why;
    auto r = finishClient(client);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_TRUE(hasLine(r.out, "replay complete")) << r.out;
  }
}

// The pushed resource fight: after game entry the dev server sends an unasked resource-fight report; it plays on
// its two-player battle screen and the result screen follows.
TEST_F(Road, APushedResourceFightPlaysOnItsScreenAndEndsOnTheResult) {
  auto extra = kNoTutorial;
  extra.insert(extra.end(), {"--push", "resfight:2"});
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("battle_resfight.txt");
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  for (const char* screen : {"MAINUI_SCREEN", "SCREEN_BATTLE_RESFIGHT", "SCREEN_BATTLE_REPORT"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + screen)) << r.out;
  auto mid = shot(artefacts / "battle_resfight.png");
  ASSERT_TRUE(mid);
  // The two-player screen's map and both formations differ from the plain town; the top bar strip is dark.
  EXPECT_LT(brightness(*mid, 0, 0, 960, 60), brightness(*mid, 0, 200, 960, 300));
}

// The pushed resource fight to its result: the fight on its screen, then the result screen with the resource
// fight's title, its stamped win or loss word and four closed boxes, closing by itself after its countdown and
// giving the player back to the town.
TEST_F(Road, APushedResourceFightEndsOnTheResultThatClosesBackToTheTown) {
  auto extra = kNoTutorial;
  extra.insert(extra.end(), {"--push", "resfight:2"});
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("battle_result_resfight.txt");
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  const auto report = r.out.find("screen SCREEN_BATTLE_REPORT");
  ASSERT_NE(report, std::string::npos) << r.out;
  EXPECT_NE(r.out.find("screen MAINUI_SCREEN", report), std::string::npos) << "back to the town: " << r.out;
  auto fight = shot(artefacts / "fight.png");
  auto result = shot(artefacts / "result.png");
  ASSERT_TRUE(fight && result);
  EXPECT_LT(brightness(*fight, 0, 0, 960, 60), brightness(*fight, 0, 200, 960, 300)) << "the fight's top bar";
  // The result panel picture covers the middle; the backdrop stays round it. The boxes' row on the right half
  // and the word above them stand out of the panel.
  EXPECT_GT(std::abs(brightness(*result, 100, 160, 300, 60) - brightness(*result, 0, 0, 960, 40)), 5.0);
  EXPECT_GT(std::abs(brightness(*result, 512, 380, 330, 90) - brightness(*result, 512, 480, 330, 30)), 5.0)
      << "the four boxes";
  EXPECT_GT(std::abs(brightness(*result, 580, 170, 220, 80) - brightness(*result, 512, 480, 330, 30)), 5.0)
      << "the result word";
}

// The replay to its result: the three-wave campaign replayed to the result screen, one box opened and all four
// turned over to their rewards; the result's close goes back to the campaign map and withdraws the helper.
TEST_F(Road, AReplayRunsToTheResultWhereABoxOpens) {
  const fs::path battle = fs::path(QUOR_E2E_PACK) / "battles" / "campaign_three_waves.battle";
  auto r = runClient("battle_replay_result.txt", {"--replay", battle.string()});
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_TRUE(hasLine(r.out, "screen SCREEN_BATTLE_REPORT")) << r.out;
  EXPECT_TRUE(hasLine(r.out, "replay complete")) << r.out;
  EXPECT_NE(r.out.find("send 306 "), std::string::npos) << r.out;
  auto result = shot(artefacts / "battle_result.png");
  ASSERT_TRUE(result);
  // Turned over, the boxes show reward icons where the closed faces stood: the row differs from its closed look,
  // which the pushed resource fight's result keeps (no boxes there).
  EXPECT_GT(std::abs(brightness(*result, 512, 380, 330, 90) - brightness(*result, 512, 480, 330, 30)), 5.0);
}

// The campaign road: town gate, map (elite refused), newest dungeon, open stage, the help-battle list's "跳过", the
// fight's three waves on the campaign battle screen, the result, and back to the same stage list with the next stage
// open; back twice leads to the town. The map, the fight and the map after it are pictured.
TEST_F(Road, TheCampaignGateLeadsThroughTheMapToAStagesFight) {
  auto servers = startDevServers(false, kNoTutorial);
  ASSERT_TRUE(servers);
  auto r = runClient("campaign.txt");
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  for (const char* screen :
       {"MAINUI_SCREEN", "BARRIER_SCREEN", "HELPLIST_SCREEN", "SCREEN_BATTLE_BARRIER", "SCREEN_BATTLE_REPORT"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + screen)) << r.out;
  for (const char* file : {"campaign_map.png", "campaign_stages.png", "campaign_fight.png", "campaign_back.png"}) {
    SCOPED_TRACE(file);
    auto img = shot(artefacts / file);
    ASSERT_TRUE(img);
    // The strip of cells differs from the plain floor above it.
    EXPECT_NE(brightness(*img, 20, 100, 300, 400), brightness(*img, 400, 0, 400, 20));
  }
}

// The trial tower from the town's gate (new roles at level 5): floor 1 fought and counted, the layer list and back,
// a free reset sliding the head back, the mop-up sweeping floor 1 again to the end of its run.
TEST_F(Road, TheTowerClimbsAFloorResetsTheLayerAndSweepsIt) {
  std::vector<std::string> extra = kNoTutorial;
  extra.insert(extra.end(), {"--role-level", "5"});
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("tower.txt");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  for (const char* screen : {"TOWER_MOVE", "SCREEN_BATTLE_TOWER", "SCREEN_BATTLE_REPORT", "TOWER_LIST", "TOWER_MOPUP"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + screen)) << r.out;
  auto colours = [&](const char* file, int x, int y, int w, int h) {
    return distinctColours(artefacts / file, x, y, w, h);
  };
  // The climb: the head's portrait on floor 0 and the bags of the next floors; the list's cells; the record.
  EXPECT_GT(colours("tower_climb.png", 620, 420, 100, 100), 30u) << "the head";
  EXPECT_GT(colours("tower_climb.png", 470, 280, 90, 90), 20u) << "floor 1's bag";
  EXPECT_GT(colours("tower_list.png", 430, 20, 500, 600), 60u) << "the layer cells";
  EXPECT_GT(colours("tower_mopup.png", 100, 140, 340, 300), 40u) << "the floor's record";
}

// The stamina road (new roles without stamina, the first ten stages won perfectly): a ready box claimed from its
// popup, a stage's detail pane, and the stamina dialog answered Cancel, Buy then the offer's Cancel, and Buy then
// OK, which alone buys; the stage then leads to its fight. The box popup and the open pane are pictured.
TEST_F(Road, AStageWithoutStaminaOffersItsPurchaseAndThenStartsTheFight) {
  std::vector<std::string> extra = kNoTutorial;
  extra.insert(extra.end(), {"--role-stamina", "0", "--role-cleared", "10", "--log"});
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("campaign_stamina.txt");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  for (const char* screen : {"BARRIER_SCREEN", "HELPLIST_SCREEN", "SCREEN_BATTLE_BARRIER"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + screen)) << r.out;
  const std::string log = servers->stop(kServerStartMs).err;
  auto received = [&](const std::string& id) { return receivedCount(log, id); };
  EXPECT_EQ(received("250"), 1u) << "only the offer's OK buys stamina\n" << log;
  EXPECT_EQ(received("169"), 1u) << "the box is claimed once\n" << log;

  auto colours = [&](const char* file, int x, int y, int w, int h) {
    return distinctColours(artefacts / file, x, y, w, h);
  };
  // The popup's row of five rewards over the dimmed map; the pane's reward lines and drop icons.
  EXPECT_GT(colours("campaign_box.png", 262, 280, 430, 78), 60u) << "the box's rewards";
  EXPECT_GT(colours("campaign_detail.png", 190, 150, 100, 450), 40u) << "the pane's drops";
  auto box = shot(artefacts / "campaign_box.png");
  auto ready = shot(artefacts / "stamina_map.png");
  auto claimed = shot(artefacts / "stamina_claimed.png");
  ASSERT_TRUE(box && ready && claimed);
  EXPECT_GT(brightness(*box, 300, 190, 360, 60), brightness(*box, 20, 500, 150, 100) + 20) << "the popup over the dim";
  // The claimed box's button turns from the ready gold to the dark of a box taken.
  EXPECT_GT(brightness(*ready, 198, 462, 36, 28), brightness(*claimed, 198, 462, 36, 28) + 60) << "the box claimed";
  EXPECT_GT(colours("stamina_fight.png", 0, 0, 960, 640), 100u) << "the fight";
}

// The long road of a new player with the tutorial on: role creation, guide 1 through the first dungeon and stage,
// a three-wave fight resting between waves, a result box opened under the guide's mask, back to the map; guide 2
// through the menu, the formation and team selection, its drag inside the guide's hole and its closing talk, and
// the map again, where the campaign pointer (the guide left open) shows the second stage, which is above the role's
// level, and then the campaign building. The dev server charged the fight once and answered the drag.
TEST_F(Road, ANewPlayerFollowsTheTutorialThroughTheFirstFightAndTheTeam) {
  auto servers = startDevServers(false, {"--log"});
  ASSERT_TRUE(servers);
  auto r = runClient("new_player.txt", {}, kLongRoadLimitMs);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // Every step of the tutorial takes its tap: the skip is never offered, nor said to be, while screens change.
  EXPECT_EQ(r.err.find("the skip is offered"), std::string::npos) << r.err;
  for (const char* screen : {"CREATEROLE_SCREEN", "MAINUI_SCREEN", "BARRIER_SCREEN", "CARDLAYOUT_SCREEN",
                             "SCREEN_BATTLE_BARRIER", "SCREEN_BATTLE_REPORT", "TEAMSELECT_SCREEN"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + screen)) << r.out;
  const std::string log = servers->stop(kServerStartMs).err;
  auto received = [&](const std::string& id) { return receivedCount(log, id); };
  EXPECT_EQ(received("141"), 9u) << "one request a wave, three fights\n" << log;
  EXPECT_EQ(received("142"), 9u) << "one end a wave, three fights\n" << log;
  EXPECT_EQ(received("305"), 1u) << "the team of guide 2\n" << log;
  EXPECT_EQ(received("302"), 1u) << "guide 2's drag\n" << log;
  // The first stage twice brings level 3, and the second stage is fought.
  for (const char* line :
       {"won stage 10001 at result level 2", "reaches level 2", "reaches level 3", "fights stage 10002 in 3 waves"})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  EXPECT_LT(log.find("reaches level 3"), log.find("fights stage 10002")) << log;
  EXPECT_EQ(log.find("has no answer here"), std::string::npos) << "every request answered\n" << log;
  auto colours = [&](const char* file, int x, int y, int w, int h) {
    return distinctColours(artefacts / file, x, y, w, h);
  };
  // The four boxes turned over show their rewards; the team screen lists the captain and the two cards waiting.
  EXPECT_GT(colours("np_box.png", 505, 380, 345, 80), 60u) << "the boxes' rewards";
  EXPECT_GT(colours("np_team.png", 400, 125, 330, 140), 40u) << "card 10204's cell";
  EXPECT_GT(colours("np_team.png", 65, 270, 325, 80), 30u) << "the second card's cell";
  EXPECT_GT(colours("np_drag_hint.png", 684, 222, 108, 108), 30u) << "card 10204 on place 3, inside the hole";
  EXPECT_GT(colours("np_deployed.png", 796, 340, 108, 108), 30u) << "card 10204 dragged to place 1";
  EXPECT_GT(colours("np_map2.png", 20, 95, 150, 510), 60u) << "the map's dungeon after guide 2";
  EXPECT_GT(colours("np_dungeon.png", 10, 85, 175, 530), 60u) << "the first dungeon under the pointer";
  // The first fight's tip "选择一个助战好友吧！" points at the first friend's cell, drawn inside the guide's hole.
  EXPECT_GT(colours("np_start.png", 36, 120, 283, 230), 20u) << "the first friend's cell";
  // The campaign pointer at the second stage, whose tile is grey (its level not reached), and at the town's
  // campaign building.
  auto pointer = shot(artefacts / "np_pointer_stage.png");
  ASSERT_TRUE(pointer);
  EXPECT_GT(colouredPixels(*pointer, 235, 405, 70, 70), 300u) << "the pointer at the second stage";
  EXPECT_EQ(colouredPixels(*pointer, 180, 100, 140, 160), 0u) << "the second stage's grey tile";
  auto opened = shot(artefacts / "np_level3_map.png");
  ASSERT_TRUE(opened);
  EXPECT_GT(colouredPixels(*opened, 180, 100, 140, 160), 300u) << "the second stage's tile in colour at level 3";
  EXPECT_GT(colours("np_stage2_result.png", 512, 380, 330, 90), 40u) << "the won second stage's boxes";
  EXPECT_GT(colours("np_pointer_town.png", 0, 0, 960, 640), 100u) << "the town after the map";
}

// Two campaign fights back to back with the frame-time log and the texture ledger, both kept as artefacts: every
// turn has its line, the battle screen's sheets are gone when the town shows again, and the town's total after the
// second fight is the one after the first.
TEST_F(Road, TwoFightsBackToBackReleaseTheirSheetsAndLeaveTheTownsTotalSteady) {
  auto servers = startDevServers(false, kNoTutorial);
  ASSERT_TRUE(servers);
  const fs::path times = artefacts / "frame_times.tsv";
  // Twice the campaign road's length, with room for a loaded machine.
  Process client;
  ASSERT_TRUE(startClient(client, "two_fights.txt", {"--log-textures", "--frame-times", times.string()}));
  auto r = finishClient(client, 3 * kClientLimitMs);
  ASSERT_FALSE(r.timedOut) << r.err;
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  std::ofstream(artefacts / "textures.log") << r.out;

  // Each showing of the town: the ledger's total, and the sheets the battle screen made that are still alive.
  struct Showing {
    std::string total;
    std::vector<std::string> battleSheets;
  };
  std::vector<Showing> town;
  std::istringstream lines(r.out);
  bool inTown = false, inBattle = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("textures ", 0) == 0) {
      inTown = line.rfind("textures MAINUI_SCREEN: ", 0) == 0;
      if (inTown) town.push_back({line, {}});
      inBattle = false;
    } else if (inTown && line.rfind("  owner ", 0) == 0) {
      inBattle = line.rfind("  owner SCREEN_BATTLE_BARRIER: ", 0) == 0;
    } else if (inTown && inBattle && line.rfind("    ", 0) == 0) {
      town.back().battleSheets.push_back(line.substr(4, line.find(' ', 4) - 4));
    }
  }
  ASSERT_EQ(town.size(), 3u) << r.out;
  // The first fight leaves what stays for the run (the card heads' pages, the big-picture cache of the skill names
  // and the result's background, the glyphs); the second leaves nothing more.
  EXPECT_EQ(town[2].total, town[1].total) << "the second fight kept what the first did not";
  EXPECT_TRUE(town[0].battleSheets.empty());
  for (size_t i = 1; i < town.size(); ++i)
    for (const auto& sheet : town[i].battleSheets)
      EXPECT_TRUE(sheet.rfind("skill_name_", 0) == 0 || sheet.rfind("buff_name_", 0) == 0)
          << "the battle screen's " << sheet << " outlived it";
  for (const char* screen : {"HELPLIST_SCREEN", "SCREEN_BATTLE_BARRIER", "SCREEN_BATTLE_REPORT"})
    EXPECT_NE(r.out.find(std::string("textures ") + screen + ": "), std::string::npos) << screen;

  // One line a turn: frame, wall and CPU microseconds, screen; both fights' screens among them.
  std::ifstream in(times);
  std::string header, line;
  ASSERT_TRUE(std::getline(in, header));
  EXPECT_EQ(header, "frame\twall_us\tcpu_us\tscreen");
  size_t turns = 0, battle = 0;
  unsigned long long last = 0;
  while (std::getline(in, line)) {
    unsigned long long frame = 0;
    long long wall = -1, cpu = -1;
    char screen[64] = {};
    ASSERT_EQ(std::sscanf(line.c_str(), "%llu\t%lld\t%lld\t%63s", &frame, &wall, &cpu, screen), 4) << line;
    EXPECT_EQ(frame, last + 1) << line;
    last = frame;
    EXPECT_GE(wall, 0);
    EXPECT_GE(cpu, 0);
    ++turns;
    battle += std::string(screen) == "SCREEN_BATTLE_BARRIER";
  }
  EXPECT_GT(turns, 1000u);
  EXPECT_GT(battle, 100u);
  // The fight and the town after it are drawn: the field differs from a blank stage.
  for (const char* file : {"fight_1.png", "fight_2.png", "town_after_2.png"})
    EXPECT_GT(distinctColours(artefacts / file, 0, 0, 960, 640), 50u) << file;
}

// Card strengthening with a veteran account: the more button's 强化, the target picked in the card list, select-all
// and the level-up (its exp-limit question answered both ways) that the server's 208 and 188 turn into the new
// level, then the evolution tab with seven lucky stones, sent as 205 and answered with the evolved card. The
// level-up picture shows the panel and the feeding grid; the evolution picture both card panels.
TEST_F(Road, AVeteranLevelsACardUpByFeedingAndEvolvesItWithLuckyStones) {
  auto extra = kNoTutorial;
  extra.push_back("--log");
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("strength.txt");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  for (const char* screen : {"MAINUI_SCREEN", "CARD_STRENGTH_SCREEN", "CARDLIST_SCREEN"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + screen)) << r.out;
  const std::string log = servers->stop(kServerStartMs).err;
  auto received = [&](const std::string& id) {
    size_t n = 0;
    for (size_t at = log.find("<- " + id + " "); at != std::string::npos; at = log.find("<- " + id + " ", at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(received("204"), 1u) << "the 取消 sent nothing\n" << log;
  EXPECT_EQ(received("205"), 1u) << log;
  auto colours = [&](const char* file, int x, int y, int w, int h) {
    return distinctColours(artefacts / file, x, y, w, h);
  };
  EXPECT_GT(colours("strength_levelup.png", 70, 130, 200, 400), 40u) << "the target's frame and stats";
  EXPECT_GT(colours("strength_levelup.png", 285, 130, 500, 400), 60u) << "the feeding grid";
  EXPECT_GT(colours("strength_evolve.png", 130, 125, 220, 290), 40u) << "the evolved card";
  EXPECT_GT(colours("strength_evolve.png", 490, 125, 220, 290), 40u) << "the card it would become next";
}

// A channel build for the dev servers: the descriptor's extensions, an iOS device and the stand-ins' answers.
fs::path writeChannelFile(const fs::path& dir, const std::string& json) {
  fs::path file = dir / "channel.json";
  std::ofstream(file, std::ios::binary) << json;
  return file;
}

// Light pixels (text) in a box of a screenshot.
size_t lightPixels(const platform::media::Image& img, int x0, int y0, int w, int h) {
  size_t n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
      n += p[0] + p[1] + p[2] > 650;
    }
  return n;
}

// The client as an i4 build: the store's update check shows on the login screen, a tap opens the store's login,
// the i4 token script confirms it and the game server takes the channel's user id.
TEST_F(Road, AnI4BuildLogsInThroughTheStoreAndEntersTheGame) {
  auto servers = startDevServers(false, kNoTutorial);
  ASSERT_TRUE(servers);
  auto channel = writeChannelFile(artefacts, R"({
    "application": {"id": "com.quor.i4", "versionNumber": "1.3.1", "extensions": ["com.karvex.i4"]},
    "manufacturer": "Apple iOS 17",
    "standins": {"com.karvex.i4": {
      "getToken": "i4road.k3y", "getUserID": "i4road", "getUserName": "i4player",
      "showLogin": {"result": null, "status": ["login"]}}}})");
  auto r = runClient("channel_i4.txt", {"--channel", channel.string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  for (const char* screen : {"LOGIN_SCREEN", "LOADING_SCREEN", "CREATEROLE_SCREEN", "MAINUI_SCREEN"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + screen)) << r.out;
  EXPECT_NE(r.err.find("channel: platform 4 with i4SDK"), std::string::npos) << r.err;
  auto login = shot(artefacts / "channel_i4_login.png");
  auto server = shot(artefacts / "channel_i4_server.png");
  ASSERT_TRUE(login && server);
  // The status line under the logo: the update check's text, gone once the login is confirmed.
  const size_t status = lightPixels(*login, 180, 575, 600, 50);
  EXPECT_GT(status, 100u) << "the update check's status";
  EXPECT_GT(status, lightPixels(*server, 180, 575, 600, 50) + 80) << "the status cleared after the check";
  const std::string log = servers->stop(kServerStartMs).err;
  EXPECT_EQ(log.find("refused"), std::string::npos) << log;
}

// The client as an App Store build: the publisher's extension logs in, the Apple token script confirms it, and
// the login screen shows the account centre beside the last server.
TEST_F(Road, AnAppStoreBuildLogsInThroughThePublishersExtensionAndEntersTheGame) {
  auto servers = startDevServers(false, kNoTutorial);
  ASSERT_TRUE(servers);
  auto channel = writeChannelFile(artefacts, R"({
    "application": {"id": "com.quor.ios", "extensions": ["com.karvex.karvexane", "com.karvex.iap"]},
    "manufacturer": "Apple iOS 17",
    "standins": {
      "com.karvex.karvexane": {"getToken": "asroad.k3y", "showLogin": {"result": null, "status": ["login"]}},
      "com.karvex.iap": {}}})");
  auto r = runClient("channel_appstore.txt", {"--channel", channel.string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  for (const char* screen : {"LOGIN_SCREEN", "LOADING_SCREEN", "CREATEROLE_SCREEN", "MAINUI_SCREEN"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + screen)) << r.out;
  EXPECT_NE(r.err.find("channel: platform 6 with KarvexANESDK"), std::string::npos) << r.err;
  // The account-centre button the confirmed login adds at (70, 70).
  EXPECT_GT(distinctColours(artefacts / "channel_appstore_login.png", 70, 70, 60, 60), 12u) << "the account centre";
  const std::string log = servers->stop(kServerStartMs).err;
  EXPECT_EQ(log.find("refused"), std::string::npos) << log;
}

// A channel road's logs hold no channel token or login hash, whatever the build.
TEST_F(Road, NoLogLineOfAChannelRoadHoldsItsToken) {
  auto servers = startDevServers(false, kNoTutorial);
  ASSERT_TRUE(servers);
  auto channel = writeChannelFile(artefacts, R"({
    "application": {"extensions": ["com.karvex.i4"]}, "manufacturer": "Apple iOS 17",
    "standins": {"com.karvex.i4": {"getToken": "i4road.TOKSECRET", "getUserID": "i4road",
      "showLogin": {"status": ["login"]}}}})");
  auto r = runClient("channel_i4.txt", {"--channel", channel.string()});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  for (const std::string* text : {&r.err, &r.out}) {
    EXPECT_EQ(text->find("TOKSECRET"), std::string::npos) << *text;
    EXPECT_EQ(text->find("hash="), std::string::npos) << *text;
    size_t run = 0;
    for (char c : *text) {
      run = std::isxdigit(static_cast<unsigned char>(c)) ? run + 1 : 0;
      ASSERT_LT(run, 32u) << "a login hash in the log";
    }
  }
}

// A channel file that cannot be read, or is not of the form, stops the client before it starts.
TEST_F(Road, ABadChannelFileStopsTheClientBeforeItStarts) {
  auto missing = runClient("launch_to_login.txt", {"--channel", (artefacts / "none.json").string()});
  EXPECT_EQ(missing.exitCode, 2) << missing.err;
  EXPECT_NE(missing.err.find("quor: --channel: cannot read"), std::string::npos) << missing.err;
  auto bad = writeChannelFile(artefacts, R"({"application": {"extensions": "com.karvex.i4"}})");
  auto r = runClient("launch_to_login.txt", {"--channel", bad.string()});
  EXPECT_EQ(r.exitCode, 2) << r.err;
  EXPECT_NE(r.err.find("\"extensions\" is not a list"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("quor starting"), std::string::npos) << "the client must not start\n" << r.err;
}

// The level-20 road of a new player (the tutorial done, the first dungeon won perfectly, stamina for one fight):
// auto-fight to the result and back to the map, which asks for stamina; the dialog answered with each button and
// the stamina bought; a fight with the rest off; the elite guardian's stage lost; two tower climbs with the rest off;
// then the client restarted on its saved login reaches the town. Each campaign fight is charged once and asks for
// every wave; each tower climb sends its waves and its end.
TEST_F(Road, ANewPlayerAtLevel20FightsUnattendedLosesBuysStaminaClimbsTwiceAndComesBack) {
  auto extra = kNoTutorial;
  extra.insert(extra.end(), {"--role-level", "20", "--role-stamina", "6", "--role-cleared", "5", "--log"});
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("new_player_level20.txt", {}, kLongRoadLimitMs);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  for (const char* screen : {"MAINUI_SCREEN", "BARRIER_SCREEN", "HELPLIST_SCREEN", "SCREEN_BATTLE_BARRIER",
                             "SCREEN_BATTLE_REPORT", "TOWER_MOVE", "SCREEN_BATTLE_TOWER"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + screen)) << r.out;
  auto again = runClient("new_player_level20_again.txt");
  EXPECT_EQ(again.exitCode, 0) << again.err;
  EXPECT_FALSE(hasLine(again.out, "screen CREATEROLE_SCREEN")) << "the saved login keeps the role\n" << again.out;
  EXPECT_TRUE(hasLine(again.out, "screen MAINUI_SCREEN")) << again.out;

  const std::string log = servers->stop(kServerStartMs).err;
  auto received = [&](const std::string& id) { return receivedCount(log, id); };
  // Two three-wave wins and a loss in its last wave; two climbs of a three-wave floor.
  EXPECT_EQ(received("141"), 9u) << "one request a wave\n" << log;
  EXPECT_EQ(received("142"), 9u) << "one end a wave\n" << log;
  EXPECT_EQ(received("250"), 1u) << "only the offer's OK buys stamina\n" << log;
  EXPECT_EQ(received("161"), 6u) << "each climb asks for its waves\n" << log;
  EXPECT_EQ(received("162"), 6u) << log;
  // The tower's progress ends each climb, right after its last wave's end.
  size_t ends = 0;
  for (size_t at = log.find("<- 162 "); at != std::string::npos; at = log.find("<- 162 ", at + 1)) {
    const size_t next = log.find('\n', at);
    if (next == std::string::npos) break;
    ends += log.substr(next + 1, log.find('\n', next + 1) - next - 1).find("-> 163 ") != std::string::npos;
  }
  EXPECT_EQ(ends, 2u) << "each climb ends with the tower's progress\n" << log;
  // Stamina for one fight to start with, the purchase refilling the level-1 limit of 50: each start is charged
  // once, none again by a wave.
  for (const char* charged :
       {"fights stage 10001 in 3 waves, 0 stamina left", "fights stage 10001 in 3 waves, 44 stamina left",
        "fights stage 10101 in 3 waves, 34 stamina left"})
    EXPECT_NE(log.find(charged), std::string::npos) << charged << "\n" << log;
  size_t starts = 0;
  for (size_t at = log.find(" fights stage "); at != std::string::npos; at = log.find(" fights stage ", at + 1))
    ++starts;
  EXPECT_EQ(starts, 3u) << log;
  EXPECT_EQ(log.find("has no answer here"), std::string::npos) << "every request answered\n" << log;

  auto colours = [&](const char* file, int x, int y, int w, int h) {
    return distinctColours(artefacts / file, x, y, w, h);
  };
  for (const char* file : {"l20_auto_fight.png", "l20_rest_off.png", "l20_tower_fight.png"})
    EXPECT_GT(colours(file, 0, 60, 960, 520), 100u) << file << ": the field and its figures";
  for (const char* file : {"l20_auto_map.png", "l20_bought.png", "l20_rest_map.png", "l20_lost_map.png"})
    EXPECT_GT(colours(file, 10, 85, 175, 530), 60u) << file << ": the map's list";
  for (const char* file : {"l20_town.png", "l20_town_again.png", "l20_tower.png", "l20_tower_won.png"})
    EXPECT_GT(colours(file, 0, 0, 960, 640), 100u) << file;
  // The won fight's four boxes fill their row; after the loss the row is the bare panel.
  EXPECT_GT(colours("l20_rest_result.png", 512, 380, 330, 90), 40u) << "the boxes";
  EXPECT_LT(colours("l20_lost.png", 512, 380, 330, 90), 10u) << "no boxes after a loss";
  EXPECT_GT(colours("l20_lost.png", 550, 150, 280, 120), 40u) << "the loss's word";
}

// A three-wave campaign fight with the rest on (level 20, the first stage won, so the second is open): in the first
// rest the captain is dragged from place 4 to place 1 (302, answered with 304) and the next wave fights from there;
// the second wave fells the back-most card, whose revive question is answered Cancel (nothing sent) and then OK
// (303, answered with the gold and 307); the last wave ends on the result and the map. One start charged, every
// wave asked for and ended, every request answered.
TEST_F(Road, ANewPlayerRestsBetweenWavesMovesACaptainAndRevivesAFallenCardForGold) {
  auto extra = kNoTutorial;
  extra.insert(extra.end(), {"--role-level", "20", "--role-cleared", "1", "--log"});
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("new_player_rest.txt");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  for (const char* screen : {"BARRIER_SCREEN", "HELPLIST_SCREEN", "SCREEN_BATTLE_BARRIER", "SCREEN_BATTLE_REPORT"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + screen)) << r.out;

  const std::string log = servers->stop(kServerStartMs).err;
  auto received = [&](const std::string& id) { return receivedCount(log, id); };
  auto sent = [&](const std::string& id) {
    size_t n = 0;
    for (size_t at = log.find("-> " + id + " "); at != std::string::npos; at = log.find("-> " + id + " ", at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(received("141"), 3u) << "one request a wave\n" << log;
  EXPECT_EQ(received("142"), 3u) << "one end a wave\n" << log;
  EXPECT_EQ(received("302"), 1u) << "the drag between waves\n" << log;
  EXPECT_EQ(received("303"), 1u) << "only the revive's OK sends\n" << log;
  EXPECT_EQ(sent("307"), 1u) << log;
  for (const char* line :
       {"fights stage 10002 in 3 waves, 44 stamina left", "wave 1 of stage 10002 fought from positions 3 4 5",
        "wave 2 of stage 10002 fought from positions 1 3 5", "wave 3 of stage 10002 fought from positions 1 3 5",
        "revives a card for 112 gold, 9888 left", "won stage 10002 at result level 1"})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  // The drag's 302 is answered with the formation (304) before the next wave is asked for; the revive's gold update
  // comes before its 307.
  const size_t move = log.find("<- 302 ");
  ASSERT_NE(move, std::string::npos) << log;
  EXPECT_LT(log.find("-> 304 ", move), log.find("<- 141 ", move)) << log;
  const size_t revive = log.find("<- 303 ");
  ASSERT_NE(revive, std::string::npos) << log;
  const size_t gold = log.find("-> 188 ", revive), answer = log.find("-> 307 ", revive);
  EXPECT_LT(gold, answer) << log;
  size_t starts = 0;
  for (size_t at = log.find(" fights stage "); at != std::string::npos; at = log.find(" fights stage ", at + 1))
    ++starts;
  EXPECT_EQ(starts, 1u) << "charged once\n" << log;
  EXPECT_EQ(log.find("has no answer here"), std::string::npos) << "every request answered\n" << log;
  EXPECT_EQ(log.find("message 303 "), std::string::npos) << "no refused revive\n" << log;

  auto colours = [&](const char* file, int x, int y, int w, int h) {
    return distinctColours(artefacts / file, x, y, w, h);
  };
  // The rest after the first wave: the rest box ticked on the bar, the next-wave control pulsing in the middle
  // (bright in one of two pictures half a pulse apart).
  auto a = shot(artefacts / "rest_first_a.png"), b = shot(artefacts / "rest_first_b.png");
  ASSERT_TRUE(a && b);
  EXPECT_GT(std::max(lightPixels(*a, 425, 280, 110, 80), lightPixels(*b, 425, 280, 110, 80)), 300u) << "下一波";
  EXPECT_GT(colours("rest_first_a.png", 896, 12, 44, 44), 20u) << "the rest box";
  // Inside the portraits of places 4 (the middle) and 1 (the front): the captain before and after its drag, and
  // in the next wave's fight.
  struct Cell {
    int x, y;
  };
  const Cell p4{175, 270}, p1{312, 270};
  auto standing = [&](const char* file, Cell c) { return colours(file, c.x, c.y, 80, 60) > 40; };
  EXPECT_TRUE(standing("rest_first_a.png", p4) && !standing("rest_first_a.png", p1)) << "before the drag";
  EXPECT_TRUE(!standing("rest_dragged.png", p4) && standing("rest_dragged.png", p1)) << "after the drag";
  EXPECT_TRUE(!standing("rest_wave2.png", p4) && standing("rest_wave2.png", p1)) << "the next wave";
  // The card on place 5 after the second wave: grey under its revive word, still so after Cancel, in colour once
  // revived.
  auto fallen = shot(artefacts / "rest_fallen.png"), cancelled = shot(artefacts / "rest_revive_cancelled.png"),
       revived = shot(artefacts / "rest_revived.png");
  ASSERT_TRUE(fallen && cancelled && revived);
  auto grey = [](const platform::media::Image& img) {
    size_t n = 0;
    for (int y = 500; y < 540; ++y)
      for (int x = 165; x < 265; ++x) {
        const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
        n += std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) < 12;
      }
    return n / 40.0;  // of 100 a row
  };
  EXPECT_GT(grey(*fallen), 40) << "the fallen card in grey";
  EXPECT_GT(grey(*cancelled), 40) << "Cancel revives nothing";
  EXPECT_LT(grey(*revived), 20) << "the revived card in colour";
  EXPECT_GT(colours("rest_fallen.png", 175, 427, 80, 60), colours("rest_revived.png", 175, 427, 80, 60) + 100)
      << "the revive word and the angel over the fallen card, gone once revived";
  EXPECT_GT(colours("rest_result.png", 512, 380, 330, 90), 40u) << "the won fight's boxes";
  // Back on the map the third stage has opened beside the second.
  EXPECT_EQ(colours("rest_stages.png", 330, 100, 140, 500), 1u) << "two stages before the fight";
  EXPECT_GT(colours("rest_map.png", 330, 100, 140, 500), 60u) << "the third stage after it";
}

// The tower guide (the tutorial on, new roles at level 19 with the first nine stages won): guides 1 and 2 close on
// their own and are stored, the two waiting cards join the team, the tenth stage is won with the rest on, and its
// win opens the tower guide: its talk on the map, then its pointer at the town's tower.
TEST_F(Road, ANewPlayerWhoWinsTheTenthStageIsLedToTheTower) {
  auto servers = startDevServers(false, {"--role-level", "19", "--role-cleared", "9", "--log"});
  ASSERT_TRUE(servers);
  auto r = runClient("new_player_tower.txt", {}, kLongRoadLimitMs);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  for (const char* screen : {"MAINUI_SCREEN", "TEAMSELECT_SCREEN", "SCREEN_BATTLE_BARRIER", "SCREEN_BATTLE_REPORT",
                             "TOWER_MOVE", "TOWER_LIST", "SCREEN_BATTLE_TOWER"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + screen)) << r.out;
  EXPECT_EQ(r.err.find("nothing under the hole"), std::string::npos) << "the tower takes the guide's tap\n" << r.err;
  const std::string log = servers->stop(kServerStartMs).err;
  for (const char* line : {"stored: \"1,\"", "stored: \"1,2,\"", "fights stage 10010 in 3 waves",
                           "won stage 10010 at result level 1", "stored: \"1,2,4,\""})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  EXPECT_EQ(receivedCount(log, "305"), 1u) << "the team\n" << log;
  EXPECT_EQ(receivedCount(log, "141"), 3u) << log;
  EXPECT_EQ(receivedCount(log, "142"), 3u) << log;
  EXPECT_EQ(log.find("has no answer here"), std::string::npos) << "every request answered\n" << log;
  auto map = shot(artefacts / "tg_map.png"), town = shot(artefacts / "tg_tower_pointer.png");
  ASSERT_TRUE(map && town);
  // The map's talk beside the way back (its text light on the box); in the town the hole's frame around the tower.
  EXPECT_GT(lightPixels(*map, 425, 145, 275, 130), 1500u) << "the map's talk";
  size_t frame = 0;
  for (int y = 185; y < 215; ++y)
    for (int x = 380; x < 570; ++x) {
      const uint8_t* p = &town->rgba[(static_cast<size_t>(y) * town->width + x) * 4];
      frame += p[0] > 180 && p[1] > 150 && p[2] < 120;
    }
  EXPECT_GT(frame, 150u) << "the frame around the tower";
  // The climb without the guide's dim: the head on floor 0, then on floor 1 once climbed; the list's cells.
  EXPECT_EQ(receivedCount(log, "161"), 3u) << "floor 1's waves\n" << log;
  auto colours = [&](const char* file, int x, int y, int w, int h) {
    return distinctColours(artefacts / file, x, y, w, h);
  };
  auto climb = shot(artefacts / "tg_climb.png");
  ASSERT_TRUE(climb);
  EXPECT_GT(lightPixels(*climb, 790, 265, 110, 45), 300u) << "the layer button undimmed";
  EXPECT_GT(colours("tg_climb.png", 620, 420, 100, 100), 30u) << "the head on floor 0";
  EXPECT_GT(colours("tg_list.png", 430, 20, 500, 600), 60u) << "the layer cells";
  EXPECT_GT(colours("tg_climb_won.png", 470, 290, 100, 100), 30u) << "the head on floor 1";
  EXPECT_LT(colours("tg_climb_won.png", 620, 420, 100, 100), colours("tg_climb.png", 620, 420, 100, 100))
      << "floor 0 left";
}

// The strengthening tabs with a veteran account: a hero card changed into the next of its quality (the question
// answered both ways), a T cast with items, a protected breakthrough whose new level the server's 188 brings, and
// the add button's quick-buy placeholder with the way back to the strengthening screen.
TEST_F(Road, AVeteranChangesCastsAndBreaksThroughCards) {
  auto extra = kNoTutorial;
  extra.push_back("--log");
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("strength_tabs.txt");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  for (const char* screen : {"CARD_STRENGTH_SCREEN", "CARDLIST_SCREEN", "SHORTCUTBUY_SCREEN"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + screen)) << r.out;
  const std::string log = servers->stop(kServerStartMs).err;
  auto received = [&](const std::string& id) { return receivedCount(log, id); };
  EXPECT_EQ(received("218"), 1u) << "the 取消 sent nothing\n" << log;
  EXPECT_EQ(received("205"), 1u) << log;
  EXPECT_EQ(received("881"), 1u) << log;
  EXPECT_EQ(log.find("refused"), std::string::npos) << log;
  auto colours = [&](const char* file, int x, int y, int w, int h) {
    return distinctColours(artefacts / file, x, y, w, h);
  };
  EXPECT_GT(colours("strength_change.png", 345, 150, 160, 180), 40u) << "the changed card";
  EXPECT_GT(colours("strength_cast.png", 160, 150, 160, 180), 40u) << "the card to cast";
  EXPECT_GT(colours("strength_cast.png", 520, 150, 160, 180), 40u) << "the cast card";
  EXPECT_GT(colours("strength_cast.png", 290, 445, 270, 60), 10u) << "the direction buttons";
  EXPECT_GT(colours("strength_break.png", 300, 140, 420, 240), 20u) << "the bonus rows";
  EXPECT_GT(colours("strength_break.png", 80, 455, 690, 120), 30u) << "the stone and protect lines";
}

// The goddess screen with a level-45 role: the town's goddess building opens it with the goddess in battle
// selected; a goddess not yet activated shows her conditions; an activated one is levelled with spar (835,
// answered with her new level by 822), her halo rearranged (833) and her skill changed (838, answered by 1001);
// the scores are asked for on the opening (829).
TEST_F(Road, ALevel45RoleOpensTheGoddessScreenAndLevelsAGoddessWithSpar) {
  auto extra = kNoTutorial;
  extra.insert(extra.end(), {"--role-level", "45", "--log"});
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("goddess.txt");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  for (const char* screen : {"MAINUI_SCREEN", "GOLDNESSSYS_SCREEN"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + screen)) << r.out;
  const std::string log = servers->stop(kServerStartMs).err;
  auto received = [&](const std::string& id) { return receivedCount(log, id); };
  EXPECT_EQ(received("829"), 1u) << "the scores on the opening\n" << log;
  EXPECT_GE(received("830"), 1u) << "the locked goddess's full-level condition\n" << log;
  EXPECT_EQ(received("835"), 1u) << log;
  EXPECT_EQ(received("833"), 1u) << "the halo saved at the editor's close\n" << log;
  EXPECT_EQ(received("838"), 1u) << log;
  EXPECT_NE(log.find("-> 822 "), std::string::npos) << "the new level\n" << log;
  EXPECT_NE(log.find("-> 1001 "), std::string::npos) << "the new skill\n" << log;
  auto colours = [&](const char* file, int x, int y, int w, int h) {
    return distinctColours(artefacts / file, x, y, w, h);
  };
  for (int row = 0; row < 3; ++row)
    EXPECT_GT(colours("goddess_main.png", 36, 120 + 113 * row, 76, 76), 20u) << "the portrait of row " << row;
  EXPECT_GT(colours("goddess_main.png", 390, 50, 370, 380), 20u) << "the goddess's picture";
  EXPECT_GT(colours("goddess_locked.png", 400, 440, 360, 140), 20u) << "the conditions";
  EXPECT_GT(colours("goddess_levelled.png", 400, 480, 360, 22), 5u) << "the experience bar";
  EXPECT_GT(colours("goddess_halo.png", 280, 120, 400, 320), 20u) << "the halo slots";
  EXPECT_GT(colours("goddess_skill.png", 395, 90, 170, 80), 20u) << "the skill cells";
  EXPECT_GT(colours("goddess_skill.png", 270, 455, 80, 80), 10u) << "the current skill";
  const auto skill = shot(artefacts / "goddess_skill.png"), closed = shot(artefacts / "goddess_skill_closed.png");
  ASSERT_TRUE(skill && closed);
  EXPECT_GT(changedPixels(*skill, *closed, 395, 90, 170, 80), 2000u) << "Escape closed the skill choice";
  EXPECT_GT(colours("goddess_spar_tip.png", 440, 350, 285, 280), 20u) << "the spar's goods tip right of its icon";
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// The card skill screen with a veteran: a card chosen, a free captain re-roll learnt, the captain help's, a skill
// name's and a learnable buff's tips, drop heroes fed on tab 1 and the new skill level shown; every request
// answered.
TEST_F(Road, AVeteranReRollsACaptainSkillAndFeedsDropHeroesToItsSkills) {
  auto extra = kNoTutorial;
  extra.push_back("--log");
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("skills.txt");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  for (const char* screen : {"MAINUI_SCREEN", "CARDSKILL_SCREEN", "CARDLIST_SCREEN"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + screen)) << r.out;
  const std::string log = servers->stop(kServerStartMs).err;
  EXPECT_EQ(log.find("has no answer here"), std::string::npos) << "every request answered\n" << log;
  EXPECT_EQ(receivedCount(log, "212"), 2u) << "the captain re-roll and the buff re-roll's 确定\n" << log;
  for (const char* id : {"214", "784", "783"}) EXPECT_EQ(receivedCount(log, id), 1u) << id << "\n" << log;
  auto colours = [&](const char* file, int x, int y, int w, int h) {
    return distinctColours(artefacts / file, x, y, w, h);
  };
  EXPECT_GT(colours("skills_reroll.png", 80, 145, 200, 170), 40u) << "the chosen card";
  EXPECT_GT(colours("skills_reroll.png", 430, 130, 330, 100), 10u) << "the captain skill and its offer";
  EXPECT_GT(colours("skills_upgrade.png", 70, 135, 190, 300), 40u) << "the portrait, skill levels and bars";
  EXPECT_GT(colours("skills_upgrade.png", 285, 130, 500, 400), 60u) << "the drop heroes";
  EXPECT_GT(colours("skills_help.png", 470, 90, 460, 130), 10u) << "the captain help's tip right of its button";
  EXPECT_GT(colours("skills_card_tip.png", 85, 0, 390, 320), 20u) << "the card's tip above the skill names";
  EXPECT_GT(colours("skills_buff_tip.png", 80, 415, 260, 85), 10u) << "the learnable buff's tip above its icon";
}

TEST_F(Road, AVeteranMakesAnItemInTheWorkshopAndPicksTheOutputUp) {
  auto extra = kNoTutorial;
  extra.push_back("--log");
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("workshop.txt");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_TRUE(hasLine(r.out, "screen EQUIPMENT_SCREEN")) << r.out;
  const std::string log = servers->stop(kServerStartMs).err;
  EXPECT_EQ(receivedCount(log, "675"), 1u) << log;
  EXPECT_EQ(receivedCount(log, "662"), 1u) << log;
  // The output area (five cells a row from 270, 110): cells before the pick-up, fewer after it.
  const size_t made = distinctColours(artefacts / "workshop_made.png", 270, 110, 450, 360);
  const size_t left = distinctColours(artefacts / "workshop_output.png", 270, 110, 450, 360);
  EXPECT_GT(made, 20u) << "the output cells";
  EXPECT_GT(left, 5u) << "the items the box does not take";
  EXPECT_LT(left, made) << "picked-up cells leave the area";
}
// The card-growth guides of a new player whose bag is full and whose white captain can evolve: in the town the
// evolution guide leads through the menu's strengthening to the evolution tab, the card picked and evolved; then
// a stage started with the bag full shows the bag-full dialog, whose 强化 the strengthening guide leads into a
// level-up.
TEST_F(Road, ANewPlayerIsLedToEvolveAndToStrengthen) {
  auto servers = startDevServers(false, {"--guide-progress", "1,2,", "--role-full-bag", "--role-evolvable", "--log"});
  ASSERT_TRUE(servers);
  auto r = runClient("new_player_growth.txt", {}, kLongRoadLimitMs);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err.find("the skip is offered"), std::string::npos) << "every guided step takes its tap\n" << r.err;
  for (const char* screen : {"MAINUI_SCREEN", "CARD_STRENGTH_SCREEN", "CARDLIST_SCREEN", "BARRIER_SCREEN"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + screen)) << r.out;
  const std::string log = servers->stop(kServerStartMs).err;
  for (const char* line : {"stored: \"1,2,13,\"", "stored: \"1,2,13,3,\""})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  EXPECT_EQ(receivedCount(log, "205"), 1u) << "the evolution\n" << log;
  EXPECT_EQ(receivedCount(log, "204"), 2u) << "the guided level-up and the player's own\n" << log;
  EXPECT_EQ(receivedCount(log, "141"), 0u) << "the full bag starts no fight\n" << log;
  EXPECT_EQ(log.find("has no answer here"), std::string::npos) << "every request answered\n" << log;
  auto town = shot(artefacts / "gr_town.png"), bag = shot(artefacts / "gr_bagfull.png"),
       after = shot(artefacts / "gr_town_after.png");
  ASSERT_TRUE(town && bag && after);
  // The evolution guide's talk in the town, gone once both guides are done; the bag-full dialog's talk at 强化.
  EXPECT_GT(lightPixels(*town, 460, 330, 270, 60), 300u) << "the evolution guide's talk";
  EXPECT_LT(lightPixels(*after, 460, 330, 270, 60), lightPixels(*town, 460, 330, 270, 60)) << "no talk after";
  EXPECT_GT(lightPixels(*bag, 675, 445, 270, 40), 40u) << "the talk beside the dialog";
  EXPECT_GT(distinctColours(artefacts / "gr_evolve_card.png", 500, 140, 180, 200), 30u) << "the evolution's preview";
  EXPECT_GT(distinctColours(artefacts / "gr_fodder.png", 290, 130, 490, 400), 30u) << "the fodder to feed";
}
// The item bag from the side menu as a veteran: an orange scroll sold and compounded, the orange suit re-rolled,
// back to the town; the server logs each request once, the list and the sale prompt are drawn.
TEST_F(Road, AVeteranSellsCompoundsAndReRollsInTheItemBag) {
  auto extra = kNoTutorial;
  extra.push_back("--log");
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("item_bag.txt");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_TRUE(hasLine(r.out, "screen GOODS_SCREEN")) << r.out;
  const std::string log = servers->stop(kServerStartMs).err;
  for (const char* id : {"224", "223", "704"}) EXPECT_EQ(receivedCount(log, id), 1u) << id << "\n" << log;
  EXPECT_GT(distinctColours(artefacts / "item_bag.png", 70, 125, 820, 470), 30u) << "the suit rows";
  EXPECT_GT(distinctColours(artefacts / "item_bag_sell.png", 250, 165, 460, 330), 20u) << "the sale prompt";
  const auto bag = shot(artefacts / "item_bag.png"), sell = shot(artefacts / "item_bag_sell.png");
  ASSERT_TRUE(bag && sell);
  EXPECT_LT(changedPixels(*bag, *sell, 752, 122, 56, 56), 50u)
      << "one close button: the detail's hides under the prompt";
}

// The equipment box of a veteran: the workshop's box button opens it on the strip's first card, a tap on an empty
// slot wears the box's item of that slot (the icon after the server's 667), charge mode charges a worn item, the
// refine tab refines it, the recast tab rolls and saves, and the return button leads back to the workshop.
TEST_F(Road, AVeteranDressesACardAndLooksAfterItsWeaponInTheEquipmentBox) {
  auto extra = kNoTutorial;
  extra.push_back("--log");
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("equipment_box.txt");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  for (const char* screen : {"EQUIPMENT_SCREEN", "EQUIPMENT_BOX_SCREEN"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + screen)) << r.out;
  const std::string log = servers->stop(kServerStartMs).err;
  EXPECT_EQ(receivedCount(log, "667"), 1u) << "one tap wears one item\n" << log;
  EXPECT_EQ(receivedCount(log, "668"), 1u) << "the charge\n" << log;
  EXPECT_EQ(receivedCount(log, "673"), 1u) << "the refine\n" << log;
  EXPECT_EQ(receivedCount(log, "671"), 2u) << "the roll and the save\n" << log;
  EXPECT_EQ(receivedCount(log, "664"), 0u) << "the one-key decomposition cancelled\n" << log;
  EXPECT_EQ(log.find("has no answer here"), std::string::npos) << "every request answered\n" << log;
  EXPECT_GT(distinctColours(artefacts / "box_grid.png", 560, 112, 350, 370), 20u) << "the grid's items and cells";
  EXPECT_GT(distinctColours(artefacts / "box_grid.png", 190, 112, 335, 300), 20u) << "the card and its worn slots";
  EXPECT_GT(distinctColours(artefacts / "box_refine.png", 530, 112, 400, 360), 20u) << "the refine tab";
  EXPECT_GT(distinctColours(artefacts / "box_recast.png", 530, 112, 400, 360), 20u) << "the recast tab";
}

// The arena ladder of a veteran: the arena building's menu opens the ladder with its challenges left, the top
// list lies over it and closes, a target is fought on the player-versus-player screen, and the result's OK comes
// back to the ladder with the rank taken.
TEST_F(Road, AVeteranChallengesALadderTargetAndComesBackWithItsRank) {
  auto extra = kNoTutorial;
  extra.push_back("--log");
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("arena_ladder.txt");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  for (const char* screen : {"AREAN_SCREEN", "SCREEN_BATTLE_PVP", "SCREEN_BATTLE_REPORT"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + screen)) << r.out;
  const std::string log = servers->stop(kServerStartMs).err;
  EXPECT_EQ(receivedCount(log, "541"), 1u) << log;
  EXPECT_EQ(receivedCount(log, "543"), 1u) << log;
  EXPECT_EQ(receivedCount(log, "542"), 2u) << "at the opening and again after the fight\n" << log;
  EXPECT_EQ(log.find("has no answer here"), std::string::npos) << "every request answered\n" << log;
  // The top list's rows and the ladder's five target cells with the player's own.
  EXPECT_GT(distinctColours(artefacts / "arena_toplist.png", 207, 125, 545, 460), 20u) << "the top list rows";
  EXPECT_GT(distinctColours(artefacts / "arena_ladder.png", 22, 225, 915, 275), 20u) << "the target cells";
}

// The world boss event from its invitation to its result board: the pushed opening's dialog leads to the entrance,
// its start button to the battlefield, whose boss is fought twice (the second fight brings the rewards); the board
// shows on the battlefield and the event's close leads back to the town.
TEST_F(Road, AnInvitedVeteranFightsTheWorldBossAndSeesTheResultBoard) {
  auto extra = kNoTutorial;
  extra.insert(extra.end(), {"--push", "worldboss:3", "--log"});
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("world_boss.txt", {}, kLongRoadLimitMs);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  const auto field = r.out.find("screen WORLDBOSS\n");
  ASSERT_NE(field, std::string::npos) << r.out;
  const auto board = r.out.rfind("screen WORLDBOSS\n");
  EXPECT_NE(r.out.find("screen MAINUI_SCREEN", board), std::string::npos) << "back to the town: " << r.out;
  const std::string log = servers->stop(kServerStartMs).err;
  EXPECT_EQ(receivedCount(log, "583"), 2u) << log;
  EXPECT_EQ(receivedCount(log, "581"), 3u) << "581 at every build" << log;
  EXPECT_EQ(receivedCount(log, "590"), 1u) << "the relive dialog's OK alone" << log;
  EXPECT_EQ(receivedCount(log, "588"), 1u) << "the inspire dialog's OK alone" << log;
  for (const char* id : {"581", "583", "588", "590", "597"})
    EXPECT_EQ(log.find(std::string("message ") + id + " MsgId_WorldBoss"), std::string::npos) << id << " answered";
  EXPECT_GT(distinctColours(artefacts / "boss_entrance.png", 60, 150, 320, 400), 20u) << "the entrance's picture";
  EXPECT_GT(distinctColours(artefacts / "boss_field.png", 330, 180, 320, 320), 20u) << "the boss figure";
  EXPECT_GT(distinctColours(artefacts / "boss_field.png", 20, 470, 300, 80), 10u) << "the enemy heads";
  EXPECT_GT(distinctColours(artefacts / "boss_board.png", 50, 130, 860, 330), 20u) << "the board's rows";
}

// The military rank screen and the rooms of a veteran: the top bar's honour button opens the rank screen, the
// promotion plays its effect, a mixed difficulty is fought for and left again, and the domain rooms reopen on
// the tier shown last.
TEST_F(Road, AVeteranPromotesHoldsAMixedRoomAndReopensTheDomainTierItLeft) {
  auto extra = kNoTutorial;
  extra.push_back("--log");
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("arena_rooms.txt");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  for (const char* screen : {"HONOR_SCREEN", "AREAN_SCREEN", "SCREEN_BATTLE_PVP", "SCREEN_BATTLE_REPORT"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + screen)) << r.out;
  const std::string log = servers->stop(kServerStartMs).err;
  EXPECT_EQ(receivedCount(log, "507"), 1u) << log;
  EXPECT_EQ(receivedCount(log, "504"), 1u) << log;
  EXPECT_EQ(receivedCount(log, "508"), 1u) << log;
  EXPECT_EQ(log.find("has no answer here"), std::string::npos) << "every request answered\n" << log;
  // The rank list, the promotion effect over the information part, the difficulty buttons and the room grid.
  EXPECT_GT(distinctColours(artefacts / "honor.png", 87, 124, 250, 470), 20u) << "the rank list";
  EXPECT_GT(distinctColours(artefacts / "honor.png", 462, 224, 300, 200),
            distinctColours(artefacts / "honor_after.png", 462, 224, 300, 200))
      << "the effect over the information part";
  EXPECT_GT(distinctColours(artefacts / "arena_mixed.png", 40, 120, 660, 320), 20u) << "the difficulty buttons";
  EXPECT_GT(distinctColours(artefacts / "arena_domain.png", 50, 105, 656, 523), 20u) << "the tier 4 grid";
}
// The full war of a veteran: the battlefield building opens it, the warrior board (asked for with places 1 to 50)
// and the opponent lists lie over it and close, an opponent's fight comes back with the counter moved on, and the
// plus button's dialog buys one attack after a first 取消 buys none.
TEST_F(Road, AVeteranAttacksInTheFullWarAndBuysOneMoreAttack) {
  auto extra = kNoTutorial;
  extra.push_back("--log");
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("full_war.txt");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  for (const char* screen : {"FULL_WAR_SCREEN", "SCREEN_BATTLE_PVP", "SCREEN_BATTLE_REPORT"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + screen)) << r.out;
  const std::string log = servers->stop(kServerStartMs).err;
  EXPECT_EQ(receivedCount(log, "482"), 1u) << log;
  EXPECT_EQ(receivedCount(log, "490"), 1u) << "the dialog's OK alone\n" << log;
  EXPECT_EQ(receivedCount(log, "470"), 1u) << log;
  EXPECT_NE(log.find("warrior board of places 1 to 50"), std::string::npos) << log;
  EXPECT_EQ(receivedCount(log, "481"), 3u) << "at both openings and after the fight\n" << log;
  EXPECT_EQ(log.find("has no answer here"), std::string::npos) << "every request answered\n" << log;
  EXPECT_GT(distinctColours(artefacts / "full_war.png", 45, 112, 890, 250), 20u) << "the opponent cells";
  EXPECT_GT(distinctColours(artefacts / "full_war.png", 220, 500, 520, 60), 4u) << "the camp bar";
  EXPECT_GT(distinctColours(artefacts / "full_war_board.png", 90, 130, 760, 440), 20u) << "the board's rows";
}
}  // namespace
}  // namespace e2e

namespace e2e {
namespace {
// Mail of a new role: the list of its four mails, the system gift in the reader with its attachments, the claim
// granted, back to the list, the read notice removed with the quick action and the badge's count falling.
TEST_F(Road, ANewRoleReadsItsMailClaimsTheGiftAndRemovesTheReadNotice) {
  auto extra = kNoTutorial;
  extra.push_back("--log");
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("mail.txt");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_TRUE(hasLine(r.out, "screen MAIL_SCREEN")) << r.out;
  const std::string log = servers->stop(kServerStartMs).err;
  for (const char* id : {"405", "409", "408"}) EXPECT_GE(receivedCount(log, id), 1u) << id << "\n" << log;
  EXPECT_EQ(receivedCount(log, "409"), 1u) << log;
  EXPECT_EQ(log.find("has no answer here"), std::string::npos) << "every request answered\n" << log;
  const std::string client = r.out + r.err;
  const size_t three = client.find("mail: 3 unread"), two = client.find("mail: 2 unread");
  EXPECT_NE(three, std::string::npos) << client;
  EXPECT_NE(two, std::string::npos) << client;
  EXPECT_LT(three, two) << "the count falls once the gift is read";
  EXPECT_GT(distinctColours(artefacts / "mail_list.png", 60, 130, 840, 380), 20u) << "the mail rows";
  EXPECT_GT(distinctColours(artefacts / "mail_reader.png", 110, 400, 400, 80), 20u) << "the attachment icons";
  EXPECT_GT(distinctColours(artefacts / "mail_after.png", 60, 130, 840, 330), 20u) << "the rows left";
}

// A claim the server refuses: the reader says why over itself, keeps the attachments to be claimed again, and the
// notice goes.
TEST_F(Road, ARefusedMailClaimSaysWhyAndKeepsTheAttachments) {
  auto extra = kNoTutorial;
  extra.insert(extra.end(), {"--bag-full", "--log"});
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("mail_refused.txt");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  const std::string log = servers->stop(kServerStartMs).err;
  EXPECT_EQ(receivedCount(log, "409"), 1u) << log;
  EXPECT_NE(log.find("refused: the bag is full"), std::string::npos) << log;
  auto shown = shot(artefacts / "mail_refused.png");
  auto gone = shot(artefacts / "mail_refused_after.png");
  ASSERT_TRUE(shown && gone);
  EXPECT_GT(changedPixels(*shown, *gone, 90, 150, 780, 250), 1000u) << "the notice over the reader, then gone";
  EXPECT_GT(distinctColours(artefacts / "mail_refused_after.png", 110, 400, 400, 80), 20u) << "the attachments kept";
}

// The camp choice of a new level-20 role without a camp, then the camp war it is invited to: the choice once,
// the invitation's both buttons, the hall and reports, the diamond inspiration's question, the report panel and
// the return with its 562.
TEST_F(Road, ANewRoleChoosesItsCampAndFollowsTheCampWarItIsInvitedTo) {
  auto extra = kNoTutorial;
  extra.insert(extra.end(),
               {"--role-level", "20", "--role-camp", "0", "--push", "campwar:12", "--push", "campwar:24", "--log"});
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("camp_war.txt", {}, kLongRoadLimitMs);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(r.out.find("screen SELECT_CAMP_SCREEN\n"), r.out.rfind("screen SELECT_CAMP_SCREEN\n")) << "once";
  const auto war = r.out.find("screen CAMP_WAR_SCREEN\n");
  ASSERT_NE(war, std::string::npos) << r.out;
  EXPECT_NE(r.out.find("screen MAINUI_SCREEN", war), std::string::npos) << "back to the town: " << r.out;
  const std::string log = servers->stop(kServerStartMs).err;
  EXPECT_EQ(receivedCount(log, "364"), 1u) << log;
  EXPECT_EQ(receivedCount(log, "561"), 1u) << "only the second invitation's OK enters" << log;
  EXPECT_EQ(receivedCount(log, "563"), 1u) << "only the question's OK inspires" << log;
  EXPECT_EQ(receivedCount(log, "562"), 1u) << log;
  for (const char* id : {"364", "561", "562", "563"})
    EXPECT_EQ(log.find(std::string("message ") + id + " Msg"), std::string::npos) << id << " answered";
  EXPECT_GT(distinctColours(artefacts / "camp_select.png", 380, 500, 200, 90), 10u) << "the choice's buttons";
  EXPECT_GT(distinctColours(artefacts / "camp_war.png", 30, 110, 170, 200), 10u) << "the tribe's hall";
  EXPECT_GT(distinctColours(artefacts / "camp_war.png", 230, 100, 460, 130), 10u) << "fury, wins and countdown";
  EXPECT_GT(distinctColours(artefacts / "camp_reports.png", 190, 200, 575, 137), 10u) << "the report lines";
}

// The leaderboards of a veteran on a world 15 days old (all eight tabs from level 35): the expand menu's
// leaderboard button opens the level board, the tab bar's arrow brings the card tab, whose legend sub-board the
// alliance radio filters without a request, and the close button leads back to the town; opened again, the
// leaderboards start on the level board of every camp.
TEST_F(Road, AVeteranFiltersTheLegendCardBoardToTheAllianceAndClosesTheLeaderboards) {
  auto extra = kNoTutorial;
  extra.insert(extra.end(), {"--world-age", "15", "--log"});
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("rankings.txt");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  const auto opened = r.out.find("screen RANKINGS_SCREEN\n");
  ASSERT_NE(opened, std::string::npos) << r.out;
  const auto again = r.out.find("screen RANKINGS_SCREEN\n", r.out.find("screen MAINUI_SCREEN", opened));
  ASSERT_NE(again, std::string::npos) << "back to the town and in again: " << r.out;
  EXPECT_NE(r.out.find("screen MAINUI_SCREEN", again), std::string::npos) << r.out;
  const std::string log = servers->stop(kServerStartMs).err;
  EXPECT_EQ(receivedCount(log, "461"), 2u) << "each opening asks for the first tab's board\n" << log;
  EXPECT_EQ(receivedCount(log, "465"), 2u) << "the tab's first sub-board, then the legend one\n" << log;
  EXPECT_EQ(log.find("has no answer here"), std::string::npos) << "every request answered\n" << log;
  // The rows of the list, the sub-bar and the tab bar.
  EXPECT_GT(distinctColours(artefacts / "rankings.png", 200, 180, 707, 390), 20u) << "the rows";
  EXPECT_GT(distinctColours(artefacts / "rankings.png", 50, 185, 128, 230), 10u) << "the sub-bar";
  EXPECT_GT(distinctColours(artefacts / "rankings.png", 80, 64, 790, 64), 10u) << "the tabs";
}

// The cross-server qualifying of a veteran: the pushed switch takes the session to the cross world, whose login
// names the home world; a second later the qualifying screen opens and enters; its board opens and closes, a
// challenge plays its fight and the screen comes back; its return leaves the qualifying for the town and the cross
// world sends the session home.
TEST_F(Road, AVeteranIsSwitchedToTheCrossWorldsQualifyingPlaysItAndLeavesItOnTheWayToTown) {
  auto extra = kNoTutorial;
  extra.insert(extra.end(), {"--world-age", "8", "--push", "qualify:3", "--log"});
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  // The push and the switches run on the servers' clock: the client keeps real time too.
  fixedStep = false;
  auto r = runClient("qualify.txt", {}, kLongRoadLimitMs);
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  for (const char* screen : {"QUALIFY_SCREEN", "SCREEN_BATTLE_QUALIFY", "SCREEN_BATTLE_REPORT"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + screen)) << r.out;
  const auto fight = r.out.find("screen SCREEN_BATTLE_QUALIFY\n");
  EXPECT_NE(r.out.find("screen QUALIFY_SCREEN\n", fight), std::string::npos) << "back after the fight\n" << r.out;
  const std::string log = servers->stop(kServerStartMs).err;
  const auto push = log.find("push qualify, 1 messages");
  ASSERT_NE(push, std::string::npos) << log;
  const auto login = log.find("cross world: login of \"", push);
  ASSERT_NE(login, std::string::npos) << log;
  EXPECT_EQ(log.find("refused", push), std::string::npos) << "both logins of the switch taken\n" << log;
  const auto enter = log.find("enters the qualifying", login);
  ASSERT_NE(enter, std::string::npos) << log;
  const auto leave = log.find("leaves the qualifying", enter);
  ASSERT_NE(leave, std::string::npos) << "861 with 0 on the way to town\n" << log;
  // Entered by the switch and again after the fight; left by the screen's return and by the return to the town.
  EXPECT_EQ(receivedCount(log, "861"), 4u) << log;
  for (const char* id : {"866", "867", "868"}) EXPECT_EQ(receivedCount(log, id), 1u) << id << "\n" << log;
  EXPECT_NE(log.find("-> 125 ", leave), std::string::npos) << "sent home\n" << log;
  // The client's log: the entry a second after the cross world's connection stands.
  const auto connected = r.err.find("成功!", r.err.find("moving to cross server"));
  const auto entering = r.err.find("qualifying: entering", connected);
  ASSERT_NE(entering, std::string::npos) << r.err;
  const auto at = [&](size_t pos) {
    const size_t start = r.err.rfind('\n', pos) + 1;  // "HH:MM:SS.mmm" starts the line
    return ((std::stoi(r.err.substr(start, 2)) * 60 + std::stoi(r.err.substr(start + 3, 2))) * 60 +
            std::stoi(r.err.substr(start + 6, 2))) *
               1000 +
           std::stoi(r.err.substr(start + 9, 3));
  };
  const int waited = (at(entering) - at(connected) + 86400000) % 86400000;
  EXPECT_GE(waited, 1000) << r.err;
  EXPECT_LT(waited, 2500) << r.err;
  EXPECT_GT(distinctColours(artefacts / "qualify.png", 75, 180, 795, 190), 20u) << "the opponent cells";
  EXPECT_GT(distinctColours(artefacts / "qualify.png", 75, 395, 800, 185), 20u) << "the own-info panel";
  EXPECT_GT(distinctColours(artefacts / "qualify_board.png", 60, 120, 840, 460), 20u) << "the board's rows";
  EXPECT_GT(distinctColours(artefacts / "qualify_town.png", 0, 0, 960, 640), 20u) << "the town once home";
}

// The help-battle road: the stage's help-battle list shows the dev cast's cells; a refusal answered OK keeps the
// list, "布阵" opens the formation whose return comes back, and a tap on the first friend is announced (306),
// granted (310), claimed (394) and fought (141) at once.
TEST_F(Road, AHelpBattleFriendChosenOnTheListJoinsTheStagesFight) {
  auto extra = kNoTutorial;
  extra.push_back("--log");
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("help_battle.txt");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  for (const char* screen : {"BARRIER_SCREEN", "HELPLIST_SCREEN", "CARDLAYOUT_SCREEN", "SCREEN_BATTLE_BARRIER"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + screen)) << r.out;
  const std::string log = servers->stop(kServerStartMs).err;
  EXPECT_EQ(receivedCount(log, "306"), 4u)
      << "the refused choice, the plain clear, the formation's silent clear on leaving and the choice\n"
      << log;
  for (const char* id : {"394", "141"}) EXPECT_EQ(receivedCount(log, id), 1u) << id << "\n" << log;
  EXPECT_NE(log.find("lends nobody"), std::string::npos) << log;
  EXPECT_NE(log.find(" -> 310 "), std::string::npos) << log;
  // Three cells in the first row: drawn parts against the campaign floor between the rows.
  for (int x : {36, 334, 632}) EXPECT_GT(distinctColours(artefacts / "help_list.png", x, 120, 283, 230), 20u) << x;
  EXPECT_GT(distinctColours(artefacts / "help_refused.png", 205, 170, 550, 300), 20u) << "the refusal dialog";
  EXPECT_GT(distinctColours(artefacts / "help_fight.png", 0, 0, 960, 640), 100u) << "the fight";
}

// The friends road: the expand menu's friends entry opens the cast's friends (389); the search tab's
// recommendations (412) take an application (382) that the cast accepts a moment later (391 pushed); a friend's
// row opens the player menu, whose "查看卡牌" asks for the details (398) and shows the pop-up of cards.
TEST_F(Road, TheFriendsListAppliesToARecommendationAndViewsAFriendsCards) {
  auto extra = kNoTutorial;
  extra.push_back("--log");
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("friends.txt");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_TRUE(hasLine(r.out, "screen FRIENDLIST_SCREEN")) << r.out;
  const std::string log = servers->stop(kServerStartMs).err;
  for (const char* id : {"412", "382", "398"}) EXPECT_EQ(receivedCount(log, id), 1u) << id << "\n" << log;
  EXPECT_NE(log.find("accepts the application"), std::string::npos) << log;
  EXPECT_EQ(log.find("has no answer here"), std::string::npos) << "every request answered\n" << log;
  // Three friend rows, then the menu's five entries and the pop-up's portrait and slots.
  for (int y : {190, 296, 402}) EXPECT_GT(distinctColours(artefacts / "friends_list.png", 190, y, 720, 100), 20u) << y;
  EXPECT_GT(distinctColours(artefacts / "friends_menu.png", 340, 230, 116, 200), 8u) << "the menu";
  EXPECT_GT(distinctColours(artefacts / "friends_player.png", 420, 220, 117, 150), 20u) << "the big portrait";
  EXPECT_GT(distinctColours(artefacts / "friends_player.png", 320, 140, 80, 256), 20u) << "the left slots";
}
}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// A goddess's growth with a level-45 role: the energy ring with its places, a refine (837, answered with the new
// energy by 839); the goddess at her top level promoted (827, answered by 823) and the screen rebuilt with her new
// form; the constellation from the town, its next star lit (836) and the marker moved on.
TEST_F(Road, ALevel45RoleRefinesPromotesAndLightsAStar) {
  auto extra = kNoTutorial;
  extra.insert(extra.end(), {"--role-level", "45", "--log"});
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("goddess_growth.txt");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  for (const char* screen : {"MAINUI_SCREEN", "GOLDNESSSYS_SCREEN", "GODDNESSSTAR_SCREEN"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + screen)) << r.out;
  const std::string log = servers->stop(kServerStartMs).err;
  for (const char* id : {"837", "827", "836"}) EXPECT_EQ(receivedCount(log, id), 1u) << id << "\n" << log;
  for (const char* answer : {"-> 839 ", "-> 823 "}) EXPECT_NE(log.find(answer), std::string::npos) << answer << log;
  auto colours = [&](const char* file, int x, int y, int w, int h) {
    return distinctColours(artefacts / file, x, y, w, h);
  };
  EXPECT_GT(colours("goddess_ring.png", 45, 241, 160, 190), 20u) << "the first goddess's place";
  EXPECT_GT(colours("goddess_ring.png", 430, 60, 150, 180), 10u) << "the grey place of the goddess not activated";
  EXPECT_GT(colours("growth_panel.png", 231, 30, 498, 581), 30u) << "the refining panel";
  for (int x : {60, 560}) EXPECT_GT(colours("goddess_promote.png", x, 70, 340, 400), 30u) << "the side at " << x;
  EXPECT_GT(colours("goddess_promote.png", 60, 480, 840, 130), 20u) << "the needed card";
  EXPECT_GT(colours("goddess_stars.png", 40, 80, 622, 538), 20u) << "the sign with its stars and lines";
  EXPECT_GT(colours("goddess_stars.png", 690, 220, 240, 200), 10u) << "the totals";
  // The marker leaves the lit star for the one after it.
  EXPECT_GT(colours("goddess_stars_lit.png", 478, 458, 90, 90), colours("goddess_stars.png", 478, 458, 90, 90));
  auto unlit = shot(artefacts / "goddess_stars.png"), lit = shot(artefacts / "goddess_stars_lit.png");
  ASSERT_TRUE(unlit && lit);
  EXPECT_GT(colouredPixels(*lit, 440, 300, 32, 32), colouredPixels(*unlit, 440, 300, 32, 32) + 200) << "star 1006 lit";
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {
// Chat of a new level-20 role: the strip's recent lines in the town, a world line and its echo on the chat screen,
// the player menu's private chat with a cast member, and the strip's newest line back in the town.
TEST_F(Road, ANewRoleTalksOnTheWorldChannelAndPrivatelyAndFollowsTheStrip) {
  auto extra = kNoTutorial;
  extra.insert(extra.end(), {"--role-level", "20", "--role-camp", "1", "--log"});
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("chat.txt");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_TRUE(hasLine(r.out, "screen CHAT_SCREEN")) << r.out;
  const std::string log = servers->stop(kServerStartMs).err;
  EXPECT_EQ(receivedCount(log, "281"), 2u) << "the world line and the private line\n" << log;
  EXPECT_EQ(receivedCount(log, "288"), 1u) << log;
  EXPECT_GE(receivedCount(log, "289"), 1u) << "the web check answered\n" << log;
  EXPECT_NE(log.find("-> 284"), std::string::npos) << log;
  EXPECT_NE(log.find("web check 1 \"ok\""), std::string::npos) << log;
  EXPECT_EQ(log.find("has no answer here"), std::string::npos) << "every request answered\n" << log;
  EXPECT_GT(distinctColours(artefacts / "chat_strip.png", 0, 500, 810, 115), 20u) << "the strip's lines";
  EXPECT_GT(distinctColours(artefacts / "chat_screen.png", 60, 130, 740, 370), 20u) << "the store's lines";
  EXPECT_GT(distinctColours(artefacts / "chat_private.png", 60, 130, 740, 370), 20u) << "the private store";
  // The name menu reads over a ground of its own, all of it inside the stage: the lines under it hidden, and
  // nothing changed below its foot.
  const auto lines = shot(artefacts / "chat_screen.png"), menu = shot(artefacts / "chat_menu.png");
  ASSERT_TRUE(lines && menu);
  EXPECT_GT(changedPixels(*lines, *menu, 204, 396, 108, 228), 15000u) << "the menu's ground under its entries";
  EXPECT_EQ(changedPixels(*lines, *menu, 200, 632, 116, 8), 0u) << "the menu ends above the stage's edge";
  EXPECT_GT(distinctColours(artefacts / "chat_strip_after.png", 0, 500, 810, 115), 20u) << "the newest line";
}
}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// Quests of a level-20 role on a world three days old (the pack's sharing on brings the activity list's entry): the
// main quest claimed, the screen moving to the daily tab, the fourth day's finished task claimed, and the ranking event
// reached from the activity list with its ranked names.
TEST_F(Road, ANewPlayerClaimsAQuestAndADayTaskAndSeesTheOpeningRankings) {
  auto extra = kNoTutorial;
  extra.insert(extra.end(), {"--world-age", "3", "--role-level", "20", "--log"});
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("quests.txt");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  for (const char* id : {"ACHIEVE_SCREEN", "SEVENDAYGIF_SCREEN", "ACTIVITY_SCREEN", "GAME_TALENT_SCREEN"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + id)) << id << "\n" << r.out;
  const std::string log = servers->stop(kServerStartMs).err;
  EXPECT_EQ(receivedCount(log, "261"), 1u) << log;
  EXPECT_EQ(receivedCount(log, "266"), 1u) << log;
  EXPECT_GE(receivedCount(log, "622"), 1u) << "the 621 of phase 2 asks for the rankings\n" << log;
  EXPECT_NE(log.find("quests: quest 1001 claimed"), std::string::npos) << log;
  EXPECT_NE(log.find("quests: day task 11004 claimed"), std::string::npos) << log;
  EXPECT_EQ(log.find("has no answer here"), std::string::npos) << "every request answered\n" << log;
  EXPECT_GT(distinctColours(artefacts / "quests_list.png", 80, 130, 700, 240), 20u) << "the quest rows";
  EXPECT_GT(distinctColours(artefacts / "quests_claimed.png", 80, 130, 700, 360), 20u) << "the daily rows";
  EXPECT_GT(distinctColours(artefacts / "quests_seven.png", 80, 130, 700, 460), 20u) << "the day's tasks";
  EXPECT_GT(distinctColours(artefacts / "quests_seven.png", 800, 120, 100, 400), 10u) << "the day tabs";
  EXPECT_GT(distinctColours(artefacts / "quests_ranking.png", 70, 250, 838, 300), 20u) << "the rank cells";
  EXPECT_GT(distinctColours(artefacts / "quests_ranking.png", 70, 150, 700, 90), 10u) << "the season and category bars";
}

}  // namespace
}  // namespace e2e

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

namespace e2e {
namespace {

// One GET of an http:// address on this machine; the answer's body, or "" when it cannot be had.
std::string httpGet(const std::string& url) {
  const std::string scheme = "http://";
  if (url.rfind(scheme, 0) != 0) return "";
  const size_t slash = url.find('/', scheme.size());
  const std::string hostPort = url.substr(scheme.size(), slash - scheme.size());
  const std::string path = slash == std::string::npos ? "/" : url.substr(slash);
  const size_t colon = hostPort.find(':');
  const std::string host = hostPort.substr(0, colon),
                    port = colon == std::string::npos ? "80" : hostPort.substr(colon + 1);
  addrinfo hints{}, *found = nullptr;
  hints.ai_socktype = SOCK_STREAM;
  if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || !found) return "";
  const int fd = socket(found->ai_family, found->ai_socktype, found->ai_protocol);
  const bool connected = fd >= 0 && connect(fd, found->ai_addr, found->ai_addrlen) == 0;
  freeaddrinfo(found);
  if (!connected) {
    if (fd >= 0) close(fd);
    return "";
  }
  const std::string request = "GET " + path + " HTTP/1.0\r\nHost: " + hostPort + "\r\nConnection: close\r\n\r\n";
  if (send(fd, request.data(), request.size(), 0) != static_cast<ssize_t>(request.size())) {
    close(fd);
    return "";
  }
  std::string answer;
  char buf[4096];
  for (ssize_t n; (n = recv(fd, buf, sizeof buf, 0)) > 0;) answer.append(buf, static_cast<size_t>(n));
  close(fd);
  const size_t body = answer.find("\r\n\r\n");
  return body == std::string::npos ? "" : answer.substr(body + 4);
}

// A recharge of a new role: the list from the town's button (screenshot), the first-recharge dialog of the third
// option (screenshot), its blue button opening the pay page with the option's price and the server id + 10000 (the
// test requests the recorded address as the browser would); the list opened again shows the credited total, and the
// first-recharge gift is claimed (screenshot).
TEST_F(Road, ANewRoleRechargesThroughThePayPageAndClaimsTheFirstRechargeGift) {
  auto extra = kNoTutorial;
  extra.push_back("--log");
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  const fs::path urls = artefacts / "urls.txt";
  Process client;
  ASSERT_TRUE(startClient(client, "recharge.txt", {"--record-urls", urls.string()}));
  std::string address;
  for (int i = 0; i < 1200 && address.empty() && client.running(); ++i) {
    client.waitForLine("\x01 no such line", 50);  // reads the client's output meanwhile
    std::ifstream in(urls);
    std::getline(in, address);
  }
  ASSERT_FALSE(address.empty()) << "no pay page was opened";
  EXPECT_NE(address.find("/pay/?"), std::string::npos) << address;
  EXPECT_NE(address.find("money=418"), std::string::npos) << address;
  EXPECT_NE(address.find("serverid=10001"), std::string::npos) << address;
  EXPECT_EQ(httpGet(address), "status=0") << address;
  auto r = finishClient(client);
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_TRUE(hasLine(r.out, "screen FIRST_PAY_SCREEN")) << r.out;
  const std::string log = servers->stop(kServerStartMs).err;
  EXPECT_GE(receivedCount(log, "642"), 1u) << log;
  EXPECT_EQ(log.find("has no answer here"), std::string::npos) << "every request answered\n" << log;
  EXPECT_GT(distinctColours(artefacts / "recharge_list.png", 160, 220, 640, 340), 20u) << "the option rows";
  EXPECT_GT(distinctColours(artefacts / "recharge_dialog.png", 220, 260, 520, 160), 20u) << "the two lines";
  const auto list = shot(artefacts / "recharge_list.png"), escaped = shot(artefacts / "recharge_escaped.png");
  ASSERT_TRUE(list && escaped);
  EXPECT_LT(changedPixels(*list, *escaped, 160, 150, 640, 340), 2000u) << "Escape closed the dialog over the list";
  EXPECT_GT(distinctColours(artefacts / "first_pay.png", 440, 280, 480, 120), 20u) << "the reward icons";
}

// The cross-server boss of a veteran: the pushed opening's dialog leads to the boss screen, whose entry on the home
// world moves the session to the cross world; a gold weapon is fought there (its dialog answered with each
// button), the screen comes back cooling over a grey scene (the paid end answered with each button), the coin
// shop's second page sells what the coins pay for and refuses a dear row, and the close leads to the town.
TEST_F(Road, AnInvitedVeteranFightsTheCrossServerBossAndSpendsItsCoins) {
  auto extra = kNoTutorial;
  extra.insert(extra.end(), {"--push", "burnboss:3", "--log"});
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  // The move and the cooling run on the servers' clock: the client keeps real time too.
  fixedStep = false;
  auto r = runClient("burn_boss.txt", {}, kLongRoadLimitMs);
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  const auto boss = r.out.find("screen BURNBOSS_SCREEN\n");
  ASSERT_NE(boss, std::string::npos) << r.out;
  const auto fight = r.out.find("screen SCREEN_BATTLE_BURNBOSS\n", boss);
  ASSERT_NE(fight, std::string::npos) << r.out;
  const auto shop = r.out.find("screen BURNBOSS_SHOP_SCREEN\n", fight);
  ASSERT_NE(shop, std::string::npos) << r.out;
  EXPECT_NE(r.out.find("screen MAINUI_SCREEN", r.out.find("screen BURNBOSS_SCREEN\n", shop)), std::string::npos)
      << "closed to the town: " << r.out;
  const std::string log = servers->stop(kServerStartMs).err;
  const auto push = log.find("push burnboss, 1 messages");
  ASSERT_NE(push, std::string::npos) << log;
  const auto moved = log.find("moving to the cross world", push);
  ASSERT_NE(moved, std::string::npos) << log;
  const auto login = log.find("cross world: login of \"", moved);
  ASSERT_NE(login, std::string::npos) << log;
  EXPECT_EQ(log.find("refused", push), std::string::npos) << "both logins of the switch taken\n" << log;
  EXPECT_NE(log.find("hit the cross-server boss", login), std::string::npos) << "fought on the cross world\n" << log;
  EXPECT_EQ(receivedCount(log, "808"), 1u) << "the weapon dialog's OK alone\n" << log;
  EXPECT_EQ(receivedCount(log, "811"), 1u) << "the cooling dialog's OK alone\n" << log;
  EXPECT_EQ(receivedCount(log, "809"), 2u) << log;
  EXPECT_NE(log.find("bought goods 7"), std::string::npos) << log;
  // 810: the invitation's opening, the cross world's opening and its entry, the return from the fight and from
  // the shop, and the leave for the town.
  EXPECT_GE(receivedCount(log, "810"), 5u) << log;
  const auto leave = log.rfind("<- 861 ");
  ASSERT_NE(leave, std::string::npos) << "the town's return leaves the cross world\n" << log;
  EXPECT_NE(log.find("<- 810 ", log.rfind("bought goods")), std::string::npos) << log;
  for (const char* id : {"808", "809", "810", "811"})
    EXPECT_EQ(log.find(std::string("message ") + id + " MsgId_Burn"), std::string::npos) << id << " answered";

  // The boss screen: the backdrop, the boss clip, the HP gauge's fill, the feed and the weapons.
  auto open = shot(artefacts / "burnboss.png");
  ASSERT_TRUE(open);
  EXPECT_GT(distinctColours(artefacts / "burnboss.png", 650, 240, 50, 160), 5u) << "the backdrop";
  EXPECT_GT(distinctColours(artefacts / "burnboss.png", 320, 120, 320, 280), 20u) << "the boss clip";
  EXPECT_GT(colouredPixels(*open, 417, 88, 120, 12), 500u) << "the HP gauge's fill";
  EXPECT_GT(distinctColours(artefacts / "burnboss.png", 20, 110, 270, 300), 20u) << "the coin feed";
  EXPECT_GT(distinctColours(artefacts / "burnboss.png", 220, 460, 700, 150), 20u) << "the weapons";
  // Cooling: the scene grey, the backdrop and the countdown in colour.
  auto cooling = shot(artefacts / "burnboss_cooling.png");
  ASSERT_TRUE(cooling);
  EXPECT_GT(distinctColours(artefacts / "burnboss_cooling.png", 650, 240, 50, 160), 5u) << "the backdrop";
  EXPECT_EQ(colouredPixels(*cooling, 220, 460, 700, 150), 0u) << "the weapons grey";
  EXPECT_GT(distinctColours(artefacts / "burnboss_cooling.png", 417, 88, 120, 12), 3u) << "the HP gauge drawn";
  EXPECT_GT(colouredPixels(*cooling, 640, 334, 100, 50), 500u) << "the buy-cooling button in colour";
  EXPECT_GT(distinctColours(artefacts / "burnboss_cooling.png", 330, 330, 300, 60), 10u) << "the countdown";
  // The shop's grid of goods.
  EXPECT_GT(distinctColours(artefacts / "burnboss_shop.png", 25, 100, 910, 468), 30u) << "the goods";
}

// The overlay's debug list through the chat of a role above the world channel's level: "cmd:gm" opens the list,
// the world line's message line shows in its row, and "cmd:gm" again closes it.
TEST_F(Road, TheChatsGmCommandOpensTheDebugListOnTheLatestMessageLineAndClosesIt) {
  auto extra = kNoTutorial;
  extra.insert(extra.end(), {"--role-level", "30"});
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("devtools.txt");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_TRUE(hasLine(r.out, "screen CHAT_SCREEN")) << r.out;
  // The row: 300 x 30 at (0, 48), above the chat's tabs, in its own brown with the line in white over it.
  EXPECT_GT(distinctColours(artefacts / "devtools_debug.png", 0, 48, 300, 30), 3u) << "the line on the row";
  auto rowColour = [](const std::optional<platform::media::Image>& img) {
    if (!img) return false;
    const uint8_t* p = &img->rgba[(static_cast<size_t>(76) * img->width + 296) * 4];
    return std::abs(p[0] - 0x8C) < 12 && std::abs(p[1] - 0x77) < 12 && std::abs(p[2] - 0x64) < 12;
  };
  const auto open = shot(artefacts / "devtools_debug.png"), closed = shot(artefacts / "devtools_closed.png");
  EXPECT_TRUE(rowColour(open)) << "the list is open";
  EXPECT_FALSE(rowColour(closed)) << "and closed again";
  ASSERT_TRUE(open && closed);
  EXPECT_EQ(changedPixels(*open, *closed, 60, 82, 345, 44), 0u) << "the chat's tabs show whole under the open list";
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// The gift screens of a new role from the town's gift entries: the colourful window (screenshot) claims its open
// gift and sends a gift code from its last tab; the limited gifts (screenshot) claim one; the week gift
// (screenshot) exchanges a pack. The server's log shows each claim.
TEST_F(Road, ANewRoleOpensAndClaimsTheGiftScreens) {
  auto extra = kNoTutorial;
  extra.push_back("--log");
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  Process client;
  ASSERT_TRUE(startClient(client, "gifts.txt"));
  auto r = finishClient(client);
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_TRUE(hasLine(r.out, "screen COLORFUL_SCREEN")) << r.out;
  const std::string log = servers->stop(kServerStartMs).err;
  EXPECT_GE(receivedCount(log, "644"), 1u) << log;
  EXPECT_GE(receivedCount(log, "421"), 1u) << log;
  EXPECT_GE(receivedCount(log, "624"), 1u) << log;
  EXPECT_GE(receivedCount(log, "632"), 1u) << log;
  EXPECT_NE(log.find("message 421 with the dev code"), std::string::npos) << log;
  EXPECT_EQ(log.find("has no answer here"), std::string::npos) << "every request answered\n" << log;
  EXPECT_GT(distinctColours(artefacts / "gift_colourful.png", 200, 315, 420, 100), 20u) << "the open gift's rewards";
  EXPECT_GT(distinctColours(artefacts / "gift_limited.png", 330, 240, 576, 270), 20u) << "the three gift cells";
  EXPECT_GT(distinctColours(artefacts / "gift_week.png", 320, 230, 590, 260), 20u) << "the four pack cells";
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// The shops of a veteran from the town's shop building: the secret shop (screenshot), a slot bought, the list
// refreshed until the stones run out, the detour to quick-buy (screenshot) whose pack is bought and, on leaving,
// its mail claimed (409 in the log); the badge exchange gives a card (screenshot).
TEST_F(Road, AVeteranBuysInTheSecretShopAndThroughQuickBuy) {
  auto extra = kNoTutorial;
  extra.push_back("--log");
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("shops.txt");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  for (const char* screen : {"SHOP_SCREEN", "SHORTCUTBUY_SCREEN"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + screen)) << r.out;
  const std::string log = servers->stop(kServerStartMs).err;
  EXPECT_EQ(log.find("has no answer here"), std::string::npos) << "every request answered\n" << log;
  EXPECT_EQ(receivedCount(log, "242"), 1u) << log;
  EXPECT_EQ(receivedCount(log, "243"), 3u) << "the fourth refresh detoured\n" << log;
  EXPECT_EQ(receivedCount(log, "522"), 2u) << "the quick-buy pack and the diamond shop's, cancelled once\n" << log;
  EXPECT_GE(receivedCount(log, "409"), 2u) << "each pack's mail claimed\n" << log;
  EXPECT_GT(distinctColours(artefacts / "shop_secret.png", 60, 150, 790, 310), 60u) << "the slots";
  EXPECT_GT(distinctColours(artefacts / "shop_quickbuy.png", 100, 170, 760, 260), 40u) << "the packs";
  EXPECT_EQ(receivedCount(log, "245"), 1u) << "the badge exchange\n" << log;
  EXPECT_GT(distinctColours(artefacts / "shop_badge.png", 60, 150, 790, 310), 60u) << "the exchanges";
  EXPECT_GT(distinctColours(artefacts / "shop_diamond.png", 100, 150, 760, 350), 60u) << "the gift packs";
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// The lotteries of a level-20 role: the golden-egg building, one smash and its prize, the shortage dialog of a
// ten-hammer smash; the top bar's gold tree and one free prayer that moves the blessing bar.
TEST_F(Road, ALevelTwentyRoleSmashesAGoldenEggAndPraysAtTheGoldTree) {
  auto extra = kNoTutorial;
  extra.insert(extra.end(), {"--role-level", "20", "--log"});
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("lotteries.txt");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  for (const char* id : {"GOLDENEGG_SCREEN", "BLESSTREES_SCREEN"})
    EXPECT_TRUE(hasLine(r.out, std::string("screen ") + id)) << id << "\n" << r.out;
  const std::string log = servers->stop(kServerStartMs).err;
  EXPECT_EQ(receivedCount(log, "703"), 1u) << "the ten-hammer smash is never sent\n" << log;
  EXPECT_EQ(receivedCount(log, "253"), 1u) << log;
  EXPECT_GE(receivedCount(log, "701"), 2u) << log;
  EXPECT_EQ(log.find("has no answer here"), std::string::npos) << "every request answered\n" << log;
  EXPECT_GT(distinctColours(artefacts / "egg_main.png", 100, 120, 760, 440), 20u) << "the three columns";
  EXPECT_GT(distinctColours(artefacts / "egg_prize.png", 380, 200, 300, 200), 5u) << "the egg and its prize";
  EXPECT_GT(distinctColours(artefacts / "gold_tree.png", 220, 110, 600, 420), 20u) << "the tree, bar and strip";
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// The auction house of a veteran: the auction building, a bid answered with each button of its dialogs and shown
// with the role as the top bidder, a buyout of another offer; every request answered by the dev server.
TEST_F(Road, AVeteranBidsAndBuysOutInTheAuctionHouse) {
  auto extra = kNoTutorial;
  extra.push_back("--log");
  auto servers = startDevServers(false, extra);
  ASSERT_TRUE(servers);
  auto r = runClient("auction.txt");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_TRUE(hasLine(r.out, "screen BLACK_MARKET_SCREEN")) << r.out;
  const std::string log = servers->stop(kServerStartMs).err;
  EXPECT_EQ(log.find("has no answer here"), std::string::npos) << "every request answered\n" << log;
  EXPECT_GE(receivedCount(log, "721"), 1u) << log;
  EXPECT_EQ(receivedCount(log, "722"), 2u) << "the cancelled dialogs send nothing\n" << log;
  EXPECT_NE(log.find("拍客老兵 bids 82"), std::string::npos) << log;
  EXPECT_NE(log.find("拍客老兵 wins row 14 for 1600"), std::string::npos) << log;
  EXPECT_GT(distinctColours(artefacts / "shop_auction.png", 240, 140, 690, 470), 60u) << "the offer rows";
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// The tours: from the town, every screen of card growth and beyond that a player can reach, each screenshot
// checked for what it draws in the box where its content stands, and back to the town.
struct TourShot {
  const char* file;
  int x, y, w, h;
  size_t colours;  // more distinct colours than this
  const char* what;
};

class Tour : public Road {
 protected:
  // Runs a tour road on the dev servers started with `extra` (besides a finished tutorial and the log): it ends
  // on the town, shows every one of `screens`, leaves no request unanswered, and each shot draws its content.
  void tour(const std::string& script, std::vector<std::string> extra, const std::vector<std::string>& screens,
            const std::vector<TourShot>& shots, const std::vector<std::string>& clientExtra = {}) {
    extra.insert(extra.begin(), kNoTutorial.begin(), kNoTutorial.end());
    extra.push_back("--log");
    auto servers = startDevServers(false, extra);
    ASSERT_TRUE(servers);
    auto r = runClient(script, clientExtra, kLongRoadLimitMs);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    for (const auto& s : screens) EXPECT_TRUE(hasLine(r.out, "screen " + s)) << s << "\n" << r.out;
    const auto last = r.out.rfind("screen ");
    EXPECT_EQ(r.out.compare(last, 21, "screen MAINUI_SCREEN\n"), 0) << "back to the town\n" << r.out;
    log = servers->stop(kServerStartMs).err;
    EXPECT_EQ(log.find("has no answer here"), std::string::npos) << "every request answered\n" << log;
    for (const auto& s : shots)
      EXPECT_GT(distinctColours(artefacts / s.file, s.x, s.y, s.w, s.h), s.colours) << s.file << ": " << s.what;
  }
  std::string log;
};

// The desktop test build (--test-mode): the overlay's developer squares on the login screen, the first opening the
// test tool's menu (tip switches, the skill-effect tuner), the second the town; a replay of the campaign in that
// build draws the formation axes and the fight's developer panel.
TEST_F(Tour, TheTestToolOfTheDesktopTestBuild) {
  tour("tour_test_tool.txt", {}, {"LOGIN_SCREEN", "test_tool"},
       {{"tool_login.png", 0, 0, 90, 80, 2, "the two developer squares"},
        {"tool_menu.png", 20, 20, 510, 100, 10, "the menu's six buttons"},
        {"tool_tips.png", 20, 148, 545, 82, 10, "the eight tip switches"},
        {"tool_skills.png", 100, 5, 200, 40, 10, "the tuner's skill field"}},
       {"--test-mode"});
  // Pure green: the axes' crosses.
  auto axes = [&](const char* folder, const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"--replay",
                                     (fs::path(QUOR_E2E_PACK) / "battles" / "campaign_three_waves.battle").string(),
                                     "--storage-dir", (artefacts / folder).string()};
    args.insert(args.end(), extra.begin(), extra.end());
    fs::create_directories(artefacts / folder);
    auto r = runClient("battle_replay.txt", args);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    fs::rename(artefacts / "battle_mid.png", artefacts / (std::string(folder) + "_battle.png"));
    auto img = shot(artefacts / (std::string(folder) + "_battle.png"));
    size_t n = 0;
    for (size_t i = 0; img && i + 3 < img->rgba.size(); i += 4)
      n += img->rgba[i + 1] > 200 && img->rgba[i] < 80 && img->rgba[i + 2] < 80;
    return n;
  };
  const size_t tested = axes("test_mode", {"--test-mode"}), plain = axes("plain", {});
  EXPECT_GT(tested, plain + 300) << "the crosses on both formations' grid points";
  auto panel = shot(artefacts / "test_mode_battle.png");
  auto without = shot(artefacts / "plain_battle.png");
  ASSERT_TRUE(panel && without);
  // The same frame of the same fight in both runs: only the test build's parts differ, here the pause button.
  size_t changed = 0;
  for (int y = 72; y < 100; ++y)
    for (int x = 105; x < 145; ++x) {
      const size_t i = (static_cast<size_t>(y) * 960 + x) * 4;
      int d = 0;
      for (int c = 0; c < 3; ++c) d += std::abs(panel->rgba[i + c] - without->rgba[i + c]);
      changed += d > 60;
    }
  EXPECT_GT(changed, 300u) << "the developer panel's pause button";
}

TEST_F(Tour, CardGrowthAndEquipment) {
  tour("tour_growth.txt", {},
       {"CARD_STRENGTH_SCREEN", "CARDLIST_SCREEN", "CARDSKILL_SCREEN", "GOODS_SCREEN", "EQUIPMENT_SCREEN",
        "EQUIPMENT_BOX_SCREEN"},
       {{"tour_strength_0.png", 70, 130, 710, 460, 20, "the level-up tab with its target"},
        {"tour_strength_1.png", 70, 130, 710, 460, 20, "the evolution tab"},
        {"tour_strength_2.png", 70, 130, 710, 460, 20, "the change tab"},
        {"tour_strength_3.png", 70, 130, 710, 460, 20, "the cast tab"},
        {"tour_strength_4.png", 70, 130, 710, 460, 20, "the breakthrough tab"},
        {"tour_skills.png", 70, 110, 820, 480, 20, "the card's skills"},
        {"tour_item_bag.png", 70, 125, 820, 470, 30, "the item rows"},
        {"tour_workshop.png", 30, 40, 200, 490, 10, "the technicians"},
        {"tour_box.png", 560, 112, 350, 370, 20, "the box's grid"},
        {"tour_box_refine.png", 530, 112, 400, 360, 20, "the refine tab"},
        {"tour_box_recast.png", 530, 112, 400, 360, 20, "the recast tab"}});
}

// The ladder's first target is beaten by another ladder player while the ladder is shown ("ladder" push, counted
// from the ladder's entry however long the way there took: the announcement and the replaced target).
TEST_F(Tour, TheArenaAndTheLeaderboards) {
  tour("tour_arena.txt", {"--world-age", "15", "--push", "ladder:5"},
       {"AREAN_SCREEN", "SCREEN_BATTLE_LOOKARENA", "HONOR_SCREEN", "RANKINGS_SCREEN"},
       {{"tour_ladder.png", 22, 225, 915, 275, 20, "the ladder's target cells"},
        {"tour_ladder_news.png", 210, 225, 170, 275, 20, "the newcomer's cell"},
        {"tour_ladder_records.png", 205, 125, 550, 100, 20, "the fight record"},
        {"tour_ladder_toplist.png", 207, 125, 545, 460, 20, "the top list"},
        {"tour_honor.png", 87, 124, 250, 470, 20, "the rank list"},
        {"tour_mixed.png", 40, 120, 660, 320, 20, "the difficulty buttons"},
        {"tour_domain.png", 50, 105, 656, 523, 20, "the room grid"},
        {"tour_rankings.png", 200, 180, 707, 390, 20, "the board's rows"}});
  EXPECT_NE(log.find("-> 549 "), std::string::npos) << log;
}

// The full war's opponent lost against this morning is renewed by the server ("warreplace" push); an attack on a
// stronger opponent is lost and greys its cell, whose report is replayed.
TEST_F(Tour, TheFullWar) {
  tour("tour_full_war.txt", {"--push", "warreplace:20"},
       {"FULL_WAR_SCREEN", "SCREEN_BATTLE_PVP", "SCREEN_BATTLE_LOOKWAR"},
       {{"tour_full_war.png", 45, 112, 890, 250, 20, "the opponent cells"},
        {"tour_full_war_renewed.png", 585, 112, 170, 250, 20, "the renewed cell"},
        {"tour_full_war_board.png", 90, 130, 760, 440, 20, "the warrior board"},
        {"tour_full_war_lists.png", 90, 130, 760, 440, 20, "the opponent lists"}});
  EXPECT_NE(log.find("full war: 1 lost-against opponents replaced"), std::string::npos) << log;
  EXPECT_NE(log.find("full war: an attack lost"), std::string::npos) << log;
  auto before = shot(artefacts / "tour_full_war.png");
  auto lost = shot(artefacts / "tour_full_war_lost.png");
  ASSERT_TRUE(before && lost);
  // The cell's gold frame turns grey.
  auto gold = [](const platform::media::Image& img) {
    size_t n = 0;
    for (int y = 112; y < 362; ++y)
      for (int x = 405; x < 575; ++x) {
        const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
        n += p[0] > 180 && p[1] > 120 && p[2] < 90;
      }
    return n;
  };
  EXPECT_LT(gold(*lost), gold(*before) / 2) << "the lost opponent's cell greys";
}

TEST_F(Tour, TheWorldBoss) {
  tour("tour_bosses.txt", {"--push", "worldboss:3"}, {"WORLDBOSS_ENTRANCE", "WORLDBOSS"},
       {{"tour_boss_entrance.png", 60, 150, 320, 400, 20, "the entrance's picture"},
        {"tour_boss_field.png", 330, 180, 320, 320, 20, "the boss figure"}});
}

TEST_F(Tour, TheCrossServerBossAndItsCoinShop) {
  tour("tour_burnboss.txt", {"--push", "burnboss:3"}, {"BURNBOSS_SCREEN", "BURNBOSS_SHOP_SCREEN"},
       {{"tour_burnboss.png", 0, 100, 960, 440, 20, "the boss scene"},
        {"tour_burnboss_shop.png", 60, 120, 840, 440, 20, "the shop's goods"}});
}

// A role without a camp chooses one (a veteran's camp is set, so this tour takes a level-20 role), then takes
// part in the cross-server camp war and in the home server's, whose all-reports box lists the others' fights.
TEST_F(Tour, TheCampChoiceAndBothCampWars) {
  tour("tour_campwar.txt",
       {"--role-level", "20", "--role-camp", "0", "--push", "campwar:12", "--push", "homecampwar:60"},
       {"SELECT_CAMP_SCREEN", "CAMP_WAR_SCREEN"},
       {{"tour_camp_select.png", 380, 500, 200, 90, 10, "the choice's buttons"},
        {"tour_camp_war.png", 30, 110, 170, 200, 10, "the tribe's hall"},
        {"tour_camp_reports.png", 190, 200, 575, 137, 10, "the report lines"},
        {"tour_home_camp_war.png", 30, 110, 170, 200, 10, "the home war's hall"},
        {"tour_home_camp_all.png", 190, 200, 575, 250, 10, "every fight's report"}});
  const auto cross = log.find("enters the cross-server camp war");
  ASSERT_NE(cross, std::string::npos) << log;
  EXPECT_NE(log.find("enters the home-server camp war", cross), std::string::npos) << log;
}

TEST_F(Tour, FriendsMailChatShopsAndGifts) {
  tour("tour_social.txt", {},
       {"FRIENDLIST_SCREEN", "SETTING_SCREEN", "CHAT_SCREEN", "SHOP_SCREEN", "COLORFUL_SCREEN", "SEVENDAYGIF_SCREEN",
        "LIMITATION_SCREEN", "WEEK_GIFT_SCREEN", "FIRST_PAY_SCREEN", "MAIL_SCREEN", "BLACK_MARKET_SCREEN"},
       {{"tour_friends.png", 60, 150, 840, 400, 20, "the friend rows"},
        {"tour_friend_cards.png", 140, 90, 680, 450, 20, "the friend's cards"},
        {"tour_settings.png", 100, 100, 760, 440, 10, "the settings' boxes"},
        {"tour_chat.png", 60, 130, 740, 380, 20, "the chat lines"},
        {"tour_chat_name_menu.png", 200, 405, 115, 235, 4, "the name menu's entries"},
        {"tour_shop_secret.png", 60, 120, 840, 440, 20, "the secret shop's goods"},
        {"tour_shop_diamond.png", 60, 120, 840, 440, 20, "the diamond shop's rows"},
        {"tour_recharge.png", 160, 220, 640, 350, 20, "the recharge options"},
        {"tour_gift_colourful.png", 60, 110, 840, 450, 20, "the colourful gifts"},
        {"tour_gift_seven.png", 80, 130, 700, 460, 20, "the day's tasks"},
        {"tour_gift_limited.png", 60, 110, 840, 450, 20, "the accumulated-recharge gifts"},
        {"tour_gift_week.png", 60, 110, 840, 450, 20, "the week's packs"},
        {"tour_first_pay.png", 410, 260, 530, 110, 20, "the first recharge's rewards"},
        {"tour_mail.png", 60, 130, 840, 380, 20, "the mail rows"},
        {"tour_mail_reader.png", 60, 100, 840, 470, 20, "the reader"},
        {"tour_auction.png", 240, 140, 690, 470, 60, "the offer rows"}});
}

TEST_F(Tour, GoddessesQuestsActivitiesAndLotteries) {
  tour("tour_goddess.txt", {"--world-age", "3"},
       {"ACHIEVE_SCREEN", "ACTIVITY_SCREEN", "GAME_TALENT_SCREEN", "SHARE_SCREEN", "GOLDENEGG_SCREEN",
        "BLESSTREES_SCREEN", "GOLDNESSSYS_SCREEN", "GODDNESSSTAR_SCREEN"},
       {{"tour_quests.png", 80, 130, 700, 240, 20, "the quest rows"},
        {"tour_activities.png", 60, 110, 840, 450, 20, "the activity rows"},
        {"tour_ranking_event.png", 70, 250, 838, 300, 20, "the rank cells"},
        {"tour_share.png", 100, 270, 430, 80, 20, "the invitation's gifts"},
        {"tour_share_pop.png", 545, 170, 150, 195, 10, "the share pop-up's three ways"},
        {"tour_golden_egg.png", 60, 110, 840, 450, 20, "the eggs"},
        {"tour_gold_tree.png", 220, 110, 600, 420, 20, "the tree, bar and strip"},
        {"tour_goddess.png", 60, 110, 840, 470, 20, "the goddesses"},
        {"tour_energy_ring.png", 40, 60, 560, 380, 20, "the ring's goddesses"},
        {"tour_constellation.png", 60, 90, 840, 480, 20, "the signs"}});
  // The share of a build without the share SDK says so.
  auto refused = shot(artefacts / "tour_share_refused.png");
  auto before = shot(artefacts / "tour_share.png");
  ASSERT_TRUE(refused && before);
  EXPECT_GT(colouredPixels(*refused, 370, 262, 220, 28), colouredPixels(*before, 370, 262, 220, 28) + 200)
      << "the notice over the gift area";
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// The later guides, each walked from its trigger on a role whose earlier guides are finished: the guide's screens
// show, its end saves the id the guide saves, and the road ends in the town.
class LaterGuide : public Road {
 protected:
  void walk(const std::string& script, std::vector<std::string> extra, const std::string& saved,
            const std::vector<std::string>& screens) {
    extra.insert(extra.end(), {"--guide-progress", kEarlier, "--log"});
    auto servers = startDevServers(false, extra);
    ASSERT_TRUE(servers);
    auto r = runClient(script, {}, kLongRoadLimitMs);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    for (const auto& s : screens) EXPECT_TRUE(hasLine(r.out, "screen " + s)) << s << "\n" << r.out;
    const std::string log = servers->stop(kServerStartMs).err;
    EXPECT_NE(log.find(std::string("stored: \"") + kEarlier + saved + ",\""), std::string::npos)
        << "the guide saved as " << saved << "\n"
        << log;
    EXPECT_EQ(receivedCount(log, "192"), 1u) << "one save\n" << log;
  }
  // Finished: the guides of the first fights, the team, the tower, the campaign pointer and card growth, so the later
  // guide alone runs (guide 5 opens only with ten white badges, 7 only on a camp choice, 8, 10 and 11 on a level).
  static constexpr const char* kEarlier = "1,2,3,4,13,14,15,16,";
};

// Guide 5 points the way to the badge shop's first exchange and back; guide 6 takes the card bought into the team
// and saves 5 for both.
TEST_F(LaterGuide, TheBadgeGuidesLeadToAnExchangeAndTheNewCardIntoTheTeam) {
  walk("guide_badge.txt", {}, "5", {"SHOP_SCREEN", "TEAMSELECT_SCREEN"});
  EXPECT_GT(distinctColours(artefacts / "badge_shop.png", 60, 150, 790, 310), 20u) << "the badge exchange's rows";
  EXPECT_GT(distinctColours(artefacts / "badge_team.png", 60, 130, 680, 410), 20u) << "the team selection";
}

TEST_F(LaterGuide, TheCampChoiceOpensTheFullWarGuide) {
  walk("guide_full_war.txt", {"--role-level", "20", "--role-camp", "0"}, "7",
       {"SELECT_CAMP_SCREEN", "FULL_WAR_SCREEN"});
}

TEST_F(LaterGuide, LevelElevenOpensTheFirstRechargeGift) {
  walk("guide_first_pay.txt", {"--role-level", "10", "--role-cleared", "5"}, "8", {"FIRST_PAY_SCREEN"});
}

TEST_F(LaterGuide, LevelThirteenOpensTheTimeLimitedGift) {
  walk("guide_limited_gift.txt", {"--role-level", "12", "--role-cleared", "5"}, "10", {"LIMITATION_SCREEN"});
}

TEST_F(LaterGuide, LevelFourteenOpensTheLimitedNumberGift) {
  walk("guide_limited_gift.txt", {"--role-level", "13", "--role-cleared", "5"}, "11", {"LIMITATION_SCREEN"});
}

}  // namespace
}  // namespace e2e
