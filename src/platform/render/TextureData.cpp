/*
 * Keeps a texture's pixels in memory together with the bookkeeping that tells a backend how stale
 * its copy is. Every content change raises version_; region updates also widen dirty_, while whole
 * replacements discard it, and markUploaded records the version reached. Pixels can be given up
 * only when a restorer exists to supply them again. Two process-wide counters report content
 * changes and vanished textures, and a registry of raw pointers lists textures from creation to
 * destruction.
 */
#include "platform/render/TextureData.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "platform/core/Log.h"

namespace platform {

namespace {

// Holds plain pointers without ownership, so the destructor must remove its own entry.
struct Registry {
  std::unordered_set<TextureData*> live;
  std::string nextName;
};

// Never destroyed: textures held by other statics may outlive any ordinary static.
Registry& registry() {
  static Registry* r = new Registry;
  return *r;
}

uint64_t g_contentEpoch = 1;
// Rises on dispose and again on destruction, so one texture can count twice.
uint64_t g_goneEpoch = 1;

bool validImage(const media::Image& img) {
  // Widening before multiplying keeps large dimensions from overflowing int.
  return img.width > 0 && img.height > 0 &&
         img.rgba.size() == static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4;
}

}  // namespace

std::shared_ptr<TextureData> TextureData::fromImage(media::Image image, std::string name, std::optional<bool> opaque) {
  std::shared_ptr<TextureData> t(new TextureData());
  auto& reg = registry();
  if (name.empty() && !reg.nextName.empty()) name = std::move(reg.nextName);
  // Cleared even when the caller passed a name, so a pending name never leaks to a later texture.
  reg.nextName.clear();
  t->name_ = std::move(name);
  if (validImage(image)) {
    t->width_ = image.width;
    t->height_ = image.height;
    // A caller who already knows the answer saves the scan over all pixels.
    t->opaque_ = opaque ? *opaque : media::allOpaque(image);
    t->image_ = std::move(image);
  } else if (!image.empty() || !image.rgba.empty()) {
    log::warn("texture '{}': pixel buffer does not match {}x{}; texture left empty", t->name_, image.width,
              image.height);
  }
  reg.live.insert(t.get());
  return t;
}

std::shared_ptr<TextureData> TextureData::renderTarget(int width, int height, std::string name) {
  std::shared_ptr<TextureData> t(new TextureData());
  t->name_ = std::move(name);
  t->renderTarget_ = true;
  t->width_ = width > 0 ? width : 0;
  t->height_ = height > 0 ? height : 0;
  registry().live.insert(t.get());
  return t;
}

TextureData::~TextureData() {
  markContentChanged();
  ++g_goneEpoch;
  // Released while the texture is still registered, so isLive holds during the backend's cleanup.
  backend_.reset();
  registry().live.erase(this);
}

void TextureData::setPixels(media::Image image) {
  if (renderTarget_) {
    log::warn("texture '{}': a render target takes no pixels", name_);
    return;
  }
  if (!validImage(image)) {
    log::warn("texture '{}': pixel buffer does not match {}x{}; ignored", name_, image.width, image.height);
    return;
  }
  width_ = image.width;
  height_ = image.height;
  opaque_ = media::allOpaque(image);
  image_ = std::move(image);
  // New pixels bring a disposed texture back into use, though its restorer stays gone.
  disposed_ = false;
  ++version_;
  dirtySince_ = kNoCopy;
  dirty_ = {};
  pending_.clear();
  markContentChanged();
}

bool TextureData::updatePixels(int x, int y, int w, int h, const uint8_t* rgba, size_t pitch) {
  // Over dropped pixels a region alone needs the backend's copy current but for the blocks kept since (each one
  // version).
  const bool kept = hasPixels();
  // Without kept pixels, each update adds one block and one version: uploaded at 5 with two blocks
  // pending gives version 7, and 7 - 2 = 5 matches. The bounds subtract instead of adding, so x +
  // w cannot overflow; width 100 and w 30 allow x up to 70.
  if (disposed_ || renderTarget_ || (!kept && !(restorer_ && dirtySince_ == version_ - pending_.size())) || !rgba ||
      w <= 0 || h <= 0 || x < 0 || y < 0 || x > width_ - w || y > height_ - h || pitch < static_cast<size_t>(w) * 4)
    return false;
  const size_t stride = static_cast<size_t>(width_) * 4, row = static_cast<size_t>(w) * 4;
  if (!kept) pending_.push_back({{x, y, w, h}, std::vector<uint8_t>(row * static_cast<size_t>(h))});
  for (int r = 0; r < h; ++r) {
    const uint8_t* src = rgba + static_cast<size_t>(r) * pitch;
    uint8_t* dst = kept ? &image_.rgba[static_cast<size_t>(y + r) * stride + static_cast<size_t>(x) * 4]
                        : &pending_.back().rgba[row * static_cast<size_t>(r)];
    std::memcpy(dst, src, row);
    // A region can only take opacity away; setPixels is what scans the whole image again.
    if (opaque_)
      for (size_t i = 3; i < row; i += 4) opaque_ = opaque_ && src[i] == 255;
  }
  if (dirty_.empty()) {
    dirty_ = {x, y, w, h};
  } else {
    // Grows to the bounding box of both regions: {0,0,10,10} joined with {20,5,4,4} becomes
    // {0,0,24,10}. The far edges are computed first, because moving x and y would falsify them.
    const int x1 = std::max(dirty_.x + dirty_.w, x + w), y1 = std::max(dirty_.y + dirty_.h, y + h);
    dirty_.x = std::min(dirty_.x, x);
    dirty_.y = std::min(dirty_.y, y);
    dirty_.w = x1 - dirty_.x;
    dirty_.h = y1 - dirty_.y;
  }
  ++version_;
  markContentChanged();
  return true;
}

void TextureData::markUploaded() {
  // From here dirty_ and pending_ describe changes relative to this version.
  dirtySince_ = version_;
  dirty_ = {};
  pending_.clear();
}

void TextureData::dropPixels() {
  // Without a restorer these pixels could not be recovered, so they stay.
  if (!restorer_) return;
  image_.rgba.clear();
  image_.rgba.shrink_to_fit();
}

media::Image TextureData::takePixels() {
  if (!restorer_) return {};
  media::Image out = std::move(image_);
  image_ = {};
  // The size stays behind although the buffer now belongs to the caller.
  image_.width = out.width;
  image_.height = out.height;
  return out;
}

bool TextureData::restorePixels() {
  if (disposed_) return false;
  if (hasPixels()) return true;
  if (!restorer_) return false;
  auto img = restorer_();
  if (!img || !validImage(*img)) {
    log::warn("Texture restoration failed: no pixels for '{}'", name_);
    return false;
  }
  width_ = img->width;
  height_ = img->height;
  image_ = std::move(*img);
  ++version_;
  // Forces a full refresh, since restored pixels need not match what was uploaded.
  dirtySince_ = kNoCopy;
  dirty_ = {};
  pending_.clear();
  markContentChanged();
  return true;
}

void TextureData::dispose() {
  markContentChanged();
  ++g_goneEpoch;
  disposed_ = true;
  image_ = {};
  dirtySince_ = kNoCopy;
  dirty_ = {};
  pending_.clear();
  restorer_ = nullptr;
  backend_.reset();
}

uint64_t TextureData::contentEpoch() { return g_contentEpoch; }

void TextureData::markContentChanged() { ++g_contentEpoch; }

uint64_t TextureData::goneEpoch() { return g_goneEpoch; }

// Compares addresses without dereferencing, so a pointer to a destroyed texture may be passed.
// Disposed textures still count as live.
bool TextureData::isLive(const TextureData* t) { return registry().live.count(const_cast<TextureData*>(t)) > 0; }

size_t TextureData::byteSize() const {
  if (disposed_) return 0;
  // Computed from the dimensions, so the figure is unchanged after the pixels are dropped.
  return static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4;
}

namespace TextureRegistry {

std::vector<Entry> entries() {
  std::vector<Entry> out;
  for (auto* t : registry().live) {
    if (t->disposed()) continue;
    out.push_back({t->name(), t->width(), t->height(), t->byteSize(), t->isRenderTarget()});
  }
  return out;
}

size_t count() {
  size_t n = 0;
  for (auto* t : registry().live)
    if (!t->disposed()) ++n;
  return n;
}

size_t totalBytes() {
  size_t n = 0;
  for (auto* t : registry().live) n += t->byteSize();
  return n;
}

// Applies to the next fromImage call only; render targets neither use nor clear it.
void setNextName(std::string name) { registry().nextName = std::move(name); }

}  // namespace TextureRegistry

}  // namespace platform
