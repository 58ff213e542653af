/*
 * Fills in the account name, chooses the server list to offer, tests whether the chosen address is
 * internal and rewinds the settings. Everything works on the static fields of the class, so a
 * result depends on what start-up and login have written by then.
 */
#include "shell/config/GameConfig.h"

#include <charconv>

#include "shell/ShellHooks.h"

namespace game {

using platform::codec::Json;

namespace {

Json serverEntry(int id, const std::string& name, bool isNew, const std::string& ip, const std::string& port,
                 const std::string& worldid) {
  Json e = Json::object();
  e["id"] = id;
  e["name"] = name;
  e["is_new"] = isNew;
  e["ip"] = ip;
  e["port"] = port;
  e["worldid"] = worldid;
  e["maintain_begin"] = "";
  e["maintain_end"] = "";
  return e;
}

// One dotted-decimal octet at s[pos...]; advances pos past it.
std::optional<int> octet(const std::string& s, size_t& pos) {
  int v = 0;
  const char* b = s.data() + pos;
  const char* e = s.data() + s.size();
  auto [p, ec] = std::from_chars(b, e, v);
  if (ec != std::errc() || p == b || p - b > 3 || v > 255) return std::nullopt;
  pos += static_cast<size_t>(p - b);
  return v;
}

}  // namespace

void GameConfig::setConfigData(const std::string&) {
  auto& hook = ShellHooks::instance().savedLoginName;
  std::optional<std::string> saved = hook ? hook() : std::nullopt;
  // Without a hook or a saved login an earlier name is cleared, not kept.
  name = saved.value_or(std::string());
}

Json GameConfig::getServerlistData() {
  // Tested first, so the review list wins when isWindow is set as well.
  if (isBanShu) {
    Json list = Json::array();
    list.push_back(serverEntry(1, "版署测试", true, REVIEW_SERVER_IP, "9621", "3"));
    return list;
  }
  if (isWindow) {
    Json list = Json::array();
    list.push_back(serverEntry(1, "内网", true, INTERNAL_SERVER_IP, "9621", "957"));
    list.push_back(serverEntry(2, "版署测试", false, REVIEW_SERVER_IP, "9621", "3"));
    list.push_back(serverEntry(3, PUBLIC_SERVER_NAME, true, PUBLIC_SERVER_IP, "8081", "957"));
    return list;
  }
  return serverListData;
}

bool GameConfig::isInNet() {
  if (isWindow) return true;
  // The internal test network is 172.16.x.x; a bare prefix test would also take public 172.160.x.x.
  size_t pos = 0;
  auto a = octet(ip, pos);
  if (!a || *a != 172 || pos >= ip.size() || ip[pos] != '.') return false;
  ++pos;
  auto b = octet(ip, pos);
  return b && *b == 16 && pos < ip.size() && ip[pos] == '.';
}

// The defaults are repeated by hand from the header, so a changed default must be changed in both
// places. The built-in server addresses and the download URL keep their current values.
void GameConfig::resetToDefaults() {
  GAME_FULL_SCREEN_WIDTH = 0;
  GAME_FULL_SCREEN_HEIGHT = 0;
  MAP_CONT_X = 0;
  preScreen.reset();
#ifdef NDEBUG
  DEBUGGER = false;
#else
  DEBUGGER = true;
#endif
  isWindow = false;
  isIos = false;
  gpuRuntime.reset();
  isActived = false;
  testMode = false;
  isTestSkill = false;
  testSkillObj.reset();
  testBuffSkillObj.reset();
  Platform = 0;
  SOURCE = "robot";
  SID = "robot";
  PID = 1;
  name.clear();
  configData = Json();
  IS_SHARE = true;
  isBanShu = false;
  version = "1.1.0702";
  needver = 101;
  lowestVersion = true;
  isChangeVersion = true;
  ip.clear();
  port = 0;
  gameConfigWorld = 0;
  worldId = 0;
  serverListData = Json();
  clientServerTimeInterval = 0;
  isConnFaild = false;
  ISNEEDCHANGE = false;
}

}  // namespace game
