/*
 * Turns readable battle lines into the binary bodies that the report classes read. BattleTextLine
 * splits the text into a kind and key=value pairs; the two writers then emit big or small fields
 * in a fixed order, with no names or separators in the output. That order and the version checks
 * must match BattleHeaderInfo and BattleCardInfo, or the reader takes later bytes for the wrong
 * fields. Errors are thrown as std::invalid_argument.
 */
#include "battle/report/BattleReportWriter.h"

#include <charconv>
#include <stdexcept>

#include "platform/core/ByteArray.h"

namespace game {

namespace {

// Keeps empty parts: "a,,b" gives three parts and an empty string gives one empty part, which is
// why callers test for an empty list first.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  size_t from = 0;
  while (from <= s.size()) {
    const size_t at = s.find(sep, from);
    out.push_back(s.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return out;
}

int64_t toNumber(const BattleTextLine& line, const std::string& key, const std::string& v) {
  int64_t n = 0;
  const char* end = v.data() + v.size();
  auto [p, ec] = std::from_chars(v.data(), end, n);
  // The whole text has to be used up: "12x" stops at the x and fails, and an empty text fails as
  // well.
  if (ec != std::errc() || p != end) line.fail("\"" + key + "\" is not a whole number: " + v);
  return n;
}

void text(platform::ByteArray& out, const std::string& s) { out.writeUTF(s); }

}  // namespace

// A missing key and an empty value both give def; a value that is present but malformed fails
// instead.
int64_t BattleTextLine::num(const std::string& key, int64_t def) const {
  auto it = values.find(key);
  if (it == values.end() || it->second.empty()) return def;
  return toNumber(*this, key, it->second);
}

std::string BattleTextLine::text(const std::string& key) const {
  auto it = values.find(key);
  return it == values.end() ? std::string() : it->second;
}

void BattleTextLine::fail(const std::string& why) const {
  throw std::invalid_argument("line " + std::to_string(number) + ": " + why);
}

// Blank lines and comment lines yield no entry but are counted, so each entry keeps its line
// number in the text. Quoted values may hold blanks and #, but no quote mark, as there is no
// escape. In `card id=5 name="A B" # x` the kind is card and the values are 5 and A B.
std::vector<BattleTextLine> BattleTextLine::parse(std::string_view text) {
  std::vector<BattleTextLine> lines;
  size_t number = 0;
  size_t from = 0;
  while (from < text.size()) {
    size_t eol = text.find('\n', from);
    if (eol == std::string_view::npos) eol = text.size();
    std::string_view raw = text.substr(from, eol - from);
    from = eol + 1;
    ++number;
    BattleTextLine line;
    line.number = number;
    size_t i = 0;
    auto skipBlanks = [&] {
      while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t' || raw[i] == '\r')) ++i;
    };
    skipBlanks();
    if (i >= raw.size() || raw[i] == '#') continue;
    while (i < raw.size() && raw[i] != ' ' && raw[i] != '\t' && raw[i] != '\r') line.kind += raw[i++];
    for (;;) {
      skipBlanks();
      // A # starts a comment only where a new key could begin; inside an unquoted value it is an
      // ordinary character.
      if (i >= raw.size() || raw[i] == '#') break;
      std::string key;
      while (i < raw.size() && raw[i] != '=' && raw[i] != ' ' && raw[i] != '\t') key += raw[i++];
      if (i >= raw.size() || raw[i] != '=') line.fail("\"" + key + "\" has no value");
      ++i;
      std::string value;
      if (i < raw.size() && raw[i] == '"') {
        const size_t close = raw.find('"', i + 1);
        if (close == std::string_view::npos) line.fail("unclosed text of \"" + key + "\"");
        value = std::string(raw.substr(i + 1, close - i - 1));
        i = close + 1;
      } else {
        while (i < raw.size() && raw[i] != ' ' && raw[i] != '\t' && raw[i] != '\r') value += raw[i++];
      }
      // A key given twice keeps its last value.
      line.values[key] = value;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<uint8_t> BattleReportWriter::fromText(std::string_view text) { return BattleReportWriter(text).bytes(); }

// Goes over the lines twice: first to find the header and count the layout records, then to write
// the rest in source order. The header may thus stand anywhere, but card and goddess lines belong
// before the actions, because the reader expects all layout records first.
BattleReportWriter::BattleReportWriter(std::string_view source) {
  const auto lines = BattleTextLine::parse(source);
  const BattleTextLine* head = nullptr;
  int64_t records = 0;
  for (const auto& l : lines) {
    if (l.kind == "header") {
      if (head) l.fail("a second header");
      head = &l;
    }
    if (l.kind == "card" || l.kind == "goddess") ++records;
  }
  if (!head) throw std::invalid_argument("no header line");
  const int64_t ver = head->num("ver");
  platform::ByteArray out;
  out.writeByte(static_cast<int>(ver));
  out.writeByte(static_cast<int>(head->num("isLeft")));
  out.writeByte(static_cast<int>(head->num("type")));
  out.writeByte(static_cast<int>(head->num("bouts")));
  // The count defaults to the number of card and goddess lines; a crtCount in the header overrides
  // it.
  out.writeByte(static_cast<int>(head->num("crtCount", records)));
  out.writeByte(static_cast<int>(head->num("result")));
  out.writeByte(static_cast<int>(head->num("resultLevel")));
  out.writeInt(static_cast<int32_t>(head->num("barrierId")));
  if (ver >= 3) {
    out.writeInt(static_cast<int32_t>(head->num("fightPower1")));
    out.writeInt(static_cast<int32_t>(head->num("fightPower2")));
    for (const char* k : {"level1", "level2", "camp1", "camp2", "rank1", "rank2"})
      out.writeByte(static_cast<int>(head->num(k)));
  }
  text(out, head->text("attacker"));
  text(out, head->text("defender"));

  auto i32 = [&](const BattleTextLine& l, const char* k) { out.writeInt(static_cast<int32_t>(l.num(k))); };
  auto i16 = [&](const BattleTextLine& l, const char* k) { out.writeShort(static_cast<int>(l.num(k))); };
  auto i8 = [&](const BattleTextLine& l, const char* k) { out.writeByte(static_cast<int>(l.num(k))); };
  static const std::map<std::string, int> kTypes = {
      {"skill", 1},     {"dodge", 2},      {"damage", 3},     {"death", 4},   {"bout", 5},
      {"addbuff", 6},   {"removebuff", 7}, {"suck", 8},       {"rebound", 9}, {"revive", 10},
      {"dropcard", 11}, {"dropitem", 12},  {"dropequip", 13}, {"fury", 14}};
  for (const auto& l : lines) {
    if (l.kind == "header") continue;
    // The reader tells the two forms apart by position, not by line kind, so a goddess line needs
    // position 19 or 20 and a card line any other.
    if (l.kind == "goddess") {
      i8(l, "pos");
      i32(l, "id");
      i8(l, "level");
      i32(l, "attack");
      text(out, l.text("name"));
      i32(l, "buff");
      i16(l, "fury");
      if (ver >= 7) i32(l, "skill");
    } else if (l.kind == "card") {
      i8(l, "pos");
      for (const char* k : {"id", "level", "hp", "maxHp", "attack"}) i32(l, k);
      text(out, l.text("name"));
      if (ver >= 2) {
        i32(l, "buff");
        i32(l, "captain");
      }
      if (ver >= 3) {
        std::vector<std::string> slots;
        if (!l.text("equip").empty()) slots = split(l.text("equip"), ',');
        if (slots.size() > 6) l.fail("more than six equipment slots");
        // The body has six slots whatever the line gives, so missing ones are filled with zeros.
        // With equip=301:5 the first slot is id 301, level 5, rush 0 and the other five are empty.
        // To leave a gap, write 0, as in 0,302:2; an empty entry fails as a number.
        slots.resize(6, "0:0:0");
        for (const auto& s : slots) {
          auto parts = split(s, ':');
          parts.resize(3, "0");
          out.writeShort(static_cast<int>(toNumber(l, "equip", parts[0])));
          out.writeByte(static_cast<int>(toNumber(l, "equip", parts[1])));
          if (ver >= 6) out.writeByte(static_cast<int>(toNumber(l, "equip", parts[2])));
        }
      }
      if (ver >= 5) i8(l, "rush");
    } else {
      int type = 0;
      if (l.kind == "action") {
        // An action line gives its type as a number, so it can also write types that have no name
        // in the table.
        type = static_cast<int>(l.num("type"));
      } else {
        auto it = kTypes.find(l.kind);
        if (it == kTypes.end()) l.fail("unknown line kind \"" + l.kind + "\"");
        type = it->second;
      }
      // Taken before the type byte is written, so each offset points at the start of its action
      // within the body.
      actionOffsets_.push_back(out.length());
      out.writeByte(type);
      switch (type) {
        case 1:
          i8(l, "src"), i32(l, "id");
          break;
        case 2:
        case 4:
          i8(l, "src");
          break;
        case 3:
          i8(l, "src"), i32(l, "hp"), i32(l, "flags");
          break;
        case 5:
          i8(l, "n");
          break;
        case 6:
        case 7:
        case 11:
        case 13:
          i8(l, "src"), i32(l, "id");
          break;
        case 8:
        case 10:
          i8(l, "src"), i32(l, "hp");
          break;
        case 9:
          i8(l, "src"), i8(l, "target"), i32(l, "hp");
          break;
        case 12:
          i8(l, "src"), i8(l, "kind"), i32(l, "id");
          break;
        case 14:
          i8(l, "src"), i16(l, "value");
          break;
        // An unlisted type is written as its type byte alone, with no fields after it.
        default:
          break;
      }
    }
  }
  bytes_ = out.bytes();
}

// Writes one loot head and then eight bytes per line entry: type and num as shorts, id as an
// integer.
std::vector<uint8_t> BattleLootWriter::fromText(std::string_view source) {
  platform::ByteArray out;
  bool head = false;
  for (const auto& l : BattleTextLine::parse(source)) {
    if (l.kind == "loot") {
      if (head) l.fail("a second loot line");
      head = true;
      // With countDown=none the field is left out altogether, which makes the body four bytes
      // shorter; a missing countDown still writes a number.
      if (l.text("countDown") != "none") out.writeInt(static_cast<int32_t>(l.num("countDown")));
      out.writeInt(static_cast<int32_t>(l.num("exp")));
      out.writeInt(static_cast<int32_t>(l.num("gold")));
      auto boxes = l.text("boxes").empty() ? std::vector<std::string>{} : split(l.text("boxes"), ',');
      if (boxes.size() > 4) l.fail("more than four boxes");
      // There are four box values in each body: boxes=5,7 is written as 5, 7, 0, 0.
      boxes.resize(4, "0");
      for (const auto& b : boxes) out.writeInt(static_cast<int32_t>(toNumber(l, "boxes", b)));
    } else if (l.kind == "line") {
      // Entries are written as they are met, so the head must already be in the output.
      if (!head) l.fail("a loot line before the loot head");
      out.writeShort(static_cast<int>(l.num("type")));
      out.writeShort(static_cast<int>(l.num("num")));
      out.writeInt(static_cast<int32_t>(l.num("id")));
    } else {
      l.fail("unknown line kind \"" + l.kind + "\"");
    }
  }
  if (!head) throw std::invalid_argument("no loot line");
  return out.bytes();
}

}  // namespace game
