#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::codec {

// Bytes from the system's cryptographic generator. False (and a log line) when it has none to give.
bool secureRandomBytes(uint8_t* out, size_t size);
// Empty when the generator failed.
std::vector<uint8_t> secureRandomBytes(size_t size);

}  // namespace platform::codec
