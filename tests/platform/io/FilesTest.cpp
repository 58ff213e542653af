/*
 * Checks a file layer with two roots, a packaged app folder and a storage folder, on a real
 * temporary directory. Reads name a root, while writes, new folders and removals go to storage.
 * The fixture points the shared Files instance at new folders, and helpers that use the standard
 * library directly prepare or inspect the disk, so that the layer is not checked by itself. Much
 * of the work is on paths: those that lead out of a root must be refused, whether by dots,
 * symlinks or encoded URLs.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/io/Files.h"
#include "support/AppFixture.h"
#include "support/Paths.h"

namespace fs = std::filesystem;
using platform::Files;

namespace {

void writeRaw(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

std::string readRaw(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class FilesTest : public testsupport::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    app = tmp.path() / "app";
    storage = tmp.path() / "storage";
    fs::create_directories(app);
    fs::create_directories(storage);
    // Files is one shared instance, so both roots are set again for each test; otherwise it would
    // still point at the folders of the test before.
    files().setAppDir(app);
    files().setStorageDir(storage);
  }
  Files& files() { return Files::instance(); }
  testsupport::TempDir tmp;
  fs::path app, storage;
};

}  // namespace

TEST_F(FilesTest, ResolveRefusesPathsThatLeaveTheRoot) {
  fs::create_directories(tmp.path() / "outside");
  fs::create_directories(storage / "sub");
  fs::create_directory_symlink(tmp.path() / "outside", storage / "sub" / "out");
  // The target does not exist, but opening such a link for writing would create it outside the
  // root, so a missing target must not pass as a plain new file.
  fs::create_symlink(tmp.path() / "nowhere", storage / "dangling");
  struct Case {
    std::string path;
    const char* why;
  };
  // A path is refused as soon as it climbs above the root: "../storage/x" would come back into the
  // same folder and is still refused.
  const Case refused[] = {
      {"..", "leaves"},
      {"a/../../b", "leaves"},
      {"../storage/x", "leaves"},
      {"/etc/passwd", "absolute"},
      {"res\\..\\..\\x", "backslash"},
      {"..\\x", "backslash"},
      {std::string("a\0b", 3), "NUL"},
      {"sub/out/file", "symlink"},
      {"sub/out", "symlink"},
      {"dangling", "symlink"},
  };
  for (const auto& c : refused) {
    std::string error;
    EXPECT_FALSE(files().resolve(Files::Root::Storage, c.path, &error)) << c.path;
    EXPECT_NE(error.find(c.why), std::string::npos) << c.path << ": " << error;
  }
  // Nothing reaches the outside through the public operations either.
  EXPECT_FALSE(files().write("sub/out/planted", "x"));
  EXPECT_FALSE(fs::exists(tmp.path() / "outside" / "planted"));
  EXPECT_FALSE(files().write("../escaped", "x"));
  EXPECT_FALSE(fs::exists(tmp.path() / "escaped"));
}

TEST_F(FilesTest, ResolveNormalisesPathsThatStayInside) {
  fs::create_directories(storage / "real");
  // This link stays inside the root, so "alias/x" is accepted, and the result keeps the name alias
  // instead of the real folder's.
  fs::create_directory_symlink(storage / "real", storage / "alias");
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {".", ""}, {"a/b.txt", "a/b.txt"}, {"./a//b.txt", "a/b.txt"}, {"a/../b", "b"}, {"alias/x", "alias/x"},
  };
  for (const auto& [in, want] : cases) {
    auto p = files().resolve(Files::Root::Storage, in);
    ASSERT_TRUE(p) << in;
    // storage / "" would end in a separator and so differ from storage, hence the separate case
    // for an empty path.
    EXPECT_EQ(*p, want.empty() ? storage : storage / want) << in;
  }
}

TEST_F(FilesTest, ARootLookedAtOnceStillKeepsLaterPathsInside) {
  // The root reached through a symlink of its own: its real path is worked out once and kept.
  fs::create_directories(tmp.path() / "outside");
  fs::create_directory_symlink(storage, tmp.path() / "linked");
  files().setStorageDir(tmp.path() / "linked");
  // Makes the root's real path known before the links below exist; the order is the point of the
  // test.
  ASSERT_TRUE(files().resolve(Files::Root::Storage, "a/b.txt"));
  EXPECT_EQ(*files().resolve(Files::Root::Storage, "a/b.txt"), tmp.path() / "linked" / "a" / "b.txt");
  // Made after the root was known: a symlink out is refused, one back inside the root is followed.
  fs::create_directory_symlink(tmp.path() / "outside", storage / "late");
  fs::create_directories(storage / "real");
  fs::create_directory_symlink(storage / "real", storage / "back");
  for (const char* path : {"late/x", "late", "a/../late/x", "../outside/x"}) {
    EXPECT_FALSE(files().resolve(Files::Root::Storage, path)) << path;
  }
  // The link's target lies under the real storage folder, while the root is named through linked,
  // so real path has to be compared with real path.
  EXPECT_TRUE(files().resolve(Files::Root::Storage, "back/x"));
  EXPECT_FALSE(files().write("late/planted", "x"));
  EXPECT_FALSE(fs::exists(tmp.path() / "outside" / "planted"));
  EXPECT_TRUE(files().write("back/kept", "x"));
  EXPECT_TRUE(fs::exists(storage / "real" / "kept"));
}

TEST_F(FilesTest, ReadWriteListAndRemove) {
  writeRaw(app / "res" / "a.txt", "packaged");
  EXPECT_TRUE(files().exists(Files::Root::App, "res/a.txt"));
  EXPECT_EQ(files().readText(Files::Root::App, "res/a.txt"), "packaged");
  EXPECT_EQ(files().size(Files::Root::App, "res/a.txt"), 8u);
  EXPECT_FALSE(files().readBytes(Files::Root::App, "res/none.txt"));
  EXPECT_FALSE(files().size(Files::Root::App, "res"));

  // Writes go to storage, creating folders.
  ASSERT_TRUE(files().write("res/deep/b.bin", std::vector<uint8_t>{0, 1, 2, 255}));
  EXPECT_EQ(files().readBytes(Files::Root::Storage, "res/deep/b.bin"), (std::vector<uint8_t>{0, 1, 2, 255}));
  EXPECT_FALSE(fs::exists(app / "res" / "deep"));
  ASSERT_TRUE(files().write("res/.hidden", "h"));
  ASSERT_TRUE(files().mkdirs("res/empty/inner"));

  auto names = [](const std::vector<Files::Entry>& es) {
    std::vector<std::string> out;
    for (auto& e : es) out.push_back(e.relative + (e.isDirectory ? "/" : ""));
    return out;
  };
  // Results are sorted, given relative to the root and not to "res", and do not go into
  // subfolders, so b.bin is absent; names with a leading dot appear only when asked for.
  EXPECT_EQ(names(files().list(Files::Root::Storage, "res")), (std::vector<std::string>{"res/deep/", "res/empty/"}));
  EXPECT_EQ(names(files().list(Files::Root::Storage, "res", true)),
            (std::vector<std::string>{"res/.hidden", "res/deep/", "res/empty/"}));
  EXPECT_TRUE(files().list(Files::Root::Storage, "missing").empty());

  EXPECT_FALSE(files().remove("res/empty"));  // not empty
  EXPECT_TRUE(files().remove("res/empty", true));
  EXPECT_TRUE(files().remove("res/deep/b.bin"));
  EXPECT_FALSE(files().exists(Files::Root::Storage, "res/deep/b.bin"));
  // Something already absent counts as removed, but the root itself is refused, even with the
  // recursive flag.
  EXPECT_TRUE(files().remove("res/never-there"));
  EXPECT_FALSE(files().remove(""));
  EXPECT_FALSE(files().remove(".", true));
  EXPECT_TRUE(fs::is_directory(storage));
}

TEST_F(FilesTest, WriteReplacesWholeAndLeavesNoTemporaryFile) {
  ASSERT_TRUE(files().write("ver.xml", "old"));
  ::chmod((storage / "ver.xml").c_str(), 0600);
  // The mode was narrowed to 0600 in between because a file created anew would normally get a
  // wider one; this second write has to carry the old mode over.
  ASSERT_TRUE(files().write("ver.xml", "a much longer new text"));
  EXPECT_EQ(readRaw(storage / "ver.xml"), "a much longer new text");
  struct stat st;
  ASSERT_EQ(::stat((storage / "ver.xml").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);  // a replaced file keeps its mode
  EXPECT_EQ(files().list(Files::Root::Storage, "", true).size(), 1u);
  EXPECT_FALSE(files().write("", "x"));  // the root is not a file
}

TEST_F(FilesTest, FailedWriteKeepsTheOldFile) {
  ASSERT_TRUE(files().write("res/big.bin", "previous content"));
  // A file-size limit makes the write fail half way, as a full disk would.
  struct rlimit old;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // Going over the limit raises SIGXFSZ, which ends the process by default; ignored, it lets the
  // write fail with an error instead.
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  bool ok = files().write("res/big.bin", std::string(5000, 'x'), &error);
  // The limit covers the whole process, so it is put back before the checks, which may themselves
  // write output.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(readRaw(storage / "res" / "big.bin"), "previous content");
  EXPECT_EQ(files().list(Files::Root::Storage, "res", true).size(), 1u);
}

TEST_F(FilesTest, UrlsMapToPaths) {
  writeRaw(app / "res" / "my file.xml", "<a/>");
  writeRaw(storage / "ver.xml", "{}");
  EXPECT_EQ(Files::url(Files::Root::App, "res/my file.xml"), "app:/res/my%20file.xml");
  EXPECT_EQ(Files::url(Files::Root::Storage, "ver.xml"), "app-storage:/ver.xml");

  // Scheme letters may be in either case, the slash after the scheme may be missing, and a query
  // or fragment is cut off before the path is built.
  const std::pair<std::string, fs::path> cases[] = {
      {"app:/res/my%20file.xml", app / "res" / "my file.xml"},
      {"app:res/my%20file.xml?v=123", app / "res" / "my file.xml"},
      {"app-storage:/ver.xml?1767225600000", storage / "ver.xml"},
      {"APP-STORAGE:/ver.xml#top", storage / "ver.xml"},
      {Files::fileUrl(app / "res" / "my file.xml"), app / "res" / "my file.xml"},
      {"file://localhost" + (storage / "ver.xml").string(), storage / "ver.xml"},
  };
  for (const auto& [url, want] : cases) {
    auto p = files().pathFromUrl(url);
    ASSERT_TRUE(p) << url;
    EXPECT_EQ(*p, want) << url;
  }
  EXPECT_EQ(files().readUrl("app:/res/my%20file.xml"), (std::vector<uint8_t>{'<', 'a', '/', '>'}));
  // Decoding comes before the check: "..%2F..%2Fetc/passwd" becomes "../../etc/passwd" and leaves
  // the root.
  for (const char* bad : {"app:/..%2F..%2Fetc/passwd", "app-storage:/a/../../x", "http://host/x", "file://host/x",
                          "file:///a%00b", "ver.xml"}) {
    std::string error;
    EXPECT_FALSE(files().pathFromUrl(bad, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

TEST(FilesDefaultsTest, StorageFollowsXdgDataHome) {
  const char* saved = std::getenv("XDG_DATA_HOME");
  // Copied, because the pointer from getenv may no longer be valid after setenv.
  std::string keep = saved ? saved : "";
  setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
  EXPECT_EQ(Files::defaultStorageDir(), fs::path("/tmp/xdg-data/quor"));
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(Files::defaultStorageDir().filename(), "quor");
  EXPECT_TRUE(Files::defaultStorageDir().is_absolute());
  // A variable that was unset is unset again rather than set to an empty text, so later tests find
  // the environment as it was.
  if (saved)
    setenv("XDG_DATA_HOME", keep.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}
