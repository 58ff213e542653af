#pragma once
#include <cstdint>
#include <filesystem>
#include <ostream>

namespace game {

// quor --replay FILE: once the shell is up, loads what the loading screen loads (tables, layouts, interface
// pictures) without logging in and plays the battle file on the battle screens, printing a line per message the
// client sends. Returns the exit code: 0 after "replay complete", else 1 with the reason printed. With a fixed
// step (--fixed-step) each frame of the replay is that long, and the clock moves once per frame.
class ReplayRun {
 public:
  static int run(const std::filesystem::path& file, std::ostream& out, int64_t fixedStep = 0);
};

}  // namespace game
