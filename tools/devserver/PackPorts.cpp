/*
 * Rewrites two JSON files of a pack so that their entries for one host carry the given ports.
 * writePackPorts reads and checks both files before it changes anything, edits the parsed objects
 * in memory and then replaces the files one after the other. A byte-order mark that a file had is
 * put back on writing.
 */
#include "devserver/PackPorts.h"

#include "devserver/PackData.h"
#include "platform/io/Files.h"

namespace devserver {

namespace {

namespace fs = std::filesystem;
using platform::codec::Json;

constexpr const char* kBom = "\xEF\xBB\xBF";

// "http://HOST:PORT/rest" or "http://HOST/rest" on the given host, with the port replaced; other text as it is.
std::string withPort(const std::string& url, const std::string& host, int port) {
  const std::string scheme = "http://" + host;
  if (url.compare(0, scheme.size(), scheme) != 0) return url;
  size_t rest = scheme.size();
  // A port after the host is skipped up to the next slash: with port 8090, both ":80/reg" and
  // "/reg" after the host become ":8090/reg". A URL that ends at the host gets the port appended.
  if (rest < url.size() && url[rest] == ':') {
    rest = url.find('/', rest);
    if (rest == std::string::npos) rest = url.size();
  } else if (rest < url.size() && url[rest] != '/') {
    return url;  // another host that starts with the same text
  }
  return scheme + ":" + std::to_string(port) + url.substr(rest);
}

bool write(const fs::path& file, const Json& json, bool bom, std::string* error) {
  std::string text = (bom ? kBom : "") + platform::codec::toJsonText(json, 2) + "\n";
  std::string why;
  if (platform::Files::writeFileAtomic(file, text.data(), text.size(), &why)) return true;
  if (error) *error = "cannot write " + file.string() + ": " + why;
  return false;
}

// readPackJson drops the mark while parsing, so the file itself has to be looked at again.
bool startsWithBom(const fs::path& file) {
  auto bytes = platform::Files::readFile(file);
  return bytes && bytes->size() >= 3 && (*bytes)[0] == 0xEF && (*bytes)[1] == 0xBB && (*bytes)[2] == 0xBF;
}

}  // namespace

bool writePackPorts(const fs::path& pack, const std::string& host, int webPort, int gamePort, DevLog& log,
                    std::string* error) {
  const fs::path configFile = pack / "config.xml";
  const fs::path listFile = pack / "serverlist.xml";
  auto config = readPackJson(configFile, log);
  auto list = readPackJson(listFile, log);
  if (!config || !list) {
    if (error) *error = "the pack has no readable " + std::string(!config ? "config.xml" : "serverlist.xml");
    return false;
  }
  // Only strings at the top level are examined; withPort hands back unchanged those that do not
  // name the host.
  for (auto& [name, value] : config->items())
    if (value.is_string()) value = withPort(value.get<std::string>(), host, webPort);

  auto servers = list->find("servers");
  if (servers != list->end() && servers->is_array()) {
    for (auto& server : *servers) {
      if (!server.is_object()) continue;
      auto ip = server.find("ip");
      if (ip == server.end() || !ip->is_string() || ip->get<std::string>() != host) continue;
      // The packaged list gives the port as text.
      server["port"] = std::to_string(gamePort);
    }
  }
  // The mark is checked as an argument, hence before write replaces that file.
  if (!write(configFile, *config, startsWithBom(configFile), error) ||
      !write(listFile, *list, startsWithBom(listFile), error))
    return false;
  log.line("pack: config.xml and serverlist.xml point at web port " + std::to_string(webPort) + " and game port " +
           std::to_string(gamePort));
  return true;
}

}  // namespace devserver
