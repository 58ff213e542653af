#pragma once
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "platform/io/Files.h"

namespace game {

// A file or folder in the application directory or the storage directory.
struct AssetFile {
  platform::Files::Root root = platform::Files::Root::App;
  std::string relative;  // below its root, "/" separated
  std::filesystem::path path;
  bool isDirectory = false;

  std::string url() const { return platform::Files::url(root, relative); }
  std::string fileName() const { return path.filename().string(); }
  bool hidden() const { return !fileName().empty() && fileName()[0] == '.'; }
};

// What the load queue accepts: nothing (a missing file), a file or folder, a URL text, or a list of these.
struct AssetItem {
  std::variant<std::monostate, AssetFile, std::string, std::vector<AssetItem>> value;

  AssetItem() = default;
  AssetItem(std::monostate) {}
  AssetItem(AssetFile f) : value(std::move(f)) {}
  AssetItem(std::string url) : value(std::move(url)) {}
  AssetItem(const char* url) : value(std::string(url)) {}
  AssetItem(std::vector<AssetItem> list) : value(std::move(list)) {}
  template <class T>
  AssetItem(const std::optional<T>& maybe) {
    if (maybe) value = *maybe;
  }
  template <class T>
  AssetItem(const std::vector<T>& list) {
    std::vector<AssetItem> items(list.begin(), list.end());
    value = std::move(items);
  }
};

}  // namespace game
