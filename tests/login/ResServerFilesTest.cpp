/*
 * Checks the start-up file check, from comparing version numbers to the decision to go on, stop as
 * too old or report a failed file. The first tests call the comparison rules and the parsers
 * directly. The fixture tests lay out packaged, stored and server copies of the files, run a
 * LoginCheck against a loopback peer, pump the loop until a callback reports, then read the
 * results from the static members of GameConfig, VerConfig and ResServerFiles. Files must be in
 * place before run(), because start() begins reading them at once.
 */
#include <gtest/gtest.h>

#include "LoginFixture.h"
#include "login/files/LoginCheck.h"
#include "login/loginsdk/KarvexSDK.h"
#include "login/loginsdk/LoginSDKCtrl.h"
#include "platform/codec/Json.h"
#include "support/LogCapture.h"

using game::ConfigFile;
using game::GameConfig;
using game::Json;
using game::LoginCheck;
using game::ResServerFiles;
using game::VerConfig;
using game::VersionRules;

namespace {

// One version v fills serverlist, config, logver and res, while needver stays separate, so a test
// can make files newer without making the client too old. The extra text is spliced in before the
// closing brace and must bring its own leading comma.
std::string verText(const std::string& v, const std::string& needver = "10301", const std::string& extra = "") {
  return "{\"display\":\"1.3.1\",\"needver\":\"" + needver + "\",\"serverlist\":\"" + v + "\",\"config\":\"" + v +
         "\",\"logver\":\"" + v + "\",\"res\":\"" + v + "\"" + extra + "}";
}

// The url is a placeholder that pointConfigAtPeer() swaps for the peer's address.
std::string configText(const std::string& name = "quor", const std::string& source = "android") {
  return "{\"name\":\"" + name + "\",\"pid\":7,\"source\":\"" + source +
         "\",\"sid\":\"s1\",\"share\":1,\"url\":\"http://unused/\",\"needloadsize\":5}";
}

// Starts with a UTF-8 byte order mark and gives port and worldid as text, so the parser has to
// accept both.
const char* kServers =
    "\xEF\xBB\xBF{\"servers\":[{\"id\":3,\"name\":\"一服\",\"is_new\":true,\"ip\":\"127.0.0.1\",\"port\":\"8084\","
    "\"worldid\":\"1183\",\"maintain_begin\":\"\",\"maintain_end\":\"\"}]}";

}  // namespace

TEST(VersionRulesTest, ComparesMembersAsTheyStand) {
  struct Case {
    const char* what;
    bool got;
    bool want;
  };
  // The type of the remote logver picks the comparison. Two texts compare as text, so "9" comes
  // after "10301" because '9' is greater than '1'; the number 9 compares as a number and is older
  // than 10301. For the other members, a local value that is not a number counts as 0, so a remote
  // 1 is newer.
  const Case cases[] = {
      {"equal needver passes", VersionRules::tooOld(10301, Json("10301")), false},
      {"remote needver one greater stops", VersionRules::tooOld(10301, Json("10302")), true},
      {"bare remote needver", VersionRules::tooOld(10301, Json(10302)), true},
      {"needver that is not a number reads 0", VersionRules::tooOld(VersionRules::localInteger(Json("x")), Json("1")),
       true},
      {"serverlist newer", VersionRules::newer(Json("10301"), Json("10302")), true},
      {"serverlist older", VersionRules::newer(Json("10302"), Json("10301")), false},
      {"local not a number counts 0", VersionRules::newer(Json("abc"), Json("1")), true},
      {"remote not a number never fetches", VersionRules::newer(Json("0"), Json("abc")), false},
      {"logver texts: 9 after 10301", VersionRules::logverNewer("10301", Json("9")), true},
      {"logver texts: 10400", VersionRules::logverNewer("10301", Json("10400")), true},
      {"logver texts: equal", VersionRules::logverNewer("10301", Json("10301")), false},
      {"logver numbers: 9", VersionRules::logverNewer("10301", Json(9)), false},
      {"logver numbers: 10400", VersionRules::logverNewer("10301", Json(10400)), true},
      {"logver missing", VersionRules::logverNewer("10301", Json()), false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  EXPECT_EQ(VersionRules::bare("10301"), "10301");
  // Text that is not a plain number comes back quoted and escaped. Written raw, the quote and
  // brace in it would end the member and the object early.
  EXPECT_EQ(VersionRules::bare("1\"}"), "\"1\\\"}\"");
}

using ResServerFilesParseTest = logintest::LoginFixture;

TEST_F(ResServerFilesParseTest, ReadsTheThreeFormats) {
  auto servers = ResServerFiles::parseServerList(kServers);
  ASSERT_TRUE(servers);
  EXPECT_EQ(servers->size(), 1u);
  EXPECT_EQ((*servers)[0]["id"], 3);

  // Entries without a usable id are dropped; nothing usable is an error.
  auto mixed = ResServerFiles::parseServerList(R"({"servers":[{"name":"x"},{"id":"5"}]})");
  // A numeric id given as text is usable and a name is not required, so of the two entries only
  // the one with id "5" stays.
  ASSERT_TRUE(mixed);
  EXPECT_EQ(mixed->size(), 1u);
  std::string why;
  EXPECT_FALSE(ResServerFiles::parseServerList(R"({"servers":[]})", &why));
  EXPECT_FALSE(why.empty());
  EXPECT_FALSE(ResServerFiles::parseServerList("not json"));

  // share and needloadsize arrive as text here and still end up as a flag and a number.
  auto config = ConfigFile::parse(R"({"name":"brand","url":"http://res/","share":"1","needloadsize":"2.5"})");
  ASSERT_TRUE(config);
  EXPECT_FALSE(config->isReview());
  config->apply();
  EXPECT_EQ(ResServerFiles::RESROOT, "http://res/");
  EXPECT_TRUE(GameConfig::IS_SHARE);
  EXPECT_EQ(GameConfig::SOURCE, "");  // no source: the login sends "robot" in its place
  ASSERT_TRUE(VerConfig::needloadsize);
  EXPECT_DOUBLE_EQ(*VerConfig::needloadsize, 2.5);
}

// Holds packaged copies that all stand at 10301, and records which callback fired and how often. A
// test decides the outcome by what it adds on the server or in storage.
class LoginCheckTest : public logintest::LoginFixture {
 protected:
  void SetUp() override {
    LoginFixture::SetUp();
    putApp("config.xml", configText());
    putApp("ver.xml", verText("10301"));
    putApp("serverlist.xml", kServers);
    putApp("changelog.xml", "<log><id>1</id><content>old</content></log>");
  }
  // The packaged config points at the peer.
  void pointConfigAtPeer(const std::string& name = "quor") {
    std::string text = configText(name);
    text.replace(text.find("http://unused/"), 14, peer->url("/"));
    putApp("config.xml", text);
  }
  // Replaces any earlier check but leaves the counters alone, so a test that runs twice must reset
  // them itself.
  void run() {
    check = std::make_unique<LoginCheck>(LoginCheck::Callbacks{[this] { ++ready; }, [this] { ++tooOld; },
                                                               [this](const std::string& f) { failedFile = f; }});
    check->start();
  }
  // True on any of the three outcomes, so a wait ends on an unexpected one too and the
  // expectations that follow tell which it was.
  bool settled() { return ready || tooOld || !failedFile.empty(); }

  std::unique_ptr<LoginCheck> check;
  int ready = 0;
  int tooOld = 0;
  std::string failedFile;
};

TEST_F(LoginCheckTest, NothingNewerReadsTheLocalServerList) {
  pointConfigAtPeer();
  putServer("ver.xml", verText("10301"));
  run();
  ASSERT_TRUE(pumpUntil([&] { return settled(); }));
  // A few more turns give a repeated callback the chance to show up in the count.
  pumpTurns(3);
  EXPECT_EQ(ready, 1);
  // Server list, config and change log each complete once, even when nothing is fetched.
  EXPECT_EQ(check->completionCount(), 3);
  EXPECT_FALSE(ResServerFiles::LOGCHANGE);
  EXPECT_EQ(GameConfig::serverListData.size(), 1u);
  EXPECT_EQ(GameConfig::version, "1.3.1");
  EXPECT_EQ(GameConfig::PID, 7);
  EXPECT_EQ(GameConfig::SOURCE, "android");
  EXPECT_EQ(VerConfig::RES_VER, "10301");
  // The branches that settle at once come first; the server list read settles last.
  EXPECT_EQ(VerConfig::ver_xml_file,
            R"("display":"1.3.1","needver":10301,"config":10301,"logver":10301,"serverlist":10301,)");
  auto reqs = peer->requests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].path, "/ver.xml");
  // ver.xml is asked for with the current time as v, whereas the other files carry their version
  // there.
  EXPECT_EQ(reqs[0].param("v"), std::to_string(app().wallNow()));
  EXPECT_FALSE(readStorage("serverlist.xml"));
}

TEST_F(LoginCheckTest, NewerFilesAreFetchedSavedAndCollected) {
  pointConfigAtPeer();
  // needver equals the local 10301 and passes, while 10302 makes the server list, config and
  // change log newer.
  putServer("ver.xml", verText("10302", "10301", ",\"needloadsize\":\"8\""));
  std::string servers = R"({"servers":[{"id":1,"name":"a","ip":"h","port":1,"worldid":2},{"id":2}]})";
  putServer("serverlist.xml", servers);
  std::string config = configText("quor", "ios");
  putServer("config.xml", config);
  putServer("changelog.xml", "<log><content>new</content></log>");
  run();
  ASSERT_TRUE(pumpUntil([&] { return settled(); }));
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(readStorage("serverlist.xml"), servers);
  EXPECT_EQ(readStorage("config.xml"), config);
  EXPECT_EQ(readStorage("changelog.xml"), "<log><content>new</content></log>");
  EXPECT_EQ(GameConfig::serverListData.size(), 2u);
  EXPECT_TRUE(ResServerFiles::LOGCHANGE);
  // The new config waits for the next start; the change log brings the remote threshold.
  EXPECT_EQ(GameConfig::SOURCE, "android");
  ASSERT_TRUE(VerConfig::needloadsize);
  EXPECT_DOUBLE_EQ(*VerConfig::needloadsize, 8);
  for (const char* path : {"/serverlist.xml", "/config.xml", "/changelog.xml"}) {
    auto r = peer->requestsTo(path);
    ASSERT_EQ(r.size(), 1u) << path;
    EXPECT_EQ(r[0].param("v"), "10302") << path;
  }
  // ver_xml_file is a run of members with a trailing comma, so it needs braces and one last member
  // before it parses.
  auto ver = platform::codec::parseJson("{" + VerConfig::ver_xml_file + "\"res\":\"x\"}");
  ASSERT_TRUE(ver);
  EXPECT_EQ((*ver)["serverlist"], 10302);
  EXPECT_EQ((*ver)["config"], 10302);
  EXPECT_EQ((*ver)["logver"], 10302);
  EXPECT_EQ((*ver)["needver"], 10301);
}

TEST_F(LoginCheckTest, BrokenDownloadsAreNotSavedAndKeepTheLocalVersion) {
  pointConfigAtPeer();
  putServer("ver.xml", verText("10302"));
  // Three kinds of damage: HTML in place of JSON, a bare word, and XML that is never closed.
  putServer("serverlist.xml", "<html>oops</html>");
  putServer("config.xml", "nope");
  putServer("changelog.xml", "<log><content>unclosed");
  run();
  ASSERT_TRUE(pumpUntil([&] { return settled(); }));
  // A broken download does not stop the start; the local copies serve instead.
  EXPECT_EQ(ready, 1);
  EXPECT_FALSE(readStorage("serverlist.xml"));
  EXPECT_FALSE(readStorage("config.xml"));
  EXPECT_FALSE(readStorage("changelog.xml"));
  EXPECT_FALSE(ResServerFiles::LOGCHANGE);
  EXPECT_EQ(GameConfig::serverListData.size(), 1u);  // the local list
  auto ver = platform::codec::parseJson("{" + VerConfig::ver_xml_file + "\"res\":\"x\"}");
  ASSERT_TRUE(ver);
  // With 10301 kept, a later comparison against 10302 finds the file newer again. Recording 10302
  // here would end the retries with the file never saved.
  EXPECT_EQ((*ver)["serverlist"], 10301);
  EXPECT_EQ((*ver)["config"], 10301);
  EXPECT_EQ((*ver)["logver"], 10301);
}

TEST_F(LoginCheckTest, TooOldStopsWithItsDialog) {
  pointConfigAtPeer();
  // The remote needver of 10302 exceeds the local 10301, so the check stops before it asks for any
  // other file.
  putServer("ver.xml", verText("10302", "10302"));
  run();
  ASSERT_TRUE(pumpUntil([&] { return settled(); }));
  EXPECT_EQ(tooOld, 1);
  EXPECT_EQ(ready, 0);
  EXPECT_FALSE(GameConfig::lowestVersion);
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].text, LoginCheck::TOO_OLD);
  EXPECT_TRUE(alerts[0].okOnly);
  EXPECT_EQ(peer->count("/serverlist.xml"), 0u);
  alerts[0].onOk();
  pumpTurns(2);
  EXPECT_TRUE(app().quitRequested());
}

TEST_F(LoginCheckTest, AStoredNeedverDoesNotRefuseANewerPackage) {
  pointConfigAtPeer();
  // The stored needver of 10301 alone would lose against the remote 10302. The packaged 10302 has
  // to count, and it is also the value written out.
  putStorage("ver.xml", verText("10301", "10301"));
  putApp("ver.xml", verText("10301", "10302"));
  putServer("ver.xml", verText("10301", "10302"));
  run();
  ASSERT_TRUE(pumpUntil([&] { return settled(); }));
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(tooOld, 0);
  EXPECT_NE(VerConfig::ver_xml_file.find("\"needver\":10302"), std::string::npos);
}

TEST_F(LoginCheckTest, AFailedFetchShowsTheFileDialog) {
  pointConfigAtPeer();  // no ver.xml on the server
  run();
  ASSERT_TRUE(pumpUntil([&] { return settled(); }));
  EXPECT_EQ(failedFile, "ver.xml");
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].text, LoginCheck::READ_FAILED);
  EXPECT_EQ(ready, 0);
}

TEST_F(LoginCheckTest, TheReviewBuildReadsTheConfigOnly) {
  game::LoginSDKCtrl::setCurrentSDK(std::make_shared<game::KarvexSDK>());
  pointConfigAtPeer("banshu");
  run();
  // No pumping before this: the review road finishes inside start().
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(GameConfig::isBanShu);
  EXPECT_FALSE(game::LoginSDKCtrl::currentSDK());
  // Turns in which a late request would still reach the peer.
  pumpTurns(5);
  EXPECT_TRUE(peer->requests().empty());
  EXPECT_TRUE(VerConfig::ver_xml_file.empty());
}

// A damaged storage copy must not stop every later start: it is set aside and the packaged copy used, with a
// line naming the file (and the member whose value does not fit its type or range); the next start is clean.
TEST_F(LoginCheckTest, ADamagedStoredFileIsSetAsideAndThePackagedCopyUsed) {
  // Changes one member of an otherwise valid text, so that member alone can be the reason for the
  // refusal.
  auto with = [](const std::string& text, const char* member, Json value) {
    Json j = *platform::codec::parseJson(text);
    j[member] = std::move(value);
    return platform::codec::toJsonText(j);
  };
  struct Case {
    const char* file;
    std::string damaged;
    // Null means the file as a whole is unreadable or unusable, and the log line then has only the
    // file to name.
    const char* member = nullptr;
  };
  // The values fail by type, range or content: a number as url, a pid of 1099511627776 that needs
  // more than 32 bits, a negative version, a NUL character in res. The NUL is built by count
  // because a literal would end at it.
  const Case cases[] = {
      {"ver.xml", "{\"display\":\"1.3.1\",\"res\":"},
      {"config.xml", "\xff\xfe garbage"},
      {"serverlist.xml", "{\"servers\":[]}"},
      {"config.xml", with(configText(), "url", 5), "url"},
      {"config.xml", with(configText(), "pid", int64_t(1) << 40), "pid"},
      {"ver.xml", with(verText("10301"), "needver", "99999999999"), "needver"},
      {"ver.xml", with(verText("10301"), "serverlist", 1e308), "serverlist"},
      {"ver.xml", with(verText("10301"), "config", -1), "config"},
      {"ver.xml", with(verText("10301"), "res", std::string(1, '\0')), "res"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + (c.member ? c.member : "unreadable"));
    pointConfigAtPeer();
    putServer("ver.xml", verText("10301"));
    putStorage(c.file, c.damaged);
    // The first start meets the damaged copy and moves it away; the second must find nothing to
    // complain about.
    for (int start = 0; start < 2; ++start) {
      testsupport::LogCapture logs;
      // Left over from the previous start, these would make settled() true at once.
      ready = 0;
      failedFile.clear();
      alerts.clear();
      run();
      // Also waits for all three branches, since the state checked below comes from them.
      ASSERT_TRUE(pumpUntil([&] { return settled() && check->completionCount() == 3; }));
      EXPECT_EQ(ready, 1);
      EXPECT_TRUE(alerts.empty());
      EXPECT_EQ(GameConfig::serverListData.size(), 1u);
      EXPECT_EQ(VerConfig::RES_VER, "10301");
      EXPECT_FALSE(readStorage(c.file)) << "the damaged copy is no longer read";
      if (start == 1) {
        EXPECT_EQ(logs.count("damaged"), 0u) << "the next start is clean";
        continue;
      }
      // The damaged text is kept unchanged under the file name plus the suffix.
      EXPECT_EQ(readStorage(std::string(c.file) + ResServerFiles::DAMAGED), c.damaged);
      // The member is looked for with its quotes; without a member the file name serves again.
      const std::string key = c.member ? std::string("\"") + c.member + "\"" : c.file;
      bool named = false;
      for (const auto& l : logs.lines)
        named = named || (l.find("damaged") != std::string::npos && l.find(c.file) != std::string::npos &&
                          l.find(key) != std::string::npos);
      EXPECT_TRUE(named) << "no line names the file and the member";
    }
    // Several cases share a file name, so the copy set aside must not carry over into the next
    // one.
    std::filesystem::remove(storageDir / (std::string(c.file) + ResServerFiles::DAMAGED));
  }
}

// What a stored copy may hold: the forms this client writes and the packaged ones pass.
TEST(StoredValuesTest, TheFormsTheClientWritesFit) {
  const char* fits[] = {
      R"({"display":"1.3.1","needver":10301,"serverlist":10301,"config":10301,"logver":10301,"res":"10301"})",
      R"({"display":"1.3.1","needver":"10301","serverlist":"10301","config":"10301","logver":"10301","res":"1_2"})",
      R"({"display":"1.3.1","needver":0,"res":"abc","logver":"1.2","needloadsize":5})",
  };
  for (const char* t : fits) EXPECT_TRUE(game::VerFile::valuesFit(*platform::codec::parseJson(t))) << t;
  std::string why;
  // Digits followed by a letter are refused for needver, although the texts above pass for res and
  // logver.
  EXPECT_FALSE(game::VerFile::valuesFit(*platform::codec::parseJson(R"({"needver":"10301x"})"), &why));
  EXPECT_NE(why.find("\"needver\""), std::string::npos) << why;
  EXPECT_TRUE(ConfigFile::valuesFit(*platform::codec::parseJson(configText())));
  EXPECT_FALSE(ConfigFile::valuesFit(*platform::codec::parseJson(R"({"url":"ftp://x/"})")));
  EXPECT_FALSE(ConfigFile::valuesFit(*platform::codec::parseJson(R"({"url":5})")));
  EXPECT_FALSE(ConfigFile::valuesFit(*platform::codec::parseJson(R"({"needloadsize":-1})")));
}
