/*
 * Checks what the saved login keeps between launches, when a server counts as being in
 * maintenance, and how the list model decides which server is the target. The login tests write
 * through LoginDataManager or the stores, restart the fixture on the same folders and look into
 * the plain and the protected store to see where each value went. The model tests build
 * LoginServerListModel over six entries; a pick goes into the static GameConfig at once, while
 * enter() saves the server id and fires to_login. A saved server has to be stored before the model
 * is built, because the model starts from it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>

#include "LoginFixture.h"
#include "login/serverlist/LoginDataManager.h"
#include "login/serverlist/LoginServerListModel.h"
#include "login/serverlist/ServerEntry.h"
#include "platform/io/KeyValueStore.h"
#include "shell/events/GameDispatcher.h"

using game::GameConfig;
using game::Json;
using game::LoginDataManager;
using game::LoginServerListModel;
using game::ServerEntry;
using platform::KeyValueStore;

namespace {

// Whether a file directly in dir (not in its sub-folders) holds the bytes.
bool aFileHolds(const std::filesystem::path& dir, const std::string& needle) {
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    // The whole file is read into one string, so the needle cannot be missed by falling across two
    // reads.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.find(needle) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

class LoginDataTest : public logintest::LoginFixture {};

TEST_F(LoginDataTest, SavedLoginSurvivesARestartWithTheKeyProtected) {
  auto& saved = LoginDataManager::instance();
  saved.init();
  EXPECT_FALSE(saved.isLogin());
  // Before the first login the account is an empty optional rather than an empty string, and the
  // server id is 0.
  EXPECT_FALSE(saved.getLoginCount());
  EXPECT_EQ(saved.getSelectIp(), 0);
  saved.login("alice", "S3cret-pw", 3);

  // After this the values can only come from disk. The reference taken above belongs to the
  // earlier instance, so a new one is fetched.
  restart();
  auto& again = LoginDataManager::instance();
  again.init();
  EXPECT_TRUE(again.isLogin());
  EXPECT_EQ(again.getLoginCount(), "alice");
  EXPECT_EQ(again.getKeyWordCount(), "S3cret-pw");
  EXPECT_EQ(again.getSelectIp(), 3);
  // init() brings back the server id 3 but leaves selectIndex at 0; it changes once a list model
  // is built.
  EXPECT_EQ(again.selectIndex, 0);

  // Both stores are opened under the same name, so the key has to be looked for in each: absent
  // from the plain one, present in the protected one.
  auto plain = KeyValueStore::open(LoginDataManager::STORE);
  EXPECT_FALSE(plain->has(LoginDataManager::KEY));
  EXPECT_EQ(plain->get(LoginDataManager::ACCOUNT)->asText(), "alice");
  auto secure = KeyValueStore::openProtected(LoginDataManager::STORE);
  EXPECT_EQ(secure->get(LoginDataManager::KEY)->asText(), "S3cret-pw");
  // The password is on disk only in the protected folder, which others cannot read.
  EXPECT_FALSE(aFileHolds(storageDir, "S3cret-pw"));
  // This hit shows that the search does find the password where it is stored, which gives the miss
  // above its meaning.
  EXPECT_TRUE(aFileHolds(secure->file().parent_path(), "S3cret-pw"));
  struct stat st {};
  ASSERT_EQ(::stat(secure->file().parent_path().c_str(), &st), 0);
  // The mask drops the file type bits, leaving all rights for the owner and none for group and
  // others.
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  // An empty key (channel adapters) is no login.
  again.login("bob", "", 2);
  EXPECT_FALSE(again.isLogin());
  EXPECT_EQ(again.getLoginCount(), "bob");
}

TEST_F(LoginDataTest, APlainKeyOfAnOlderBuildMovesToTheProtectedStore) {
  {
    // Writes the store in the layout with the key beside the account. The flush is checked because
    // the next launch reads from disk, and the scope lets go of the store before the restart.
    auto plain = KeyValueStore::open(LoginDataManager::STORE);
    plain->set(LoginDataManager::ACCOUNT, "carol");
    plain->set(LoginDataManager::KEY, "old-pw");
    plain->set(LoginDataManager::SERVER_ID, 5);
    ASSERT_EQ(plain->flush(), KeyValueStore::FLUSHED);
  }
  restart();
  auto& saved = LoginDataManager::instance();
  saved.init();
  EXPECT_TRUE(saved.isLogin());
  EXPECT_EQ(saved.getKeyWordCount(), "old-pw");
  EXPECT_EQ(saved.getSelectIp(), 5);

  restart();
  // Looked at before init() runs again, since another init() could do the move itself and hide
  // that the first one had not written it out.
  EXPECT_FALSE(KeyValueStore::open(LoginDataManager::STORE)->has(LoginDataManager::KEY));
  EXPECT_EQ(KeyValueStore::openProtected(LoginDataManager::STORE)->get(LoginDataManager::KEY)->asText(), "old-pw");
  LoginDataManager::instance().init();
  EXPECT_EQ(LoginDataManager::instance().getKeyWordCount(), "old-pw");
}

TEST(MaintenanceTest, TheWindowIsUtcWithBothEndsIncluded) {
  // Whatever the device's zone.
  const char* oldTz = std::getenv("TZ");
  // Copied because the setenv call below may invalidate the pointer from getenv; afterwards oldTz
  // serves just as a null test. The zone belongs to the whole process, so it is put back for the
  // tests that follow.
  std::string saved = oldTz ? oldTz : "";
  ::setenv("TZ", "Asia/Shanghai", 1);
  ::tzset();
  // The zone is now eight hours ahead of UTC: a window read as local time would run from 02:00 to
  // 04:00 UTC and leave this instant outside.
  const int64_t ten = 1767261600000;  // 2026-01-01T10:00:00Z
  const int64_t noon = ten + 2 * 3600 * 1000;
  struct Case {
    const char* begin;
    const char* end;
    int64_t now;
    bool inside;
  };
  // One millisecond decides at both ends: ten - 1 is out and ten is in, noon is in and noon + 1 is
  // out. An empty or unreadable time means no maintenance, month 13 is refused rather than rolled
  // over into the next year, and single digits such as 10:0:0 are accepted.
  const Case cases[] = {
      {"2026-01-01 10:00:00", "2026-01-01 12:00:00", ten - 1, false},
      {"2026-01-01 10:00:00", "2026-01-01 12:00:00", ten, true},
      {"2026-01-01 10:00:00", "2026-01-01 12:00:00", noon, true},
      {"2026-01-01 10:00:00", "2026-01-01 12:00:00", noon + 1, false},
      {"", "2026-01-01 12:00:00", ten, false},
      {"2026-01-01 10:00:00", "", ten, false},
      {"tomorrow", "2026-01-01 12:00:00", ten, false},
      {"2026-13-01 10:00:00", "2026-13-01 12:00:00", ten, false},
      {"2026-1-1 10:0:0", "2026-01-01 12:00:00", ten, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ServerEntry::serverIsMaintain(c.begin, c.end, c.now), c.inside) << c.begin << " " << c.now;
  if (oldTz)
    ::setenv("TZ", saved.c_str(), 1);
  else
    ::unsetenv("TZ");
  ::tzset();

  ServerEntry e;
  e.maintain_begin = "2026-01-01 10:00:00";
  e.maintain_end = "2026-01-01 12:00:00";
  // The end is cut to its time of day; the date is shown once, with the beginning.
  EXPECT_EQ(e.maintainText(), "维护时间：2026-01-01 10:00:00至 12:00:00");
  // The number 1 marks a server as new and the string "true" does not; an entry without an id
  // gives no server at all.
  EXPECT_TRUE(ServerEntry::fromJson(Json::parse(R"({"id":1,"is_new":1})"))->is_new);
  EXPECT_FALSE(ServerEntry::fromJson(Json::parse(R"({"id":1,"is_new":"true"})"))->is_new);
  EXPECT_FALSE(ServerEntry::fromJson(Json::parse(R"({"name":"no id"})")));
}

// Ids 11 to 16 sit at positions 0 to 5, so a mix-up of id and position shows: id 15 is at index 4.
// The port is given as a string, and the world is ten times the id.
class ServerListModelTest : public logintest::LoginFixture {
 protected:
  void SetUp() override {
    LoginFixture::SetUp();
    for (int id : {11, 12, 13, 14, 15, 16}) {
      Json e = {{"id", id},
                {"name", "s" + std::to_string(id)},
                {"ip", "10.0.0." + std::to_string(id)},
                {"port", std::to_string(9000 + id)},
                {"worldid", id * 10},
                {"maintain_begin", ""},
                {"maintain_end", ""}};
      servers.push_back(e);
    }
    LoginDataManager::instance().init();
    GameDispatcher().addEventListener("to_login", [this](platform::Event&) { ++toLogin; });
  }
  game::GameDispatcher& GameDispatcher() { return game::GameDispatcher::getInstance(); }
  void save(int32_t id) { LoginDataManager::instance().login("dave", "pw", id); }

  Json servers = Json::array();
  int toLogin = 0;
};

TEST_F(ServerListModelTest, WithoutASavedServerTheFirstIsPicked) {
  LoginServerListModel m(servers);
  EXPECT_FALSE(m.lastLogin());
  EXPECT_EQ(m.gridPick(), 0u);
  EXPECT_EQ(m.target()->id, 11);
  // Building the model already applies the first pick, before any tap.
  EXPECT_EQ(GameConfig::ip, "10.0.0.11");
  EXPECT_EQ(GameConfig::port, 9011);
  EXPECT_EQ(GameConfig::gameConfigWorld, 110);
}

TEST_F(ServerListModelTest, TheSavedServerIsShownAndPickedInTheGrid) {
  save(15);
  LoginServerListModel m(servers);
  ASSERT_TRUE(m.lastLogin());
  EXPECT_EQ(m.lastLogin()->id, 15);
  EXPECT_FALSE(m.lastLoginSelected());
  EXPECT_EQ(m.gridPick(), 4u);
  EXPECT_EQ(m.target()->id, 15);
  // Holds the server's id, 15, although its position in the list is 4.
  EXPECT_EQ(LoginDataManager::instance().selectIndex, 15);

  // Tapping the picked cell keeps it picked; another cell moves the pick and the target.
  m.gridPickTappedOff();
  EXPECT_EQ(m.gridPick(), 4u);
  m.gridPicked(1);
  EXPECT_EQ(GameConfig::ip, "10.0.0.12");
  ASSERT_TRUE(m.enter());
  EXPECT_EQ(LoginDataManager::instance().getSelectIp(), 12);
  // enter() replaces the server id in the saved login; the account and password must come through
  // unchanged.
  EXPECT_EQ(LoginDataManager::instance().getLoginCount(), "dave");
  EXPECT_EQ(LoginDataManager::instance().getKeyWordCount(), "pw");
  EXPECT_EQ(toLogin, 1);
  EXPECT_EQ(debugLines, std::vector<std::string>{"_loginHandle"});
}

TEST_F(ServerListModelTest, ASavedServerMissingFromTheListShowsTheLastEntry) {
  save(99);
  LoginServerListModel m(servers);
  // Id 99 matches no entry. The last-login entry then falls back to the end of the list, 16, while
  // the grid falls back to the beginning, 11, and the grid's choice is the target until the other
  // is tapped.
  EXPECT_EQ(m.lastLogin()->id, 16);
  EXPECT_EQ(m.gridPick(), 0u);
  EXPECT_EQ(m.target()->id, 11);
  m.tapLastLogin();
  // The two places share one pick, so choosing the last-login entry empties the grid's.
  EXPECT_FALSE(m.gridPick());
  EXPECT_TRUE(m.lastLoginSelected());
  EXPECT_EQ(m.target()->id, 16);
  ASSERT_TRUE(m.enter());
  EXPECT_EQ(LoginDataManager::instance().getSelectIp(), 16);
  // For an unknown id this lookup gives the first entry, unlike lastLogin(), which gives the last.
  EXPECT_EQ(LoginServerListModel::shownServer(servers, 99)->id, 11);
  EXPECT_EQ(LoginServerListModel::shownServer(servers, 13)->id, 13);
}

TEST_F(ServerListModelTest, AServerInMaintenanceCannotBeEntered) {
  // The window is built from the app's wall clock rather than the host's, and its day is taken in
  // UTC because the windows are read in UTC.
  int64_t now = app().wallNow();
  std::time_t t = static_cast<std::time_t>(now / 1000);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char day[16];
  std::strftime(day, sizeof day, "%Y-%m-%d", &utc);
  servers[2]["maintain_begin"] = std::string(day) + " 00:00:00";
  servers[2]["maintain_end"] = std::string(day) + " 23:59:59";
  LoginServerListModel m(servers);
  m.gridPicked(2);
  EXPECT_FALSE(m.enterEnabled());
  EXPECT_FALSE(m.enter());
  EXPECT_EQ(toLogin, 0);
  // The refusal belongs to the picked server, so moving the pick to the next one allows entering
  // again.
  m.gridPicked(3);
  EXPECT_TRUE(m.enterEnabled());
}
