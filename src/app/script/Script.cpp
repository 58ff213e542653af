/*
 * Turns script text into a list of checked steps, or into one error tied to a line. loadScript
 * reads a file of limited size and hands its text to parseScript, which walks the lines, checks
 * their bytes, splits them with tokenize and gives the tokens to parseStep. The helpers below them
 * report bad input by throwing Failure; parseScript catches it and adds the line number. The
 * kForms table ties step names, kinds and usage texts together for both parsing and messages.
 * Coordinates are checked here against the stage size, so ScriptRunner can use the numbers as they
 * come.
 */
#include "app/script/Script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/display/KeyboardEvent.h"

namespace script {

namespace {

constexpr int64_t kMaxMs = 86400000;  // one day of client time
// 1048576 bytes. The message in loadScript spells this limit out as 1 MiB, so the two must change
// together.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

// The quoted flag is kept because the text alone cannot tell 5 from "5"; numbers, step names, keys
// and screen ids refuse the quoted form.
struct Token {
  std::string text;
  bool quoted = false;
};

// Thrown by the parsing helpers, which do not know their line; parseScript supplies it.
struct Failure {
  std::string message;
};

bool validUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the number of bytes that must follow: 0xE2 >> 4 is 0xE, so two. A stray
    // continuation byte such as 0x80 matches no pattern and gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, and lead bytes above 0xF4 lie past
    // the Unicode range.
    if (extra < 0 || (extra == 1 && c < 0xC2) || (extra == 3 && c > 0xF4)) return false;
    // Must come before the reads of s[i + k]. The remaining size includes the lead byte, hence <=:
    // with two bytes left and extra 2, the sequence is one byte short.
    if (s.size() - i <= static_cast<size_t>(extra)) return false;  // truncated
    for (int k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    if (extra == 2) {
      auto c1 = static_cast<unsigned char>(s[i + 1]);
      if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0)) return false;  // overlong, surrogates
    } else if (extra == 3) {
      auto c1 = static_cast<unsigned char>(s[i + 1]);
      if ((c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 >= 0x90)) return false;  // overlong, past U+10FFFF
    }
    i += static_cast<size_t>(extra) + 1;
  }
  return true;
}

// Splits a line into words and quoted strings; a word starting with '#' begins a comment. `used` is the part
// of the line that holds the tokens.
std::vector<Token> tokenize(std::string_view line, std::string_view& used) {
  std::vector<Token> out;
  // first and last bracket the tokens in the line, so `used` can be cut from it without the
  // surrounding blanks or the comment.
  size_t i = 0, first = std::string_view::npos, last = 0;
  auto space = [](char c) { return c == ' ' || c == '\t'; };
  while (true) {
    while (i < line.size() && space(line[i])) ++i;
    // '#' is tested only where a token would begin: a#b stays one word, and a '#' within quotes is
    // plain text.
    if (i >= line.size() || line[i] == '#') break;
    if (first == std::string_view::npos) first = i;
    Token t;
    if (line[i] == '"') {
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\') {
          // A backslash at the end of the line leaves closed false, so it is reported as unclosed
          // text.
          if (i >= line.size()) break;
          char e = line[i++];
          if (e != '"' && e != '\\') throw Failure{std::string("unknown escape \\") + e + " in quoted text"};
          t.text += e;
        } else {
          t.text += c;
        }
      }
      if (!closed) throw Failure{"quoted text is not closed"};
      // Without this check "a"b would pass as two tokens.
      if (i < line.size() && !space(line[i])) throw Failure{"a space must follow the closing quote"};
    } else {
      while (i < line.size() && !space(line[i])) {
        if (line[i] == '"') throw Failure{"a quote inside a word; quote the whole text"};
        t.text += line[i++];
      }
    }
    // One past the token, closing quote included.
    last = i;
    out.push_back(std::move(t));
  }
  used = first == std::string_view::npos ? std::string_view{} : line.substr(first, last - first);
  return out;
}

// from_chars stops at the first character it cannot use, so comparing r.ptr with the end is what
// refuses 5s or 1.5. It also reports values too large for int64_t. Zero is accepted; as a timeout
// it makes a wait check its condition just once.
int64_t parseMs(const Token& t, const char* what) {
  int64_t v = -1;
  const char* b = t.text.data();
  const char* e = b + t.text.size();
  auto r = std::from_chars(b, e, v);
  if (t.quoted || t.text.empty() || r.ec != std::errc() || r.ptr != e || v < 0 || v > kMaxMs)
    throw Failure{std::string(what) + " must be a whole number of milliseconds from 0 to " + std::to_string(kMaxMs) +
                  ", not '" + t.text + "'"};
  return v;
}

double parseCoord(const Token& t, const char* axis, double limit) {
  // Letting only digits and dots through keeps out signs, exponents, inf and nan. This is also why
  // no lower bound is tested below.
  bool plain = !t.quoted && !t.text.empty() &&
               std::all_of(t.text.begin(), t.text.end(), [](char c) { return std::isdigit(uint8_t(c)) || c == '.'; });
  double v = 0;
  if (plain) {
    const char* b = t.text.data();
    const char* e = b + t.text.size();
    auto r = std::from_chars(b, e, v, std::chars_format::fixed);
    // A second dot ends the number early: for 1.2.3 r.ptr stops before .3 and the token is
    // refused.
    plain = r.ec == std::errc() && r.ptr == e && std::isfinite(v);
  }
  if (!plain) throw Failure{std::string(axis) + " must be a number, not '" + t.text + "'"};
  // The limit itself is accepted, so X 960 passes on a stage 960 wide.
  if (v > limit)
    throw Failure{std::string(axis) + " " + t.text + " is outside the stage (0 to " + std::to_string(int(limit)) + ")"};
  return v;
}

std::string lower(std::string_view s) {
  std::string out(s);
  // The cast matters because tolower is undefined for negative char values, which bytes above 0x7F
  // can be.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

struct Form {
  const char* name;
  StepKind kind;
  const char* usage;
};
// Each StepKind needs an entry, because formOf relies on finding one. A new entry also needs a
// case in parseStep, where its arguments are counted and read.
constexpr std::array<Form, 15> kForms{{
    {"wait", StepKind::Wait, "wait MS"},
    {"wait-screen", StepKind::WaitScreen, "wait-screen ID [TIMEOUT_MS]"},
    {"wait-text", StepKind::WaitText, "wait-text \"...\" [TIMEOUT_MS]"},
    {"wait-focus", StepKind::WaitFocus, "wait-focus [TIMEOUT_MS]"},
    {"tap", StepKind::Tap, "tap X Y"},
    {"press", StepKind::Press, "press X Y MS"},
    {"drag", StepKind::Drag, "drag X1 Y1 X2 Y2 MS"},
    {"key", StepKind::Key, "key NAME"},
    {"text", StepKind::Text, "text \"...\""},
    {"screenshot", StepKind::Screenshot, "screenshot FILE"},
    {"expect-screen", StepKind::ExpectScreen, "expect-screen ID"},
    {"expect-text", StepKind::ExpectText, "expect-text \"...\""},
    {"expect-on-stage", StepKind::ExpectOnStage, "expect-on-stage"},
    {"expect-apart", StepKind::ExpectApart, "expect-apart"},
    {"quit", StepKind::Quit, "quit"},
}};

const Form& formOf(StepKind kind) {
  // The result is dereferenced without a test against end(), which holds as long as kForms covers
  // the whole enum.
  return *std::find_if(kForms.begin(), kForms.end(), [kind](const Form& f) { return f.kind == kind; });
}

void needArgs(const Form& form, const std::vector<Token>& t, size_t min, size_t max) {
  // Leaves out the step name. An empty token list would wrap around here; parseScript skips such
  // lines first.
  size_t n = t.size() - 1;
  if (n < min || n > max) throw Failure{std::string("expected '") + form.usage + "'"};
}

std::string screenId(const Token& t) {
  // Only the form is checked. Whether a screen with this id exists shows when the step runs.
  if (t.quoted) throw Failure{"a screen id is a bare word, not quoted text"};
  return t.text;
}

std::string quotedText(const Token& t, const Form& form) {
  if (!t.quoted) throw Failure{std::string("expected '") + form.usage + "': the text must be in double quotes"};
  // Every string contains the empty one, so an empty wait-text or expect-text would match the
  // first visible field.
  if (t.text.empty()) throw Failure{"the quoted text is empty"};
  return t.text;
}

Step parseStep(const std::vector<Token>& t, const ParseOptions& o) {
  if (t[0].quoted) throw Failure{"a line must start with a step name"};
  // Step names are matched exactly, while key names are lowered first: Tap is unknown, but key
  // Enter works.
  auto it = std::find_if(kForms.begin(), kForms.end(), [&](const Form& f) { return t[0].text == f.name; });
  if (it == kForms.end()) throw Failure{"unknown step '" + t[0].text + "'"};
  const Form& form = *it;
  Step s;
  s.kind = form.kind;
  // In each case needArgs runs first, since the lines after it index t without checking its size.
  switch (form.kind) {
    case StepKind::Wait:
      needArgs(form, t, 1, 1);
      s.ms = parseMs(t[1], "MS");
      break;
    case StepKind::WaitScreen:
      needArgs(form, t, 1, 2);
      s.arg = screenId(t[1]);
      s.ms = t.size() > 2 ? parseMs(t[2], "TIMEOUT_MS") : o.defaultWaitLimitMs;
      break;
    case StepKind::WaitText:
      needArgs(form, t, 1, 2);
      s.arg = quotedText(t[1], form);
      s.ms = t.size() > 2 ? parseMs(t[2], "TIMEOUT_MS") : o.defaultWaitLimitMs;
      break;
    case StepKind::WaitFocus:
      needArgs(form, t, 0, 1);
      s.ms = t.size() > 1 ? parseMs(t[1], "TIMEOUT_MS") : o.defaultWaitLimitMs;
      break;
    case StepKind::Tap:
      needArgs(form, t, 2, 2);
      s.x1 = parseCoord(t[1], "X", o.stageWidth);
      s.y1 = parseCoord(t[2], "Y", o.stageHeight);
      break;
    case StepKind::Press:
      needArgs(form, t, 3, 3);
      s.x1 = parseCoord(t[1], "X", o.stageWidth);
      s.y1 = parseCoord(t[2], "Y", o.stageHeight);
      s.ms = parseMs(t[3], "MS");
      break;
    case StepKind::Drag:
      needArgs(form, t, 5, 5);
      s.x1 = parseCoord(t[1], "X1", o.stageWidth);
      s.y1 = parseCoord(t[2], "Y1", o.stageHeight);
      s.x2 = parseCoord(t[3], "X2", o.stageWidth);
      s.y2 = parseCoord(t[4], "Y2", o.stageHeight);
      s.ms = parseMs(t[5], "MS");
      break;
    case StepKind::Key: {
      needArgs(form, t, 1, 1);
      // Modifiers first: shift+tab, ctrl+a.
      std::string name = t[1].quoted ? std::string() : lower(t[1].text);
      // Takes modifiers off the front: ctrl+shift+a sets ctrl, then shift, and leaves a. A plus at
      // the very end is not split off, so ctrl+ goes to keyByName whole and is refused as an
      // unknown key.
      for (size_t plus; (plus = name.find('+')) != std::string::npos && plus + 1 < name.size();) {
        std::string mod = name.substr(0, plus);
        if (mod == "shift")
          s.shift = true;
        else if (mod == "ctrl")
          s.ctrl = true;
        else
          throw Failure{"unknown modifier '" + mod + "' (shift or ctrl)"};
        name = name.substr(plus + 1);
      }
      auto k = t[1].quoted ? std::nullopt : keyByName(name);
      if (!k) throw Failure{"unknown key '" + t[1].text + "'"};
      // Keeps the modifiers, so Ctrl+A is stored as ctrl+a.
      s.arg = lower(t[1].text);
      s.keyCode = k->keyCode;
      // A key held with ctrl types nothing.
      s.charCode = s.ctrl ? 0 : k->charCode;
      break;
    }
    case StepKind::Text:
    case StepKind::ExpectText:
      needArgs(form, t, 1, 1);
      s.arg = quotedText(t[1], form);
      break;
    case StepKind::Screenshot:
      needArgs(form, t, 1, 1);
      // Quoted and bare names are both taken, so quotes allow a file name with spaces.
      if (t[1].text.empty()) throw Failure{"the file name is empty"};
      s.arg = t[1].text;
      break;
    case StepKind::ExpectScreen:
      needArgs(form, t, 1, 1);
      s.arg = screenId(t[1]);
      break;
    case StepKind::Quit:
    case StepKind::ExpectOnStage:
    case StepKind::ExpectApart:
      needArgs(form, t, 0, 0);
      break;
  }
  return s;
}

}  // namespace

const char* stepName(StepKind kind) { return formOf(kind).name; }

std::optional<KeyCodes> keyByName(std::string_view name) {
  namespace K = platform::Keyboard;
  // Only enter and space carry a character code here; the other named keys type nothing.
  static const std::pair<const char*, KeyCodes> named[] = {
      {"back", {K::BACK, 0}},      {"enter", {K::ENTER, 13}},        {"return", {K::ENTER, 13}},
      {"escape", {K::ESCAPE, 0}},  {"esc", {K::ESCAPE, 0}},          {"tab", {K::TAB, 0}},
      {"space", {K::SPACE, 32}},   {"backspace", {K::BACKSPACE, 0}}, {"delete", {K::DELETE, 0}},
      {"left", {K::LEFT, 0}},      {"right", {K::RIGHT, 0}},         {"up", {K::UP, 0}},
      {"down", {K::DOWN, 0}},      {"home", {K::HOME, 0}},           {"end", {K::END, 0}},
      {"pageup", {K::PAGE_UP, 0}}, {"pagedown", {K::PAGE_DOWN, 0}},  {"menu", {K::MENU, 0}},
  };
  std::string n = lower(name);
  for (const auto& [key, codes] : named)
    if (n == key) return codes;
  // Letters and digits as the window delivers them: the upper-case code, the typed character.
  if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return KeyCodes{uint32_t(n[0] - 'a' + 65), uint32_t(n[0])};
  // For digits the two codes are equal: 7 gives 55 and 55.
  if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return KeyCodes{uint32_t(n[0]), uint32_t(n[0])};
  // f1 gives 112 and f12 gives 123. A leading zero as in f05 is refused, and a lone f was already
  // taken as a letter above.
  if (n.size() >= 2 && n.size() <= 3 && n[0] == 'f') {
    int f = 0;
    auto r = std::from_chars(n.data() + 1, n.data() + n.size(), f);
    if (r.ec == std::errc() && r.ptr == n.data() + n.size() && f >= 1 && f <= 12 && n[1] != '0')
      return KeyCodes{uint32_t(111 + f), 0};
  }
  return std::nullopt;
}

Script parseScript(std::string_view text, const ParseOptions& options) {
  Script out;
  int lineNo = 0;
  size_t pos = 0;
  // <= lets a last line without a newline through, and pos is then set past the end to stop the
  // loop. Empty text makes one pass over an empty line and yields no steps and no error.
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++lineNo;
    // Must precede the control character check, which would otherwise refuse each line of a file
    // with CRLF ends.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    try {
      // Both byte checks see the whole line, so they apply to comments too.
      if (!validUtf8(line)) throw Failure{"the line is not valid UTF-8"};
      if (std::any_of(line.begin(), line.end(), [](char c) { return (uint8_t(c) < 0x20 && c != '\t') || c == 0x7F; }))
        throw Failure{"the line holds a control character"};
      std::string_view used;
      auto tokens = tokenize(line, used);
      if (tokens.empty()) continue;
      Step s = parseStep(tokens, options);
      s.line = lineNo;
      s.source = std::string(used);
      out.steps.push_back(std::move(s));
    } catch (const Failure& f) {
      // An error comes without steps, so a caller cannot run the first half of a broken script.
      out.steps.clear();
      out.error = ScriptError{lineNo, f.message};
      return out;
    }
  }
  return out;
}

Script loadScript(const std::filesystem::path& file, const ParseOptions& options) {
  Script out;
  std::error_code ec;
  // The error_code overloads report a missing file through ec instead of throwing. Checking type
  // and size first keeps a directory or a huge file from being read.
  auto size = std::filesystem::file_size(file, ec);
  if (ec || !std::filesystem::is_regular_file(file, ec)) {
    out.error = ScriptError{0, "cannot read the script " + file.string()};
    return out;
  }
  if (size > kMaxFileBytes) {
    out.error = ScriptError{0, "the script " + file.string() + " is larger than 1 MiB"};
    return out;
  }
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that failed to open reads as empty text; without this test it would pass as a script
  // with no steps.
  if (!in && !in.eof()) {
    out.error = ScriptError{0, "cannot read the script " + file.string()};
    return out;
  }
  return parseScript(text, options);
}

}  // namespace script
