/*
 * Turns a bitmap font's XML into glyph and kerning tables, then serves them over page textures.
 * parseBitmapFontXml() checks what the text alone can show; the constructor drops glyphs that do
 * not fit the textures actually given. Lookups afterwards return values in the font's own units,
 * and the caller multiplies them by scale().
 */
#include "platform/text/BitmapFont.h"

#include <cmath>
#include <pugixml.hpp>

#include "platform/core/Log.h"
#include "platform/display/Texture.h"

namespace platform::text {

namespace {
constexpr long long kMaxTexel = 1 << 14;  // no texture is larger
constexpr int kMaxPages = 64;
}  // namespace

std::optional<BitmapFontData> parseBitmapFontXml(std::string_view xml, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<BitmapFontData> {
    if (error) *error = why;
    return std::nullopt;
  };
  pugi::xml_document doc;
  auto res = doc.load_buffer(xml.data(), xml.size());
  if (!res) return fail(std::string("not XML: ") + res.description());
  pugi::xml_node font = doc.child("font");
  if (!font) return fail("no <font> element");

  BitmapFontData d;
  pugi::xml_node info = font.child("info");
  d.face = info.attribute("face").as_string();
  // The size may be written as a negative number; only its magnitude is used, so -32 becomes 32.
  d.size = std::fabs(info.attribute("size").as_float());
  pugi::xml_node common = font.child("common");
  d.lineHeight = common.attribute("lineHeight").as_float();
  d.base = common.attribute("base").as_float();
  if (!std::isfinite(d.size) || !std::isfinite(d.lineHeight) || !std::isfinite(d.base)) return fail("bad metrics");
  // Either metric can stand in for the other: size 32 without a lineHeight gives 32 for both. Past
  // these checks both are positive, which scale() needs for its division.
  if (d.lineHeight <= 0) d.lineHeight = d.size;
  if (d.size <= 0) d.size = d.lineHeight;
  if (d.size <= 0) return fail("neither size nor lineHeight");
  // Keeps the baseline inside the line, so the descent in metrics() cannot be negative.
  if (d.base <= 0 || d.base > d.lineHeight) d.base = d.lineHeight;

  for (pugi::xml_node p : font.child("pages").children("page")) {
    const int id = p.attribute("id").as_int(-1);
    if (id < 0 || id >= kMaxPages) {
      log::warn("bitmap font '{}': page id {} dropped", d.face, id);
      continue;
    }
    d.pages[id] = p.attribute("file").as_string();
  }

  int dropped = 0;
  for (pugi::xml_node c : font.child("chars").children("char")) {
    // A missing id reads as -1 and is rejected below, while a missing position, size or page reads
    // as 0.
    const long long id = c.attribute("id").as_llong(-1);
    const long long x = c.attribute("x").as_llong(), y = c.attribute("y").as_llong();
    const long long w = c.attribute("width").as_llong(), h = c.attribute("height").as_llong();
    const int page = c.attribute("page").as_int(0);
    // The upper id limit is the last Unicode code point. A rectangle must end within kMaxTexel: x
    // 16000 with width 500 ends at 16500, past 16384, and is dropped.
    if (id < 0 || id > 0x10FFFF || x < 0 || y < 0 || w < 0 || h < 0 || x + w > kMaxTexel || y + h > kMaxTexel ||
        page < 0 || page >= kMaxPages) {
      ++dropped;
      continue;
    }
    Glyph g;
    g.advance = c.attribute("xadvance").as_float();
    g.left = c.attribute("xoffset").as_float();
    // yoffset counts from the line top, Glyph::top from the baseline, y downwards: with base 26,
    // yoffset 6 becomes -20.
    g.top = c.attribute("yoffset").as_float() - d.base;
    g.width = static_cast<float>(w);
    g.height = static_cast<float>(h);
    if (!std::isfinite(g.advance) || !std::isfinite(g.left) || !std::isfinite(g.top)) {
      ++dropped;
      continue;
    }
    // An empty box, such as a space, keeps its advance but gets no page, so the constructor does
    // not look for a texture.
    g.page = (w > 0 && h > 0) ? page : -1;
    g.srcX = static_cast<int>(x), g.srcY = static_cast<int>(y);
    g.srcW = static_cast<int>(w), g.srcH = static_cast<int>(h);
    d.chars[static_cast<char32_t>(id)] = g;
  }
  for (pugi::xml_node k : font.child("kernings").children("kerning")) {
    const long long a = k.attribute("first").as_llong(-1), b = k.attribute("second").as_llong(-1);
    const float amount = k.attribute("amount").as_float();
    if (a < 0 || a > 0x10FFFF || b < 0 || b > 0x10FFFF || !std::isfinite(amount)) {
      ++dropped;
      continue;
    }
    // Widened before the shift, as 32 bits could not hold it. kerning() must build the same key; a
    // repeated pair keeps the last amount.
    d.kernings[static_cast<uint64_t>(a) << 32 | static_cast<uint64_t>(b)] = amount;
  }
  if (dropped) log::warn("bitmap font '{}': {} malformed entries dropped", d.face, dropped);
  return d;
}

BitmapFont::BitmapFont(BitmapFontData data, std::vector<std::shared_ptr<Texture>> pages)
    : data_(std::move(data)), pages_(std::move(pages)) {
  int dropped = 0;
  for (auto it = data_.chars.begin(); it != data_.chars.end();) {
    const Glyph& g = it->second;
    const Texture* tex = g.page >= 0 && static_cast<size_t>(g.page) < pages_.size() ? pages_[g.page].get() : nullptr;
    // Page numbers index pages_ directly. The half pixel tolerates a slightly fractional texture
    // size: on a width of 256 a glyph ending at 256 stays and one ending at 257 goes.
    if (g.page >= 0 && (!tex || g.srcX + g.srcW > tex->width() + 0.5 || g.srcY + g.srcH > tex->height() + 0.5)) {
      it = data_.chars.erase(it);
      ++dropped;
    } else {
      ++it;
    }
  }
  if (dropped) log::warn("bitmap font '{}': {} glyphs outside their page's texture dropped", data_.face, dropped);
}

// A size of zero or less means the font's own size. Otherwise 24 on a font made at 32 gives 0.75.
float BitmapFont::scale(float size) const { return size <= 0 ? 1.0f : size / data_.size; }

LineMetrics BitmapFont::metrics(float size, bool, bool) {
  const float s = scale(size);
  return {data_.base * s, (data_.lineHeight - data_.base) * s};
}

// The pointer refers into the table, which does not change after construction, so it holds as long
// as the font does.
const Glyph* BitmapFont::glyph(char32_t c, float, bool, bool) {
  auto it = data_.chars.find(c);
  return it == data_.chars.end() ? nullptr : &it->second;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
  auto it = data_.kernings.find(static_cast<uint64_t>(first) << 32 | second);
  return it == data_.kernings.end() ? 0 : it->second;
}

std::shared_ptr<Texture> BitmapFont::texture(int page) {
  return page >= 0 && static_cast<size_t>(page) < pages_.size() ? pages_[page] : nullptr;
}

}  // namespace platform::text
