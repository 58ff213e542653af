#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::codec {

// Lower-case hexadecimal digests.
std::string md5Hex(const uint8_t* data, size_t size);
std::string md5Hex(std::string_view text);
std::string md5Hex(const std::vector<uint8_t>& bytes);
std::string sha1Hex(const uint8_t* data, size_t size);
std::string sha1Hex(std::string_view text);
std::string sha1Hex(const std::vector<uint8_t>& bytes);

// The MD5 of data that arrives in pieces and is never whole in memory. hex() finishes it (empty on a failure).
class Md5 {
 public:
  Md5();
  ~Md5();
  Md5(const Md5&) = delete;
  Md5& operator=(const Md5&) = delete;
  void update(const uint8_t* data, size_t size);
  std::string hex();

 private:
  void* ctx_;
  bool failed_ = false;
};

}  // namespace platform::codec
