#pragma once
// Bytes of pixels per sheet, by owner: the screen that was showing when the sheet was made. Answers what a screen
// leaves behind when it closes. Never keeps a texture alive.
//   TextureLedger::setOwner("SCREEN_BATTLE_BARRIER");
//   TextureLedger::byOwner();  // {"LOGIN_SCREEN": 4194304, "SCREEN_BATTLE_BARRIER": 9437184, ...}
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/TextureData.h"

namespace platform::TextureLedger {

struct Sheet {
  std::string owner;
  std::string name;
  int width = 0;
  int height = 0;
  size_t bytes = 0;
};

// Sheets made from now on are this owner's ("" before the first screen shows).
void setOwner(std::string owner);
const std::string& owner();
// Every root texture made through platform::Texture passes here.
void note(const std::shared_ptr<TextureData>& data);

// The live sheets, heaviest first; disposed ones and render targets count nothing.
std::vector<Sheet> sheets();
std::map<std::string, size_t> byOwner();
size_t totalBytes();
// Lines for the log: "textures SCREEN: N bytes in K sheets", then per owner its sum and its sheets, heaviest first.
std::string report(const std::string& screen);
// Forgets every entry (tests).
void reset();

}  // namespace platform::TextureLedger
