/*
 * Reads one server from JSON, tests its maintenance window and publishes it as the connection
 * target. Only a missing or unusable id rejects an entry; other bad members fall back to empty
 * text, 0 or false. The window test rewrites both bounds, turns them into epoch milliseconds with
 * parseUtc() and compares them with the clock, and a bound that fails to parse switches the window
 * off.
 */
#include "login/serverlist/ServerEntry.h"

#include <limits>

#include "login/files/ResServerFiles.h"
#include "platform/core/App.h"
#include "shell/config/GameConfig.h"
#include "tables/utils/Utils.h"

namespace game {

namespace {

std::optional<int32_t> int32Member(const Json& o, const char* name) {
  auto it = o.find(name);
  if (it == o.end()) return std::nullopt;
  // The range is checked on the wide value before the cast, so an oversized number counts as
  // unusable and does not wrap.
  auto v = VersionRules::integer(*it);
  if (!v || *v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(*v);
}

std::string textMember(const Json& o, const char* name) {
  auto it = o.find(name);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
  // January and February count as the last months of the year before, which puts the leap day at
  // the year's end.
  y -= m <= 2;
  // Rounds down for negative years too: January of year 0 becomes year -1 and belongs to era -1.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era is 400 years or 146097 days, and 719468 moves day 0 from 0000-03-01 to 1970-01-01. For
  // 1970-01-01: era 4, yoe 369, doy 306, doe 135080, and 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// One to `most` decimal digits.
bool number(std::string_view s, size_t& pos, size_t most, int& out) {
  // Stops after `most` digits and leaves the rest, so a five-digit year fails at the following
  // expect() for the slash. The cap also keeps v far from overflow.
  size_t start = pos;
  int v = 0;
  while (pos < s.size() && pos - start < most && s[pos] >= '0' && s[pos] <= '9') v = v * 10 + (s[pos++] - '0');
  out = v;
  return pos > start;
}

bool expect(std::string_view s, size_t& pos, char c) {
  if (pos >= s.size() || s[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

std::optional<ServerEntry> ServerEntry::fromJson(const Json& entry, std::string* error) {
  if (!entry.is_object()) {
    if (error) *error = "a server entry is not an object";
    return std::nullopt;
  }
  auto id = int32Member(entry, "id");
  if (!id) {
    if (error) *error = "a server entry has no usable id";
    return std::nullopt;
  }
  ServerEntry e;
  e.id = *id;
  e.name = textMember(entry, "name");
  // Text such as "1" does not count here, unlike for the integer members.
  if (auto it = entry.find("is_new"); it != entry.end())
    e.is_new = (it->is_boolean() && it->get<bool>()) || (it->is_number() && it->get<double>() == 1);
  e.ip = textMember(entry, "ip");
  e.port = int32Member(entry, "port").value_or(0);
  e.worldid = int32Member(entry, "worldid").value_or(0);
  e.maintain_begin = textMember(entry, "maintain_begin");
  e.maintain_end = textMember(entry, "maintain_end");
  return e;
}

std::optional<int64_t> ServerEntry::parseUtc(std::string_view s) {
  size_t pos = 0;
  int y, mo, d, h, mi, se;
  if (!number(s, pos, 4, y) || !expect(s, pos, '/') || !number(s, pos, 2, mo) || !expect(s, pos, '/') ||
      !number(s, pos, 2, d) || !expect(s, pos, ' ') || !number(s, pos, 2, h) || !expect(s, pos, ':') ||
      !number(s, pos, 2, mi) || !expect(s, pos, ':') || !number(s, pos, 2, se))
    return std::nullopt;
  // The whole remainder must match, so trailing characters reject the text as well.
  if (s.substr(pos) != " GMT") return std::nullopt;
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || se > 59) return std::nullopt;
  int64_t days = daysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
  // days is 64-bit, which keeps the whole sum in 64 bits. "1970/1/2 0:0:1 GMT" gives 1 day and 1
  // second, 86401000.
  return ((days * 24 + h) * 60 + mi) * 60000 + int64_t(se) * 1000;
}

bool ServerEntry::serverIsMaintain(std::string_view begin, std::string_view end) {
  return serverIsMaintain(begin, end, platform::App::instance().wallNow());
}

bool ServerEntry::serverIsMaintain(std::string_view begin, std::string_view end, int64_t nowMs) {
  if (begin.empty() || end.empty()) return false;
  auto b = parseUtc(Utils::convertDateStr(begin));
  auto e = parseUtc(Utils::convertDateStr(end));
  if (!b || !e) return false;
  // A window whose begin lies after its end is never in force.
  return nowMs >= *b && nowMs <= *e;
}

void ServerEntry::makeTarget() const {
  // These settings are static, so the entry made target last is the one that counts.
  GameConfig::ip = ip;
  GameConfig::port = port;
  GameConfig::gameConfigWorld = worldid;
}

std::string ServerEntry::maintainText() const {
  // Cuts the 10-character date off the end bound and keeps the space before the time: "2024-01-02
  // 03:00:00" leaves " 03:00:00". An end of 10 characters or fewer adds nothing.
  return "维护时间：" + maintain_begin + "至" + (maintain_end.size() > 10 ? maintain_end.substr(10) : std::string());
}

}  // namespace game
