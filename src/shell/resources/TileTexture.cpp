#include "shell/resources/TileTexture.h"

#include <algorithm>
#include <cstring>

#include "platform/core/App.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/io/Files.h"
#include "platform/media/Image.h"
#include "shell/resources/Assets.h"

namespace game {

TileTexture::TileTexture(int pageWidth, int pageHeight, int tileWidth, int tileHeight, std::string folder,
                         std::string extension)
    : pageW_(pageWidth),
      pageH_(pageHeight),
      tileW_(tileWidth),
      tileH_(tileHeight),
      folder_(std::move(folder)),
      extension_(std::move(extension)) {
  platform::media::Image grey;
  grey.width = tileW_;
  grey.height = tileH_;
  grey.rgba.assign(static_cast<size_t>(tileW_) * tileH_ * 4, 0);
  for (size_t i = 0; i < grey.rgba.size(); i += 4) {
    grey.rgba[i] = grey.rgba[i + 1] = grey.rgba[i + 2] = 0x40;
    grey.rgba[i + 3] = 0xFF;
  }
  placeholder_ = platform::Texture::fromImage(std::move(grey), folder_ + "#placeholder");
}

TileTexture::~TileTexture() {
  if (hook_ && platform::App::exists()) platform::App::instance().removeHook(hook_);
  if (platform::Singleton<platform::media::DecodeWorker>::exists())
    for (const auto& w : waiting_) platform::media::DecodeWorker::instance().cancel(w.ticket);
}

namespace {

platform::media::Image blankPage(int width, int height) {
  platform::media::Image page;
  page.width = width;
  page.height = height;
  page.rgba.assignZeroPages(static_cast<size_t>(width) * height * 4);  // touched only where heads land
  return page;
}

// A picture into its tile at (ox, oy) of the page, cut to the tile; what it does not cover stays transparent.
void copyTile(const platform::media::Image& picture, platform::media::Image& page, int ox, int oy, int tileW,
              int tileH) {
  const int w = std::min({picture.width, tileW, page.width - ox});
  const int h = std::min({picture.height, tileH, page.height - oy});
  for (int y = 0; y < h; ++y)
    std::memcpy(&page.rgba[(static_cast<size_t>(oy + y) * page.width + ox) * 4],
                &picture.rgba[static_cast<size_t>(y) * picture.width * 4], static_cast<size_t>(w) * 4);
}

std::optional<platform::media::Image> decodeFile(const std::filesystem::path& file, std::string* error) {
  auto bytes = platform::Files::readFile(file, error);
  if (!bytes) return std::nullopt;
  return platform::media::decodeImage(*bytes, error);
}

}  // namespace

platform::TexturePtr TileTexture::allocate() {
  const int columns = pageW_ / tileW_;
  const int rows = pageH_ / tileH_;
  if (pages_.empty() || usedInLastPage_ >= columns * rows) {
    auto fills = std::make_shared<PageFills>();
    auto page =
        platform::Texture::fromImage(blankPage(pageW_, pageH_), folder_ + "#page" + std::to_string(pages_.size()));
    // Rebuilt from the heads' files, for a backend that dropped the pixels once uploaded or lost its context.
    page->root()->setRestorer([fills, w = pageW_, h = pageH_, tw = tileW_, th = tileH_, folder = folder_]() {
      auto pixels = blankPage(w, h);
      for (const auto& f : fills->fills) {
        std::string error;
        if (auto picture = decodeFile(f.file, &error))
          copyTile(*picture, pixels, f.x, f.y, tw, th);
        else
          platform::log::warn("card head {} of {} cannot be restored: {}", f.file.string(), folder, error);
      }
      return std::optional<platform::media::Image>(std::move(pixels));
    });
    // Its pages backed on the worker, ahead of the heads that land on them. The worker shares the mapping, not the
    // texture: a backend that drops the pixels once uploaded lets the texture's bytes go before the worker is done.
    if (const auto& pixels = page->root()->image().rgba; pixels.mapped())
      platform::media::DecodeWorker::instance().prefault(pixels.share(), pixels.data(), pixels.size());
    pages_.push_back(std::move(page));
    fills_.push_back(std::move(fills));
    usedInLastPage_ = 0;
  }
  const int slot = usedInLastPage_++;
  platform::Rectangle region{static_cast<double>((slot % columns) * tileW_),
                             static_cast<double>((slot / columns) * tileH_), static_cast<double>(tileW_),
                             static_cast<double>(tileH_)};
  auto tile = platform::Texture::fromTexture(pages_.back(), region);
  tile->trackInterior();  // a head's opaque middle hides its card's frame below it
  return tile;
}

void TileTexture::fill(const platform::TexturePtr& tile, const std::filesystem::path& file,
                       const platform::media::Image& picture, const platform::media::OpaqueInterior& found) {
  auto* data = tile->root();
  size_t page = 0;
  while (page + 1 < pages_.size() && pages_[page]->root() != data) ++page;
  const int ox = static_cast<int>(tile->region().x);
  const int oy = static_cast<int>(tile->region().y);
  // The head alone goes into the page: over kept pixels where they are, over an uploaded page as a block the
  // backend copies into its texture. Only a page neither kept nor uploaded is rebuilt from the earlier heads.
  const int w = std::min({picture.width, tileW_, pageW_ - ox});
  const int h = std::min({picture.height, tileH_, pageH_ - oy});
  const auto pitch = static_cast<size_t>(picture.width) * 4;
  if (w > 0 && h > 0 && !data->updatePixels(ox, oy, w, h, picture.rgba.data(), pitch)) {
    data->restorePixels();
    if (!data->updatePixels(ox, oy, w, h, picture.rgba.data(), pitch)) {
      platform::media::Image pixels = blankPage(pageW_, pageH_);
      copyTile(picture, pixels, ox, oy, tileW_, tileH_);
      data->setPixels(std::move(pixels));
    }
  }
  if (!file.empty()) fills_[page]->fills.push_back({file, ox, oy});
  auto interior = platform::Texture::toInterior(found);
  // Cut to the tile, a pixel in from its edges: samples beyond them read the neighbouring tiles.
  for (auto& r : interior)
    if (w > 2 && h > 2 && !r.isEmpty())
      r = r.intersection({1, 1, w - 2.0, h - 2.0});
    else
      r = {};
  tile->setOpaqueInterior(interior);
}

platform::TexturePtr TileTexture::getTexture(const std::string& name) {
  if (auto it = tiles_.find(name); it != tiles_.end()) return it->second;
  if (missing_.count(name)) return placeholder_;
  auto file = Assets::getResFile(folder_ + name + "." + extension_);
  if (!file) {
    platform::log::warn("card head '{}' of {} cannot be shown: {}", name, folder_, "no such file");
    missing_[name] = true;
    return placeholder_;
  }
  auto& worker = platform::media::DecodeWorker::instance();
  auto ticket = worker.submit(file->path);
  if (worker.waitForResults()) {
    auto decoded = worker.take(ticket);
    if (!decoded.image) {
      platform::log::warn("card head '{}' of {} cannot be shown: {}", name, folder_, decoded.error);
      missing_[name] = true;
      return placeholder_;
    }
    auto tile = allocate();
    fill(tile, file->path, *decoded.image, decoded.interior);
    tiles_[name] = tile;
    return tile;
  }
  auto tile = allocate();
  tiles_[name] = tile;
  waiting_.push_back({name, file->path, tile, std::move(ticket)});
  if (!hook_) hook_ = platform::App::instance().addHook(platform::App::Phase::Io, [this] { deliver(); });
  return tile;
}

void TileTexture::deliver() {
  auto& worker = platform::media::DecodeWorker::instance();
  const bool wait = worker.waitForResults();
  size_t done = 0;
  while (done < waiting_.size() && (wait || worker.ready(waiting_[done].ticket))) {
    place(waiting_[done], worker.take(waiting_[done].ticket));
    ++done;
  }
  waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(done));
  if (waiting_.empty() && hook_) {
    platform::App::instance().removeHook(hook_);
    hook_ = 0;
  }
}

void TileTexture::place(const Waiting& head, platform::media::Decoded decoded) {
  if (decoded.image) {
    fill(head.tile, head.file, *decoded.image, decoded.interior);
    return;
  }
  platform::log::warn("card head '{}' of {} cannot be shown: {}", head.name, folder_, decoded.error);
  // Handed out already: the tile shows what the placeholder would (and has no file to come back from).
  const auto& grey = placeholder_->root()->image();
  fill(head.tile, {}, grey, platform::media::findOpaqueInterior(grey, true));
  tiles_.erase(head.name);
  missing_[head.name] = true;
}

std::optional<std::filesystem::path> TileTexture::fileOf(const std::string& name) const {
  if (name.empty()) return std::nullopt;
  auto file = Assets::getResFile(folder_ + name + "." + extension_);
  if (!file) return std::nullopt;
  return file->path;
}

bool TileTexture::owns(const platform::Texture* texture) const {
  if (!texture) return false;
  if (texture == placeholder_.get()) return true;
  for (const auto& page : pages_)
    if (texture == page.get() || texture->root() == page->root()) return true;
  return false;
}

}  // namespace game
