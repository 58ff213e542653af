#pragma once
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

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

inline bool writeText(const std::filesystem::path& file, const std::string& text) {
  return writeBytes(file, text.data(), text.size());
}

}  // namespace devpack
