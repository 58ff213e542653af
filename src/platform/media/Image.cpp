#include "platform/media/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>

#include "platform/core/Log.h"

namespace platform::media {

namespace {

// Anything larger is not a texture this client could use; refuse before allocating.
constexpr int kMaxSide = 8192;

bool startsWith(const uint8_t* data, size_t size, const char* magic, size_t n) {
  return size >= n && std::memcmp(data, magic, n) == 0;
}

void fail(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
}

}  // namespace

ImageType sniffImageType(const uint8_t* data, size_t size) {
  if (!data) return ImageType::Unknown;
  if (startsWith(data, size, "\x89PNG\r\n\x1a\n", 8)) return ImageType::Png;
  if (startsWith(data, size, "\xff\xd8\xff", 3)) return ImageType::Jpeg;
  if (startsWith(data, size, "GIF87a", 6) || startsWith(data, size, "GIF89a", 6)) return ImageType::Gif;
  if (startsWith(data, size, "ATF", 3)) return ImageType::Atf;
  return ImageType::Unknown;
}

std::optional<Image> decodeImage(const uint8_t* data, size_t size, std::string* error) {
  ImageType type = sniffImageType(data, size);
  if (type == ImageType::Atf) {
    fail(error, "ATF textures are not supported");
    return std::nullopt;
  }
  if (type == ImageType::Unknown) {
    fail(error, "unknown image format");
    return std::nullopt;
  }
  if (size > static_cast<size_t>(INT_MAX)) {
    fail(error, "image data too large");
    return std::nullopt;
  }
  const int len = static_cast<int>(size);
  int w = 0, h = 0, comp = 0;
  if (!stbi_info_from_memory(data, len, &w, &h, &comp)) {
    fail(error, std::string("bad image header: ") + stbi_failure_reason());
    return std::nullopt;
  }
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
    fail(error, "image dimensions out of range: " + std::to_string(w) + "x" + std::to_string(h));
    return std::nullopt;
  }
  stbi_uc* pixels = stbi_load_from_memory(data, len, &w, &h, &comp, 4);
  if (!pixels) {
    fail(error, std::string("image decode failed: ") + stbi_failure_reason());
    return std::nullopt;
  }
  Image img;
  img.width = w;
  img.height = h;
  img.rgba.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  stbi_image_free(pixels);
  return img;
}

std::optional<Image> decodeImage(const std::vector<uint8_t>& bytes, std::string* error) {
  return decodeImage(bytes.data(), bytes.size(), error);
}

std::vector<uint8_t> encodePng(const Image& image) {
  std::vector<uint8_t> out;
  if (image.empty() || image.width > kMaxSide || image.height > kMaxSide ||
      image.rgba.size() < static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
    log::warn("encodePng: image {}x{} with {} bytes is not valid RGBA", image.width, image.height, image.rgba.size());
    return out;
  }
  auto sink = [](void* ctx, void* data, int n) {
    auto* v = static_cast<std::vector<uint8_t>*>(ctx);
    auto* p = static_cast<const uint8_t*>(data);
    v->insert(v->end(), p, p + n);
  };
  if (!stbi_write_png_to_func(sink, &out, image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    log::warn("encodePng: encoder failed");
    out.clear();
  }
  return out;
}

}  // namespace platform::media
