#include "platform/text/TrueTypeFont.h"

#include <SDL2/SDL_ttf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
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

// A font file read through a cache of its blocks. FreeType reads a few bytes at a time and seeks between
// reads, which through stdio costs a system call or two each; mapping the file would be quicker still, but
// counts a whole read-around window of the file in the resident set for every glyph first drawn.
class FontFile {
 public:
  static constexpr size_t kBlock = 4096;
  // 1 MB at most: the tables a face reads when it opens and the glyphs of a screen's texts, so that a second
  // style opening the same file finds its tables still there.
  static constexpr size_t kMaxBlocks = 256;
  // Blocks one request still needs are read with one system call, up to this many.
  static constexpr size_t kRunBlocks = 64;

  static std::shared_ptr<FontFile> open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 || st.st_size > INT32_MAX) {
      ::close(fd);
      return nullptr;
    }
    return std::shared_ptr<FontFile>(new FontFile(fd, static_cast<size_t>(st.st_size)));
  }
  ~FontFile() { ::close(fd_); }
  size_t size() const { return size_; }

  // Copies up to n bytes from `at`; fewer at the end of the file or when the file cannot be read.
  size_t read(size_t at, uint8_t* out, size_t n) {
    size_t done = 0;
    while (done < n && at < size_) {
      const size_t index = at / kBlock;
      const std::vector<uint8_t>* block = cached(index);
      if (!block) {
        // A table read whole when a face opens spans many blocks: those not held yet come in one read.
        const size_t last = std::min((at + (n - done) - 1) / kBlock, (size_ - 1) / kBlock);
        size_t run = 1;
        while (index + run <= last && run < kRunBlocks && !blocks_.count(index + run)) ++run;
        if (!load(index, run)) break;
        block = cached(index);
        if (!block) break;
      }
      const size_t in = at % kBlock;
      if (in >= block->size()) break;
      const size_t take = std::min(n - done, block->size() - in);
      std::memcpy(out + done, block->data() + in, take);
      done += take;
      at += take;
    }
    return done;
  }

 private:
  struct Cached {
    std::vector<uint8_t> bytes;
    uint64_t used = 0;
  };
  FontFile(int fd, size_t size) : fd_(fd), size_(size) {}

  const std::vector<uint8_t>* cached(size_t index) {
    auto it = blocks_.find(index);
    if (it == blocks_.end()) return nullptr;
    it->second.used = ++clock_;
    return &it->second.bytes;
  }

  // Reads `count` blocks from `first` on and keeps them, the least recently used making room.
  bool load(size_t first, size_t count) {
    const size_t from = first * kBlock;
    const size_t size = std::min(count * kBlock, size_ - from);
    std::unique_ptr<uint8_t[]> bytes(new uint8_t[size]);  // the read fills it: not cleared first
    size_t got = 0;
    while (got < size) {
      const ssize_t r = ::pread(fd_, bytes.get() + got, size - got, static_cast<off_t>(from + got));
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) break;
      got += static_cast<size_t>(r);
    }
    if (got < size) return false;
    for (size_t i = 0; i * kBlock < size; ++i) {
      if (blocks_.size() >= kMaxBlocks) {
        auto oldest = blocks_.begin();
        for (auto b = blocks_.begin(); b != blocks_.end(); ++b)
          if (b->second.used < oldest->second.used) oldest = b;
        blocks_.erase(oldest);
      }
      const auto* start = bytes.get() + i * kBlock;
      const size_t length = std::min(kBlock, size - i * kBlock);
      blocks_[first + i] = Cached{std::vector<uint8_t>(start, start + length), ++clock_};
    }
    return true;
  }

  int fd_;
  size_t size_;
  std::unordered_map<size_t, Cached> blocks_;
  uint64_t clock_ = 0;
};

namespace {

// An SDL stream over a shared FontFile, with its own position; freed by SDL_ttf when its font closes.
struct FontStream {
  std::shared_ptr<FontFile> file;
  Sint64 at = 0;
};

SDL_RWops* openStream(const std::shared_ptr<FontFile>& file) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = new FontStream{file, 0};
  rw->size = [](SDL_RWops* ctx) -> Sint64 {
    return static_cast<Sint64>(static_cast<FontStream*>(ctx->hidden.unknown.data1)->file->size());
  };
  rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
    auto* s = static_cast<FontStream*>(ctx->hidden.unknown.data1);
    const Sint64 size = static_cast<Sint64>(s->file->size());
    const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? s->at : size;
    const Sint64 to = base + offset;
    if (to < 0 || to > size) return SDL_SetError("seek outside the font file");
    return s->at = to;
  };
  rw->read = [](SDL_RWops* ctx, void* ptr, size_t size, size_t maxnum) -> size_t {
    auto* s = static_cast<FontStream*>(ctx->hidden.unknown.data1);
    if (size == 0 || maxnum == 0) return 0;
    const size_t want = maxnum > SIZE_MAX / size ? SIZE_MAX : size * maxnum;
    const size_t got = s->file->read(static_cast<size_t>(s->at), static_cast<uint8_t*>(ptr), want);
    s->at += static_cast<Sint64>(got);
    return got / size;
  };
  rw->write = [](SDL_RWops*, const void*, size_t, size_t) -> size_t { return 0; };
  rw->close = [](SDL_RWops* ctx) -> int {
    delete static_cast<FontStream*>(ctx->hidden.unknown.data1);
    SDL_FreeRW(ctx);
    return 0;
  };
  return rw;
}

}  // namespace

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

bool TrueTypeFont::openFile() {
  if (!file_) file_ = FontFile::open(path_);
  return file_ != nullptr;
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
    // A file that cannot be opened so (a pipe, an empty file) is opened by name, as SDL_ttf reads it.
    SDL_RWops* stream = openFile() ? openStream(file_) : nullptr;
    f = stream ? TTF_OpenFontIndexRW(stream, 1, px, faceIndex_) : TTF_OpenFontIndex(path_.c_str(), px, faceIndex_);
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
