/*
 * Fills the player fields from the slots that RefreshEntity has read. QUOR_PLAYER_ATTRS drives the
 * copy, so the order of AttrList and the id - 32 lookup must stay in step: attribute 40 sits in
 * slot 8 of both.
 */
#include "session/records/Player.h"

namespace game {

namespace {
constexpr std::array<int32_t, 65> makeList() {
  std::array<int32_t, 65> list{};
  list[0] = Attr::Entity_Uid;
  for (int32_t k = 1; k <= 64; ++k) list[static_cast<size_t>(k)] = 32 + k;
  return list;
}

// Overload resolution picks by field type: an optional string takes the slot's text, any other
// field its integer.
template <class T>
void assignSlot(T& field, int32_t v, const std::optional<std::string>&) {
  field = v;
}
void assignSlot(std::optional<std::string>& field, int32_t, const std::optional<std::string>& text) { field = text; }
}  // namespace

const std::array<int32_t, 65> Player::AttrList = makeList();

void Player::RefreshPlayer(Order& body, std::span<const int32_t> attrList) {
  RefreshEntity(body, attrList);
#define QUOR_PLAYER_SET(id, name, wire) assignSlot(name, intAt(id - 32), textAt(id - 32));
  QUOR_PLAYER_ATTRS(QUOR_PLAYER_SET)
#undef QUOR_PLAYER_SET
}

}  // namespace game
