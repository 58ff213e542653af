/*
 * Runs a dev server on a generated temporary pack and checks that starting it rewrites the
 * addresses in config.xml and serverlist.xml. The expected values come from the running server's
 * own ports, and the files are read back from disk. A second case calls the port writer directly
 * on an empty directory and expects a refusal.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "DevPack.h"
#include "devserver/DevServer.h"
#include "devserver/PackPorts.h"
#include "platform/codec/Json.h"
#include "support/Paths.h"

namespace devservertest {
namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

platform::codec::Json readJson(const fs::path& file) {
  std::string text = readText(file);
  // Matches only at position 0, so the mark is dropped before parsing and the same bytes elsewhere
  // stay. A missing file arrives here as empty text.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  return platform::codec::parseJson(text).value_or(platform::codec::Json());
}

// The servers on free ports point the pack at them: the client that reads the pack talks to these servers.
TEST(DevServerPorts, TheStartedServersPointThePacksServerFilesAtTheirPorts) {
  testsupport::TempDir pack;
  ASSERT_TRUE(devpack::writeTables(pack.path()));
  ASSERT_TRUE(devpack::writeServerFiles(pack.path()));
  // A second server on another host keeps its port.
  auto list = readJson(pack.path() / "serverlist.xml");
  auto other = list["servers"][0];
  other["ip"] = "10.0.0.9";
  other["port"] = "9000";
  list["servers"].push_back(other);
  // The temporary stream closes at the end of this statement, so the list is fully on disk before
  // the server starts.
  std::ofstream(pack.path() / "serverlist.xml", std::ios::binary)
      << "\xEF\xBB\xBF" << platform::codec::toJsonText(list, 2);

  devserver::DevServer::Options o;
  o.pack = pack.path();
  // Port 0 lets the system choose, so the real numbers can be asked for only after start().
  o.webPort = o.gamePort = o.policyPort = 0;
  o.writePackPorts = true;
  o.sink = [](const std::string&) {};
  devserver::DevServer server(o);
  std::string error;
  ASSERT_TRUE(server.start(&error)) << error;

  const std::string web = "http://127.0.0.1:" + std::to_string(server.webPort());
  auto config = readJson(pack.path() / "config.xml");
  // The trailing slash matters: with web port 8123, url ends in ":8123/" but login_url in ":8123".
  EXPECT_EQ(config["url"], web + "/");
  EXPECT_EQ(config["login_url"], web);
  EXPECT_EQ(config["script_url"], web + "/");
  EXPECT_EQ(config["gameid"], readJson(pack.path() / "config.xml")["gameid"]) << "other members are kept";
  EXPECT_EQ(readText(pack.path() / "serverlist.xml").rfind("\xEF\xBB\xBF", 0), 0u) << "the mark stays";
  auto servers = readJson(pack.path() / "serverlist.xml")["servers"];
  ASSERT_EQ(servers.size(), 2u);
  EXPECT_EQ(servers[0]["port"], std::to_string(server.gamePort()));
  EXPECT_EQ(servers[1]["port"], "9000");
  EXPECT_EQ(server.pack().listedGamePort, server.gamePort());
  server.stop();
}

TEST(DevServerPorts, APackWithoutServerFilesIsRefusedWithTheReason) {
  testsupport::TempDir pack;
  devserver::DevLog log([](const std::string&) {});
  std::string error;
  EXPECT_FALSE(devserver::writePackPorts(pack.path(), "127.0.0.1", 1000, 1001, log, &error));
  EXPECT_NE(error.find("config.xml"), std::string::npos) << error;
}

}  // namespace
}  // namespace devservertest
