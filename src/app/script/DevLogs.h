#pragma once
// Dev options for measuring a run: a line per loop turn with its times and screen (--frame-times FILE), the
// texture ledger at every screen change (--log-textures), and the layout faults of every screen (--check-layout).
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "platform/controls/LayoutCheck.h"
#include "platform/core/App.h"

namespace platform {
class Stage;
}

namespace script {

class FrameTimeLog {
 public:
  // False (with the reason) when the file cannot be written.
  bool open(platform::App& app, std::function<std::string()> activeScreen, const std::filesystem::path& file,
            std::string& why);
  ~FrameTimeLog();

 private:
  platform::App* app_ = nullptr;
  std::function<std::string()> activeScreen_;
  std::ofstream out_;
};

// Makes the showing screen the owner of the textures made while it shows, and with `out` prints the ledger and
// the process's resident set ("rss SCREEN: N kB") each time the screen changes.
class TextureLog {
 public:
  TextureLog(platform::App& app, std::function<std::string()> activeScreen, std::ostream* out);
  ~TextureLog();
  TextureLog(const TextureLog&) = delete;
  TextureLog& operator=(const TextureLog&) = delete;

 private:
  void poll();
  platform::App& app_;
  std::function<std::string()> activeScreen_;
  std::ostream* out_;
  std::string last_;
  int hook_ = 0;
};

// Prints "layout SCREEN: …" on `out` for each text past its box or the stage's edge and each pair of overlapping
// list cells, once the fault has shown unchanged for a moment (what slides or scrolls is judged at rest).
class LayoutLog {
 public:
  static constexpr const char* PREFIX = "layout ";
  // The stage is asked for on each sample: nullptr skips it (no display yet).
  LayoutLog(platform::App& app, std::function<std::string()> activeScreen,
            std::function<const platform::Stage*()> stage, std::ostream& out);
  ~LayoutLog();
  LayoutLog(const LayoutLog&) = delete;
  LayoutLog& operator=(const LayoutLog&) = delete;

 private:
  // Client time between samples: a few frames.
  static constexpr int64_t kEveryMs = 48;
  void poll();
  platform::App& app_;
  std::function<std::string()> activeScreen_;
  std::function<const platform::Stage*()> stage_;
  std::ostream& out_;
  platform::LayoutWatch watch_;
  int64_t lastMs_ = -1;
  int hook_ = 0;
};

}  // namespace script
