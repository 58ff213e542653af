#pragma once
// A driver script: plain text, one step per line; blank lines and lines (or line ends) starting with '#' are
// ignored. Steps:
//   wait MS                       client time (for animations; the peers answer in real time: use the waits below)
//   wait-screen ID [TIMEOUT_MS]   until the navigator's active screen is ID
//   wait-text "..." [TIMEOUT_MS]  until some visible text field contains the text
//   wait-focus [TIMEOUT_MS]       until a text input has focus
//                                 (the three waits end on their condition; the limit is real time, default 10000 ms)
//   tap X Y                       stage coordinates
//   press X Y MS                  long press
//   drag X1 Y1 X2 Y2 MS
//   key NAME                      back, enter, escape, tab, space, backspace, delete, arrows, a..z, 0..9 ...,
//                                 after "shift+" or "ctrl+" for a key held with it (shift+tab, ctrl+a)
//   text "..."                    typed into the focused input (\" and \\ escape)
//   screenshot FILE
//   expect-screen ID
//   expect-text "..."             some visible text field on the stage contains it
//   expect-on-stage               every visible picture, text and control lies within the stage
//   expect-apart                  no visible button overlaps a visible text input
//   quit
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace script {

enum class StepKind {
  Wait,
  WaitScreen,
  WaitText,
  WaitFocus,
  Tap,
  Press,
  Drag,
  Key,
  Text,
  Screenshot,
  ExpectScreen,
  ExpectText,
  ExpectOnStage,
  ExpectApart,
  Quit
};

const char* stepName(StepKind kind);

struct Step {
  StepKind kind = StepKind::Wait;
  int line = 0;
  // The step as written (trimmed, comment removed), for messages.
  std::string source;
  // Screen id, text, file name or key name.
  std::string arg;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int64_t ms = 0;
  uint32_t keyCode = 0, charCode = 0;
  bool shift = false, ctrl = false;
};

struct ScriptError {
  int line = 0;  // 0: the file itself
  std::string message;
};

struct Script {
  std::vector<Step> steps;
  std::optional<ScriptError> error;
  bool ok() const { return !error; }
};

struct ParseOptions {
  double stageWidth = 960;
  double stageHeight = 640;
  int64_t defaultWaitLimitMs = 10000;
};

// Stops at the first bad line.
Script parseScript(std::string_view text, const ParseOptions& options = {});
Script loadScript(const std::filesystem::path& file, const ParseOptions& options = {});

// Key code and character code of a key name (case-insensitive); nullopt when unknown.
struct KeyCodes {
  uint32_t keyCode;
  uint32_t charCode;
};
std::optional<KeyCodes> keyByName(std::string_view name);

}  // namespace script
