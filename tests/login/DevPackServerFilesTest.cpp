#include <gtest/gtest.h>

#include "DevPack.h"
#include "LoginFixture.h"
#include "login/files/LoginCheck.h"
#include "login/patch/FileList.h"
#include "login/serverlist/ServerEntry.h"
#include "platform/codec/Hash.h"
#include "platform/ext/AppDescriptor.h"

using game::GameConfig;

class DevPackServerFilesTest : public logintest::LoginFixture {};

TEST_F(DevPackServerFilesTest, TheClientReadsWhatThePackWrites) {
  putServer("res/csv/csv_config.zip", "zip bytes");
  putServer("res/xml/a.xml", "<a/>");
  ASSERT_TRUE(devpack::writeServerFiles(serverDir));

  // The list names every resource file with its real size and digest.
  auto list = game::FileList::parse(read(serverDir / "filelist.xml").value_or(""));
  ASSERT_EQ(list.size(), 2u);
  for (const auto& [path, e] : list) {
    auto bytes = read(serverDir / path).value_or("");
    EXPECT_EQ(e.size, std::to_string(bytes.size())) << path;
    EXPECT_EQ(e.md5, platform::codec::md5Hex(bytes)) << path;
    EXPECT_TRUE(game::FileList::safePath(path)) << path;
  }

  auto descriptor = platform::ext::AppDescriptor::parse(read(serverDir / "app.xml").value_or(""));
  ASSERT_TRUE(descriptor);
  EXPECT_TRUE(descriptor->extensionIds.empty());

  // Packaged in the app and served by the resource server, the files pass the login check as they are.
  for (const char* f : {"config.xml", "ver.xml", "serverlist.xml", "changelog.xml", "filelist.xml"})
    putApp(f, read(serverDir / f).value_or(""));
  std::string config = read(serverDir / "config.xml").value_or("");
  auto parsed = game::ConfigFile::parse(config);
  ASSERT_TRUE(parsed);
  // The dev servers rewrite the port when they start; the pack names the loopback host.
  EXPECT_EQ(parsed->url.rfind("http://127.0.0.1:", 0), 0u) << parsed->url;
  EXPECT_EQ(parsed->url.back(), '/');
  EXPECT_FALSE(parsed->isReview());
  // This peer stands where the dev server will.
  putApp("config.xml", config.replace(config.find(parsed->url), parsed->url.size(), peer->url("/")));
  int ready = 0;
  game::LoginCheck check({[&] { ++ready; }, {}, {}});
  check.start();
  ASSERT_TRUE(pumpUntil([&] { return ready > 0 || !alerts.empty(); }));
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(alerts.empty());
  ASSERT_EQ(GameConfig::serverListData.size(), 1u);
  auto server = game::ServerEntry::fromJson(GameConfig::serverListData[0]);
  ASSERT_TRUE(server);
  EXPECT_EQ(server->ip, "127.0.0.1");
  EXPECT_GT(server->port, 0);
  EXPECT_FALSE(server->inMaintenance());
  EXPECT_EQ(GameConfig::version, "1.3.1");
}
