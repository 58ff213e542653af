#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::codec {

// A zip archive read from memory. Entry names are decoded to UTF-8: from UTF-8 when the entry says so,
// else from GB2312 (GBK); lookup is exact and case-sensitive. A damaged archive fails open() with a reason.
class ZipArchive {
 public:
  struct Entry {
    std::string name;  // UTF-8
    uint64_t size = 0;
    uint64_t compressedSize = 0;
    bool directory = false;
  };

  static std::unique_ptr<ZipArchive> open(std::vector<uint8_t> bytes, std::string* error = nullptr);
  ~ZipArchive();

  const std::vector<Entry>& entries() const { return entries_; }
  bool contains(const std::string& name) const;
  // The inflated bytes of an entry, or nullopt (unknown name, damaged data, CRC mismatch).
  std::optional<std::vector<uint8_t>> read(const std::string& name, std::string* error = nullptr) const;

  struct Impl;

 private:
  ZipArchive();
  std::unique_ptr<Impl> impl_;
  std::vector<Entry> entries_;
};

// Writes a zip archive (for the development pack and test fixtures). Names are stored as UTF-8 unless
// gb2312 is set, in which case they are encoded to GB2312 without the UTF-8 flag.
class ZipWriter {
 public:
  void add(const std::string& name, const std::vector<uint8_t>& data, bool deflated = true);
  void setGb2312Names(bool on) { gb2312_ = on; }
  std::vector<uint8_t> finish();

 private:
  struct Item {
    std::string name;
    std::vector<uint8_t> data;
    bool deflated;
  };
  std::vector<Item> items_;
  bool gb2312_ = false;
};

// Text conversion through iconv. nullopt when the bytes are not valid in the source encoding.
std::optional<std::string> gb2312ToUtf8(const std::string& bytes);
// As above, but every byte that starts no valid character becomes U+FFFD, so the rest of the text survives.
std::string gb2312ToUtf8Lenient(const std::string& bytes);
std::optional<std::string> utf8ToGb2312(const std::string& text);

}  // namespace platform::codec
