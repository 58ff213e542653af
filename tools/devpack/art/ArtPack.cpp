// Placeholder art drawn in code: the start-up logo and a first atlas (sheet + description).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "DevPack.h"
#include "PackFiles.h"
#include "platform/media/Image.h"

namespace devpack {

namespace {

using platform::media::Image;

struct Color {
  uint8_t r, g, b, a = 255;
};

class Canvas {
 public:
  Canvas(int w, int h) {
    img.width = w;
    img.height = h;
    img.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
  }
  // Source-over with straight alpha.
  void blend(int x, int y, Color c, double cover = 1) {
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return;
    double a = c.a / 255.0 * std::clamp(cover, 0.0, 1.0);
    if (a <= 0) return;
    uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    double da = p[3] / 255.0, oa = a + da * (1 - a);
    auto mix = [&](uint8_t s, uint8_t d) {
      return static_cast<uint8_t>(std::lround((s * a + d * da * (1 - a)) / (oa > 0 ? oa : 1)));
    };
    p[0] = mix(c.r, p[0]);
    p[1] = mix(c.g, p[1]);
    p[2] = mix(c.b, p[2]);
    p[3] = static_cast<uint8_t>(std::lround(oa * 255));
  }
  void rect(int x, int y, int w, int h, Color c) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) blend(i, j, c);
  }
  // Coverage by 4x4 supersampling, so edges come out smooth.
  template <class Inside>
  void shape(int x0, int y0, int x1, int y1, Color c, Inside inside) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        int n = 0;
        for (int sy = 0; sy < 4; ++sy)
          for (int sx = 0; sx < 4; ++sx)
            if (inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4)) ++n;
        if (n) blend(x, y, c, n / 16.0);
      }
  }
  void roundRect(double x, double y, double w, double h, double r, Color c) {
    shape(int(x), int(y), int(std::ceil(x + w)), int(std::ceil(y + h)), c, [=](double px, double py) {
      double cx = std::clamp(px, x + r, x + w - r), cy = std::clamp(py, y + r, y + h - r);
      return px >= x && px < x + w && py >= y && py < y + h && (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
    });
  }
  void disc(double cx, double cy, double r, Color c) {
    shape(int(cx - r), int(cy - r), int(cx + r + 1), int(cy + r + 1), c,
          [=](double px, double py) { return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r; });
  }
  void ring(double cx, double cy, double r0, double r1, Color c) {
    shape(int(cx - r1), int(cy - r1), int(cx + r1 + 1), int(cy + r1 + 1), c, [=](double px, double py) {
      double d = (px - cx) * (px - cx) + (py - cy) * (py - cy);
      return d <= r1 * r1 && d >= r0 * r0;
    });
  }
  void diamond(double cx, double cy, double rx, double ry, Color c) {
    shape(int(cx - rx), int(cy - ry), int(cx + rx + 1), int(cy + ry + 1), c,
          [=](double px, double py) { return std::abs(px - cx) / rx + std::abs(py - cy) / ry <= 1; });
  }
  void star(double cx, double cy, double r, Color c) {
    // Five points: inside when the point's radius is below the star's outline at its angle.
    shape(int(cx - r), int(cy - r), int(cx + r + 1), int(cy + r + 1), c, [=](double px, double py) {
      double dx = px - cx, dy = py - cy, d = std::hypot(dx, dy);
      double a = std::atan2(dy, dx) + M_PI / 2;
      double seg = std::fmod(std::fmod(a, 2 * M_PI / 5) + 2 * M_PI / 5, 2 * M_PI / 5) / (2 * M_PI / 5);
      double k = std::abs(seg - 0.5) * 2;  // 1 at a point, 0 between points
      return d <= r * (0.45 + 0.55 * k);
    });
  }
  // Block letters from a 5 x 7 grid.
  void text(const std::string& s, int x, int y, int cell, Color c) {
    static const std::map<char, std::array<const char*, 7>> glyphs = {
        {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
        {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
        {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
        {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
        {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    };
    for (char ch : s) {
      auto it = glyphs.find(ch);
      if (it != glyphs.end())
        for (int row = 0; row < 7; ++row)
          for (int col = 0; col < 5; ++col)
            if (it->second[row][col] == '#') rect(x + col * cell, y + row * cell, cell, cell, c);
      x += 6 * cell;
    }
  }
  Image img;
};

// The studio logo at its size on the 960 x 640 stage: a night-blue plate, a gold ring around a red gem, the
// name in block letters and a teal bar.
Image drawLogo() {
  Canvas c(480, 240);
  c.roundRect(0, 0, 480, 240, 28, {18, 28, 64});
  c.roundRect(6, 6, 468, 228, 24, {28, 44, 96});
  c.ring(110, 120, 62, 76, {238, 190, 52});
  c.disc(110, 120, 54, {20, 30, 70});
  c.diamond(110, 120, 34, 46, {220, 40, 60});
  c.diamond(102, 110, 12, 16, {255, 140, 150});
  c.text("QUOR", 210, 70, 10, {245, 245, 245});
  c.rect(210, 160, 230, 14, {40, 200, 180});
  return c.img;
}

struct Sprite {
  std::string name;
  Image img;
};

Image solid(int w, int h, Color col) {
  Canvas c(w, h);
  c.rect(0, 0, w, h, col);
  return c.img;
}

std::vector<Sprite> atlasSprites() {
  std::vector<Sprite> out;
  {
    Canvas c(120, 44);
    c.roundRect(0, 0, 120, 44, 10, {40, 120, 220});
    c.roundRect(3, 3, 114, 20, 8, {90, 170, 250});
    out.push_back({"btn_up", c.img});
  }
  {
    Canvas c(120, 44);
    c.roundRect(0, 0, 120, 44, 10, {20, 70, 150});
    out.push_back({"btn_down", c.img});
  }
  {
    // Nine-slice friendly: 24 px corners around a flat middle.
    Canvas c(64, 64);
    c.roundRect(0, 0, 64, 64, 20, {230, 210, 160});
    c.roundRect(4, 4, 56, 56, 16, {60, 50, 40});
    out.push_back({"panel_bg", c.img});
  }
  {
    Canvas c(48, 48);
    c.star(24, 25, 23, {250, 210, 40});
    out.push_back({"icon_star", c.img});
  }
  {
    Canvas c(48, 48);
    c.diamond(24, 24, 18, 23, {60, 200, 255});
    c.diamond(20, 18, 6, 8, {210, 245, 255});
    out.push_back({"icon_gem", c.img});
  }
  out.push_back({"white", solid(8, 8, {255, 255, 255})});
  // A four-frame pulse for clips: the disc grows and changes colour.
  const Color frameColors[4] = {{230, 60, 60}, {240, 160, 40}, {80, 200, 90}, {70, 120, 240}};
  for (int i = 0; i < 4; ++i) {
    Canvas c(40, 40);
    c.disc(20, 20, 8 + 3 * i, frameColors[i]);
    out.push_back({"pulse_" + std::to_string(i), c.img});
  }
  return out;
}

// Shelf packing with a 2 px gutter; returns false when the sprites do not fit.
bool pack(const std::vector<Sprite>& sprites, int sheetW, int sheetH, Image& sheet, std::string& xml,
          const std::string& imagePath) {
  Canvas c(sheetW, sheetH);
  xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"" + imagePath + "\">\n";
  int x = 0, y = 0, rowH = 0;
  for (const auto& s : sprites) {
    if (x + s.img.width > sheetW) {
      x = 0;
      y += rowH + 2;
      rowH = 0;
    }
    if (y + s.img.height > sheetH) return false;
    for (int j = 0; j < s.img.height; ++j)
      std::copy_n(&s.img.rgba[static_cast<size_t>(j) * s.img.width * 4], s.img.width * 4,
                  &c.img.rgba[(static_cast<size_t>(y + j) * sheetW + x) * 4]);
    xml += "  <SubTexture name=\"" + s.name + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\" width=\"" + std::to_string(s.img.width) + "\" height=\"" + std::to_string(s.img.height) + "\"/>\n";
    x += s.img.width + 2;
    rowH = std::max(rowH, s.img.height);
  }
  xml += "</TextureAtlas>\n";
  sheet = std::move(c.img);
  return true;
}

}  // namespace

bool writeArt(const std::filesystem::path& root) {
  bool ok = writePng(root / "logo.png", drawLogo());
  Image sheet;
  std::string xml;
  if (!pack(atlasSprites(), 256, 256, sheet, xml, "devAtlas.png")) {
    std::cerr << "devpack: the dev atlas does not fit its sheet\n";
    return false;
  }
  auto dir = root / "textures" / "1x" / "dev";
  ok = writePng(dir / "devAtlas.png", sheet) && ok;
  ok = writeBytes(dir / "devAtlas.xml", xml.data(), xml.size()) && ok;
  return ok;
}

}  // namespace devpack
