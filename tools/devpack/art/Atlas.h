#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/media/Image.h"

namespace devpack {

// Writes the picture as a PNG file (through Cairo's encoder, which is quick), creating its folders; prints why
// and returns false when it cannot.
bool writePng(const std::filesystem::path& file, const platform::media::Image& img);

// One named picture of an atlas. A trimmed one goes on the sheet without its transparent border, and its entry
// keeps the full size and where the content sat in it (frameX, frameY, frameWidth, frameHeight), so that it
// draws in the same place and fills only its content.
struct Region {
  std::string name;
  platform::media::Image img;
  bool trim = false;
};

// Packs the regions in rows, 2 px apart, on a sheet as wide as sheetW (0: the narrowest power of two from
// 256 up that keeps the sheet no taller than wide), and writes "<sheetName>.png" and its description
// "<sheetName>.xml" side by side in dir. Returns false (after printing why) when a file cannot be written.
bool writeAtlas(const std::filesystem::path& dir, const std::string& sheetName, const std::vector<Region>& regions,
                int sheetW = 0);

}  // namespace devpack
