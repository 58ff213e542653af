#pragma once
// Dev options for measuring a run: a line per loop turn with its times and screen (--frame-times FILE), and the
// texture ledger at every screen change (--log-textures).
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "platform/core/App.h"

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

}  // namespace script
