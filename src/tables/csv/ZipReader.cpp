/*
 * Copies the unread part of a byte array into an in-memory archive and reads entries from it by
 * name.
 */
#include "tables/csv/ZipReader.h"

#include "platform/codec/Zip.h"
#include "platform/core/Log.h"

namespace game {

ZipReader::ZipReader(const platform::ByteArray& bytes) {
  // Clamped so that a position beyond the end copies nothing.
  const uint8_t* begin = bytes.data() + std::min(bytes.position(), bytes.length());
  std::vector<uint8_t> data(begin, bytes.data() + bytes.length());
  std::string error;
  archive_ = platform::codec::ZipArchive::open(std::move(data), &error);
  if (!archive_) platform::log::error("table archive cannot be opened: {}", error);
}

// Defined here because deleting archive_ needs the complete ZipArchive type, which the header only
// declares.
ZipReader::~ZipReader() = default;

std::unique_ptr<platform::ByteArray> ZipReader::getFile(const std::string& name) const {
  // An absent name returns null without a log line, unlike a failed read.
  if (!archive_ || !archive_->contains(name)) return nullptr;
  std::string error;
  auto data = archive_->read(name, &error);
  if (!data) {
    platform::log::error("table archive: entry {} cannot be read: {}", name, error);
    return nullptr;
  }
  return std::make_unique<platform::ByteArray>(std::move(*data));
}

}  // namespace game
