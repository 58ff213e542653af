#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "DevPack.h"
#include "platform/codec/Hash.h"
#include "platform/codec/Json.h"

namespace devpack {

namespace {

namespace fs = std::filesystem;
using platform::codec::Json;

// Where the local dev servers listen. The resource server and the publisher's scripts share one web port;
// the game server's policy service (7843) is not named in these files: the session and the dev server agree
// on it by their own settings.
constexpr const char* kHost = "127.0.0.1";
constexpr int kWebPort = 7080;
constexpr int kGamePort = 7001;
constexpr int kWorldId = 1;
constexpr const char* kVersion = "10301";
constexpr const char* kDisplay = "1.3.1";

std::string webUrl(const std::string& path) {
  return "http://" + std::string(kHost) + ":" + std::to_string(kWebPort) + path;
}

bool writeFile(const fs::path& file, const std::string& content) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << content;
  out.close();
  if (!out) {
    std::cerr << "devpack: cannot write " << file << "\n";
    return false;
  }
  return true;
}

std::string verXml() {
  Json v = Json::object();
  v["display"] = kDisplay;
  for (const char* member : {"needver", "serverlist", "config", "logver", "res"}) v[member] = kVersion;
  return platform::codec::toJsonText(v, 2) + "\n";
}

std::string serverListXml() {
  Json server = {{"id", 1},
                 {"name", "本地开发服"},
                 {"is_new", true},
                 {"ip", kHost},
                 {"port", std::to_string(kGamePort)},
                 {"worldid", std::to_string(kWorldId)},
                 {"maintain_begin", ""},
                 {"maintain_end", ""}};
  Json list = {{"servers", Json::array({server})}};
  // The packaged list carries a byte-order mark.
  return "\xEF\xBB\xBF" + platform::codec::toJsonText(list, 2) + "\n";
}

std::string configXml() {
  Json c = Json::object();
  c["name"] = "quor";
  c["pid"] = 1;
  c["source"] = "dev";
  c["sid"] = "dev";
  // The share switch on: the town shows the activity list's entry (whose share asks for the share SDK).
  c["share"] = 1;
  c["url"] = webUrl("/");
  c["needloadsize"] = 5;
  c["downurl"] = webUrl("/");
  c["reg_url"] = webUrl("");
  c["login_url"] = webUrl("");
  c["pay_url"] = webUrl("/pay");
  c["script_url"] = webUrl("/");
  // Placeholder ids and keys of the store channels, so a channel build (quor --channel) runs on the dev pack.
  c["appstore_id"] = 900000001;
  for (const char* channel : {"nd", "nd_android", "pp", "itools", "haima", "i4", "xy", "kuaiyong"}) {
    c[std::string(channel) + "_app_id"] = "100" + std::to_string(c.size());
    c[std::string(channel) + (std::string(channel) == "kuaiyong" ? "_pay_key" : "_app_key")] =
        platform::codec::md5Hex(std::string("dev key of ") + channel);
  }
  c["uc_cp_id"] = 20001;
  c["uc_game_id"] = 20002;
  c["zone_name"] = "本地开发服";
  // The share SDK's settings: dev values of the forms the SDK's makers give, and the dev web server's pages.
  c["share_sdk_key"] = platform::codec::md5Hex("dev share sdk").substr(0, 12);
  c["share_qzone_app_id"] = "100000059";
  c["share_qzone_app_key"] = platform::codec::md5Hex("dev qzone key");
  c["share_weibo_app_key"] = "200000059";
  c["share_weibo_app_secret"] = platform::codec::md5Hex("dev weibo secret");
  c["share_weibo_redirect_url"] = webUrl("/share/redirect");
  c["share_wechat_app_id"] = "wx" + platform::codec::md5Hex("dev wechat id").substr(0, 16);
  c["share_down_url"] = webUrl("/");
  c["share_ios_link"] = webUrl("/i");
  c["share_image_url"] = webUrl("/share/invite.png");
  c["share_weibo_page"] = webUrl("/share/weibo");
  c["share_wechat_link"] = webUrl("/share/wechat");
  return platform::codec::toJsonText(c, 2) + "\n";
}

std::string changelogXml() {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
         "<changelog>\n"
         "  <id>1</id>\n"
         "  <content><![CDATA[<font color='#ffcc00'>开发包</font>\n"
         "本地开发服务器已就绪：资源、账号与游戏服务器都在本机运行。]]></content>\n"
         "</changelog>\n";
}

std::string appXml() {
  // No store-channel extension: the build signs in with the publisher's web accounts.
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
         "<application xmlns=\"urn:quor:application\">\n"
         "  <id>com.quor.dev</id>\n"
         "  <versionNumber>" +
         std::string(kDisplay) +
         "</versionNumber>\n"
         "  <extensions>\n"
         "  </extensions>\n"
         "</application>\n";
}

// path|size|md5 of every file under res/, one CR LF line each, in path order.
bool fileListXml(const fs::path& root, std::string& out) {
  std::vector<std::string> paths;
  std::error_code ec;
  if (fs::is_directory(root / "res", ec)) {
    for (auto it = fs::recursive_directory_iterator(root / "res", ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
      if (it->is_regular_file()) paths.push_back(fs::relative(it->path(), root).generic_string());
    if (ec) {
      std::cerr << "devpack: cannot list " << root / "res"
                << ": " << ec.message() << "\n";
      return false;
    }
  }
  std::sort(paths.begin(), paths.end());
  for (const auto& p : paths) {
    std::ifstream in(root / p, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in && !in.eof()) {
      std::cerr << "devpack: cannot read " << root / p << "\n";
      return false;
    }
    std::string data = bytes.str();
    out += p + "|" + std::to_string(data.size()) + "|" + platform::codec::md5Hex(data) + "\r\n";
  }
  return true;
}

}  // namespace

bool writeServerFiles(const std::filesystem::path& root) {
  bool ok = writeFile(root / "ver.xml", verXml());
  ok = writeFile(root / "serverlist.xml", serverListXml()) && ok;
  ok = writeFile(root / "config.xml", configXml()) && ok;
  ok = writeFile(root / "changelog.xml", changelogXml()) && ok;
  ok = writeFile(root / "app.xml", appXml()) && ok;
  // Last, so it lists the resource files the other writers have put in place.
  std::string list;
  ok = fileListXml(root, list) && writeFile(root / "filelist.xml", list) && ok;
  return ok;
}

}  // namespace devpack
