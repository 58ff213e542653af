/*
 * Keeps a store's readable rows in memory and turns to SQLite only to load them at open and to
 * write changes back. open() finds or makes the one object for a path through the registry, and
 * openDatabase() fills data_. set(), remove() and clear() change data_ and leave a record in
 * dirty_ and cleared_, which writeDirty() replays in one transaction. flush() tries that once and,
 * if the database is locked, leaves it to a timer that calls retry() until the outcome can be
 * raised as STATUS.
 */
#include "platform/io/KeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/io/Files.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr int64_t kRetryMs = 100;
constexpr int kMaxRetries = 50;  // a busy database is given 5 s of app time
// Compared with the escaped name including ".db": 66 slashes become 198 + 3 = 201 characters and
// are refused.
constexpr size_t kMaxFileName = 200;

// Store names are ours but may hold "/" ("QUOR/LoginData"); each becomes one flat, safe file name.
std::string fileNameFor(const std::string& name) {
  // "%" is escaped too, so two different names cannot end up in one file; "QUOR/LoginData" gives
  // "QUOR%2FLoginData.db". The char is unsigned because std::isalnum is undefined for negative
  // values.
  std::string out;
  for (unsigned char c : name) {
    if (std::isalnum(c) || c == '_' || c == '-')
      out += static_cast<char>(c);
    else
      out += fmt::format("%{:02X}", c);
  }
  return out + ".db";
}

// A file that holds credentials must never be readable by others, whatever the umask.
bool protectFile(const fs::path& p, bool create, std::string& error) {
  // The mode given here counts only for a file being created; fchmod below tightens one that
  // already exists. O_NOFOLLOW makes a symbolic link at this path an error, so the file it points
  // to is not changed.
  int fd = ::open(p.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0), 0600);
  if (fd < 0) {
    if (!create && errno == ENOENT) return true;
    error = fmt::format("cannot create {}: {}", p.string(), std::strerror(errno));
    return false;
  }
  bool ok = ::fchmod(fd, 0600) == 0;
  if (!ok) error = fmt::format("cannot protect {}: {}", p.string(), std::strerror(errno));
  ::close(fd);
  return ok;
}

}  // namespace

// Defined only here, so other files cannot call the constructor, which is public because
// make_shared needs it.
struct KeyValueStore::Private {};

// Also closes the handle on the early returns of openDatabase(): SQLite can hand one out even when
// opening failed.
struct KeyValueStore::Db {
  sqlite3* handle = nullptr;
  ~Db() {
    if (handle) sqlite3_close_v2(handle);
  }
};

// Open stores by database path, so that two opens of one name share one object.
class KeyValueStoreRegistry {
 public:
  KeyValueStoreRegistry() { App::instance(); }  // the app outlives this registry, so its timers can be cleared
  ~KeyValueStoreRegistry() {
    for (auto& [path, weak] : stores)
      if (auto s = weak.lock(); s && s->retryTimer_ && App::exists()) {
        App::instance().timers().clear(s->retryTimer_);
        s->retryTimer_ = 0;
      }
  }
  std::map<std::string, std::weak_ptr<KeyValueStore>> stores;
};

std::shared_ptr<KeyValueStore> KeyValueStore::open(const std::string& name, const Options& options) {
  auto& registry = Singleton<KeyValueStoreRegistry>::getInstance();
  fs::path dir = options.dir.empty() ? Files::instance().storageDir() : options.dir;
  if (options.isProtected) dir /= "protected";
  fs::path file = dir / fileNameFor(name);
  // The prefix keeps ordinary and protected stores apart even when their paths agree, as with dir
  // "x/protected" and a protected store in "x". Normalizing makes "a/./b" and "a/b" one key.
  std::string key = (options.isProtected ? "p:" : "s:") + file.lexically_normal().string();
  if (auto existing = registry.stores[key].lock()) return existing;

  auto store = std::make_shared<KeyValueStore>(Private{}, name, file, options.isProtected);
  // Registered before opening, so a store that failed to open is shared too; the file is tried
  // again only once its last owner has let go.
  registry.stores[key] = store;
  if (name.empty())
    store->openError_ = "a store needs a name";
  else if (file.filename().string().size() > kMaxFileName)
    store->openError_ = "the store name is too long";
  else
    store->openDatabase();
  if (!store->persistent()) {
    log::error("key-value store \"{}\" cannot be opened ({}); it runs in memory for this run", name, store->openError_);
    store->raiseLater(OPEN_FAILED);
  }
  return store;
}

KeyValueStore::KeyValueStore(Private, std::string name, fs::path file, bool isProtected)
    : name_(std::move(name)), file_(std::move(file)), protected_(isProtected), alive_(std::make_shared<bool>(true)) {}

KeyValueStore::~KeyValueStore() {
  *alive_ = false;
  // A pending flush ends here without its STATUS event; writeDirty() below makes the last attempt
  // at its changes.
  if (retryTimer_ && App::exists()) App::instance().timers().clear(retryTimer_);
  retryTimer_ = 0;
  if (db_) {
    // The last write of the run may wait a little for another writer.
    sqlite3_busy_timeout(db_->handle, 2000);
    if (writeDirty() != WriteResult::Written)
      log::error("key-value store \"{}\": the last changes could not be written", name_);
  }
  closeDatabase();
}

// db_ is set only at the very end, so after any failure persistent() is false and the store runs
// in memory.
bool KeyValueStore::openDatabase() {
  std::error_code ec;
  fs::path dir = file_.parent_path();
  fs::create_directories(dir, ec);
  if (ec || !fs::is_directory(dir)) {
    openError_ = fmt::format("cannot create folder {}: {}", dir.string(), ec ? ec.message() : "a file is in the way");
    return false;
  }
  if (protected_) {
    if (::chmod(dir.c_str(), 0700) != 0) {
      openError_ = fmt::format("cannot protect folder {}: {}", dir.string(), std::strerror(errno));
      return false;
    }
    // Created 0600 before SQLite sees it; its journal files take the mode of the database.
    if (!protectFile(file_, true, openError_)) return false;
    for (const char* suffix : {"-wal", "-shm", "-journal"})
      if (!protectFile(fs::path(file_.string() + suffix), false, openError_)) return false;
  }

  auto db = std::make_unique<Db>();
  // NOMUTEX leaves out SQLite's own locking of the connection: a store must be used from one
  // thread at a time.
  int rc = sqlite3_open_v2(file_.c_str(), &db->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) {
    openError_ = db->handle ? sqlite3_errmsg(db->handle) : sqlite3_errstr(rc);
    return false;
  }
  sqlite3_busy_timeout(db->handle, 1000);
  auto exec = [&](const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db->handle, sql, nullptr, nullptr, &err) != SQLITE_OK) {
      openError_ = err ? err : sqlite3_errmsg(db->handle);
      sqlite3_free(err);
      return false;
    }
    return true;
  };
  if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=FULL") ||
      !exec("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)"))
    return false;

  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db->handle, "SELECT key, value FROM kv", -1, &st, nullptr) != SQLITE_OK) {
    openError_ = sqlite3_errmsg(db->handle);
    return false;
  }
  int skipped = 0;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    // Text is fetched before its byte count, so the count is that of the UTF-8 form. The pointers
    // last only until the next step, hence the copies.
    auto k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    int kn = sqlite3_column_bytes(st, 0);
    auto v = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    int vn = sqlite3_column_bytes(st, 1);
    std::optional<Value> value;
    if (k && v) value = Value::fromJson(std::string_view(v, static_cast<size_t>(vn)));
    if (!value) {
      ++skipped;
      continue;
    }
    data_[std::string(k, static_cast<size_t>(kn))] = std::move(*value);
  }
  sqlite3_finalize(st);
  // A load that breaks off midway is dropped whole, so the memory store starts empty, not with
  // part of the rows.
  if (rc != SQLITE_DONE) {
    openError_ = sqlite3_errmsg(db->handle);
    data_.clear();
    return false;
  }
  // Unreadable rows stay in the file untouched; they are only left out of this run.
  if (skipped) log::warn("key-value store \"{}\": {} unreadable entries skipped", name_, skipped);
  sqlite3_busy_timeout(db->handle, 0);  // a busy database makes a flush pending instead of stalling the loop
  db_ = std::move(db);
  return true;
}

void KeyValueStore::closeDatabase() { db_.reset(); }

std::optional<Value> KeyValueStore::get(const std::string& key) const {
  auto it = data_.find(key);
  if (it == data_.end()) return std::nullopt;
  return it->second;
}

// Only the key is marked; the value is looked up when written, so three sets before a flush cost
// one row write. A key marked true must be present in data_, since writeDirty() reads it with
// at().
void KeyValueStore::set(const std::string& key, Value value) {
  data_[key] = std::move(value);
  dirty_[key] = true;
}

void KeyValueStore::remove(const std::string& key) {
  data_.erase(key);
  dirty_[key] = false;  // it may be in the file from an earlier run
}

std::vector<std::string> KeyValueStore::keys() const {
  std::vector<std::string> out;
  out.reserve(data_.size());
  for (const auto& [k, v] : data_) out.push_back(k);
  return out;
}

// Earlier marks can go because the table is emptied before later ones are replayed: set a, clear,
// set b becomes one DELETE and one insert of b. Rows skipped at load are deleted too.
void KeyValueStore::clear() {
  data_.clear();
  dirty_.clear();
  cleared_ = true;
}

// dirty_ and cleared_ are reset only after COMMIT succeeds, so a busy or failed write keeps every
// change for the next attempt.
KeyValueStore::WriteResult KeyValueStore::writeDirty() {
  if (!db_) return WriteResult::Failed;
  if (dirty_.empty() && !cleared_) return WriteResult::Written;
  sqlite3* h = db_->handle;
  // IMMEDIATE takes the write lock at once, so another writer shows up here as Busy, before any
  // row is touched.
  int rc = sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) return WriteResult::Busy;
  auto failed = [&](const char* step) {
    // Logged before the ROLLBACK, which would replace the connection's error message.
    log::error("key-value store \"{}\": {} failed: {}", name_, step, sqlite3_errmsg(h));
    sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
    return WriteResult::Failed;
  };
  if (rc != SQLITE_OK) {
    log::error("key-value store \"{}\": cannot start a write: {}", name_, sqlite3_errmsg(h));
    return WriteResult::Failed;
  }
  if (cleared_ && sqlite3_exec(h, "DELETE FROM kv", nullptr, nullptr, nullptr) != SQLITE_OK) return failed("clear");

  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* del = nullptr;
  if (sqlite3_prepare_v2(h, "INSERT OR REPLACE INTO kv (key, value) VALUES (?1, ?2)", -1, &put, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(h, "DELETE FROM kv WHERE key = ?1", -1, &del, nullptr) != SQLITE_OK) {
    sqlite3_finalize(put);
    sqlite3_finalize(del);
    return failed("prepare");
  }
  bool ok = true;
  for (const auto& [key, write] : dirty_) {
    sqlite3_stmt* st = write ? put : del;
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    // SQLITE_TRANSIENT makes SQLite copy the bytes; the json string below is gone by the time the
    // statement is stepped.
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (write) {
      std::string json = data_.at(key).toJson();
      sqlite3_bind_text(st, 2, json.data(), static_cast<int>(json.size()), SQLITE_TRANSIENT);
    }
    if (sqlite3_step(st) != SQLITE_DONE) {
      ok = false;
      break;
    }
  }
  sqlite3_finalize(put);
  sqlite3_finalize(del);
  if (!ok) return failed("write");
  rc = sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
  if (rc == SQLITE_BUSY) {
    sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
    return WriteResult::Busy;
  }
  if (rc != SQLITE_OK) return failed("commit");
  dirty_.clear();
  cleared_ = false;
  return WriteResult::Written;
}

std::string KeyValueStore::flush() {
  // Changes made while a retry is pending need no second timer: retry() writes whatever is marked
  // by then, and one event answers both calls.
  if (retryTimer_) return PENDING;
  switch (writeDirty()) {
    case WriteResult::Written:
      return FLUSHED;
    case WriteResult::Failed:
      return FAILED;
    case WriteResult::Busy:
      break;
  }
  retries_ = 0;
  auto alive = alive_;
  retryTimer_ = App::instance().timers().setInterval(
      [this, alive] {
        if (*alive) retry();
      },
      kRetryMs);
  return PENDING;
}

void KeyValueStore::retry() {
  WriteResult r = writeDirty();
  // Only busy attempts count. The 50th, about 50 x 100 ms = 5 s after flush(), gives up; the
  // changes stay marked for a later flush().
  if (r == WriteResult::Busy && ++retries_ < kMaxRetries) return;
  // Cleared before the event, so a listener that calls flush() starts a new attempt instead of
  // getting PENDING.
  App::instance().timers().clear(retryTimer_);
  retryTimer_ = 0;
  if (r == WriteResult::Busy)
    log::error("key-value store \"{}\": the database stayed busy; changes not written", name_);
  dispatchEventWith(STATUS, false, std::string(r == WriteResult::Written ? FLUSH_SUCCESS : FLUSH_FAILED));
}

// Only the pointer is kept until the loop runs the callback, so code must be a string that lives
// on, such as the class constants.
void KeyValueStore::raiseLater(const char* code) {
  auto alive = alive_;
  App::instance().post([this, alive, code] {
    if (*alive) dispatchEventWith(STATUS, false, std::string(code));
  });
}

}  // namespace platform
