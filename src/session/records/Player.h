#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "session/records/Entity.h"

namespace game {

// The record of the logged-in role. One field per player attribute, each set again from its slot after
// every block, so a value written locally lasts only until the next block.
class Player : public Entity {
 public:
  // Slot 0 holds id 0, slot k holds id 32 + k.
  static const std::array<int32_t, 65> AttrList;

#define QUOR_PLAYER_FIELD(id, name, wire) AttrField<Attr::Wire::wire>::type name{};
  QUOR_PLAYER_ATTRS(QUOR_PLAYER_FIELD)
#undef QUOR_PLAYER_FIELD

  void RefreshPlayer(Order& body, std::span<const int32_t> attrList = AttrList);
};

}  // namespace game
