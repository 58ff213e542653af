#include <gtest/gtest.h>

#include "LoginFixture.h"
#include "login/patch/FileList.h"
#include "platform/codec/Hash.h"
#include "platform/codec/Json.h"
#include "platform/device/Device.h"

using game::FileList;
using game::VerConfig;
using platform::codec::md5Hex;

namespace {

std::string line(const std::string& path, const std::string& content) {
  return path + "|" + std::to_string(content.size()) + "|" + md5Hex(content) + "\r\n";
}

}  // namespace

TEST(PatcherRulesTest, VersionRule) {
  struct Case {
    const char* local;
    const char* remote;
    bool update;
  };
  const Case cases[] = {
      {"10301", "10302", true}, {"10302", "10301", false}, {"1_2", "1_2", false},     {"1_2", "1_3", true},
      {"1_2", "10302", true},   {"10301", "1_2", false},   {"10301", "10301", false}, {"abc", "1", true},
      {"", "10302", true},      {"10301", "", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VerConfig::updateDue(c.local, c.remote), c.update) << c.local << " -> " << c.remote;
}

TEST(PatcherRulesTest, FileListLines) {
  auto crlf =
      FileList::parse(" res\\ui\\a.png |12|d41d8cd98f00b204e9800998ecf8427e\r\n   |1|x\r\nres/b.xml|0012|ab\r\n");
  auto cr = FileList::parse("res/ui/a.png|12|d41d8cd98f00b204e9800998ecf8427e\rres/b.xml|0012|ab");
  ASSERT_EQ(crlf.size(), 2u);
  EXPECT_EQ(crlf, cr);
  EXPECT_EQ(crlf["res/ui/a.png"].size, "12");
  EXPECT_EQ(crlf["res/b.xml"].size, "0012");  // kept as text: differs from "12"

  // LF alone does not separate; a path listed twice keeps its last line; short lines are skipped.
  auto lf = FileList::parse("res/a|1|m\nres/b|2|n");
  ASSERT_EQ(lf.size(), 1u);
  auto twice = FileList::parse("res/a|1|m\rres/a|2|n\rres/c|3");
  ASSERT_EQ(twice.size(), 1u);
  EXPECT_EQ(twice["res/a"].size, "2");
}

TEST(PatcherRulesTest, UnsafePathsAreRefused) {
  struct Case {
    const char* path;
    bool safe;
  };
  const Case cases[] = {
      {"res/ui/a.png", true},   {"res/csv/csv_config.zip", true},
      {"../evil.txt", false},   {"res/../../evil.txt", false},
      {"/etc/passwd", false},   {"res//a.png", false},
      {"res/./a.png", false},   {"C:/Windows/a.dll", false},
      {"res/a\\b", false},      {"xml/a.xml", false},
      {"res/tool.exe", false},  {"res/libx.so.1", false},
      {"res/run.SH", false},    {"res/quor", false},
      {"res/a\x01.png", false},
  };
  for (const auto& c : cases) EXPECT_EQ(FileList::safePath(c.path), c.safe) << c.path;

  const unsigned char elf[] = {0x7F, 'E', 'L', 'F', 2, 1};
  const unsigned char png[] = {0x89, 'P', 'N', 'G', 13, 10};
  EXPECT_TRUE(FileList::looksExecutable(elf, sizeof elf));
  EXPECT_FALSE(FileList::looksExecutable(png, sizeof png));
}

class PatcherTest : public logintest::LoginFixture {
 protected:
  void SetUp() override {
    LoginFixture::SetUp();
    VerConfig::RES_VER = "10301";
    VerConfig::remoteVerData = R"({"display":"1.3.1","res":"10302"})";
    auto& v = VerConfig::Instance();
    v.addEventListener(VerConfig::FILE_UPDATE_COMP, [this](platform::Event&) { ++completes; });
    v.addEventListener(VerConfig::UPDATE_PROGRESS, [this](platform::Event&) { ++progress; });
  }
  void run() {
    VerConfig::Instance().checkResDirFile();
    ASSERT_TRUE(pumpUntil([&] { return completes > 0 || !alerts.empty(); }));
  }
  std::optional<std::string> storedVer() { return readStorage("ver.xml"); }

  int completes = 0;
  int progress = 0;
};

TEST_F(PatcherTest, InstallsOnlyCheckedFilesAndRecordsOnlyWhatIsCurrent) {
  putApp("res/a.png", "AAA");
  putApp("res/b.xml", "old");
  putApp("res/e.png", "old-e");
  putApp("filelist.xml", line("res/a.png", "AAA") + line("res/b.xml", "old") + line("res/e.png", "old-e"));
  putServer("res/a.png", "AAA");
  putServer("res/b.xml", "new-b");
  putServer("res/c.png", "ccccc");
  putServer("evil.txt", "bad");
  std::string remote = line("res/a.png", "AAA") + line("res/b.xml", "new-b") +
                       "res/c.png|5|0123456789abcdef0123456789abcdef\r\n" + line("../evil.txt", "bad") +
                       line("/abs.txt", "bad") + line("res\\..\\..\\x.txt", "bad") + line("res/tool.exe", "bad") +
                       line("res/e.png", "eeee");
  putServer("filelist.xml", remote);

  run();
  EXPECT_EQ(completes, 1);
  ASSERT_EQ(alerts.size(), 1u) << "the refusals are named once";
  EXPECT_EQ(alerts[0].text, VerConfig::NOT_INSTALLED);
  EXPECT_TRUE(alerts[0].okOnly);

  // The changed file is in place; the one whose digest is wrong and the one that failed are not.
  EXPECT_EQ(readStorage("res/b.xml"), "new-b");
  EXPECT_FALSE(readStorage("res/c.png"));
  EXPECT_FALSE(readStorage("res/e.png"));
  EXPECT_EQ(read(appDir / "res/e.png"), "old-e");
  EXPECT_FALSE(std::filesystem::exists(dirs->path() / "evil.txt"));
  EXPECT_FALSE(std::filesystem::exists(dirs->path() / "x.txt"));

  // Unsafe paths were never asked for; the others carry their digest.
  std::vector<std::string> paths;
  for (const auto& r : peer->requests()) paths.push_back(r.path);
  EXPECT_EQ(paths, (std::vector<std::string>{"/filelist.xml", "/res/b.xml", "/res/c.png", "/res/e.png"}));
  EXPECT_EQ(peer->requestsTo("/res/b.xml")[0].param("v"), md5Hex("new-b"));
  EXPECT_EQ(peer->requestsTo("/filelist.xml")[0].param("v"), "10302");
  EXPECT_EQ(VerConfig::Instance().refusedFiles().size(), 4u);
  EXPECT_EQ(VerConfig::Instance().failedFiles(), (std::set<std::string>{"res/c.png", "res/e.png"}));

  // The stored list holds what the device has; the version stays, so the next start fetches again.
  auto stored = FileList::parse(readStorage("filelist.xml").value_or(""));
  EXPECT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored["res/b.xml"].md5, md5Hex("new-b"));
  EXPECT_EQ(stored["res/e.png"].md5, md5Hex("old-e"));
  EXPECT_FALSE(stored.count("res/c.png"));
  EXPECT_EQ(storedVer(), R"({"res":"10301"})");
}

TEST_F(PatcherTest, ACompleteRunStoresTheRemoteListAndVersion) {
  VerConfig::ver_xml_file = R"("display":"1.3.1","needver":10301,)";
  putApp("filelist.xml", line("res/a.png", "AAA"));
  std::string big(300000, 'x');
  putServer("res/a.png", "BBBB");
  putServer("res/csv/csv_config.zip", big);
  std::string remote = line("res/a.png", "BBBB") + line("res/csv/csv_config.zip", big);
  putServer("filelist.xml", remote);

  run();
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(readStorage("res/a.png"), "BBBB");
  EXPECT_EQ(readStorage("res/csv/csv_config.zip"), big);
  EXPECT_EQ(readStorage("filelist.xml"), remote);
  EXPECT_EQ(storedVer(), R"({"display":"1.3.1","needver":10301,"res":"10302"})");
  EXPECT_TRUE(VerConfig::ver_xml_file.empty());
  auto& v = VerConfig::Instance();
  EXPECT_GT(progress, 0);
  EXPECT_DOUBLE_EQ(v.totalByte, (4.0 + 300000.0) / 1024);
  EXPECT_DOUBLE_EQ(v.fileByte, v.totalByte);
  EXPECT_EQ(VerConfig::getUpdataFileNameTitle("res/csv/csv_config.zip"), "配置数据");
  EXPECT_EQ(VerConfig::getUpdataFileNameTitle("res/a.png"), "资源");

  // The next start finds nothing to do.
  peer->clearRequests();
  completes = 0;
  VerConfig::RES_VER = "10302";
  run();
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(peer->requests().empty());
}

TEST_F(PatcherTest, NoUpdateDueWritesTheLocalVersion) {
  VerConfig::remoteVerData = R"({"res":"10301"})";
  run();
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(progress, 0);
  EXPECT_TRUE(peer->requests().empty());
  EXPECT_EQ(storedVer(), R"({"res":"10301"})");
}

TEST_F(PatcherTest, AnUnreadableListStopsWithTheFileDialog) {
  putServer("filelist.xml", line("res/a.png", "AAA"));  // the local list is missing
  run();
  EXPECT_EQ(completes, 0);
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].text, "文件读取失败！");
  EXPECT_FALSE(storedVer());
}

TEST_F(PatcherTest, TheWifiQuestionGuardsLargeSets) {
  putApp("filelist.xml", "");
  // 5120.0 KB with a threshold of 5 MB asks; the files are not on the server, so each download fails.
  putServer("filelist.xml", "res/big.png|5242880|0123456789abcdef0123456789abcdef\r\n");
  VerConfig::needloadsize = 5;
  VerConfig::Instance().checkResDirFile();
  ASSERT_TRUE(pumpUntil([&] { return !alerts.empty(); }));
  EXPECT_FALSE(alerts[0].okOnly);
  EXPECT_EQ(peer->count("/res/big.png"), 0u);
  alerts[0].onOk();
  ASSERT_TRUE(pumpUntil([&] { return completes == 1; }));
  EXPECT_EQ(peer->count("/res/big.png"), 1u);

  // Cancel quits off iOS.
  alerts.clear();
  VerConfig::Instance().checkResDirFile();
  ASSERT_TRUE(pumpUntil([&] { return !alerts.empty(); }));
  alerts[0].onCancel();
  pumpTurns(2);
  EXPECT_TRUE(app().quitRequested());
  EXPECT_EQ(completes, 1);

  // 5119.9 KB does not ask; neither does a missing threshold.
  alerts.clear();
  putServer("filelist.xml", "res/big.png|5242777|0123456789abcdef0123456789abcdef\r\n");
  VerConfig::Instance().checkResDirFile();
  ASSERT_TRUE(pumpUntil([&] { return completes == 2; }));
  VerConfig::needloadsize.reset();
  putServer("filelist.xml", "res/big.png|99999999|0123456789abcdef0123456789abcdef\r\n");
  VerConfig::Instance().checkResDirFile();
  ASSERT_TRUE(pumpUntil([&] { return completes == 3; }));
  EXPECT_TRUE(alerts.empty());
}

TEST_F(PatcherTest, CancellingOnIosLeavesTheRunWithoutQuitting) {
  platform::device::Device::getInstance().setManufacturer("Apple iOS");
  putApp("filelist.xml", "");
  putServer("filelist.xml", "res/big.png|10|0123456789abcdef0123456789abcdef\r\n");
  VerConfig::needloadsize = 0;
  VerConfig::Instance().checkResDirFile();
  ASSERT_TRUE(pumpUntil([&] { return !alerts.empty(); }));
  alerts[0].onCancel();
  pumpTurns(3);
  EXPECT_FALSE(app().quitRequested());
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(peer->count("/res/big.png"), 0u);
}

// A list that lies about sizes: a file listed far larger than any resource is refused without a request, and
// one that streams past its listed size is cut off; neither leaves anything in the storage folder.
TEST_F(PatcherTest, FilesThatLieAboutTheirSizeAreRefusedAndLeaveNothing) {
  putApp("filelist.xml", "");
  std::string big(300000, 'b');
  putServer("res/huge.png", "small");
  putServer("res/long.png", big);
  putServer("res/fine.png", big);
  putServer("filelist.xml", "res/huge.png|10737418240|" + md5Hex("small") + "\r\n" + "res/long.png|1000|" +
                                md5Hex(big.substr(0, 1000)) + "\r\n" + line("res/fine.png", big));
  run();
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(peer->count("/res/huge.png"), 0u);
  EXPECT_EQ(VerConfig::Instance().refusedFiles(), (std::set<std::string>{"res/huge.png"}));
  EXPECT_EQ(VerConfig::Instance().failedFiles(), (std::set<std::string>{"res/long.png"}));
  EXPECT_EQ(readStorage("res/fine.png"), big);
  // Streamed to a temporary file and renamed: no temporary file is left behind.
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::recursive_directory_iterator(storageDir))
    if (e.is_regular_file()) left.push_back(std::filesystem::relative(e.path(), storageDir).generic_string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"filelist.xml", "res/fine.png", "ver.xml"}));
}

// A round that refuses a file (listed past the size bound, or arriving with another digest) keeps the stored
// version, says so once, and the next start, served the right file, installs it and moves the version on.
TEST_F(PatcherTest, ARefusedFileIsFetchedAgainByTheNextStart) {
  struct Case {
    const char* name;
    std::string listed;  // the list's line for res/a.png in the first round
  };
  const std::string good = "good-a";
  const Case cases[] = {
      {"listed past the bound", "res/a.png|10737418240|" + md5Hex(good) + "\r\n"},
      {"another digest", line("res/a.png", "good-b")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(storageDir);
    std::filesystem::create_directories(storageDir);
    alerts.clear();
    completes = 0;
    putApp("filelist.xml", "");
    putServer("res/a.png", good);
    putServer("res/b.png", "bbb");
    putServer("filelist.xml", c.listed + line("res/b.png", "bbb"));
    VerConfig::RES_VER = "10301";
    run();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(storedVer(), R"({"res":"10301"})");
    EXPECT_FALSE(readStorage("res/a.png"));
    EXPECT_EQ(readStorage("res/b.png"), "bbb");
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, VerConfig::NOT_INSTALLED);

    // The next start reads the stored version, finds the update still due and gets the file.
    alerts.clear();
    completes = 0;
    peer->clearRequests();
    putServer("filelist.xml", line("res/a.png", good) + line("res/b.png", "bbb"));
    VerConfig::RES_VER = platform::codec::parseJson(*storedVer())->at("res").get<std::string>();
    run();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(readStorage("res/a.png"), good);
    EXPECT_EQ(peer->count("/res/b.png"), 0u) << "the file installed before is current";
    EXPECT_EQ(storedVer(), R"({"res":"10302"})");
    EXPECT_TRUE(alerts.empty());
  }
}
