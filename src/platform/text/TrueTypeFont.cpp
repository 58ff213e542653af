#include "platform/text/TrueTypeFont.h"

#include <SDL2/SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/Log.h"

namespace platform::text {

std::shared_ptr<void> acquireTtfLibrary() {
  static std::weak_ptr<void> current;
  if (auto held = current.lock()) return held;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    log::error("font library failed to start: {}", TTF_GetError());
    return nullptr;
  }
  static int token;
  std::shared_ptr<void> held(&token, [](void*) { TTF_Quit(); });
  current = held;
  return held;
}

TrueTypeFont::TrueTypeFont(std::string path, long faceIndex, std::shared_ptr<GlyphAtlas> atlas)
    : library_(acquireTtfLibrary()), path_(std::move(path)), faceIndex_(faceIndex), atlas_(std::move(atlas)) {}

TrueTypeFont::~TrueTypeFont() {
  for (TTF_Font* f : styled_)
    if (f) TTF_CloseFont(f);
}

int TrueTypeFont::pixelSize(float size) {
  return std::clamp(static_cast<int>(std::lround(size)), 1, kMaxGlyphPixelSize);
}

float TrueTypeFont::scale(float size) const { return size > 0 ? size / static_cast<float>(pixelSize(size)) : 1.0f; }

bool TrueTypeFont::mapFile() {
  if (file_) return true;
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  void* at = MAP_FAILED;
  if (::fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size <= INT32_MAX)
    at = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);
  if (at == MAP_FAILED) return false;
  fileSize_ = static_cast<size_t>(st.st_size);
  file_ = std::shared_ptr<const void>(at, [n = fileSize_](const void* p) { ::munmap(const_cast<void*>(p), n); });
  return true;
}

TrueTypeFont::Face* TrueTypeFont::face(float size, bool bold, bool italic) {
  if (failed_) return nullptr;
  const int px = pixelSize(size);
  const int key = px * 4 + (bold ? 1 : 0) + (italic ? 2 : 0);
  auto it = faces_.find(key);
  if (it != faces_.end()) return &it->second;
  if (!library_) {
    log::error("font '{}' used before the font library started", path_);
    failed_ = true;
    return nullptr;
  }
  // One opened font per style serves every size: opening one parses the whole file, a size change does not.
  const int style = (bold ? 1 : 0) + (italic ? 2 : 0);
  TTF_Font*& f = styled_[style];
  if (!f) {
    // A file that cannot be mapped (a pipe, an empty file) is opened by name, as SDL_ttf reads it.
    f = mapFile() ? TTF_OpenFontIndexRW(SDL_RWFromConstMem(file_.get(), static_cast<int>(fileSize_)), 1, px, faceIndex_)
                  : TTF_OpenFontIndex(path_.c_str(), px, faceIndex_);
    if (!f) {
      log::error("font file '{}' (face {}) failed to open: {}", path_, faceIndex_, TTF_GetError());
      failed_ = true;
      return nullptr;
    }
    TTF_SetFontStyle(f, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    TTF_SetFontKerning(f, 0);
    styledPx_[style] = px;
  }
  Face& face = faces_[key];
  face.style = style;
  face.px = px;
  if (!atSize(face)) {
    faces_.erase(key);
    return nullptr;
  }
  face.metrics.ascent = static_cast<float>(TTF_FontAscent(f));
  face.metrics.descent = static_cast<float>(TTF_FontHeight(f) - TTF_FontAscent(f));
  return &face;
}

TTF_Font* TrueTypeFont::atSize(const Face& face) {
  TTF_Font* f = styled_[face.style];
  if (f && styledPx_[face.style] != face.px) {
    if (TTF_SetFontSize(f, face.px) != 0) {
      log::warn("font '{}' could not take size {}: {}", path_, face.px, TTF_GetError());
      styledPx_[face.style] = 0;
      return nullptr;
    }
    styledPx_[face.style] = face.px;
  }
  return f;
}

LineMetrics TrueTypeFont::metrics(float size, bool bold, bool italic) {
  Face* f = face(size, bold, italic);
  if (!f) return {size * 0.8f, size * 0.2f};
  const float s = scale(size);
  return {f->metrics.ascent * s, f->metrics.descent * s};
}

const Glyph* TrueTypeFont::glyph(char32_t c, float size, bool bold, bool italic) {
  Face* f = face(size, bold, italic);
  if (!f) return nullptr;
  if (auto it = f->glyphs.find(c); it != f->glyphs.end()) return &it->second;
  if (f->missing.count(c)) return nullptr;
  TTF_Font* font = atSize(*f);
  if (!font) return nullptr;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
  if (c > 0x10FFFF || !TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) ||
      TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &adv) != 0) {
    f->missing[c] = true;
    return nullptr;
  }
  Glyph g;
  g.advance = static_cast<float>(adv);
  SDL_Surface* s = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
  if (s && s->format->BytesPerPixel == 4 && s->format->Amask && SDL_LockSurface(s) == 0) {
    // Where the pen origin and the baseline sit inside the rendered surface.
    const int originX = std::max(0, -minx);
    const int baselineY = static_cast<int>(f->metrics.ascent) + std::max(0, maxy - static_cast<int>(f->metrics.ascent));
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    const Uint32 amask = s->format->Amask;
    const int ashift = s->format->Ashift;
    auto alphaAt = [&](int x, int y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
      return static_cast<uint8_t>((row[x] & amask) >> ashift);
    };
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x)
        if (alphaAt(x, y)) {
          x0 = std::min(x0, x), x1 = std::max(x1, x);
          y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    if (x1 >= 0) {
      const int w = x1 - x0 + 1, h = y1 - y0 + 1;
      std::vector<uint8_t> cov(static_cast<size_t>(w) * h);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) cov[static_cast<size_t>(y) * w + x] = alphaAt(x0 + x, y0 + y);
      if (auto r = atlas_->add(w, h, cov.data(), w)) {
        g.page = r->page;
        g.srcX = r->x, g.srcY = r->y, g.srcW = r->w, g.srcH = r->h;
        g.left = static_cast<float>(x0 - originX);
        g.top = static_cast<float>(y0 - baselineY);
        g.width = static_cast<float>(w);
        g.height = static_cast<float>(h);
      }
    }
    SDL_UnlockSurface(s);
  }
  if (s) SDL_FreeSurface(s);
  return &(f->glyphs[c] = g);
}

}  // namespace platform::text
