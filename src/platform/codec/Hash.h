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

}  // namespace platform::codec
