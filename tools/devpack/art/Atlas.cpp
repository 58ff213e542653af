/*
 * Turns named pictures into a sprite sheet with its XML description, and single pictures into PNG
 * files. writeAtlas copies or trims the given regions, sorts pointers to the copies by height, has
 * place lay them out in shelves, then copies the pixels onto one transparent sheet and builds a
 * SubTexture entry for each. The sheet goes through writePng and the text through writeText. The
 * placed list points into writeAtlas's own vector of regions, so that vector must not grow or move
 * once the pointers are taken. Pictures are straight RGBA; only the buffer handed to Cairo is
 * premultiplied.
 */
#include "art/Atlas.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <utility>

#include "PackFiles.h"

namespace devpack {

namespace {

// r points into writeAtlas's vector of regions; its distance from the start of that vector later
// finds the matching frame text.
struct Placed {
  const Region* r;
  int x, y;
};

// The picture's content, without its fully transparent border, and where it sat: left and top trim. A picture
// with no visible pixel keeps one transparent pixel.
struct Trimmed {
  platform::media::Image img;
  int left = 0, top = 0;
};

// Finds the bounding box of the pixels whose alpha is not 0, then copies its rows. The box starts
// inside out, so the first visible pixel sets all four sides. Content in columns 3 to 6 and rows 2
// to 4 gives left 3, top 2 and a 4 x 3 picture.
Trimmed trimmed(const platform::media::Image& img) {
  int l = img.width, t = img.height, r = -1, b = -1;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      if (img.rgba[(static_cast<size_t>(y) * img.width + x) * 4 + 3] != 0) {
        l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
      }
  // r is still -1 when no pixel was visible. The box then becomes the pixel at 0, 0, so the
  // picture must be at least 1 x 1; writeAtlas does not trim smaller ones.
  if (r < 0) l = t = r = b = 0;
  Trimmed out;
  out.left = l;
  out.top = t;
  out.img.width = r - l + 1;
  out.img.height = b - t + 1;
  out.img.rgba.resize(static_cast<size_t>(out.img.width) * out.img.height * 4);
  for (int y = 0; y < out.img.height; ++y)
    std::copy_n(&img.rgba[(static_cast<size_t>(t + y) * img.width + l) * 4], static_cast<size_t>(out.img.width) * 4,
                &out.img.rgba[static_cast<size_t>(y) * out.img.width * 4]);
  return out;
}

// Shelf packing in the given order; returns the sheet height used.
int place(const std::vector<const Region*>& order, int sheetW, std::vector<Placed>& placed) {
  placed.clear();
  int x = 0, y = 0, rowH = 0;
  for (const Region* r : order) {
    // x > 0 lets a picture wider than the sheet start a shelf without leaving an empty one above
    // it. On a 100 px sheet, widths 60 and 40 need two shelves: the second would run from 62 to
    // 102.
    if (x > 0 && x + r->img.width > sheetW) {
      x = 0;
      y += rowH + 2;
      rowH = 0;
    }
    placed.push_back({r, x, y});
    x += r->img.width + 2;
    rowH = std::max(rowH, r->img.height);
  }
  return y + rowH;
}

// Cairo's encoder calls this for each piece of the PNG; closure is the vector that writePng
// passes.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<unsigned char>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool writePng(const std::filesystem::path& file, const platform::media::Image& img) {
  // The loop below indexes rgba by width and height alone, so the byte count must match them
  // exactly.
  if (img.width < 1 || img.height < 1 || img.rgba.size() != static_cast<size_t>(img.width) * img.height * 4) {
    std::cerr << "devpack: cannot encode " << file << ": bad picture\n";
    return false;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.width, img.height);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // Straight RGBA bytes to Cairo's premultiplied native-endian ARGB words.
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
      const uint32_t a = p[3];
      // Rounds c * a / 255 in whole numbers: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
      auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
      const uint32_t v = a << 24 | pre(p[0]) << 16 | pre(p[1]) << 8 | pre(p[2]);
      std::memcpy(data + static_cast<size_t>(y) * stride + x * 4, &v, 4);
    }
  cairo_surface_mark_dirty(surface);
  std::vector<unsigned char> png;
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface, appendBytes, &png);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::cerr << "devpack: cannot encode " << file << ": " << cairo_status_to_string(status) << "\n";
    return false;
  }
  return writeBytes(file, png.data(), png.size());
}

bool writeAtlas(const std::filesystem::path& dir, const std::string& sheetName, const std::vector<Region>& given,
                int sheetW) {
  // The trimmed pictures go on the sheet; their frames keep the sizes and offsets they were drawn with.
  std::vector<Region> regions;
  std::vector<std::string> frames;
  regions.reserve(given.size());
  for (const auto& r : given) {
    if (!r.trim || r.img.width < 1 || r.img.height < 1) {
      regions.push_back({r.name, r.img, false});
      // An empty text keeps frames in step with regions, index for index.
      frames.emplace_back();
      continue;
    }
    Trimmed t = trimmed(r.img);
    regions.push_back({r.name, std::move(t.img), true});
    // The offsets are zero or negative: content that began 3 px from the left gets frameX -3.
    // Width and height are those of the untrimmed picture.
    frames.push_back(" frameX=\"" + std::to_string(-t.left) + "\" frameY=\"" + std::to_string(-t.top) +
                     "\" frameWidth=\"" + std::to_string(r.img.width) + "\" frameHeight=\"" +
                     std::to_string(r.img.height) + "\"");
  }
  // Tallest first, so that each shelf wastes little above its shorter pictures.
  std::vector<const Region*> order;
  for (const auto& r : regions) order.push_back(&r);
  // Stable, so pictures of equal height keep the order they were given in.
  std::stable_sort(order.begin(), order.end(),
                   [](const Region* a, const Region* b) { return a->img.height > b->img.height; });
  std::vector<Placed> placed;
  int sheetH = 1;
  if (sheetW > 0) {
    sheetH = std::max(1, place(order, sheetW, placed));
  } else {
    // The sheet's texture holds every texel of it: the width of least area, as tall as its content.
    constexpr int kMaxSide = 4096;
    int widest = 1;
    for (const auto& r : regions) widest = std::max(widest, r.img.width);
    std::vector<Placed> trial;
    // Pairs compare their first member first, so a sheet within the height limit beats a taller
    // one whatever their areas. On equal keys the earlier, narrower width stays.
    std::pair<bool, size_t> best{true, ~size_t{0}};  // too tall, area: the least of both wins
    // The upper bound is never below widest, so at least one width is tried and placed gets filled
    // even for a picture wider than 4096 px.
    for (int w = widest; w <= std::max(widest, kMaxSide); w += 16) {
      const int h = std::max(1, place(order, w, trial));
      const std::pair<bool, size_t> key{h > kMaxSide, static_cast<size_t>(w) * h};
      if (key < best) {
        best = key;
        sheetW = w;
        sheetH = h;
        placed = trial;
      }
    }
  }
  platform::media::Image sheet;
  sheet.width = sheetW;
  sheet.height = sheetH;
  sheet.rgba.assign(static_cast<size_t>(sheetW) * sheetH * 4, 0);
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"" + sheetName + ".png\">\n";
  for (const auto& p : placed) {
    const auto& img = p.r->img;
    // Only a width given by the caller can be narrower than a picture; the copy is then cut at the
    // sheet's edge instead of running on into the next pixel row.
    const int w = std::min(img.width, sheetW - p.x);
    for (int j = 0; j < img.height; ++j)
      std::copy_n(&img.rgba[static_cast<size_t>(j) * img.width * 4], static_cast<size_t>(w) * 4,
                  &sheet.rgba[(static_cast<size_t>(p.y + j) * sheetW + p.x) * 4]);
    xml += "  <SubTexture name=\"" + p.r->name + "\" x=\"" + std::to_string(p.x) + "\" y=\"" + std::to_string(p.y) +
           "\" width=\"" + std::to_string(img.width) + "\" height=\"" + std::to_string(img.height) + "\"" +
           frames[static_cast<size_t>(p.r - regions.data())] + "/>\n";
  }
  xml += "</TextureAtlas>\n";
  // The description is written only after the sheet's PNG was.
  return writePng(dir / (sheetName + ".png"), sheet) && writeText(dir / (sheetName + ".xml"), xml);
}

}  // namespace devpack
