/*
 * Converts a fight script between three forms: the hand-written source, the compact written form
 * and the frames in memory. fromSource parses key=value lines and hands each server block to the
 * report or loot writer, while read and write handle the hex form and mirror each other. Frames
 * keep the order of their lines. Both readers need a start line, and both report bad numbers
 * through BattleTextLine, so that errors carry a line number.
 */
#include "battle/report/BattleFile.h"

#include <stdexcept>

#include "battle/report/BattleReportWriter.h"
#include "platform/core/ByteArray.h"

namespace game {

namespace {

// Packs a list of typed fields into bytes, in the order written: "i8:5,i32:1" gives one byte and
// then a four-byte integer. A missing or empty body attribute gives an empty body.
std::vector<uint8_t> inlineBody(const BattleTextLine& line) {
  platform::ByteArray out;
  const std::string spec = line.text("body");
  size_t from = 0;
  while (from < spec.size()) {
    size_t comma = spec.find(',', from);
    if (comma == std::string::npos) comma = spec.size();
    const std::string field = spec.substr(from, comma - from);
    from = comma + 1;
    const size_t colon = field.find(':');
    if (colon == std::string::npos) line.fail("body field \"" + field + "\" has no type");
    // A throwaway line lends its number parsing and its error text, with the real line number, to
    // this single value.
    BattleTextLine value;
    value.number = line.number;
    value.values["v"] = field.substr(colon + 1);
    const int64_t n = value.num("v");
    const std::string type = field.substr(0, colon);
    if (type == "i8") {
      out.writeByte(static_cast<int>(n));
    } else if (type == "i16") {
      out.writeShort(static_cast<int>(n));
    } else if (type == "i32") {
      out.writeInt(static_cast<int32_t>(n));
    } else {
      line.fail("unknown body field type \"" + type + "\"");
    }
  }
  return out.bytes();
}

std::string hex(const std::vector<uint8_t>& bytes) {
  // The dash keeps an empty body visible as a third word, which read requires on every frame line.
  if (bytes.empty()) return "-";
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (uint8_t b : bytes) {
    s += digits[b >> 4];
    s += digits[b & 15];
  }
  return s;
}

std::vector<uint8_t> unhex(const std::string& s, size_t lineNo) {
  std::vector<uint8_t> out;
  if (s == "-") return out;
  auto nibble = [&](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    throw std::invalid_argument("line " + std::to_string(lineNo) + ": not a hex body");
  };
  // Checked before the loop, which takes the digits in pairs. Only lower-case digits are accepted,
  // as hex writes them: "1f" gives 31.
  if (s.size() % 2) throw std::invalid_argument("line " + std::to_string(lineNo) + ": odd hex body");
  for (size_t i = 0; i < s.size(); i += 2) out.push_back(static_cast<uint8_t>(nibble(s[i]) * 16 + nibble(s[i + 1])));
  return out;
}

}  // namespace

BattleFile BattleFile::fromSource(std::string_view text) {
  BattleFile file;
  bool started = false;
  // The server line whose block is being collected, or null outside a block. It points into lines,
  // which therefore has to stay unchanged during the loop.
  const BattleTextLine* open = nullptr;
  std::string block;
  const auto lines = BattleTextLine::parse(text);
  for (const auto& l : lines) {
    if (open) {
      if (l.kind != "end") {
        // Re-join the line for the block's own writer.
        block += l.kind;
        // Values are quoted again because parse removed the quotes; a name with a blank in it
        // would otherwise split into two words.
        for (const auto& [k, v] : l.values) block += " " + k + "=\"" + v + "\"";
        block += "\n";
        continue;
      }
      Frame f{true, static_cast<int32_t>(open->num("id")), {}};
      // The block is encoded only at its end line, once all its lines are gathered. Id 149 takes
      // loot lines, any other id report lines.
      f.body = f.id == 149 ? BattleLootWriter::fromText(block) : BattleReportWriter::fromText(block);
      file.frames.push_back(std::move(f));
      open = nullptr;
      block.clear();
      continue;
    }
    if (l.kind == "start") {
      if (started) l.fail("a second start line");
      started = true;
      // Without a kind the start stays UNASKED, the default of startKind.
      if (l.has("kind")) {
        file.startKind = static_cast<int32_t>(l.num("kind"));
        file.startParam = static_cast<int32_t>(l.num("param"));
      }
    } else if (l.kind == "client" || l.kind == "server") {
      if (!l.has("id")) l.fail("a frame without id");
      if (l.kind == "server" && !l.has("body")) {
        open = &l;
        continue;
      }
      file.frames.push_back({l.kind == "server", static_cast<int32_t>(l.num("id")), inlineBody(l)});
    } else {
      l.fail("unknown line kind \"" + l.kind + "\"");
    }
  }
  if (open) open->fail("server block without end");
  if (!started) throw std::invalid_argument("no start line");
  return file;
}

BattleFile BattleFile::read(std::string_view text) {
  BattleFile file;
  size_t lineNo = 0;
  size_t from = 0;
  bool started = false;
  while (from < text.size()) {
    size_t eol = text.find('\n', from);
    if (eol == std::string_view::npos) eol = text.size();
    const std::string line(text.substr(from, eol - from));
    from = eol + 1;
    ++lineNo;
    // Skipped after the count, so that line numbers in errors still match the text.
    if (line.empty()) continue;
    std::vector<std::string> words;
    size_t at = 0;
    while (at < line.size()) {
      size_t sp = line.find(' ', at);
      if (sp == std::string::npos) sp = line.size();
      // Runs of blanks produce no empty words, so the word counts checked below hold with extra
      // spacing too.
      if (sp > at) words.push_back(line.substr(at, sp - at));
      at = sp + 1;
    }
    auto number = [&](const std::string& w) {
      BattleTextLine v;
      v.number = lineNo;
      v.values["v"] = w;
      return static_cast<int32_t>(v.num("v"));
    };
    if (words[0] == "start") {
      started = true;
      if (words.size() == 4 && words[1] == "request") {
        file.startKind = number(words[2]);
        file.startParam = number(words[3]);
      } else if (words.size() != 2 || words[1] != "unasked") {
        throw std::invalid_argument("line " + std::to_string(lineNo) + ": malformed start");
      }
    } else if ((words[0] == "server" || words[0] == "client") && words.size() == 3) {
      file.frames.push_back({words[0] == "server", number(words[1]), unhex(words[2], lineNo)});
    } else {
      throw std::invalid_argument("line " + std::to_string(lineNo) + ": malformed frame");
    }
  }
  if (!started) throw std::invalid_argument("no start line");
  return file;
}

// Gives text that read accepts: the start line first, then one line per frame, each closed by a
// line break.
std::string BattleFile::write() const {
  std::string out = startKind == UNASKED
                        ? "start unasked\n"
                        : "start request " + std::to_string(startKind) + " " + std::to_string(startParam) + "\n";
  for (const auto& f : frames)
    out += std::string(f.fromServer ? "server " : "client ") + std::to_string(f.id) + " " + hex(f.body) + "\n";
  return out;
}

}  // namespace game
