#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/PixelBytes.h"

namespace platform::media {

enum class ImageType { Unknown, Png, Jpeg, Gif, Atf };

// Decoded pixels, 8-bit RGBA, rows top to bottom, not premultiplied.
struct Image {
  int width = 0;
  int height = 0;
  PixelBytes rgba;
  bool empty() const { return width <= 0 || height <= 0; }
};

// The content type from the leading bytes, whatever the file name says.
ImageType sniffImageType(const uint8_t* data, size_t size);

// PNG, JPEG or GIF (first frame). nullopt with a reason for anything else, ".atf" included
// (compressed GPU textures are not supported here; callers fall back to the PNG of the same name).
std::optional<Image> decodeImage(const uint8_t* data, size_t size, std::string* error = nullptr);
std::optional<Image> decodeImage(const std::vector<uint8_t>& bytes, std::string* error = nullptr);

std::vector<uint8_t> encodePng(const Image& image);

// Whether every alpha byte is 255; most pictures stop at their first transparent pixel.
bool allOpaque(const Image& image);

// A rectangle of pixels.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelRect&) const = default;
};
// The opaque rectangles about the middle of a picture that platform::Texture::findOpaqueInterior describes, in
// the picture's pixels. `opaque`: every pixel is known to be opaque (allOpaque), so no alpha is read.
using OpaqueInterior = std::array<PixelRect, 4>;
OpaqueInterior findOpaqueInterior(const Image& image, bool opaque = false);

}  // namespace platform::media
