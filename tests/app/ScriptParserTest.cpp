/*
 * Feeds small scripts to the parser and checks the steps or the error that come back. The larger
 * tests walk a table of cases and name the current one with SCOPED_TRACE, so a failed check tells
 * which script caused it. A good result has ok() and its steps; a bad one has an error with a line
 * number and a message. The last test goes through loadScript with real files in a temporary
 * folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/script/Script.h"
#include "platform/display/KeyboardEvent.h"
#include "support/Paths.h"

namespace {

using script::parseScript;
using script::StepKind;

TEST(ScriptParser, EveryStepForm) {
  struct Case {
    const char* line;
    StepKind kind;
    std::string arg;
    double x1, y1, x2, y2;
    int64_t ms;
  };
  const Case cases[] = {
      {"wait 250", StepKind::Wait, "", 0, 0, 0, 0, 250},
      {"wait 0", StepKind::Wait, "", 0, 0, 0, 0, 0},
      {"wait-screen LOGIN_SCREEN", StepKind::WaitScreen, "LOGIN_SCREEN", 0, 0, 0, 0, 10000},
      {"wait-screen MAINUI_SCREEN 30000", StepKind::WaitScreen, "MAINUI_SCREEN", 0, 0, 0, 0, 30000},
      {"wait-text \"账号\"", StepKind::WaitText, "账号", 0, 0, 0, 0, 10000},
      {"wait-text \"账号\" 2500", StepKind::WaitText, "账号", 0, 0, 0, 0, 2500},
      {"wait-focus", StepKind::WaitFocus, "", 0, 0, 0, 0, 10000},
      {"wait-focus 300", StepKind::WaitFocus, "", 0, 0, 0, 0, 300},
      {"tap 480 320", StepKind::Tap, "", 480, 320, 0, 0, 0},
      {"tap 0 640", StepKind::Tap, "", 0, 640, 0, 0, 0},  // the stage's edges are inside
      {"tap 12.5 7.25", StepKind::Tap, "", 12.5, 7.25, 0, 0, 0},
      {"press 10 20 800", StepKind::Press, "", 10, 20, 0, 0, 800},
      {"drag 100 400 100 100 300", StepKind::Drag, "", 100, 400, 100, 100, 300},
      {"text \"名字 \\\"x\\\" \\\\\"", StepKind::Text, "名字 \"x\" \\", 0, 0, 0, 0, 0},
      {"screenshot shots/login.png", StepKind::Screenshot, "shots/login.png", 0, 0, 0, 0, 0},
      {"screenshot \"with space.png\"", StepKind::Screenshot, "with space.png", 0, 0, 0, 0, 0},
      {"expect-screen LOADING_SCREEN", StepKind::ExpectScreen, "LOADING_SCREEN", 0, 0, 0, 0, 0},
      {"expect-text \"Start #1\"", StepKind::ExpectText, "Start #1", 0, 0, 0, 0, 0},  // '#' inside quotes
      {"quit", StepKind::Quit, "", 0, 0, 0, 0, 0},
      {"\t  tap   1\t2   # the corner", StepKind::Tap, "", 1, 2, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    auto s = parseScript(c.line);
    ASSERT_TRUE(s.ok()) << s.error->message;
    ASSERT_EQ(s.steps.size(), 1u);
    const auto& st = s.steps[0];
    EXPECT_EQ(st.kind, c.kind);
    EXPECT_EQ(st.line, 1);
    EXPECT_EQ(st.arg, c.arg);
    EXPECT_DOUBLE_EQ(st.x1, c.x1);
    EXPECT_DOUBLE_EQ(st.y1, c.y1);
    EXPECT_DOUBLE_EQ(st.x2, c.x2);
    EXPECT_DOUBLE_EQ(st.y2, c.y2);
    EXPECT_EQ(st.ms, c.ms);
  }
}

// Key names match in either case. A letter's key code is that of its capital while its character
// code is the small letter, so Z gives 90 and 'z'. Function keys count up from 112: F12 is 112 +
// 11 = 123.
TEST(ScriptParser, KeysAsTheWindowDeliversThem) {
  namespace K = platform::Keyboard;
  struct Case {
    const char* name;
    uint32_t keyCode, charCode;
  };
  const Case cases[] = {
      {"back", K::BACK, 0},    {"ENTER", K::ENTER, 13}, {"escape", K::ESCAPE, 0}, {"backspace", K::BACKSPACE, 0},
      {"space", K::SPACE, 32}, {"left", K::LEFT, 0},    {"a", 65, 'a'},           {"Z", 90, 'z'},
      {"7", 55, '7'},          {"f1", 112, 0},          {"F12", 123, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = parseScript(std::string("key ") + c.name);
    ASSERT_TRUE(s.ok()) << s.error->message;
    EXPECT_EQ(s.steps[0].kind, StepKind::Key);
    EXPECT_EQ(s.steps[0].keyCode, c.keyCode);
    EXPECT_EQ(s.steps[0].charCode, c.charCode);
  }
  // A modifier sets a flag on the step; the key code stays that of the key alone.
  auto held = parseScript("key shift+tab\nkey Ctrl+A");
  ASSERT_TRUE(held.ok()) << held.error->message;
  EXPECT_TRUE(held.steps[0].shift);
  EXPECT_EQ(held.steps[0].keyCode, K::TAB);
  EXPECT_TRUE(held.steps[1].ctrl);
  EXPECT_EQ(held.steps[1].keyCode, 65u);
  EXPECT_EQ(held.steps[1].charCode, 0u) << "a key held with ctrl types nothing";
}

TEST(ScriptParser, LinesKeepTheirNumbersAndText) {
  auto s = parseScript("# launch\r\n\r\nwait-screen LOGIN_SCREEN 5000   # first screen\r\n   \n  tap 10 20\nquit");
  ASSERT_TRUE(s.ok()) << s.error->message;
  ASSERT_EQ(s.steps.size(), 3u);
  EXPECT_EQ(s.steps[0].line, 3);
  EXPECT_EQ(s.steps[0].source, "wait-screen LOGIN_SCREEN 5000");
  EXPECT_EQ(s.steps[1].line, 5);
  EXPECT_EQ(s.steps[1].source, "tap 10 20");
  EXPECT_EQ(s.steps[2].line, 6);
  EXPECT_TRUE(parseScript("").ok());
  EXPECT_TRUE(parseScript("# nothing but comments\n\n").steps.empty());
}

TEST(ScriptParser, ABadLineFailsWithItsNumber) {
  struct Case {
    const char* text;
    int line;
    const char* message;
  };
  // The messages are fragments, matched with find. Ranges are tried just past their ends: 961 and
  // 641 for the stage, 86400001 for a time whose limit of 86400000 ms is one day. The long row of
  // nines does not fit 64 bits and has to be refused, not wrapped to a smaller value.
  const Case cases[] = {
      {"wait 10\ntapp 1 2", 2, "unknown step 'tapp'"},
      {"tap 1", 1, "expected 'tap X Y'"},
      {"tap 1 2 3", 1, "expected 'tap X Y'"},
      {"quit now", 1, "expected 'quit'"},
      {"tap x 2", 1, "X must be a number, not 'x'"},
      {"tap -1 2", 1, "X must be a number"},
      {"tap 1e2 2", 1, "X must be a number"},
      {"tap 961 2", 1, "X 961 is outside the stage (0 to 960)"},
      {"\n\ndrag 1 2 3 641 100", 3, "Y2 641 is outside the stage (0 to 640)"},
      {"press 1 2 -5", 1, "MS must be a whole number of milliseconds"},
      {"press 1 2 1.5", 1, "MS must be a whole number"},
      {"wait 86400001", 1, "MS must be a whole number of milliseconds from 0 to 86400000"},
      {"wait 99999999999999999999999", 1, "MS must be a whole number"},
      {"wait-screen A 10s", 1, "TIMEOUT_MS must be a whole number"},
      {"wait-screen", 1, "expected 'wait-screen ID [TIMEOUT_MS]'"},
      {"wait-text 账号", 1, "the text must be in double quotes"},
      {"wait-focus 1 2", 1, "expected 'wait-focus [TIMEOUT_MS]'"},
      {"expect-screen \"LOGIN_SCREEN\"", 1, "a screen id is a bare word"},
      {"key hyper", 1, "unknown key 'hyper'"},
      {"key f13", 1, "unknown key 'f13'"},
      {"key alt+tab", 1, "unknown modifier 'alt'"},
      {"text hello", 1, "the text must be in double quotes"},
      {"text \"\"", 1, "the quoted text is empty"},
      {"expect-text \"open", 1, "quoted text is not closed"},
      {"expect-text \"a\\nb\"", 1, "unknown escape \\n"},
      {"text \"a\"b", 1, "a space must follow the closing quote"},
      {"text a\"b\"", 1, "a quote inside a word"},
      {"text \"a\" \"b\"", 1, "expected 'text \"...\"'"},
      {"\"tap\" 1 2", 1, "a line must start with a step name"},
      {"screenshot \"\"", 1, "the file name is empty"},
      {"text \"a\x01\"", 1, "control character"},
      {"text \"\xff\xfe\"", 1, "not valid UTF-8"},
      {"text \"\xe4\xb8\"", 1, "not valid UTF-8"},      // truncated
      {"text \"\xed\xa0\x80\"", 1, "not valid UTF-8"},  // a surrogate
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto s = parseScript(c.text);
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.error->line, c.line);
    EXPECT_NE(s.error->message.find(c.message), std::string::npos) << s.error->message;
    // One bad line rejects the whole script: the good 'wait 10' ahead of 'tapp' is dropped too.
    EXPECT_TRUE(s.steps.empty());
  }
}

TEST(ScriptParser, ScriptFiles) {
  testsupport::TempDir dir;
  auto file = dir.path() / "road.txt";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before loadScript opens it.
  std::ofstream(file) << "wait 16\nexpect-screen LOGIN_SCREEN\n";
  auto s = script::loadScript(file);
  ASSERT_TRUE(s.ok());
  EXPECT_EQ(s.steps.size(), 2u);

  auto missing = script::loadScript(dir.path() / "none.txt");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error->line, 0);
  EXPECT_NE(missing.error->message.find("cannot read the script"), std::string::npos);
  EXPECT_FALSE(script::loadScript(dir.path()).ok()) << "a folder is not a script";

  // 2 << 20 is 2097152 bytes, twice the limit. The content is one long comment, so its size is the
  // reason to turn it down, not its text.
  std::ofstream(file, std::ios::trunc) << std::string(2 << 20, '#');
  auto big = script::loadScript(file);
  ASSERT_FALSE(big.ok());
  EXPECT_NE(big.error->message.find("larger than 1 MiB"), std::string::npos);
}

}  // namespace
