#pragma once
#include <memory>
#include <string>

namespace platform {
class Texture;
}

namespace platform::text {

struct LineMetrics {
  float ascent = 0;   // baseline below the line top
  float descent = 0;  // line bottom below the baseline
  float height() const { return ascent + descent; }
};

// One glyph in the font's own units (see Font::scale): pen advance and the ink box relative to the pen
// position on the baseline (y grows downwards).
struct Glyph {
  float advance = 0;
  float left = 0, top = 0, width = 0, height = 0;
  int page = -1;  // texture page of the font; -1: nothing to draw (space, missing glyph)
  int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
};

// Where glyphs come from: a TrueType face (glyphs rendered on demand) or a bitmap font (a texture and its table).
class Font {
 public:
  virtual ~Font() = default;
  // The size the glyphs were made for; layout multiplies every glyph value by size / this.
  virtual float scale(float size) const = 0;
  virtual LineMetrics metrics(float size, bool bold, bool italic) = 0;
  // nullptr when the font has no glyph for c.
  virtual const Glyph* glyph(char32_t c, float size, bool bold, bool italic) = 0;
  // Extra advance between two characters, in the font's units (TrueType text is not kerned).
  virtual float kerning(char32_t /*first*/, char32_t /*second*/) const { return 0; }
  // Texture of a page (display-tree side); nullptr when the page has none (yet).
  virtual std::shared_ptr<Texture> texture(int page) = 0;
  // Bitmap fonts are drawn in their own colours times the vertex colour, TrueType glyphs in white.
  virtual bool isBitmap() const = 0;
};

}  // namespace platform::text
