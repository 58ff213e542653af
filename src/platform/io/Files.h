#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The two directories the client reads and writes: the read-only application directory (packaged resources)
// and the writable storage directory (downloads, stores). Both are set from the command line.
//
// Locations as URLs:
//   "app:/<relative path>"          a file of the application directory
//   "app-storage:/<relative path>"  a file of the storage directory
//   "file:///<absolute path>"       any file (what url() of a resolved path gives)
// Path characters outside [A-Za-z0-9-._~/] are percent-encoded in URLs (a blank is "%20"). A query ("?...")
// or fragment ("#...") after the path is ignored when a URL is turned back into a path.
//
// Every operation that takes a (Root, relative path) pair resolves the path with resolve(), so outside input
// (a path from a file list or a peer) can never reach a file outside its root.
class Files {
 public:
  enum class Root { App, Storage };

  struct Entry {
    std::string name;            // the entry's own name
    std::string relative;        // its path relative to the root, with "/" separators
    std::filesystem::path path;  // absolute
    bool isDirectory = false;
    bool hidden = false;  // the name begins with "."
  };

  static Files& instance();
  Files();

  void setAppDir(const std::filesystem::path& dir);
  void setStorageDir(const std::filesystem::path& dir);
  const std::filesystem::path& appDir() const { return appDir_; }
  const std::filesystem::path& storageDir() const { return storageDir_; }
  const std::filesystem::path& root(Root r) const { return r == Root::App ? appDir_ : storageDir_; }
  // $XDG_DATA_HOME/quor, else ~/.local/share/quor.
  static std::filesystem::path defaultStorageDir();

  // Normalises a relative path and joins it to the root. Refused (nullopt, reason in *error, one log line):
  // an absolute path, a NUL byte, a backslash, a path that climbs out of the root with "..", and a path whose
  // existing part runs through a symlink that points outside the root. "" and "." name the root itself.
  static std::optional<std::filesystem::path> resolveUnder(const std::filesystem::path& root, std::string_view relative,
                                                           std::string* error = nullptr);
  std::optional<std::filesystem::path> resolve(Root root, std::string_view relative,
                                               std::string* error = nullptr) const {
    return resolveUnder(this->root(root), relative, error);
  }

  bool exists(Root root, std::string_view relative) const;
  bool isDirectory(Root root, std::string_view relative) const;
  // Size in bytes of a regular file; nullopt when it is missing or not a file.
  std::optional<uint64_t> size(Root root, std::string_view relative) const;
  std::optional<std::vector<uint8_t>> readBytes(Root root, std::string_view relative) const;
  std::optional<std::string> readText(Root root, std::string_view relative) const;
  // The entries of a folder sorted by name; empty when it is missing. Hidden entries only when asked.
  std::vector<Entry> list(Root root, std::string_view relative, bool includeHidden = false) const;

  // Writes go to the storage directory only. The bytes go to a temporary file in the same folder, which is
  // synced and then renamed over the target, so a crash leaves either the old file or the new one. Missing
  // folders are created.
  bool write(std::string_view relative, const void* data, size_t n, std::string* error = nullptr);
  bool write(std::string_view relative, std::string_view text, std::string* error = nullptr) {
    return write(relative, text.data(), text.size(), error);
  }
  bool write(std::string_view relative, const std::vector<uint8_t>& bytes, std::string* error = nullptr) {
    return write(relative, bytes.data(), bytes.size(), error);
  }
  // Removes a file or an empty folder (a whole tree when recursive). The storage root itself is never removed.
  bool remove(std::string_view relative, bool recursive = false, std::string* error = nullptr);
  // Creates a folder and its missing parents.
  bool mkdirs(std::string_view relative, std::string* error = nullptr);
  // Renames a file of the storage directory, replacing whatever the new name held.
  bool rename(std::string_view from, std::string_view to, std::string* error = nullptr);

  // URLs (see above).
  static std::string url(Root root, std::string_view relative);
  static std::string fileUrl(const std::filesystem::path& absolute);
  // The absolute path a URL names; nullopt for another scheme, or an app/app-storage path refused by resolve().
  std::optional<std::filesystem::path> pathFromUrl(std::string_view url, std::string* error = nullptr) const;
  // Reads the file a URL names.
  std::optional<std::vector<uint8_t>> readUrl(std::string_view url, std::string* error = nullptr) const;

  // Helpers on absolute paths that are already resolved.
  static std::optional<std::vector<uint8_t>> readFile(const std::filesystem::path& path, std::string* error = nullptr);
  static bool writeFileAtomic(const std::filesystem::path& path, const void* data, size_t n,
                              std::string* error = nullptr);
  static std::vector<Entry> listDir(const std::filesystem::path& dir, bool includeHidden = false);

 private:
  std::filesystem::path appDir_;
  std::filesystem::path storageDir_;
};

// A file written piece by piece that appears whole or not at all: the bytes go to a temporary file beside the
// target, and commit() syncs it and renames it over the target. Dropped without a commit, the temporary file
// goes and the target is left as it was. Takes an absolute path that is already resolved.
class AtomicFileWriter {
 public:
  AtomicFileWriter() = default;
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // Every failure is logged and leaves nothing behind.
  bool open(const std::filesystem::path& path, std::string* error = nullptr);
  bool write(const void* data, size_t n, std::string* error = nullptr);
  bool commit(std::string* error = nullptr);
  void discard();
  bool isOpen() const { return fd_ >= 0; }
  uint64_t written() const { return written_; }

 private:
  bool report(const std::string& what, int err, std::string* error);
  std::filesystem::path path_;
  std::filesystem::path tmp_;
  int fd_ = -1;
  uint64_t written_ = 0;
};

}  // namespace platform
