/*
 * Reads, checks and stores the small text files of the login check and compares their versions.
 * The parse functions are lenient and put defaults or empty values in place of odd members, while
 * the valuesFit functions judge the raw JSON strictly; a caller that wants a sound file uses both.
 * readLocal takes such a test as its check and falls back from a damaged stored copy to the
 * packaged one. ConfigFile::apply publishes the settings to globals, among them RESROOT, which
 * fetchUrl needs. VersionRules holds the conversions and comparisons that the rest relies on.
 */
#include "login/files/ResServerFiles.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "login/LoginSettings.h"
#include "login/patch/VerConfig.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/io/HttpClient.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/Assets.h"

namespace game {

using platform::Files;

namespace {

// Separates text that is not JSON from JSON of another kind, such as an array, in the message.
// error may be null.
std::optional<Json> parseObject(std::string_view text, const char* file, std::string* error) {
  std::string why;
  auto json = platform::codec::parseJson(text, &why);
  if (!json) {
    if (error) *error = std::string(file) + " is not JSON: " + why;
    return std::nullopt;
  }
  if (!json->is_object()) {
    if (error) *error = std::string(file) + " is not a JSON object";
    return std::nullopt;
  }
  return json;
}

// A member of another type counts as absent, so the caller's default applies.
std::optional<std::string> textMember(const Json& o, const char* name) {
  auto it = o.find(name);
  if (it == o.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// A string counts only if all of it is a number: "12.5" gives 12.5, while "12MB" gives nothing
// because reading stops at the M.
std::optional<double> numberValue(const Json& v) {
  if (v.is_number()) return v.get<double>();
  if (v.is_string()) {
    const auto& s = v.get_ref<const std::string&>();
    double d = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    if (ec == std::errc() && p == s.data() + s.size() && !s.empty()) return d;
  }
  return std::nullopt;
}

std::optional<double> numberMember(const Json& o, const char* name) {
  auto it = o.find(name);
  if (it == o.end()) return std::nullopt;
  return numberValue(*it);
}

// Empty text is not a number here, so callers need no test of their own before converting.
bool allDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The cast matters where char is signed: the bytes of UTF-8 text above 0x7F would be negative and
// look like control characters.
bool hasControl(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  return false;
}

// Only s is lowered, so the prefix must be given in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

// What a member, when present, must be.
struct Rule {
  const char* member;
  const char* should;
  bool (*test)(const Json&);
};

// Whether every rule holds; otherwise *why names the file, the first member that fails and what it should be.
bool allFit(const Json& o, const char* file, std::initializer_list<Rule> rules, std::string* why) {
  for (const auto& r : rules) {
    auto it = o.find(r.member);
    if (it == o.end() || r.test(*it)) continue;
    // The offending value is cut to 80 bytes so that a large member cannot flood the log.
    if (why)
      *why = std::string(file) + ": \"" + r.member + "\" is " + platform::codec::toJsonText(*it).substr(0, 80) +
             ", not " + r.should;
    return false;
  }
  return true;
}

bool isText(const Json& v) { return v.is_string() && !hasControl(v.get_ref<const std::string&>()); }

// Floats are turned away first because integer() would cut 1.5 down to 1 and accept it. Strings
// such as "7" pass.
bool isInt32(const Json& v) {
  if (v.is_number_float()) return false;
  auto i = VersionRules::integer(v);
  return i && *i >= std::numeric_limits<int32_t>::min() && *i <= std::numeric_limits<int32_t>::max();
}

// A version number as ver.xml holds it: digits, as a string or a bare integer, within int32.
bool isVersionNumber(const Json& v) {
  if (v.is_number_integer()) return isInt32(v) && *VersionRules::integer(v) >= 0;
  if (!v.is_string()) return false;
  const auto& s = v.get_ref<const std::string&>();
  // The tests run in this order so that stoll sees at most ten digits and cannot throw.
  // "2147483648" has ten digits but exceeds int32 and is refused by the last test.
  return allDigits(s) && s.size() <= 10 && std::stoll(s) <= std::numeric_limits<int32_t>::max();
}

// from_chars also reads "inf" and "nan" from a string, hence the isfinite test.
bool isThreshold(const Json& v) {
  auto d = numberValue(v);
  return d && std::isfinite(*d) && *d >= 0;
}

// The size is asked before reading, so an oversized file is not loaded into memory. An empty
// result means missing, too large or unreadable.
std::optional<std::string> readFile(const AssetFile& f) {
  auto& files = Files::instance();
  auto size = files.size(f.root, f.relative);
  if (!size) return std::nullopt;
  if (*size > ResServerFiles::MAX_TEXT_BYTES) {
    platform::log::error("{} is {} bytes, more than a file of its kind may be; not read", f.url(), *size);
    return std::nullopt;
  }
  return files.readText(f.root, f.relative);
}

}  // namespace

// Fails only when the text is not a JSON object. Members that are missing or of the wrong type
// become defaults, which is why raw is kept for valuesFit.
std::optional<ConfigFile> ConfigFile::parse(std::string_view text, std::string* error) {
  auto json = parseObject(text, FILE_NAME, error);
  if (!json) return std::nullopt;
  ConfigFile c;
  c.raw = *json;
  c.name = textMember(c.raw, "name").value_or("");
  if (auto it = c.raw.find("pid"); it != c.raw.end()) {
    auto v = VersionRules::integer(*it);
    // A pid outside int32 is left unset instead of being narrowed to a different number.
    if (v && *v >= std::numeric_limits<int32_t>::min() && *v <= std::numeric_limits<int32_t>::max())
      c.pid = static_cast<int32_t>(*v);
  }
  if (auto it = c.raw.find("source"); it != c.raw.end()) c.source = VersionRules::text(*it);
  if (auto it = c.raw.find("sid"); it != c.raw.end()) c.sid = VersionRules::text(*it);
  if (auto it = c.raw.find("share"); it != c.raw.end()) c.share = VersionRules::integer(*it).value_or(0);
  c.url = textMember(c.raw, "url").value_or("");
  c.needloadsize = numberMember(c.raw, "needloadsize");
  c.downurl = textMember(c.raw, "downurl").value_or("");
  return c;
}

// Judges raw, not the parsed fields, because parse has already hidden wrong values behind
// defaults. A missing member passes.
bool ConfigFile::valuesFit(const Json& raw, std::string* why) {
  auto textOrNumber = [](const Json& v) { return isText(v) || (v.is_number() && std::isfinite(v.get<double>())); };
  auto address = [](const Json& v) {
    if (!isText(v)) return false;
    const auto& s = v.get_ref<const std::string&>();
    return startsWithNoCase(s, "http://") || startsWithNoCase(s, "https://");
  };
  return allFit(raw, FILE_NAME,
                {{"name", "a text", isText},
                 {"pid", "an int32", isInt32},
                 {"source", "a text", textOrNumber},
                 {"sid", "a text", textOrNumber},
                 {"share", "an int32", isInt32},
                 {"url", "an http or https address", address},
                 {"needloadsize", "a number of megabytes", isThreshold},
                 {"downurl", "a text", isText}},
                why);
}

// The globals are overwritten together, with one exception: without a usable pid the previous
// GameConfig::PID stays. An absent url empties RESROOT.
void ConfigFile::apply() const {
  GameConfig::configData = raw;
  GameConfig::isBanShu = isReview();
  if (pid) GameConfig::PID = *pid;
  // Without them the game-server login sends "robot" in their place.
  GameConfig::SOURCE = source.value_or("");
  GameConfig::SID = sid.value_or("");
  // Sharing is on for exactly 1; a missing or unreadable value leaves it off.
  GameConfig::IS_SHARE = share == 1;
  ResServerFiles::RESROOT = url;
  VerConfig::needloadsize = needloadsize;
  LoginSettings::apply(raw);
}

// The version members stay as JSON values because logverNewer treats strings and numbers
// differently.
std::optional<VerFile> VerFile::parse(std::string_view text, std::string* error) {
  auto json = parseObject(text, FILE_NAME, error);
  if (!json) return std::nullopt;
  VerFile v;
  v.raw = *json;
  // A missing member becomes JSON null, which integer() refuses and text() turns into an empty
  // string.
  auto member = [&](const char* name) {
    auto it = v.raw.find(name);
    return it == v.raw.end() ? Json() : *it;
  };
  v.display = VersionRules::text(member("display"));
  v.needver = member("needver");
  v.serverlist = member("serverlist");
  v.config = member("config");
  v.logver = member("logver");
  v.res = member("res");
  v.needloadsize = numberMember(v.raw, "needloadsize");
  return v;
}

// For logver and res, "1.2a" passes as text, while "99999999999" is refused: it is all digits but
// does not fit int32.
bool VerFile::valuesFit(const Json& raw, std::string* why) {
  // Text the version rule reads as 0 is kept; digits must fit.
  auto text = [](const Json& v) {
    return isVersionNumber(v) || (isText(v) && !allDigits(v.get_ref<const std::string&>()));
  };
  return allFit(raw, FILE_NAME,
                {{"display", "a text", isText},
                 {"needver", "a version number", isVersionNumber},
                 {"serverlist", "a version number", isVersionNumber},
                 {"config", "a version number", isVersionNumber},
                 {"logver", "a version number", text},
                 {"res", "a version number", text},
                 {"needloadsize", "a number of megabytes", isThreshold}},
                why);
}

std::optional<int64_t> VersionRules::integer(const Json& v) {
  if (v.is_number_integer()) {
    // An unsigned value above the int64 maximum would turn negative in the conversion below.
    if (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
      return std::nullopt;
    return v.get<int64_t>();
  }
  if (v.is_number_float()) {
    double d = v.get<double>();
    // Written as a negated range so that NaN, which fails every comparison, is refused too. Values
    // in range lose their fraction: 2.9 gives 2.
    if (!(d >= -9e15 && d <= 9e15)) return std::nullopt;
    return static_cast<int64_t>(d);
  }
  if (!v.is_string()) return std::nullopt;
  const auto& s = v.get_ref<const std::string&>();
  int64_t out = 0;
  const char* begin = s.data();
  // from_chars does not accept a leading plus sign, so it is skipped by hand and "+7" gives 7.
  if (!s.empty() && s[0] == '+') ++begin;
  auto [p, ec] = std::from_chars(begin, s.data() + s.size(), out);
  // The whole string must be used up: "12a" and a lone "+" give nothing.
  if (ec != std::errc() || p != s.data() + s.size() || begin == s.data() + s.size()) return std::nullopt;
  return out;
}

// Equal versions pass: local 5 against remote 5 is accepted, local 4 is too old.
bool VersionRules::tooOld(int64_t localNeedver, const Json& remoteNeedver) {
  return localNeedver < localInteger(remoteNeedver);
}

// A remote value that is missing or not an integer is not newer, so it triggers no fetch. A true
// result guarantees that integer(remote) has a value.
bool VersionRules::newer(const Json& local, const Json& remote) {
  auto r = integer(remote);
  return r && localInteger(local) < *r;
}

// The remote type picks the comparison. Two texts compare byte by byte, so "1.2" is older than
// "1.3"; a remote number needs a local text that is a number throughout, otherwise the answer is
// false.
bool VersionRules::logverNewer(const std::string& localText, const Json& remote) {
  if (remote.is_string()) return localText < remote.get_ref<const std::string&>();
  if (remote.is_number()) {
    double local = 0;
    auto [p, ec] = std::from_chars(localText.data(), localText.data() + localText.size(), local);
    if (localText.empty() || ec != std::errc() || p != localText.data() + localText.size()) return false;
    return local < remote.get<double>();
  }
  return false;
}

// A whole float loses its decimals, so 3.0 gives "3" where dump() would give "3.0"; 3.5 stays
// "3.5". Null and other types give an empty string.
std::string VersionRules::text(const Json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return v.dump();
  if (v.is_number_float()) {
    double d = v.get<double>();
    if (d == static_cast<double>(static_cast<int64_t>(d)) && d > -9e15 && d < 9e15)
      return std::to_string(static_cast<int64_t>(d));
    return v.dump();
  }
  return {};
}

std::string VersionRules::bare(const std::string& text) {
  // A value that is not plain digits would break the object if written bare.
  if (allDigits(text)) return text;
  return platform::codec::toJsonText(Json(text));
}

std::optional<std::string> ResServerFiles::readLocal(const std::string& name, std::string* where) {
  auto f = Assets::getResFile(name, false);
  if (!f) {
    platform::log::error("{} is neither in the storage directory nor in the package", name);
    return std::nullopt;
  }
  if (where) *where = f->url();
  auto text = readFile(*f);
  if (!text) platform::log::error("{} cannot be read", f->url());
  return text;
}

// A stored copy that fails the check is renamed out of the way, so that later lookups no longer
// find it, and the packaged copy must pass the same check. *where is written only when a text is
// returned, so it names the copy really used.
std::optional<std::string> ResServerFiles::readLocal(const std::string& name, const Check& check, std::string* where) {
  auto f = Assets::getResFile(name, false);
  if (!f) {
    platform::log::error("{} is neither in the storage directory nor in the package", name);
    return std::nullopt;
  }
  // This reason stands when readFile gives nothing, since check does not run then and cannot fill
  // it in.
  std::string why = "it cannot be read";
  auto text = readFile(*f);
  if (text && check(*text, &why)) {
    if (where) *where = f->url();
    return text;
  }
  if (f->root == Files::Root::Storage) {
    std::string aside = f->relative + DAMAGED;
    std::string error;
    if (Files::instance().rename(f->relative, aside, &error))
      platform::log::error("the stored {} is damaged ({}); set aside as {}, the packaged copy is used", name, why,
                           aside);
    else
      platform::log::error("the stored {} is damaged ({}) and cannot be set aside: {}", name, why, error);
    // Addressed directly in the package instead of through getResFile, because the stored copy is
    // still in place if the rename failed.
    AssetFile packaged;
    packaged.root = Files::Root::App;
    packaged.relative = f->relative;
    text = Files::instance().exists(packaged.root, packaged.relative) ? readFile(packaged) : std::nullopt;
    // Set again, or the stored copy's fault would be reported for the packaged one.
    why = "it cannot be read";
    if (text && check(*text, &why)) {
      if (where) *where = packaged.url();
      return text;
    }
    // Makes the error below name the copy that was tried last.
    f = packaged;
  }
  platform::log::error("{} is not usable: {}", f->url(), why);
  return std::nullopt;
}

// Bypasses the storage directory, which readLocal would prefer, so the caller can compare the
// package with a stored copy.
std::optional<std::string> ResServerFiles::readPackaged(const std::string& name) {
  AssetFile f;
  f.root = Files::Root::App;
  f.relative = name;
  if (!Files::instance().exists(f.root, f.relative)) return std::nullopt;
  return readFile(f);
}

// RESROOT and the name are joined as they stand, so the configured url has to end with its own
// separator.
std::string ResServerFiles::fetchUrl(const std::string& name, const std::string& value) {
  return platform::urlWithVersion(RESROOT + name, value);
}

// A false result tells the caller to go on recording the old local version.
bool ResServerFiles::SaveTextData(const std::string& text, const std::string& fileName) {
  std::string why;
  if (!Files::instance().write(fileName, text, &why)) {
    platform::log::error("cannot save {} in the storage directory: {}", fileName, why);
    return false;
  }
  return true;
}

// Returns the entries of "servers" unchanged, minus those whose id is missing or does not fit
// int32. Of three entries with ids 1, "2" and "x", the first two remain.
std::optional<Json> ResServerFiles::parseServerList(std::string_view text, std::string* error) {
  auto json = parseObject(text, SERVERLIST, error);
  if (!json) return std::nullopt;
  auto it = json->find("servers");
  if (it == json->end() || !it->is_array()) {
    if (error) *error = "serverlist.xml has no \"servers\" array";
    return std::nullopt;
  }
  Json servers = Json::array();
  for (const auto& entry : *it) {
    // entry is const, and operator[] on a const value needs the key to be there, so the type and
    // the key are tested first.
    auto id = entry.is_object() && entry.contains("id") ? VersionRules::integer(entry["id"]) : std::nullopt;
    if (!id || *id < std::numeric_limits<int32_t>::min() || *id > std::numeric_limits<int32_t>::max()) {
      platform::log::warn("serverlist.xml: an entry without a usable id is left out: {}",
                          platform::codec::toJsonText(entry).substr(0, 200));
      continue;
    }
    servers.push_back(entry);
  }
  // A list with nothing usable counts as a failure, so the caller can fall back to another copy
  // instead of adopting an empty list.
  if (servers.empty()) {
    if (error) *error = "serverlist.xml lists no usable server";
    return std::nullopt;
  }
  return servers;
}

// After this, fetchUrl has no root until ConfigFile::apply sets one again.
void ResServerFiles::resetStatics() {
  RESROOT.clear();
  LOGCHANGE = false;
}

}  // namespace game
