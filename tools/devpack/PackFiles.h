#pragma once
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace devpack {

// Writes a pack file, creating its folders; prints why and returns false when it cannot.
inline bool writeBytes(const std::filesystem::path& file, const void* data, size_t size) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  out.close();
  if (!out) {
    std::cerr << "devpack: cannot write " << file << "\n";
    return false;
  }
  return true;
}

// MPEG-1 layer III frames of silence (128 kbit/s, 44.1 kHz, mono): 417 bytes and 1152 samples each.
inline std::vector<uint8_t> silentMp3(int frames) {
  std::vector<uint8_t> v;
  for (int i = 0; i < frames; ++i) {
    const size_t at = v.size();
    v.resize(at + 417, 0);
    v[at] = 0xFF;
    v[at + 1] = 0xFB;
    v[at + 2] = 0x90;
    v[at + 3] = 0xC4;
  }
  return v;
}

inline bool writeText(const std::filesystem::path& file, const std::string& text) {
  return writeBytes(file, text.data(), text.size());
}

}  // namespace devpack
