#include "art/Atlas.h"

#include <algorithm>

#include "PackFiles.h"

namespace devpack {

namespace {

struct Placed {
  const Region* r;
  int x, y;
};

// Shelf packing; returns the sheet height used.
int place(const std::vector<Region>& regions, int sheetW, std::vector<Placed>& placed) {
  placed.clear();
  int x = 0, y = 0, rowH = 0;
  for (const auto& r : regions) {
    if (x > 0 && x + r.img.width > sheetW) {
      x = 0;
      y += rowH + 2;
      rowH = 0;
    }
    placed.push_back({&r, x, y});
    x += r.img.width + 2;
    rowH = std::max(rowH, r.img.height);
  }
  return y + rowH;
}

}  // namespace

bool writeAtlas(const std::filesystem::path& dir, const std::string& sheetName, const std::vector<Region>& regions,
                int sheetW) {
  std::vector<Placed> placed;
  int used = 0;
  if (sheetW > 0) {
    used = place(regions, sheetW, placed);
  } else {
    int widest = 1;
    for (const auto& r : regions) widest = std::max(widest, r.img.width);
    sheetW = 256;
    while (sheetW < widest) sheetW *= 2;
    used = place(regions, sheetW, placed);
    while (used > sheetW && sheetW < 4096) {
      sheetW *= 2;
      used = place(regions, sheetW, placed);
    }
  }
  int sheetH = 1;
  while (sheetH < used) sheetH *= 2;
  platform::media::Image sheet;
  sheet.width = sheetW;
  sheet.height = sheetH;
  sheet.rgba.assign(static_cast<size_t>(sheetW) * sheetH * 4, 0);
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"" + sheetName + ".png\">\n";
  for (const auto& p : placed) {
    const auto& img = p.r->img;
    const int w = std::min(img.width, sheetW - p.x);
    for (int j = 0; j < img.height; ++j)
      std::copy_n(&img.rgba[static_cast<size_t>(j) * img.width * 4], static_cast<size_t>(w) * 4,
                  &sheet.rgba[(static_cast<size_t>(p.y + j) * sheetW + p.x) * 4]);
    xml += "  <SubTexture name=\"" + p.r->name + "\" x=\"" + std::to_string(p.x) + "\" y=\"" + std::to_string(p.y) +
           "\" width=\"" + std::to_string(img.width) + "\" height=\"" + std::to_string(img.height) + "\"/>\n";
  }
  xml += "</TextureAtlas>\n";
  return writePng(dir / (sheetName + ".png"), sheet) && writeText(dir / (sheetName + ".xml"), xml);
}

}  // namespace devpack
