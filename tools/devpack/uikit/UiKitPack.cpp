// The UI kit's part of the development pack: placeholder art for the widgets (dialog, buttons, page turner,
// tips, gauges, check boxes, item boxes and icons, portrait frames, stars and badges, picture digits), the card
// heads of the picture cache, one effect sheet, and the portrait layouts in a layout file of their own
// ("xml/UiKitScreensPos.xml", merged into the layout tables when the loading screen loads the "xml" folder).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "DevPack.h"
#include "PackFiles.h"
#include "platform/media/Image.h"
#include "tables/writer/TableSource.h"

namespace devpack {

namespace {

namespace fs = std::filesystem;
using platform::media::Image;

struct Rgb {
  uint8_t r, g, b;
};

constexpr Rgb kWhite{235, 235, 235};
constexpr Rgb kGold{232, 188, 64};
constexpr Rgb kDark{28, 24, 34};

// Quality colours: grey-white, green, blue, purple, orange, red.
constexpr std::array<Rgb, 7> kQuality = {Rgb{150, 150, 150}, Rgb{220, 220, 220}, Rgb{80, 200, 100}, Rgb{70, 130, 235},
                                         Rgb{150, 70, 210},  Rgb{245, 140, 40},  Rgb{230, 50, 50}};

Rgb colourOf(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return {static_cast<uint8_t>(70 + h % 150), static_cast<uint8_t>(70 + (h >> 8) % 150),
          static_cast<uint8_t>(70 + (h >> 16) % 150)};
}

Rgb lighter(Rgb c, int by = 50) {
  return {static_cast<uint8_t>(std::min(255, c.r + by)), static_cast<uint8_t>(std::min(255, c.g + by)),
          static_cast<uint8_t>(std::min(255, c.b + by))};
}

Rgb darker(Rgb c, int by = 50) {
  return {static_cast<uint8_t>(std::max(0, c.r - by)), static_cast<uint8_t>(std::max(0, c.g - by)),
          static_cast<uint8_t>(std::max(0, c.b - by))};
}

class Canvas {
 public:
  Canvas(int w, int h) {
    img.width = w;
    img.height = h;
    img.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
  }
  void put(int x, int y, Rgb c, uint8_t a = 255) {
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return;
    uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = a;
  }
  void fill(int x, int y, int w, int h, Rgb c, uint8_t a = 255) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) put(i, j, c, a);
  }
  void frame(int x, int y, int w, int h, int t, Rgb c, uint8_t a = 255) {
    fill(x, y, w, t, c, a);
    fill(x, y + h - t, w, t, c, a);
    fill(x, y, t, h, c, a);
    fill(x + w - t, y, t, h, c, a);
  }
  void disc(double cx, double cy, double r, Rgb c, uint8_t a = 255) {
    for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
      for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x)
        if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= r * r) put(x, y, c, a);
  }
  void ellipse(double cx, double cy, double rx, double ry, Rgb c) {
    for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry); ++y)
      for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx); ++x) {
        const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
        if (dx * dx + dy * dy <= 1) put(x, y, c);
      }
  }
  // A filled polygon (even-odd rule).
  void polygon(const std::vector<std::pair<double, double>>& pts, Rgb c) {
    double x0 = img.width, y0 = img.height, x1 = 0, y1 = 0;
    for (const auto& [px, py] : pts) {
      x0 = std::min(x0, px);
      y0 = std::min(y0, py);
      x1 = std::max(x1, px);
      y1 = std::max(y1, py);
    }
    const int yEnd = std::min(img.height, static_cast<int>(y1) + 1),
              xEnd = std::min(img.width, static_cast<int>(x1) + 1);
    for (int y = std::max(0, static_cast<int>(y0)); y < yEnd; ++y)
      for (int x = std::max(0, static_cast<int>(x0)); x < xEnd; ++x) {
        bool in = false;
        const double px = x + 0.5, py = y + 0.5;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
          const auto [xi, yi] = pts[i];
          const auto [xj, yj] = pts[j];
          if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
        }
        if (in) put(x, y, c);
      }
  }
  void star(double cx, double cy, double r, Rgb c) {
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < 10; ++i) {
      const double a = -M_PI / 2 + i * M_PI / 5;
      const double rr = i % 2 == 0 ? r : r * 0.45;
      pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    polygon(pts, c);
  }
  // A seven-segment digit (or "+", "-") filling the canvas with a margin.
  void glyph(char ch, Rgb c) {
    const int w = img.width, h = img.height;
    const int t = std::max(2, w / 6), m = std::max(1, w / 10);
    const int mid = h / 2 - t / 2;
    auto hor = [&](int y) { fill(m + t / 2, y, w - 2 * m - t, t, c); };
    auto ver = [&](int x, int y0, int y1) { fill(x, y0, t, y1 - y0, c); };
    static const std::array<uint8_t, 10> kSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    if (ch == '-' || ch == '+') {
      hor(mid);
      if (ch == '+') ver(w / 2 - t / 2, h / 4, h * 3 / 4);
      return;
    }
    if (ch < '0' || ch > '9') return;
    const uint8_t s = kSegments[static_cast<size_t>(ch - '0')];
    if (s & 0x01) hor(m);
    if (s & 0x02) ver(w - m - t, m, mid + t);
    if (s & 0x04) ver(w - m - t, mid, h - m);
    if (s & 0x08) hor(h - m - t);
    if (s & 0x10) ver(m, mid, h - m);
    if (s & 0x20) ver(m, m, mid + t);
    if (s & 0x40) hor(mid);
  }
  Image img;
};

struct Region {
  std::string name;
  Image img;
};

// Packs the regions in rows, 2 px apart, and writes the sheet and its description side by side.
bool writeAtlas(const fs::path& dir, const std::string& sheetName, const std::vector<Region>& regions, int sheetW) {
  int x = 0, y = 0, rowH = 0;
  struct Placed {
    const Region* r;
    int x, y;
  };
  std::vector<Placed> placed;
  for (const auto& r : regions) {
    if (x + r.img.width > sheetW) {
      x = 0;
      y += rowH + 2;
      rowH = 0;
    }
    placed.push_back({&r, x, y});
    x += r.img.width + 2;
    rowH = std::max(rowH, r.img.height);
  }
  int sheetH = 1;
  while (sheetH < y + rowH) sheetH *= 2;
  Image sheet;
  sheet.width = sheetW;
  sheet.height = sheetH;
  sheet.rgba.assign(static_cast<size_t>(sheetW) * sheetH * 4, 0);
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"" + sheetName + ".png\">\n";
  for (const auto& p : placed) {
    const Image& img = p.r->img;
    for (int j = 0; j < img.height; ++j)
      std::copy_n(&img.rgba[static_cast<size_t>(j) * img.width * 4], static_cast<size_t>(img.width) * 4,
                  &sheet.rgba[(static_cast<size_t>(p.y + j) * sheetW + p.x) * 4]);
    xml += "  <SubTexture name=\"" + p.r->name + "\" x=\"" + std::to_string(p.x) + "\" y=\"" + std::to_string(p.y) +
           "\" width=\"" + std::to_string(img.width) + "\" height=\"" + std::to_string(img.height) + "\"/>\n";
  }
  xml += "</TextureAtlas>\n";
  return writePng(dir / (sheetName + ".png"), sheet) && writeText(dir / (sheetName + ".xml"), xml);
}

// --- pictures --------------------------------------------------------------------------------------------------

// A panel that nine-slices well: a filled middle and a lighter border.
Image panel(int w, int h, Rgb fillColour, Rgb border, int t = 3, uint8_t alpha = 255) {
  Canvas c(w, h);
  c.fill(0, 0, w, h, fillColour, alpha);
  c.frame(0, 0, w, h, t, border);
  return c.img;
}

Image hollowFrame(int w, int h, Rgb colour, int t, bool gold) {
  Canvas c(w, h);
  c.frame(0, 0, w, h, t, colour);
  if (gold) c.frame(t, t, w - 2 * t, h - 2 * t, 2, kGold);
  return c.img;
}

Image button(int w, int h, Rgb colour) {
  Canvas c(w, h);
  c.fill(0, 0, w, h, colour);
  c.fill(0, 0, w, h / 2, lighter(colour, 25));
  c.frame(0, 0, w, h, 3, lighter(colour, 70));
  return c.img;
}

Image arrow(int size, bool left, Rgb colour) {
  Canvas c(size, size);
  c.disc(size / 2.0, size / 2.0, size / 2.0 - 1, darker(colour, 60));
  const double s = size;
  if (left) {
    c.polygon({{s * 0.68, s * 0.22}, {s * 0.68, s * 0.78}, {s * 0.28, s * 0.5}}, colour);
  } else {
    c.polygon({{s * 0.32, s * 0.22}, {s * 0.32, s * 0.78}, {s * 0.72, s * 0.5}}, colour);
  }
  return c.img;
}

Image icon(int w, int h, Rgb colour, int shape) {
  Canvas c(w, h);
  const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - std::max(2, w / 8);
  switch (shape % 4) {
    case 0:
      c.disc(cx, cy, r, colour);
      c.disc(cx - r * 0.3, cy - r * 0.3, r * 0.3, lighter(colour, 70));
      break;
    case 1:
      c.polygon({{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}}, colour);
      break;
    case 2:
      c.fill(static_cast<int>(cx - r), static_cast<int>(cy - r * 0.8), static_cast<int>(2 * r),
             static_cast<int>(1.6 * r), colour);
      c.frame(static_cast<int>(cx - r), static_cast<int>(cy - r * 0.8), static_cast<int>(2 * r),
              static_cast<int>(1.6 * r), 3, lighter(colour, 60));
      break;
    default:
      c.star(cx, cy, r, colour);
      break;
  }
  return c.img;
}

Image digit(int w, int h, char ch, Rgb colour) {
  Canvas c(w, h);
  c.glyph(ch, colour);
  return c.img;
}

Image starPicture(int size, Rgb colour) {
  Canvas c(size, size);
  c.star(size / 2.0, size / 2.0, size / 2.0 - 1, colour);
  return c.img;
}

Image check(int size, bool ticked, Rgb colour) {
  Canvas c(size, size);
  c.fill(0, 0, size, size, kDark);
  c.frame(0, 0, size, size, 3, colour);
  if (ticked) {
    const double s = size;
    c.polygon({{s * 0.18, s * 0.5},
               {s * 0.3, s * 0.38},
               {s * 0.45, s * 0.55},
               {s * 0.72, s * 0.2},
               {s * 0.84, s * 0.32},
               {s * 0.45, s * 0.78}},
              kGold);
  }
  return c.img;
}

// A head with transparent margins, so the frame around it shows.
Image head(int w, int h, const std::string& name) {
  Canvas c(w, h);
  const Rgb skin = colourOf(name);
  const int m = std::max(6, w / 12);
  c.fill(m, m, w - 2 * m, h - 2 * m, darker(skin, 40));
  c.ellipse(w / 2.0, h * 0.42, w * 0.26, h * 0.24, lighter(skin, 30));
  c.ellipse(w / 2.0, h * 0.86, w * 0.36, h * 0.16, skin);
  c.disc(w * 0.41, h * 0.39, w * 0.04, kDark);
  c.disc(w * 0.59, h * 0.39, w * 0.04, kDark);
  return c.img;
}

// --- names from the dev tables ---------------------------------------------------------------------------------

std::vector<std::string> columnOf(const std::string& table, const std::string& column,
                                  const std::vector<std::string>& fallback) {
#ifdef QUOR_TABLES_DATA_DIR
  std::string error;
  auto source = game::TableSource::load(fs::path(QUOR_TABLES_DATA_DIR) / (table + ".csv"), &error);
  if (source) {
    size_t at = source->columns.size();
    for (size_t i = 0; i < source->columns.size(); ++i)
      if (source->columns[i].name == column) at = i;
    if (at < source->columns.size()) {
      std::set<std::string> names;
      for (const auto& row : source->rows)
        if (at < row.size() && !row[at].empty() && row[at] != "0") names.insert(row[at]);
      return {names.begin(), names.end()};
    }
  } else {
    std::cerr << "devpack: " << error << "; built-in picture names used\n";
  }
#endif
  (void)table;
  (void)column;
  return fallback;
}

// "card_1101" gives "card_small_1101": the name a small head's tile is read under.
std::string smallHeadName(const std::string& resource) {
  const auto first = resource.find('_');
  std::string name = resource.substr(0, first) + "_small_";
  if (first != std::string::npos) {
    const auto second = resource.find('_', first + 1);
    name += resource.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  }
  return name;
}

// --- the regions -----------------------------------------------------------------------------------------------

std::vector<Region> widgetRegions() {
  std::vector<Region> r;
  const Rgb panelColour{52, 40, 30}, panelBorder{170, 130, 70};
  r.push_back({"panel_bg5", panel(64, 64, panelColour, panelBorder, 4)});
  r.push_back({"default_btn_skin", button(150, 56, {60, 140, 70})});
  r.push_back({"down_btn_skin", button(150, 56, {40, 100, 50})});
  r.push_back({"disabled_btn_skin", button(150, 56, {110, 110, 110})});
  r.push_back({"InputBG1", panel(40, 40, {16, 16, 20}, {120, 120, 130}, 2)});
  for (int i = 1; i <= 3; ++i) {
    const Rgb c = i == 3 ? Rgb{120, 120, 120} : i == 2 ? Rgb{250, 220, 120} : Rgb{240, 200, 80};
    r.push_back({"turnLeft_" + std::to_string(i), arrow(44, true, c)});
    r.push_back({"turnRight_" + std::to_string(i), arrow(44, false, c)});
  }
  r.push_back({"newtips", panel(70, 70, {20, 30, 60}, {110, 150, 230}, 3, 235)});
  r.push_back({"lv_1", icon(99, 100, {90, 90, 90}, 2)});
  {
    Canvas line(270, 2);
    line.fill(0, 0, 270, 2, {170, 130, 70});
    r.push_back({"equip.lin2", line.img});
  }
  r.push_back({"illustrated.Buffbg", panel(260, 80, {30, 30, 45}, {100, 100, 140}, 2)});
  r.push_back({"listItemRendererBg", panel(64, 64, {40, 34, 30}, {110, 90, 60}, 2)});
  r.push_back({"messageMarqueeBg", panel(40, 30, {10, 10, 10}, {90, 80, 50}, 2, 200)});
  r.push_back({"sysTitleBg", panel(300, 50, {90, 60, 30}, {220, 170, 80}, 3)});
  r.push_back({"sysBg", panel(64, 64, {36, 30, 26}, {140, 110, 70}, 3)});
  r.push_back({"checkMusicUp", check(50, false, {110, 200, 110})});
  r.push_back({"checkMusicDown", check(50, true, {110, 200, 110})});
  r.push_back({"checkEffectUp", check(50, false, {110, 160, 220})});
  r.push_back({"checkEffectDown", check(50, true, {110, 160, 220})});
  r.push_back({"check-selected-up1", check(36, false, {200, 200, 200})});
  r.push_back({"check-selected-down1", check(36, true, {200, 200, 200})});
  r.push_back({"check-selected-disabled1", check(36, false, {100, 100, 100})});
  // Gauges: a bar and its trough.
  {
    Canvas bar(200, 20);
    for (int x = 0; x < 200; ++x)
      bar.fill(x, 0, 1, 20, {static_cast<uint8_t>(230 - x / 2), static_cast<uint8_t>(60 + x / 2), 40});
    bar.frame(0, 0, 200, 20, 2, {250, 230, 150});
    r.push_back({"progressBar", bar.img});
    r.push_back({"progressBarBg", panel(40, 24, {20, 20, 20}, {120, 100, 60}, 2)});
  }
  // Figures of card tips and prices.
  const std::vector<std::pair<std::string, Rgb>> figures = {{"card.hp", {220, 50, 60}},
                                                            {"card.AttackIcon", {240, 140, 40}},
                                                            {"card.MagicIcon", {90, 120, 240}},
                                                            {"lingdaoli_icon", {200, 180, 60}},
                                                            {"Gold", {240, 200, 60}},
                                                            {"Money", {80, 200, 230}},
                                                            {"tips.LvImg", {120, 220, 120}},
                                                            {"card.ExpIcon", {160, 120, 220}},
                                                            {"fullwarNumlv", {120, 220, 120}},
                                                            {"Friend.FightImg", {220, 90, 90}},
                                                            {"Friend_FightCoin", {230, 170, 60}},
                                                            {"burnboss.mintIcon", {200, 90, 200}},
                                                            {"refresh_icon", {90, 200, 160}},
                                                            {"HuiZhang_1", {220, 220, 220}},
                                                            {"HuiZhang_2", {80, 200, 100}},
                                                            {"HuiZhang_3", {70, 130, 235}},
                                                            {"HuiZhang_4", {150, 70, 210}},
                                                            {"T1", {200, 120, 60}},
                                                            {"T2", {180, 180, 60}},
                                                            {"T3", {60, 180, 180}},
                                                            {"T4", {180, 60, 180}},
                                                            {"RongYu", {230, 190, 70}}};
  int shape = 0;
  for (const auto& [name, colour] : figures) r.push_back({name, icon(32, 32, colour, shape++)});
  return r;
}

std::vector<Region> portraitRegions() {
  std::vector<Region> r;
  // Small frames by quality band, with their career-badge backgrounds.
  const std::vector<std::tuple<std::string, Rgb, bool>> small = {
      {"avatar.bai", kQuality[1], false},    {"avatar.lv", kQuality[2], false},
      {"avatar.lvJin", kQuality[2], true},   {"avatar.lan", kQuality[3], false},
      {"avatar.lanJin", kQuality[3], true},  {"avatar.zi", kQuality[4], false},
      {"avatar.ziJin", kQuality[4], true},   {"avatar.cheng", kQuality[5], false},
      {"avatar.chengJin", kQuality[5], true}};
  for (const auto& [name, colour, gold] : small) {
    r.push_back({name, hollowFrame(99, 100, colour, 5, gold)});
    Canvas badge(40, 40);
    badge.disc(20, 20, 19, darker(colour, 30));
    badge.disc(20, 20, 15, colour);
    r.push_back({name + "_career", badge.img});
  }
  const std::vector<std::pair<std::string, Rgb>> big = {
      {"card.BGsec_hui", kQuality[1]}, {"card.BGsec_lv", kQuality[2]},    {"card.BGsec_lan", kQuality[3]},
      {"card.BGsec_zi", kQuality[4]},  {"card.BGsec_cheng", kQuality[5]}, {"card.BGsec_chengjin", kGold}};
  for (const auto& [name, colour] : big) r.push_back({name, hollowFrame(125, 156, colour, 6, false)});
  r.push_back({"smallAvatarBg", panel(109, 110, {20, 18, 24}, {70, 60, 50}, 2)});
  {
    Canvas d(22, 100);
    d.fill(4, 0, 14, 100, darker(kGold, 40));
    d.polygon({{11, 30}, {21, 50}, {11, 70}, {1, 50}}, kGold);
    r.push_back({"avatar_dragon", d.img});
  }
  {
    Canvas o(24, 24);
    o.disc(12, 12, 11, {60, 50, 40});
    r.push_back({"small_occupation", o.img});
  }
  for (const char* style : {"T1", "T2", "T3", "T4", "S1", "S2"}) {
    r.push_back({std::string("card.") + style, icon(30, 32, colourOf(style), 1)});
    r.push_back({std::string("card.Big.") + style, icon(56, 51, colourOf(style), 1)});
  }
  const std::vector<std::pair<std::string, Rgb>> stars = {{"star_white", kQuality[1]},
                                                          {"star_green", kQuality[2]},
                                                          {"star_blue", kQuality[3]},
                                                          {"star_purple", kQuality[4]},
                                                          {"star_blonde", kGold}};
  for (const auto& [name, colour] : stars) r.push_back({name, starPicture(30, colour)});
  r.push_back({"star_black", starPicture(33, {40, 40, 40})});
  for (int n = 0; n <= 7; ++n)
    r.push_back({"cardStarNum" + std::to_string(n), digit(16, 22, static_cast<char>('0' + n), kWhite)});
  r.push_back({"cardLevlBg", panel(20, 23, {10, 10, 10}, {90, 90, 90}, 1, 200)});
  return r;
}

// The default atlas of career icons and of level digits.
std::vector<Region> sysComRegions() {
  std::vector<Region> r;
  const char* careers[] = {"shengqi", "zhanshi", "fashi", "shushi", "shaman", "xiaode",
                           "daozei",  "lieren",  "mushi", "DK",     "Monk"};
  int shape = 0;
  for (const char* c : careers) {
    const std::string name = std::string("card.ZhiYe_") + c;
    r.push_back({name, icon(36, 36, colourOf(name), shape++)});
  }
  for (char ch = '0'; ch <= '9'; ++ch)
    r.push_back({std::string("fullwarNum_") + ch, digit(18, 26, ch, {120, 230, 120})});
  return r;
}

std::vector<Region> digitRegions(const std::vector<std::tuple<std::string, int, int, Rgb>>& styles) {
  std::vector<Region> r;
  for (const auto& [prefix, w, h, colour] : styles)
    for (char ch : std::string("0123456789+-")) r.push_back({prefix + "_" + ch, digit(w, h, ch, colour)});
  return r;
}

std::vector<Region> itemRegions() {
  std::vector<Region> r;
  for (int q = 0; q < static_cast<int>(kQuality.size()); ++q) {
    Canvas box(99, 100);
    box.fill(5, 5, 89, 90, darker(kQuality[static_cast<size_t>(q)], 110), 255);
    box.frame(0, 0, 99, 100, 5, kQuality[static_cast<size_t>(q)]);
    box.fill(0, 0, 14, 14, lighter(kQuality[static_cast<size_t>(q)], 30));
    r.push_back({"Item.Box" + std::to_string(q), box.img});
  }
  int shape = 0;
  for (const auto& name : columnOf("item", "IconPack", {"icon_gold", "icon_diamond", "icon_evolve_1"}))
    r.push_back({name, icon(99, 100, colourOf(name), shape++)});
  for (const auto& name : columnOf("equipment", "ResourceId", {"equip_0_1", "equip_1_1"}))
    r.push_back({name, icon(99, 100, colourOf(name), 2)});
  for (const auto& name : columnOf("buff", "ClassName", {"buff_icon_1", "buff_icon_2"}))
    r.push_back({name, icon(48, 48, colourOf(name), 3)});
  return r;
}

// An effect of eight frames: a ring whose bright spot goes round.
std::vector<Region> effectRegions(const std::string& name) {
  std::vector<Region> r;
  for (int f = 0; f < 8; ++f) {
    Canvas c(96, 96);
    for (int k = 0; k < 16; ++k) {
      const double a = k * M_PI / 8;
      const bool lit = k / 2 == f;
      c.disc(48 + 36 * std::cos(a), 48 + 36 * std::sin(a), lit ? 9 : 5, lit ? Rgb{255, 240, 140} : kGold);
    }
    r.push_back({name + "_0" + std::to_string(f), c.img});
  }
  return r;
}

const char* kLayouts = R"(<?xml version="1.0" encoding="UTF-8"?>
<ScreenList>
  <Screen name="smallavatar">
    <Item name="avatarbg" x="-5" y="-5"/>
    <Item name="avatar" x="0" y="0"/>
    <Item name="head" x="0" y="0"/>
    <Item name="avatar_dragon" x="-8" y="0"/>
    <Item name="style" x="5" y="-6" width="30" height="32"/>
    <Item name="quality" x="60" y="5"/>
    <Item name="occupationbg" x="63" y="45"/>
    <Item name="occupation" x="71" y="67"/>
  </Screen>
  <Screen name="bigavatar">
    <Item name="avatar" x="0" y="0"/>
    <Item name="head" x="-13" y="-18"/>
    <Item name="style" x="-5" y="-5"/>
    <Item name="quality" x="20" y="100"/>
    <Item name="startNumTextBg" x="100" y="-5"/>
    <Item name="occupationbg" x="2" y="100"/>
  </Screen>
</ScreenList>
)";

}  // namespace

bool writeUiKitFiles(const std::filesystem::path& root) {
  const auto res = root / "res";
  const auto ui = res / "textures" / "1x" / "ui";
  bool ok = writeText(res / "xml" / "UiKitScreensPos.xml", kLayouts);
  ok = writeAtlas(ui, "uikit_spritesheet", widgetRegions(), 1024) && ok;
  ok = writeAtlas(ui, "avatar_spritesheet", portraitRegions(), 1024) && ok;
  ok = writeAtlas(ui, "sys_com_spritesheet", sysComRegions(), 512) && ok;
  ok = writeAtlas(ui, "battleUI",
                  digitRegions({{"RedBigNum", 36, 48, {240, 60, 50}},
                                {"GreenBigNum", 36, 48, {80, 230, 90}},
                                {"RedSmallNum", 22, 30, {240, 90, 80}}}),
                  512) &&
       ok;
  ok = writeAtlas(ui, "head1",
                  digitRegions({{"myellow", 22, 30, {250, 220, 60}},
                                {"rewardNum", 24, 32, {250, 250, 250}},
                                {"ComNum", 20, 28, {230, 230, 230}}}),
                  512) &&
       ok;
  ok = writeAtlas(ui, "item_spritesheet", itemRegions(), 2048) && ok;

  // Card heads of the picture cache: small tiles are read under "<kind>_small_<id>", big ones under the id.
  const auto cache = res / "textures" / "1x" / "cache";
  auto heads = columnOf("card", "ResourceId", {"card_1101", "card_1102", "card_1104"});
  heads.push_back("part_goldbox");
  for (const auto& name : heads) {
    ok = writePng(cache / "smallCardAvatar" / (smallHeadName(name) + ".png"), head(99, 100, name)) && ok;
    ok = writePng(cache / "bigCardAvatar" / (name + ".png"), head(150, 175, name)) && ok;
  }

  const std::string effect = "reward.RewardBoxSelectMC";
  ok = writeAtlas(res / "textures" / "animation", effect, effectRegions(effect), 512) && ok;
  return ok;
}

}  // namespace devpack
