#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/codec/Json.h"

namespace game {

using platform::codec::Json;

// "config.xml": how the build names itself and where its resource server is (JSON despite the name).
struct ConfigFile {
  static constexpr const char* FILE_NAME = "config.xml";
  static constexpr const char* REVIEW_NAME = "banshu";

  Json raw;
  std::string name;
  std::optional<int32_t> pid;
  std::optional<std::string> source;
  std::optional<std::string> sid;
  int64_t share = 0;
  std::string url;
  std::optional<double> needloadsize;
  std::string downurl;

  // nullopt with a reason when the text is not a JSON object.
  static std::optional<ConfigFile> parse(std::string_view text, std::string* error = nullptr);
  // Whether every member the client reads fits its type and range (text where text stands, an http or https
  // address for "url", an int32 "pid" ...); false with the member named when one does not.
  static bool valuesFit(const Json& raw, std::string* why = nullptr);
  bool isReview() const { return name == REVIEW_NAME; }
  // Writes the build's identity and addresses into GameConfig, the login settings, the resource root and the
  // patcher's Wi-Fi threshold.
  void apply() const;
};

// "ver.xml": the client version and the version of every file that can be refreshed. Members are kept as read
// (a JSON string or a bare number); the readers below convert them.
struct VerFile {
  static constexpr const char* FILE_NAME = "ver.xml";

  Json raw;
  std::string display;
  Json needver, serverlist, config, logver, res;
  std::optional<double> needloadsize;

  static std::optional<VerFile> parse(std::string_view text, std::string* error = nullptr);
  // Whether the members of a local copy fit their form: "needver", "serverlist" and "config" as digits (a
  // string of digits or a bare non-negative integer) within int32; "logver" and "res" the same, or a text that
  // is not digits; "display" a text; "needloadsize" a finite non-negative number. Texts hold no control
  // characters. False with the member named when one does not. A remote copy is read as it stands.
  static bool valuesFit(const Json& raw, std::string* why = nullptr);
};

// The comparisons of the refresh check, on members as they stand in ver.xml.
struct VersionRules {
  VersionRules() = delete;
  // A JSON integer or a text of decimal digits (with an optional sign); nullopt for anything else.
  static std::optional<int64_t> integer(const Json& v);
  // The local reading of needver, serverlist and config: a value that is not a number is 0.
  static int64_t localInteger(const Json& v) { return integer(v).value_or(0); }
  // The client is too old for the resource server.
  static bool tooOld(int64_t localNeedver, const Json& remoteNeedver);
  // serverlist and config: newer as integers; a remote value that is not a number is never newer.
  static bool newer(const Json& local, const Json& remote);
  // logver: a remote JSON string compares as text, a remote number as a number.
  static bool logverNewer(const std::string& localText, const Json& remote);
  // The member as text: a string as it stands, a number in decimal, anything else empty.
  static std::string text(const Json& v);
  // The member as the new ver.xml writes it: bare when it is plain digits, else as a JSON string.
  static std::string bare(const std::string& text);
};

// Where the resource-server files live and how they are read, fetched and saved.
struct ResServerFiles {
  ResServerFiles() = delete;
  static constexpr const char* SERVERLIST = "serverlist.xml";
  static constexpr const char* CHANGELOG = "changelog.xml";
  static constexpr const char* FILELIST = "filelist.xml";
  // The largest file of this kind that is read or fetched.
  static constexpr size_t MAX_TEXT_BYTES = size_t(4) << 20;

  // The configured resource-server directory ("url" of config.xml, ending in "/").
  static inline std::string RESROOT;
  // The change log was refreshed in this run.
  static inline bool LOGCHANGE = false;

  // The text of a file at the roots, the storage copy first; nullopt (and a log line) when neither exists or
  // it cannot be read. *where receives the URL of the copy that was read.
  static std::optional<std::string> readLocal(const std::string& name, std::string* where = nullptr);
  // Whether a text reads as its file; false with a reason when it does not.
  using Check = std::function<bool(const std::string& text, std::string* why)>;
  // The local text of a file that passes the check. A storage copy that does not pass is damaged: it is set
  // aside (renamed to name + DAMAGED, logged) and the packaged copy is read instead, so this start and later
  // ones go on. nullopt (logged) when no copy passes.
  static std::optional<std::string> readLocal(const std::string& name, const Check& check,
                                              std::string* where = nullptr);
  static constexpr const char* DAMAGED = ".damaged";
  // The packaged copy alone.
  static std::optional<std::string> readPackaged(const std::string& name);
  // RESROOT + name + "?v=" + value.
  static std::string fetchUrl(const std::string& name, const std::string& value);
  // Writes the text at the storage root as UTF-8 without a byte-order mark, replacing the earlier copy.
  static bool SaveTextData(const std::string& text, const std::string& fileName);
  // The "servers" of a server list: a non-empty array of entries with an integer id; entries that are not
  // usable are dropped with a log line. nullopt with a reason when nothing usable is left.
  static std::optional<Json> parseServerList(std::string_view text, std::string* error = nullptr);

  static void resetStatics();
};

}  // namespace game
