#pragma once
#include <cstdint>

namespace game::campwarcolours {

// Names by camp: 2 the tribe, any other the alliance.
inline constexpr uint32_t TRIBE = 0xFF6D0C;
inline constexpr uint32_t ALLIANCE = 0x7A9AF7;
inline constexpr uint32_t SELF = 0x00FF2A;
inline constexpr uint32_t RED = 0xFF0000;
inline constexpr uint32_t NUMBER = 0xEEEEED;

inline uint32_t ofCamp(int32_t camp) { return camp == 2 ? TRIBE : ALLIANCE; }

}  // namespace game::campwarcolours
