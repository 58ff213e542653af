/*
 * Checks that key-value stores keep typed values on disk through reopening, a locked database, a
 * killed process and files that cannot be opened. Each test points the storage folder at its own
 * temporary directory, so opening a store by name creates its SQLite file there. Changes stay in
 * memory until a flush or the closing of the store writes them. A flush that meets a lock is
 * retried on the app clock and reports its result later as a STATUS event, so those tests advance
 * time to see it.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "Pump.h"
#include "platform/io/Files.h"
#include "platform/io/KeyValueStore.h"
#include "support/AppFixture.h"
#include "support/Paths.h"

namespace fs = std::filesystem;
using platform::KeyValueStore;
using platform::Value;

namespace {

class KeyValueStoreTest : public testsupport::AppFixture {
 protected:
  // The base sets up the app first. The folder must be set before a test opens its first store.
  void SetUp() override {
    AppFixture::SetUp();
    platform::Files::instance().setStorageDir(tmp.path());
  }
  testsupport::TempDir tmp;
};

// Gives only the permission bits, or 0 when the file cannot be read, so a missing file fails a
// comparison with 0600.
unsigned modeOf(const fs::path& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

Value sampleRecord() {
  Value::Record r;
  r["time"] = "20140702";
  r["key"] = "BG_SOUND";
  return Value(r);
}

}  // namespace

TEST_F(KeyValueStoreTest, TypedValuesSurviveAReopen) {
  // true, "true", 1 and 1.0 are easily mixed up in storage, so the type is compared below as well
  // as the value.
  const std::vector<std::pair<std::string, Value>> values = {
      {"BG_SOUND", true},
      {"text_true", "true"},
      {"game_speed", 1},
      {"real_one", 1.0},
      {"cooling_dowen;", int64_t(1767225690)},
      {"nothing", nullptr},
      {"day", Value::List{sampleRecord(), sampleRecord()}},
      {"record", sampleRecord()},
  };
  {
    auto s = KeyValueStore::open("null_0");
    ASSERT_TRUE(s->persistent()) << s->openError();
    for (const auto& [k, v] : values) s->set(k, v);
    // This key reaches the file with the flush and is removed afterwards, so closing the store
    // must write the removal too.
    s->set("gone", 5);
    EXPECT_EQ(s->flush(), KeyValueStore::FLUSHED);
    s->remove("gone");
    s->set("after_flush", "written when the store closes");
  }
  auto s = KeyValueStore::open("null_0");
  for (const auto& [k, v] : values) {
    auto got = s->get(k);
    ASSERT_TRUE(got) << k;
    EXPECT_EQ(*got, v) << k;
    EXPECT_EQ(got->type(), v.type()) << k;
  }
  // A stored null is a present key, unlike "never", for which get() returns nothing.
  EXPECT_TRUE(s->has("nothing"));
  EXPECT_FALSE(s->has("gone"));
  EXPECT_EQ(s->get("after_flush"), Value("written when the store closes"));
  EXPECT_FALSE(s->get("never"));

  s->clear();
  s->set("only", 1);
  EXPECT_EQ(s->flush(), KeyValueStore::FLUSHED);
  // The handle has to go first. While it lives, open() with the same name returns this same object
  // and the file would not be read again.
  s.reset();
  EXPECT_EQ(KeyValueStore::open("null_0")->keys(), std::vector<std::string>{"only"});
}

TEST_F(KeyValueStoreTest, OneNameIsOneStoreAndOneFile) {
  auto a = KeyValueStore::open("QUOR/LoginData");
  auto b = KeyValueStore::open("QUOR/LoginData");
  EXPECT_EQ(a, b);
  // The protected store is a separate object with its own file, even under the same name.
  auto p = KeyValueStore::openProtected("QUOR/LoginData");
  EXPECT_NE(a, p);
  EXPECT_EQ(a->file().parent_path(), tmp.path());  // the "/" of the name does not make a folder
  EXPECT_NE(a->file(), p->file());
  a->set("account", "player");
  EXPECT_FALSE(p->has("account"));
}

TEST_F(KeyValueStoreTest, BusyDatabaseMakesFlushPendingThenOneStatus) {
  auto s = KeyValueStore::open("busy");
  ASSERT_TRUE(s->persistent());
  iotest::Recorder rec;
  rec.listen(*s, {KeyValueStore::STATUS});

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(s->file().c_str(), &other), SQLITE_OK);
  // A second connection holds the exclusive lock, so the store cannot write until COMMIT.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  s->set("fullscreen", true);
  EXPECT_EQ(s->flush(), KeyValueStore::PENDING);
  s->set("game_speed", 3);
  // Flushing again while one is pending does not add a second report: both calls are answered by
  // the single event checked below.
  EXPECT_EQ(s->flush(), KeyValueStore::PENDING);
  advance(500);
  EXPECT_EQ(rec.events.size(), 0u);

  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  advance(1000);
  ASSERT_EQ(rec.events.size(), 1u);
  EXPECT_EQ(rec.text(KeyValueStore::STATUS), KeyValueStore::FLUSH_SUCCESS);
  EXPECT_FALSE(s->flushPending());

  // Written by the retry: another reader sees both values.
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(other, "SELECT count(*) FROM kv", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(st, 0), 2);
  sqlite3_finalize(st);

  // A lock that is never released ends in one failure status.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  s->set("shut_shake", true);
  EXPECT_EQ(s->flush(), KeyValueStore::PENDING);
  // Ten seconds of app time in steps of 100 ms lets the retries run out. The total of two events
  // is the earlier success plus this one failure.
  advance(10000, 100);
  ASSERT_EQ(rec.events.size(), 2u);
  EXPECT_EQ(rec.text(KeyValueStore::STATUS), KeyValueStore::FLUSH_FAILED);
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(s->flush(), KeyValueStore::FLUSHED);  // the change was kept and goes out now
  EXPECT_TRUE(rec.allOnLoop());
}

TEST_F(KeyValueStoreTest, ChildKilledAfterFlushLosesNothing) {
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  // The child writes 201 keys, flushes, and then changes one more key that must not survive.
  if (pid == 0) {
    auto s = KeyValueStore::open("crash");
    for (int i = 0; i < 200; ++i) s->set("k" + std::to_string(i), i);
    s->set("PROMPT_ONE", true);
    bool ok = s->flush() == KeyValueStore::FLUSHED;
    s->set("unflushed", "lost with the process");
    // SIGKILL ends the process without destructors, so the closing write never happens. SIGTERM is
    // used instead to tell the parent that the flush failed.
    kill(getpid(), ok ? SIGKILL : SIGTERM);
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(WTERMSIG(status), SIGKILL) << "the child's flush failed";

  auto s = KeyValueStore::open("crash");
  EXPECT_EQ(s->size(), 201u);
  EXPECT_EQ(s->get("k199"), Value(199));
  EXPECT_EQ(s->get("PROMPT_ONE"), Value(true));
  EXPECT_FALSE(s->has("unflushed"));
}

TEST_F(KeyValueStoreTest, ProtectedStoreIsOwnerOnly) {
  // With no umask, file modes are not narrowed by the environment, so the 0600 and 0700 below must
  // come from the store itself.
  mode_t oldMask = umask(0);  // whatever the umask says
  {
    auto s = KeyValueStore::openProtected("QUOR/LoginData");
    ASSERT_TRUE(s->persistent()) << s->openError();
    s->set("key", "secret-password");
    EXPECT_EQ(s->flush(), KeyValueStore::FLUSHED);
    EXPECT_EQ(modeOf(s->file()), 0600u);
    EXPECT_EQ(modeOf(s->file().parent_path()), 0700u);
    // SQLite may keep recent data in these side files, so they need the same mode. They do not
    // always exist, hence the check.
    for (const char* suffix : {"-wal", "-shm"}) {
      fs::path side = s->file().string() + suffix;
      if (fs::exists(side)) {
        EXPECT_EQ(modeOf(side), 0600u) << suffix;
      }
    }
    ::chmod(s->file().c_str(), 0644);
  }
  auto s = KeyValueStore::openProtected("QUOR/LoginData");
  EXPECT_EQ(modeOf(s->file()), 0600u);  // a loosened file is tightened again
  EXPECT_EQ(s->get("key"), Value("secret-password"));
  // The umask belongs to the whole process and would carry over into later tests.
  umask(oldMask);
}

TEST_F(KeyValueStoreTest, UnopenableStoreRunsInMemoryAndSaysSo) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> spoil;
  };
  // In the first case the store's folder path is taken by a plain file; in the second the database
  // file holds 4096 letters and no SQLite header.
  const Case cases[] = {
      {"folder is a file", [](const fs::path& dir) { std::ofstream(dir) << "not a folder"; }},
      {"corrupt database",
       [](const fs::path& dir) {
         fs::create_directories(dir);
         std::ofstream(dir / "settings.db") << std::string(4096, 'Z');
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::path dir = tmp.path() / c.what;
    c.spoil(dir);
    KeyValueStore::Options o;
    o.dir = dir;
    auto s = KeyValueStore::open("settings", o);
    EXPECT_FALSE(s->persistent());
    EXPECT_FALSE(s->openError().empty());
    iotest::Recorder rec;
    rec.listen(*s, {KeyValueStore::STATUS});
    EXPECT_EQ(rec.events.size(), 0u);  // raised on the loop, not inside open()
    advance(16);
    ASSERT_EQ(rec.events.size(), 1u);
    EXPECT_EQ(rec.text(KeyValueStore::STATUS), KeyValueStore::OPEN_FAILED);

    EXPECT_FALSE(s->get("game_speed"));  // the caller's default applies
    s->set("game_speed", 3);
    EXPECT_EQ(s->get("game_speed"), Value(3));
    // There is no file to write to, so flush() reports FAILED at once, although set() and get() go
    // on working in memory.
    EXPECT_EQ(s->flush(), KeyValueStore::FAILED);
  }
  // The corrupt file is left for inspection, not overwritten.
  std::ifstream in(tmp.path() / "corrupt database" / "settings.db", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(4096, 'Z'));
}

TEST_F(KeyValueStoreTest, KeysAndValuesAreStoredAsData) {
  // Keys that would break hand-built SQL are ordinary keys.
  const std::string keys[] = {"a'b", "x\"); DROP TABLE kv; --", "名字", "semi;colon", std::string("nul\0key", 7)};
  {
    auto s = KeyValueStore::open("odd");
    // Each key is stored as its own value, so a mix-up shows. The last one is built with length 7
    // to keep the zero byte in its middle.
    for (const auto& k : keys) s->set(k, k);
    EXPECT_EQ(s->flush(), KeyValueStore::FLUSHED);
  }
  auto s = KeyValueStore::open("odd");
  EXPECT_EQ(s->size(), std::size(keys));
  for (const auto& k : keys) EXPECT_EQ(s->get(k), Value(k));
}
