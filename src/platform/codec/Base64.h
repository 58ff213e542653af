#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::codec {

// Standard alphabet with '=' padding.
std::string base64Encode(const uint8_t* data, size_t size);
std::string base64Encode(std::string_view text);
std::string base64Encode(const std::vector<uint8_t>& bytes);
// nullopt for anything but the padded standard form (no white space, no URL alphabet).
std::optional<std::vector<uint8_t>> base64Decode(std::string_view text);

}  // namespace platform::codec
