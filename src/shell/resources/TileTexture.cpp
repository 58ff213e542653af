#include "shell/resources/TileTexture.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Log.h"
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

platform::TexturePtr TileTexture::allocate() {
  const int columns = pageW_ / tileW_;
  const int rows = pageH_ / tileH_;
  if (pages_.empty() || usedInLastPage_ >= columns * rows) {
    platform::media::Image page;
    page.width = pageW_;
    page.height = pageH_;
    page.rgba.assign(static_cast<size_t>(pageW_) * pageH_ * 4, 0);
    pages_.push_back(platform::Texture::fromImage(std::move(page), folder_ + "#page" + std::to_string(pages_.size())));
    usedInLastPage_ = 0;
  }
  const int slot = usedInLastPage_++;
  platform::Rectangle region{static_cast<double>((slot % columns) * tileW_),
                             static_cast<double>((slot / columns) * tileH_), static_cast<double>(tileW_),
                             static_cast<double>(tileH_)};
  return platform::Texture::fromTexture(pages_.back(), region);
}

platform::TexturePtr TileTexture::getTexture(const std::string& name) {
  if (auto it = tiles_.find(name); it != tiles_.end()) return it->second;
  if (missing_.count(name)) return placeholder_;
  auto file = Assets::getResFile(folder_ + name + "." + extension_);
  std::optional<platform::media::Image> picture;
  std::string error;
  if (file) {
    if (auto bytes = platform::Files::readFile(file->path, &error))
      picture = platform::media::decodeImage(*bytes, &error);
  } else {
    error = "no such file";
  }
  if (!picture) {
    platform::log::warn("card head '{}' of {} cannot be shown: {}", name, folder_, error);
    missing_[name] = true;
    return placeholder_;
  }
  auto tile = allocate();
  // Copy the picture into its tile, cut or padded to the tile size.
  auto* data = tile->root();
  platform::media::Image pixels = data->image();
  const int ox = static_cast<int>(tile->region().x);
  const int oy = static_cast<int>(tile->region().y);
  const int w = std::min(picture->width, tileW_);
  const int h = std::min(picture->height, tileH_);
  for (int y = 0; y < h; ++y) {
    std::memcpy(&pixels.rgba[(static_cast<size_t>(oy + y) * pageW_ + ox) * 4],
                &picture->rgba[static_cast<size_t>(y) * picture->width * 4], static_cast<size_t>(w) * 4);
  }
  data->setPixels(std::move(pixels));
  tiles_[name] = tile;
  return tile;
}

bool TileTexture::owns(const platform::Texture* texture) const {
  if (!texture) return false;
  if (texture == placeholder_.get()) return true;
  for (const auto& page : pages_)
    if (texture == page.get() || texture->root() == page->root()) return true;
  return false;
}

}  // namespace game
