/*
 * Drives the loading screen from the tap on the enter button to the login message the game server
 * receives, and along two ways it can end early: no network and a failed connection. The screen
 * tests sign in through the fixture, tap the last server's enter button and pump the loop until a
 * flag, an alert or the active screen shows that the step is over. Listeners are added before the
 * pump that fires them, since an event dispatched earlier would be missed. LoginReader unpacks the
 * received message, so the fields must be read in the order they were sent.
 */
#include <gtest/gtest.h>

#include "ScreenRoadFixture.h"
#include "login/patch/VerConfig.h"
#include "login/screens/LoadingScreen.h"
#include "login/serverlist/LoginDataManager.h"
#include "shell/config/LoadConfig.h"
#include "shell/events/GameDispatcher.h"
#include "tables/csv/CsvManager.h"
#include "uikit/widgets/LoadMC.h"

namespace {

using game::GameConfig;
using game::LoadingScreen;

// Reads the client's message 81: int32 and outgoing strings (uint16 byte count with the zero, bytes, zero).
struct LoginReader {
  // Held by reference, so the bytes must outlive the reader; the test keeps the body in a local
  // for that.
  const peer::Bytes& b;
  size_t pos = 0;
  int32_t i32() {
    uint32_t v = 0;
    // The lowest byte comes first, so 03 00 00 00 gives 3. If the body ends early, the missing
    // high bytes stay zero and nothing is read past the end.
    for (int k = 0; k < 4 && pos < b.size(); ++k) v |= uint32_t(b[pos++]) << (8 * k);
    return static_cast<int32_t>(v);
  }
  std::string str() {
    if (pos + 2 > b.size()) return "<short>";
    size_t n = b[pos] | (b[pos + 1] << 8);
    pos += 2;
    if (n == 0 || pos + n > b.size()) return "<bad>";
    // n counts the closing zero, which is dropped from the text but still skipped: "s1" arrives as
    // 03 00 's' '1' 00, so two characters are kept and pos moves five bytes in all.
    std::string s(b.begin() + pos, b.begin() + pos + n - 1);
    pos += n;
    return s;
  }
};

using LoadingScreenTest = logintest::ScreenRoadFixture;

TEST_F(LoadingScreenTest, PatchesLoadsTheGameDataAndConnectsToTheGameServer) {
  scriptGameServer({});
  auto login = signIn();
  ASSERT_TRUE(login);
  int finished = 0;
  bool okAtFinish = false;
  std::any lable;
  // The flag is sampled inside the callback, so the later check proves it was set before the event
  // and not merely by the time the pump returned.
  game::GameDispatcher::getInstance().addEventListener("resource_loaded_finished", [&](platform::Event& e) {
    ++finished;
    okAtFinish = game::LoadConfig::loadResourceOk;
    if (auto* p = e.dataAs<game::ResourceLoadedParam>()) lable = p->lable;
  });

  tapOn(*login->lastServerEnterButton());
  ASSERT_EQ(active(), "LOADING_SCREEN");
  auto loading = screen<LoadingScreen>();
  ASSERT_TRUE(loading);
  EXPECT_EQ(loading->londingLabel()->text(), LoadingScreen::FIRST_TEXT);
  EXPECT_EQ(loading->loadMc()->label()->text(), LoadingScreen::UPDATING_CAPTION);
  EXPECT_TRUE(loading->patching());
  EXPECT_DOUBLE_EQ(loading->progressBar()->ratio(), 0);
  std::vector<std::string> progress;
  game::VerConfig::Instance().addEventListener(
      game::VerConfig::UPDATE_PROGRESS, [&](platform::Event&) { progress.push_back(loading->londingLabel()->text()); });

  ASSERT_TRUE(pumpUntil([&] { return finished > 0; }));
  // The patch brought the table archive, shown in kilobytes under its kind.
  const auto& archive = logintest::devTableArchive();
  EXPECT_EQ(readStorage("res/csv/csv_config.zip"), logintest::bytesText(archive));
  ASSERT_FALSE(progress.empty());
  for (const auto& p : progress) EXPECT_EQ(p.rfind("正在更新配置数据(", 0), 0u) << p;
  // At the end the loaded size equals the total, so the last text must show the same figure twice.
  const double kb = archive.size() / 1024.0;
  EXPECT_EQ(progress.back(), LoadingScreen::progressText("配置数据", kb, kb));
  EXPECT_NE(readStorage("ver.xml").value_or("").find("\"res\":\"10302\""), std::string::npos);
  EXPECT_FALSE(loading->patching());

  // The game data: the stored archive took the packaged one's place and the tables are open.
  EXPECT_EQ(loading->londingLabel()->text(), LoadingScreen::LOADING_TEXT);
  EXPECT_TRUE(game::CsvManager::Instance().isCsvInit());
  EXPECT_DOUBLE_EQ(loading->progressBar()->ratio(), 1);
  // At ratio 1 the right edges of head and bar meet: a bar at 100 that is 400 wide, with a head 20
  // wide, puts the head at 480.
  EXPECT_DOUBLE_EQ(loading->progressHead()->x(),
                   loading->progressBar()->x() + loading->progressBar()->width() - loading->progressHead()->width());
  EXPECT_TRUE(loading->connecting());
  EXPECT_EQ(GameConfig::name, "player") << "the saved account goes into the session settings";

  // The connection's callback: the flag first, then the event with the wait box.
  EXPECT_TRUE(okAtFinish);
  // The pointer form of any_cast gives null for any other type, so the event must carry exactly
  // this kind of shared pointer.
  auto* box = std::any_cast<std::shared_ptr<game::LoadMC>>(&lable);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->get(), loading->loadMc().get());

  // The session logs in on the server's word, captioning the box.
  ASSERT_TRUE(pumpUntil([&] { return gameServer.count(81) == 1; }));
  EXPECT_EQ(gameServer.count(86), 1u);
  EXPECT_EQ(loading->loadMc()->label()->text(), "登录中");
  auto body = gameServer.received(81).at(0).body;
  LoginReader r{body};
  EXPECT_EQ(r.i32(), 3);
  EXPECT_EQ(r.str(), "9001");
  // The value is not compared, but it must be read to bring pos to the next field.
  r.i32();
  EXPECT_EQ(r.str(), "h4sh");
  EXPECT_EQ(r.i32(), 43);
  EXPECT_EQ(r.str(), "desk");
  EXPECT_EQ(r.str(), "s1");
  r.i32();
  EXPECT_EQ(r.i32(), 1);
  EXPECT_EQ(r.i32(), 957) << "world";
  EXPECT_EQ(r.i32(), 0) << "origin world";
  EXPECT_EQ(r.i32(), 1) << "server id";
  // Nothing may be left over: an extra field at the end fails here even when all the others match.
  EXPECT_EQ(r.pos, body.size());
  EXPECT_TRUE(gameServer.problems().empty()) << gameServer.problems().front();
  EXPECT_TRUE(sessionAlerts.empty());
}

TEST_F(LoadingScreenTest, WithoutANetworkTheLoadEndsInTheDialogAndNoConnection) {
  auto login = signIn();
  ASSERT_TRUE(login);
  tapOn(*login->lastServerEnterButton());
  auto loading = screen<LoadingScreen>();
  ASSERT_TRUE(loading);
  // The interface goes down while the patch runs.
  GameConfig::isActived = false;
  ASSERT_TRUE(pumpUntil([&] { return !alerts.empty(); }));
  EXPECT_EQ(alerts.back().text, LoadingScreen::NO_NETWORK);
  EXPECT_FALSE(alerts.back().okOnly);
  EXPECT_EQ(loading->loadMc()->label()->text(), LoadingScreen::CONNECTING_CAPTION);
  EXPECT_FALSE(loading->connecting());
  // A late connection attempt gets twenty turns to show up before the counter is checked for zero.
  pumpTurns(20);
  EXPECT_EQ(gameServer.policyAccepts(), 0);
  EXPECT_EQ(active(), "LOADING_SCREEN");
}

TEST_F(LoadingScreenTest, AFailedConnectionReturnsToTheLoginScreen) {
  auto login = signIn();
  ASSERT_TRUE(login);
  int deadPolicy;
  {
    // The peer is destroyed at the closing brace, which leaves its port number without a listener
    // when the screen connects.
    peer::GamePeer gone;
    deadPolicy = gone.policyPort();
  }
  game::Connection::policyPort = deadPolicy;
  tapOn(*login->lastServerEnterButton());
  ASSERT_EQ(active(), "LOADING_SCREEN");
  ASSERT_TRUE(pumpUntil([&] { return active() == "LOGIN_SCREEN"; }));
  EXPECT_TRUE(sessionAlerts.empty()) << "the first failure goes back without a dialog";
  auto again = screen<game::LoginScreen>();
  ASSERT_TRUE(again);
  EXPECT_NE(again, login);

  // A new screen runs the whole flow again: the saved login offers direct play.
  ASSERT_TRUE(pumpUntil([&] { return again->directPlayButton() != nullptr; }));
  advance(16);
  tapOn(*again->directPlayButton());
  ASSERT_TRUE(pumpUntil([&] { return again->lastServerPanel() != nullptr; }));
  EXPECT_EQ(again->shownServer()->id, 1);
}

TEST(LoadingScreenTextTest, ProgressInKilobytesWithOneDecimal) {
  // 120.46 is rounded to 120.5, and a whole 2048 still shows its decimal.
  EXPECT_EQ(LoadingScreen::progressText("资源", 120.46, 2048), "正在更新资源(120.5KB/2048.0KB)");
  EXPECT_EQ(LoadingScreen::progressText("资源", 0, 2048), "正在更新资源(0.0KB/2048.0KB)");
}

}  // namespace
