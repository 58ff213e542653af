/*
 * Reads the application directory's descriptor into a plain struct. load() checks the file and its
 * size, then hands the text to parse(), which looks through the root element's children for the
 * id, version and extension ids. parse() reports a reason to its caller on failure, while load()
 * logs the problem and falls back to the default descriptor.
 */
#include "platform/ext/AppDescriptor.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/codec/Xml.h"
#include "platform/core/Log.h"

namespace platform::ext {

namespace {

// "ns:name" and "name" both match "name".
bool named(const codec::XmlNode& n, const char* local) {
  const char* name = n.name();
  const char* colon = std::strrchr(name, ':');
  return std::strcmp(colon ? colon + 1 : name, local) == 0;
}

codec::XmlNode child(const codec::XmlNode& parent, const char* local) {
  for (auto c : parent.children())
    if (c.type() == pugi::node_element && named(c, local)) return c;
  // An empty node tests false, which the "if (auto x = child(...))" lines in parse() rely on.
  return {};
}

std::string trimmed(const char* s) {
  std::string t(s);
  const char* ws = " \t\r\n";
  size_t a = t.find_first_not_of(ws);
  if (a == std::string::npos) return {};
  // The last non-blank exists because a first one was found. For " a b ", a is 1 and the last is
  // 3, so 3 characters are kept.
  return t.substr(a, t.find_last_not_of(ws) - a + 1);
}

}  // namespace

std::optional<AppDescriptor> AppDescriptor::parse(const std::string& xml, std::string* error) {
  std::string why;
  auto doc = codec::parseXml(xml, &why);
  if (!doc) {
    if (error) *error = why;
    return std::nullopt;
  }
  auto root = doc->document_element();
  if (!named(root, "application")) {
    if (error) *error = std::string("root element is <") + root.name() + ">, not <application>";
    return std::nullopt;
  }
  AppDescriptor d;
  // An absent element keeps the struct's default, whereas a present but blank one sets an empty
  // string.
  if (auto id = child(root, "id")) d.id = trimmed(id.text().get());
  if (auto v = child(root, "versionNumber")) d.versionNumber = trimmed(v.text().get());
  if (auto exts = child(root, "extensions")) {
    for (auto e : exts.children()) {
      if (e.type() != pugi::node_element || !named(e, "extensionID")) continue;
      std::string id = trimmed(e.text().get());
      if (!id.empty()) d.extensionIds.push_back(id);
    }
  }
  return d;
}

AppDescriptor AppDescriptor::load(const std::string& appDir) {
  const auto path = std::filesystem::path(appDir) / FILE_NAME;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::info("no {}; running without native extensions", path.string());
    return {};
  }
  // A descriptor is a few hundred bytes; anything huge is not one.
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  // The limit is 1 MiB, tested before the text is read into memory.
  if (ec || size > (1u << 20)) {
    log::error("{} is unreadable or too large; running without native extensions", path.string());
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string why;
  auto d = parse(text.str(), &why);
  if (!d) {
    log::error("{} is not a valid descriptor ({}); running without native extensions", path.string(), why);
    return {};
  }
  return *d;
}

}  // namespace platform::ext
