#pragma once
#include <memory>
#include <string>

#include "platform/core/ByteArray.h"

namespace platform::codec {
class ZipArchive;
}

namespace game {

// The table registry's view of the archive: the bytes of one entry by its exact name.
class ZipReader {
 public:
  // Opens the bytes from their read position to their end; a damaged archive opens with no entries.
  explicit ZipReader(const platform::ByteArray& bytes);
  ~ZipReader();
  ZipReader(const ZipReader&) = delete;
  ZipReader& operator=(const ZipReader&) = delete;

  bool isOpen() const { return archive_ != nullptr; }
  // The whole entry, read position at its start; null when there is no such entry (or it cannot be read).
  std::unique_ptr<platform::ByteArray> getFile(const std::string& name) const;

 private:
  std::unique_ptr<platform::codec::ZipArchive> archive_;
};

}  // namespace game
