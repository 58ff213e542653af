#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/io/Value.h"

namespace platform {

// A persistent store of typed values under text keys, opened by name: one SQLite database per name in the
// storage directory, each value kept as typed JSON. Changes live in memory until flush(); each flush writes
// them in one transaction (WAL, synchronous full), so what a flush reported as written survives a crash.
// The data is also flushed when the store is destroyed.
//
// A store that cannot be opened (its folder is a file, the database is corrupt...) logs the reason, raises
// STATUS with OPEN_FAILED on the next loop turn, and goes on in memory: reads and writes work for the run,
// nothing reaches the disk, and flush() answers FAILED. A corrupt file is left as it is.
//
// A protected store (for credentials) lives in a folder of mode 0700 and its files are mode 0600.
class KeyValueStore : public EventDispatcher {
 public:
  // flush() answers.
  static constexpr const char* FLUSHED = "flushed";  // written
  static constexpr const char* PENDING = "pending";  // the database is busy; one STATUS event follows
  static constexpr const char* FAILED = "failed";    // not written (a store in memory only, or a write error)

  // The event raised on the loop; its data is one of the codes below (std::string).
  static constexpr const char* STATUS = "status";
  static constexpr const char* FLUSH_SUCCESS = "flushSuccess";
  static constexpr const char* FLUSH_FAILED = "flushFailed";
  static constexpr const char* OPEN_FAILED = "openFailed";

  struct Options {
    bool isProtected = false;
    // The folder of the database files; the storage directory when empty.
    std::filesystem::path dir;
  };

  // The store of that name. Opening a name that is already open gives the same object.
  static std::shared_ptr<KeyValueStore> open(const std::string& name, const Options& options);
  static std::shared_ptr<KeyValueStore> open(const std::string& name) { return open(name, Options{}); }
  static std::shared_ptr<KeyValueStore> openProtected(const std::string& name) {
    Options o;
    o.isProtected = true;
    return open(name, o);
  }

  ~KeyValueStore() override;

  const std::string& name() const { return name_; }
  // False when the store runs in memory only.
  bool persistent() const { return static_cast<bool>(db_); }
  const std::string& openError() const { return openError_; }
  const std::filesystem::path& file() const { return file_; }

  bool has(const std::string& key) const { return data_.count(key) != 0; }
  // nullopt when the key is absent; a key can hold null.
  std::optional<Value> get(const std::string& key) const;
  void set(const std::string& key, Value value);
  void remove(const std::string& key);
  std::vector<std::string> keys() const;
  void clear();
  size_t size() const { return data_.size(); }

  std::string flush();
  bool flushPending() const { return retryTimer_ != 0; }

  struct Private;
  KeyValueStore(Private, std::string name, std::filesystem::path file, bool isProtected);

 private:
  enum class WriteResult { Written, Busy, Failed };
  WriteResult writeDirty();
  bool openDatabase();
  void closeDatabase();
  void retry();
  void raiseLater(const char* code);

  std::string name_;
  std::filesystem::path file_;
  bool protected_;
  struct Db;
  std::unique_ptr<Db> db_;
  std::string openError_;
  std::map<std::string, Value, std::less<>> data_;
  std::map<std::string, bool, std::less<>> dirty_;  // key -> true to write, false to delete
  bool cleared_ = false;
  uint32_t retryTimer_ = 0;
  int retries_ = 0;
  std::shared_ptr<bool> alive_;
  friend class KeyValueStoreRegistry;
};

}  // namespace platform
