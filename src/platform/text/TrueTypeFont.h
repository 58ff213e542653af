#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/text/Font.h"
#include "platform/text/GlyphAtlas.h"

typedef struct _TTF_Font TTF_Font;

namespace platform::text {

// Largest pixel size glyphs are rendered at; larger sizes are drawn scaled up.
inline constexpr int kMaxGlyphPixelSize = 256;

// A face of a TTF/TTC file, rendered glyph by glyph in white into a shared atlas at whole pixel sizes.
class FontFile;

class TrueTypeFont : public Font {
 public:
  TrueTypeFont(std::string path, long faceIndex, std::shared_ptr<GlyphAtlas> atlas);
  ~TrueTypeFont() override;

  float scale(float size) const override;
  LineMetrics metrics(float size, bool bold, bool italic) override;
  const Glyph* glyph(char32_t c, float size, bool bold, bool italic) override;
  std::shared_ptr<Texture> texture(int page) override { return atlas_->pageTexture(page); }
  bool isBitmap() const override { return false; }

  const std::string& path() const { return path_; }
  long faceIndex() const { return faceIndex_; }
  // False once the file failed to open; the font then draws nothing.
  bool usable() const { return !failed_; }

 private:
  struct Face {
    int style = 0;  // index into styled_
    int px = 0;
    LineMetrics metrics;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<char32_t, bool> missing;
  };
  Face* face(float size, bool bold, bool italic);
  static int pixelSize(float size);
  // The face's style's font, set to the face's size.
  TTF_Font* atSize(const Face& face);
  // The file opened once behind a cache of its blocks: every style opens from it, so a new glyph mostly reads
  // memory, not the file.
  bool openFile();

  std::shared_ptr<void> library_;  // first member: released after every face is closed
  std::string path_;
  long faceIndex_;
  std::shared_ptr<GlyphAtlas> atlas_;
  std::shared_ptr<FontFile> file_;  // shared with the opened fonts' streams, closed after the last
  std::map<int, Face> faces_;       // key: pixel size * 4 + style bits
  TTF_Font* styled_[4] = {};        // one opened font per style bits, at the size last used
  int styledPx_[4] = {};
  bool failed_ = false;
};

// SDL_ttf's library state; held while any TrueTypeFont lives.
std::shared_ptr<void> acquireTtfLibrary();

}  // namespace platform::text
