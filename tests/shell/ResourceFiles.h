/*
 * Builds small resource files in memory, a PNG and a texture atlas, for tests that need valid
 * content without files on disk.
 */
#pragma once
#include <cstdint>
#include <string>

#include "platform/media/Image.h"

namespace shelltest {

// A PNG of one colour.
inline std::string pngBytes(int width, int height, uint32_t rgba = 0xFF8040FF) {
  platform::media::Image img;
  img.width = width;
  img.height = height;
  img.rgba.resize(static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < img.rgba.size(); i += 4) {
    // The colour is read from the top byte down: 0xFF8040FF gives red FF, green 80, blue 40, alpha
    // FF.
    img.rgba[i] = static_cast<uint8_t>(rgba >> 24);
    img.rgba[i + 1] = static_cast<uint8_t>(rgba >> 16);
    img.rgba[i + 2] = static_cast<uint8_t>(rgba >> 8);
    img.rgba[i + 3] = static_cast<uint8_t>(rgba);
  }
  auto png = platform::media::encodePng(img);
  return std::string(png.begin(), png.end());
}

// Both strings go in unescaped, so entries must be ready XML.
inline std::string atlasXml(const std::string& sheet, const std::string& entries) {
  return "<TextureAtlas imagePath=\"" + sheet + "\">" + entries + "</TextureAtlas>";
}

}  // namespace shelltest
