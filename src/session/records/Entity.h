#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "session/net/Order.h"
#include "session/records/Attr.h"
#include "tables/utils/Int64.h"

namespace game {

// One stored attribute value: empty until a block carries it; a guid is kept as a real.
using AttrValue = std::variant<std::monostate, int32_t, uint32_t, std::string, Int64, double>;

// Field type of a record attribute: texts may be absent, a guid is a real holding a signed 32-bit value,
// every other number is a signed 32-bit value (uint32 attributes as their two's complement).
template <Attr::Wire W>
struct AttrField {
  using type = int32_t;
};
template <>
struct AttrField<Attr::Wire::String> {
  using type = std::optional<std::string>;
};
template <>
struct AttrField<Attr::Wire::Number> {
  using type = double;
};

// Base of the records that the server fills with attribute-mask blocks: a mask says which slots of the
// record's attribute list follow, and a block changes only those slots.
class Entity {
 public:
  virtual ~Entity() = default;

  // The last value received for each slot of the record's list; empty until the first block.
  std::vector<AttrValue> DataArray;
  // Slot 0 after the last block; none until a block carried it.
  std::optional<Int64> Entity_Uid;

  // Reads one block at the body's read position and leaves the position behind its last value. A block that
  // does not fit the body throws platform::EofError and changes no slot.
  void RefreshEntity(Order& body, std::span<const int32_t> attrList);
  // Reads one value of the wire form that the type name and slot give into the slot.
  void ReadData(Order& body, std::string_view typeName, int32_t slot);

 protected:
  // Slot reads for the named fields: an empty slot reads 0 or no text; uint32 values as two's complement.
  int32_t intAt(size_t slot) const;
  std::optional<std::string> textAt(size_t slot) const;
  double numberAt(size_t slot) const;

 private:
  static constexpr size_t kMaxSlots = 256;
  static AttrValue readValue(Order& body, Attr::Wire wire, size_t slot, int32_t attr = -1);
  static size_t widthAt(const Order& body, size_t at, Attr::Wire wire, size_t slot);
};

}  // namespace game
