#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "session/records/Attr.h"

namespace benchsupport {

inline void putLittleEndian(std::vector<uint8_t>& b, uint64_t v, int n) {
  for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A card block carrying the given slots (slot, value) after the uid; the guid slot as int32 and 0.
inline std::vector<uint8_t> cardBlock(uint32_t uid, const std::map<int, uint32_t>& values) {
  uint32_t mask = 1;
  for (const auto& [slot, v] : values) mask |= 1u << slot;
  std::vector<uint8_t> b;
  putLittleEndian(b, 8, 4);  // two mask words
  putLittleEndian(b, mask, 4);
  putLittleEndian(b, 0, 4);
  putLittleEndian(b, 0, 4);
  putLittleEndian(b, uid, 4);
  putLittleEndian(b, 1, 4);
  for (const auto& [slot, v] : values) {
    putLittleEndian(b, v, 4);
    if (slot == game::Attr::Card_Guid) putLittleEndian(b, 0, 4);
  }
  return b;
}

}  // namespace benchsupport
