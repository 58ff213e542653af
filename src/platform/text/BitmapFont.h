#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text/Font.h"

namespace platform::text {

// The XML description of a bitmap font: font > info@face,size; common@lineHeight,base;
// pages > page@id,file; chars > char@id,x,y,width,height,xoffset,yoffset,xadvance; kernings > kerning.
struct BitmapFontData {
  std::string face;
  float size = 0;  // the size the glyphs were drawn at
  float lineHeight = 0;
  float base = 0;                    // baseline below the line top
  std::map<int, std::string> pages;  // page id -> file
  std::unordered_map<char32_t, Glyph> chars;
  std::unordered_map<uint64_t, float> kernings;  // (first << 32 | second) -> extra advance
};

// Malformed files give nullopt with a reason; single bad entries are dropped with a log line.
std::optional<BitmapFontData> parseBitmapFontXml(std::string_view xml, std::string* error = nullptr);

// A bitmap font over one texture per page (a whole texture or a sub-texture of an atlas). Size -1 in a
// format means the font's own size.
class BitmapFont : public Font {
 public:
  BitmapFont(BitmapFontData data, std::vector<std::shared_ptr<Texture>> pages);

  float scale(float size) const override;
  LineMetrics metrics(float size, bool bold, bool italic) override;
  const Glyph* glyph(char32_t c, float size, bool bold, bool italic) override;
  float kerning(char32_t first, char32_t second) const override;
  std::shared_ptr<Texture> texture(int page) override;
  bool isBitmap() const override { return true; }

  const BitmapFontData& data() const { return data_; }

 private:
  BitmapFontData data_;
  std::vector<std::shared_ptr<Texture>> pages_;
};

}  // namespace platform::text
