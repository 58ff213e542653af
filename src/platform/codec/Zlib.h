#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace platform::codec {

// zlib streams (RFC 1950). inflate returns nullopt for a corrupt or truncated stream, or when the result
// would pass maxOutput bytes (a guard against inflation bombs from peers).
std::optional<std::vector<uint8_t>> inflate(const uint8_t* data, size_t size, size_t maxOutput = 64u << 20);
std::vector<uint8_t> deflate(const uint8_t* data, size_t size, int level = 6);
// Raw deflate (RFC 1951, as inside zip entries).
std::optional<std::vector<uint8_t>> inflateRaw(const uint8_t* data, size_t size, size_t maxOutput = 64u << 20);
std::vector<uint8_t> deflateRaw(const uint8_t* data, size_t size, int level = 6);

}  // namespace platform::codec
