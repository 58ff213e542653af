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

// Packs the regions in rows, tallest first, 2 px apart, on a sheet as wide as sheetW (0: the width of least
// area, at most 4096 px where the pictures allow) and as tall as its content, and writes "<sheetName>.png" and its
// description
// "<sheetName>.xml" side by side in dir. Returns false (after printing why) when a file cannot be written.
bool writeAtlas(const std::filesystem::path& dir, const std::string& sheetName, const std::vector<Region>& regions,
                int sheetW = 0);

}  // namespace devpack
