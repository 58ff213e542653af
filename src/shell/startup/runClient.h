#pragma once
#include <filesystem>
#include <string>

#include "platform/display/DisplayHost.h"

namespace game {

// What the client's command line chooses.
struct ClientOptions {
  platform::DisplayHost::Video video = platform::DisplayHost::Video::Window;
  // Window size in screen units (the stage is fitted into it, or stretched with the "fullscreen" setting).
  int width = 960;
  int height = 640;
  // Packaged resources (read-only) and downloads and stores (writable); the storage folder is created.
  std::filesystem::path appDir;
  std::filesystem::path storageDir;
  // When set: the loop runs a fixed 16 ms per frame, writes the stage to this PNG after `frames` frames and
  // ends (exit code 0 when the picture was written).
  std::filesystem::path screenshot;
  int frames = 1;
  // The desktop test build: GameConfig::testMode on, and this desktop counted as a developer's Windows desktop
  // (GameConfig::isWindow), whatever its system.
  bool testMode = false;
};

// The client's start-up and main loop: points the file roots at the folders, starts the main object (which
// brings up the display with the root of the game) and runs the loop until the app quits. Returns the exit
// code (1 when the display cannot be started). The other subsystems' hooks are wired by the caller first.
int runClient(const ClientOptions& options);

}  // namespace game
