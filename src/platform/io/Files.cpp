/*
 * Maps relative names and URLs to paths, and reads, lists and changes files there. Methods that
 * take a Root, and those that change storage, first go through resolve() and stop when it gives no
 * path; resolveUnder() does the checking of a relative name against a root, first on its text and
 * then on the symlinks found on disk. Writing goes through AtomicFileWriter, whose order is
 * open(), write() as often as needed, then commit(); until the commit the target keeps its old
 * content. Failures come back as false or nullopt, with a reason in the optional error string.
 */
#include "platform/io/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

// Outside paths may hold control bytes; keep log lines readable and single-line.
std::string printable(std::string_view s) {
  std::string out;
  for (unsigned char c : s) {
    // The backslash is escaped as well, so an escape in the log cannot be confused with literal
    // text: a newline gives \x0a, a backslash \x5c. Bytes from 0x80 up pass through, which keeps
    // UTF-8 names readable.
    if (c < 0x20 || c == 0x7F || c == '\\')
      out += fmt::format("\\x{:02x}", c);
    else
      out += static_cast<char>(c);
  }
  return out;
}

// Returns false so that a caller can store the reason and leave in one statement.
bool fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

bool isUnreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

// Escapes byte by byte but keeps "/" as the separator: "a b/é" in UTF-8 becomes "a%20b/%C3%A9".
std::string encodePath(std::string_view s) {
  std::string out;
  for (unsigned char c : s) {
    if (isUnreserved(c) || c == '/')
      out += static_cast<char>(c);
    else
      out += fmt::format("%{:02X}", c);
  }
  return out;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes once and does not rescan its output, so "%2541" gives "%41". A malformed escape such as
// "%zz" or a final "%4" is kept as it stands.
std::string decodePercent(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size()) {
      int hi = hexValue(s[i + 1]), lo = hexValue(s[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

// True when p lies at or below root (both absolute and normalised).
bool isWithin(const fs::path& p, const fs::path& root) {
  // Compares whole components, not characters, so "/data/ab" is not within "/data/a".
  auto r = root.begin(), re = root.end();
  auto q = p.begin(), qe = p.end();
  for (; r != re; ++r, ++q) {
    if (r->empty() && std::next(r) == re) break;  // a trailing separator
    if (q == qe || *q != *r) return false;
  }
  return true;
}

// Resolves the symlinks of the part that exists and normalises the rest, so it also works for a
// file not yet made. If that fails, only the text is normalised.
fs::path canonicalish(const fs::path& p) {
  std::error_code ec;
  fs::path c = fs::weakly_canonical(p, ec);
  if (ec) return p.lexically_normal();
  return c;
}

// Results are built on base; paths with resolved symlinks are compared with real, since comparing
// them with base would fail whenever the root itself lies behind a link.
struct RootPaths {
  fs::path base;  // absolute, normalised
  fs::path real;  // with its symlinks resolved
};

// A root's real path takes a system call per component; a root does not move while the client runs, so it is
// worked out once per root, when it exists (a root made later is looked at again until it is there).
std::optional<RootPaths> resolvedRoot(const fs::path& root) {
  static std::mutex mutex;
  static std::vector<std::pair<fs::path, RootPaths>> known;
  {
    std::lock_guard lock(mutex);
    for (const auto& [given, paths] : known)
      if (given.native() == root.native()) return paths;
  }
  // The disk is consulted without the lock. Two threads may then both add the same root, and the
  // lookup takes the first match.
  std::error_code ec;
  RootPaths paths;
  paths.base = fs::absolute(root, ec).lexically_normal();
  if (ec) return std::nullopt;
  paths.real = canonicalish(paths.base);
  // A relative root follows the working folder, which may change.
  if (root.is_absolute() && fs::is_directory(paths.real, ec)) {
    std::lock_guard lock(mutex);
    // The cap bounds the list that is searched on each call; further roots still work but are
    // resolved every time.
    if (known.size() < 64) known.emplace_back(root, paths);
  }
  return paths;
}

std::string cutQuery(std::string_view url) {
  // Without a match cut is npos and the whole text is kept. Callers cut before decoding, so an
  // escaped "%3F" stays part of the name.
  size_t cut = url.find_first_of("?#");
  return std::string(url.substr(0, cut));
}

// Only s is lowered, so the prefix must be given in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

Files& Files::instance() { return Singleton<Files>::getInstance(); }

Files::Files() {
  std::error_code ec;
  appDir_ = fs::current_path(ec);
  storageDir_ = defaultStorageDir();
}

void Files::setAppDir(const fs::path& dir) {
  std::error_code ec;
  // Made absolute now, so a later change of the working folder does not move the root.
  appDir_ = fs::absolute(dir, ec).lexically_normal();
}

void Files::setStorageDir(const fs::path& dir) {
  std::error_code ec;
  storageDir_ = fs::absolute(dir, ec).lexically_normal();
}

fs::path Files::defaultStorageDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative value is ignored here and for HOME, since the result would depend on the working
  // folder. The user database is asked next, and the working folder is the last resort.
  if (xdg && xdg[0] == '/') return fs::path(xdg) / "quor";
  const char* home = std::getenv("HOME");
  std::string h = home && home[0] == '/' ? home : "";
  if (h.empty()) {
    struct passwd pw;
    struct passwd* found = nullptr;
    char buf[4096];
    if (getpwuid_r(getuid(), &pw, buf, sizeof buf, &found) == 0 && found && found->pw_dir) h = found->pw_dir;
  }
  if (h.empty()) {
    std::error_code ec;
    return fs::current_path(ec) / ".quor";
  }
  return fs::path(h) / ".local" / "share" / "quor";
}

// Gives the path of a relative name below root, or nullopt with a logged reason. The target need
// not exist, and an empty name gives the root itself. The result keeps its symlinks unresolved, so
// remove() acts on a link and not on what it points to.
std::optional<fs::path> Files::resolveUnder(const fs::path& root, std::string_view relative, std::string* error) {
  auto refuse = [&](const char* why) -> std::optional<fs::path> {
    std::string msg = fmt::format("path \"{}\" refused: {}", printable(relative), why);
    log::warn("{}", msg);
    if (error) *error = msg;
    return std::nullopt;
  };
  if (root.empty()) return refuse("no root folder is set");
  if (relative.find('\0') != std::string_view::npos) return refuse("it holds a NUL byte");
  if (relative.find('\\') != std::string_view::npos) return refuse("it holds a backslash");
  if (!relative.empty() && relative.front() == '/') return refuse("it is absolute");

  std::vector<std::string_view> parts;
  size_t start = 0;
  // The "<=" lets the last part be handled even when it is empty: "a//b/" splits into "a", "",
  // "b", "" and leaves "a" and "b".
  while (start <= relative.size()) {
    size_t end = relative.find('/', start);
    if (end == std::string_view::npos) end = relative.size();
    std::string_view part = relative.substr(start, end - start);
    if (part == "..") {
      // Counted part by part, so "a/../b" gives "b", but "a/../../b" is refused at the second ".."
      // although more parts follow.
      if (parts.empty()) return refuse("it leaves its root");
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }

  auto roots = resolvedRoot(root);
  if (!roots) return refuse("the root folder cannot be made absolute");
  const fs::path& realRoot = roots->real;
  fs::path joined = roots->base;
  // Every existing symlink on the way must stay inside the root, dangling ones included. Below a missing part
  // nothing exists; without a symlink on the way the normalised parts cannot lead out.
  bool unsure = false;  // a symlink on the way, or a part that could not be looked at
  bool below = false;   // past a missing part
  std::error_code ec;
  for (auto part : parts) {
    joined /= fs::path(std::string(part));
    if (below) continue;
    // Looks at the link itself and not at its target, so a dangling link is still seen as a link.
    auto st = fs::symlink_status(joined, ec);
    // A missing part is ordinary. Another failure, such as denied permission, leaves open whether
    // a link is there, so the whole path is compared with the root at the end.
    if (ec && st.type() != fs::file_type::not_found) unsure = true;
    if (ec || !fs::exists(st)) {
      below = true;
      continue;
    }
    if (fs::is_symlink(st)) {
      unsure = true;
      fs::path target = fs::read_symlink(joined, ec);
      if (ec) return refuse("a symlink on it cannot be read");
      // A relative link target counts from the folder that holds the link.
      if (target.is_relative()) target = joined.parent_path() / target;
      // Tested for each link, so a path that leaves the root through one link and returns through
      // another is refused too.
      if (!isWithin(canonicalish(target), realRoot)) return refuse("a symlink on it points outside its root");
    }
  }
  if (unsure && !isWithin(canonicalish(joined), realRoot)) return refuse("it leads outside its root");
  return joined;
}

bool Files::exists(Root root, std::string_view relative) const {
  auto p = resolve(root, relative);
  std::error_code ec;
  return p && fs::exists(*p, ec);
}

bool Files::isDirectory(Root root, std::string_view relative) const {
  auto p = resolve(root, relative);
  std::error_code ec;
  return p && fs::is_directory(*p, ec);
}

std::optional<uint64_t> Files::size(Root root, std::string_view relative) const {
  auto p = resolve(root, relative);
  if (!p) return std::nullopt;
  std::error_code ec;
  // Folders and other special files have no size here, as file_size() is only well defined for
  // regular files.
  if (!fs::is_regular_file(*p, ec)) return std::nullopt;
  auto n = fs::file_size(*p, ec);
  if (ec) return std::nullopt;
  return n;
}

std::optional<std::vector<uint8_t>> Files::readBytes(Root root, std::string_view relative) const {
  auto p = resolve(root, relative);
  if (!p) return std::nullopt;
  return readFile(*p);
}

std::optional<std::string> Files::readText(Root root, std::string_view relative) const {
  auto bytes = readBytes(root, relative);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

std::vector<Files::Entry> Files::list(Root root, std::string_view relative, bool includeHidden) const {
  auto p = resolve(root, relative);
  if (!p) return {};
  auto entries = listDir(*p, includeHidden);
  fs::path rel = fs::path(std::string(relative)).lexically_normal();
  for (auto& e : entries) {
    // listDir() gives bare names; here they are made relative to the root, so they can be passed
    // back to these methods. Listing "img" gives "img/a.png", listing "" or "." gives "a.png".
    fs::path r = rel.empty() || rel == "." ? fs::path(e.name) : rel / e.name;
    e.relative = r.lexically_normal().generic_string();
  }
  return entries;
}

bool Files::write(std::string_view relative, const void* data, size_t n, std::string* error) {
  auto p = resolve(Root::Storage, relative, error);
  if (!p) return false;
  std::error_code ec;
  // Catches "", "." and links back to the folder. For a target that does not exist yet this is
  // false and the write goes on.
  if (fs::equivalent(*p, storageDir_, ec)) return fail(error, "cannot write over the storage folder");
  return writeFileAtomic(*p, data, n, error);
}

bool Files::remove(std::string_view relative, bool recursive, std::string* error) {
  auto p = resolve(Root::Storage, relative, error);
  if (!p) return false;
  std::error_code ec;
  // The text comparison works even when the folder does not exist; equivalent() also catches
  // another path to the same folder.
  if (p->lexically_normal() == storageDir_.lexically_normal() || fs::equivalent(*p, storageDir_, ec))
    return fail(error, "the storage folder itself is not removed");
  // Removing something absent counts as success. The link status is used so that a dangling
  // symlink is still found and removed.
  if (!fs::exists(fs::symlink_status(*p, ec))) return true;
  if (recursive)
    fs::remove_all(*p, ec);
  else
    fs::remove(*p, ec);
  if (ec) {
    log::warn("cannot remove {}: {}", printable(p->string()), ec.message());
    return fail(error, ec.message());
  }
  return true;
}

bool Files::mkdirs(std::string_view relative, std::string* error) {
  auto p = resolve(Root::Storage, relative, error);
  if (!p) return false;
  std::error_code ec;
  fs::create_directories(*p, ec);
  // An existing folder is a success. The second test is for a plain file at that path, which need
  // not be reported through ec.
  if (ec || !fs::is_directory(*p)) {
    std::string why = ec ? ec.message() : "a file is in the way";
    log::warn("cannot create folder {}: {}", printable(p->string()), why);
    return fail(error, why);
  }
  return true;
}

bool Files::rename(std::string_view from, std::string_view to, std::string* error) {
  auto a = resolve(Root::Storage, from, error);
  if (!a) return false;
  auto b = resolve(Root::Storage, to, error);
  if (!b) return false;
  std::error_code ec;
  if (fs::equivalent(*a, storageDir_, ec) || fs::equivalent(*b, storageDir_, ec))
    return fail(error, "the storage folder itself is not renamed");
  // An existing file at the new name is replaced, and missing parent folders are not created.
  fs::rename(*a, *b, ec);
  if (ec) {
    log::warn("cannot rename {} to {}: {}", printable(a->string()), printable(b->string()), ec.message());
    return fail(error, ec.message());
  }
  return true;
}

std::string Files::url(Root root, std::string_view relative) {
  while (!relative.empty() && relative.front() == '/') relative.remove_prefix(1);
  // Leading slashes were dropped, so "/img/a b.png" and "img/a b.png" both give
  // "app:/img/a%20b.png".
  return std::string(root == Root::App ? "app:/" : "app-storage:/") + encodePath(relative);
}

std::string Files::fileUrl(const fs::path& absolute) {
  return "file://" + encodePath(absolute.lexically_normal().generic_string());
}

// Turns an app, app-storage or file URL into a path, ignoring query and fragment.
// "app:/img/a%20b.png?v=2" loses its query, then the 4 characters of "app:" and the slash, and
// "img/a b.png" is resolved under the app root. A file URL names an absolute path, so no root
// applies to it.
std::optional<fs::path> Files::pathFromUrl(std::string_view url, std::string* error) const {
  std::string bare = cutQuery(url);
  auto rootRelative = [&](size_t prefix, Root root) -> std::optional<fs::path> {
    std::string_view rest(bare);
    rest.remove_prefix(prefix);
    while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    // Decoded before resolving, so an escaped ".." or NUL is judged as the characters it stands
    // for.
    return resolve(root, decodePercent(rest), error);
  };
  if (startsWithNoCase(bare, "app-storage:")) return rootRelative(12, Root::Storage);
  if (startsWithNoCase(bare, "app:")) return rootRelative(4, Root::App);
  if (startsWithNoCase(bare, "file://")) {
    std::string_view rest(bare);
    rest.remove_prefix(7);
    // Removes 9 of the 10 matched characters, so the slash stays as the start of the path. Another
    // host name leaves no leading slash and is refused below.
    if (startsWithNoCase(rest, "localhost/")) rest.remove_prefix(9);
    if (rest.empty() || rest.front() != '/') {
      fail(error, "a file URL must name an absolute local path");
      return std::nullopt;
    }
    std::string path = decodePercent(rest);
    if (path.find('\0') != std::string::npos) {
      fail(error, "a file URL holds a NUL byte");
      return std::nullopt;
    }
    return fs::path(path).lexically_normal();
  }
  fail(error, fmt::format("not a local file URL: {}", printable(url)));
  return std::nullopt;
}

std::optional<std::vector<uint8_t>> Files::readUrl(std::string_view url, std::string* error) const {
  auto p = pathFromUrl(url, error);
  if (!p) return std::nullopt;
  return readFile(*p, error);
}

std::optional<std::vector<uint8_t>> Files::readFile(const fs::path& path, std::string* error) {
  std::error_code ec;
  // Refuses folders, devices and pipes, some of which can be opened but would block or never end.
  if (!fs::is_regular_file(path, ec)) {
    fail(error, fmt::format("no such file: {}", printable(path.string())));
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    fail(error, fmt::format("cannot open {}: {}", printable(path.string()), std::strerror(errno)));
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  auto n = fs::file_size(path, ec);
  // The size only saves reallocations; the loop reads to the end even if the file has changed
  // since.
  if (!ec) bytes.reserve(n);
  char buf[65536];
  while (in) {
    in.read(buf, sizeof buf);
    // The last, short read sets the stream's fail state but still delivers its bytes: 100000 bytes
    // arrive as 65536 and then 34464.
    bytes.insert(bytes.end(), buf, buf + in.gcount());
  }
  // Reaching the end also sets failbit, so only badbit tells a real read error.
  if (in.bad()) {
    fail(error, fmt::format("cannot read {}", printable(path.string())));
    return std::nullopt;
  }
  return bytes;
}

bool Files::writeFileAtomic(const fs::path& path, const void* data, size_t n, std::string* error) {
  AtomicFileWriter file;
  // The first failing step ends the chain, and the writer's destructor then clears up what is
  // left.
  return file.open(path, error) && file.write(data, n, error) && file.commit(error);
}

AtomicFileWriter::~AtomicFileWriter() { discard(); }

// Takes the error number as an argument because logging and discard() may change errno. The
// temporary file is dropped, so after a failure the writer has nothing open.
bool AtomicFileWriter::report(const std::string& what, int err, std::string* error) {
  std::string msg = fmt::format("cannot write {}: {}: {}", printable(path_.string()), what, std::strerror(err));
  log::warn("{}", msg);
  discard();
  return fail(error, msg);
}

bool AtomicFileWriter::open(const fs::path& path, std::string* error) {
  static std::atomic<unsigned> serial{0};
  // Reusing a writer drops an unfinished earlier file.
  discard();
  path_ = path;
  written_ = 0;
  fs::path dir = path.parent_path();
  std::error_code ec;
  if (!dir.empty()) {
    fs::create_directories(dir, ec);
    if (ec) return report("cannot create its folder", ec.value(), error);
  }
  for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
    // Placed in the target's own folder because a rename replaces atomically only within one file
    // system. For "save.dat" in process 812 the first name is ".save.dat.tmp812-0".
    tmp_ = dir / fmt::format(".{}.tmp{}-{}", path.filename().string(), ::getpid(), serial++);
    // O_EXCL makes sure an existing file is not opened; a name already taken leads to the next
    // serial number.
    fd_ = ::open(tmp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0 && errno != EEXIST) return report("cannot create a temporary file", errno, error);
  }
  if (fd_ < 0) return report("cannot create a temporary file", EEXIST, error);
  // A replaced file keeps its permissions (a protected file stays protected).
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(fd_, st.st_mode & 07777);
  return true;
}

bool AtomicFileWriter::write(const void* data, size_t n, std::string* error) {
  if (fd_ < 0) return fail(error, "no file is open");
  const auto* p = static_cast<const uint8_t*>(data);
  size_t left = n;
  while (left > 0) {
    // The system may take fewer bytes than asked, so the loop goes on from where it stopped; an
    // interrupted call is simply repeated.
    ssize_t w = ::write(fd_, p, left);
    if (w < 0) {
      if (errno == EINTR) continue;
      return report("write failed", errno, error);
    }
    p += w;
    left -= static_cast<size_t>(w);
  }
  // Counts only calls that were written in full.
  written_ += n;
  return true;
}

bool AtomicFileWriter::commit(std::string* error) {
  if (fd_ < 0) return fail(error, "no file is open");
  // The data must reach the disk before the rename; otherwise a crash could leave the target's
  // name on an incomplete file.
  if (::fsync(fd_) != 0) return report("sync failed", errno, error);
  ::close(fd_);
  // Cleared before the rename so that a failure there does not close the descriptor a second time.
  fd_ = -1;
  if (::rename(tmp_.c_str(), path_.c_str()) != 0) return report("rename failed", errno, error);
  // The temporary name is gone now; clearing it keeps discard() from unlinking anything.
  tmp_.clear();
  // The rename itself must survive a power loss too.
  fs::path dir = path_.parent_path();
  int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Best effort: the new file is already in place, so a folder that cannot be opened does not fail
  // the commit.
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

// May be called at any time and repeatedly; after a commit it finds nothing to do.
void AtomicFileWriter::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!tmp_.empty()) ::unlink(tmp_.c_str());
  tmp_.clear();
}

std::vector<Files::Entry> Files::listDir(const fs::path& dir, bool includeHidden) {
  std::vector<Entry> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  // An error midway ends the loop, and the entries found so far are returned.
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    Entry e;
    e.name = it->path().filename().string();
    e.relative = e.name;
    e.path = it->path();
    e.hidden = !e.name.empty() && e.name.front() == '.';
    // A separate error code, so that one entry that cannot be examined does not end the listing.
    std::error_code ec2;
    e.isDirectory = it->is_directory(ec2);
    if (e.hidden && !includeHidden) continue;
    out.push_back(std::move(e));
  }
  // The system's order is arbitrary; sorting by byte value makes it repeatable, with "B" before
  // "a".
  std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
  return out;
}

}  // namespace platform
