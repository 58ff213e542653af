/*
 * Decodes attribute-mask blocks into DataArray and converts the stored values for the records'
 * named fields. A block is a mask length in bytes, the mask words, one ignored int32 and then the
 * carried values in slot order. RefreshEntity walks the values twice, first measuring with widthAt
 * and then storing with readValue, so the two must agree on the size of every wire form. Slots a
 * block leaves out keep their earlier value.
 */
#include "session/records/Entity.h"

#include <array>
#include <stdexcept>

#include "session/net/TextLimits.h"
#include "tables/csv/CsvValue.h"

namespace game {

namespace {
// A Number in this slot is a guid, sent as an int32 followed by four bytes that are dropped; it is
// the position of Card_Guid in a card's list.
constexpr size_t kGuidSlot = 2;

[[noreturn]] void shortBlock(const std::string& what) { throw platform::EofError("attribute block: " + what); }
}  // namespace

AttrValue Entity::readValue(Order& body, Attr::Wire wire, size_t slot, int32_t attr) {
  switch (wire) {
    case Attr::Wire::Int:
      return body.readInt();
    case Attr::Wire::Uint:
      return body.readUnsignedInt();
    case Attr::Wire::String:
      // The name is shown; the other texts (the tutorial's progress) are only kept and sent back.
      return body.readUTF(attr == Attr::Player_Name ? TextLimits::NAME : TextLimits::ADDRESS);
    case Attr::Wire::Number:
      if (slot == 0) {
        Int64 v;
        v.low = body.readUnsignedInt();
        v.high = body.readUnsignedInt();
        return v;
      }
      if (slot == kGuidSlot) {
        int32_t guid = body.readInt();
        body.readInt();
        return static_cast<double>(guid);
      }
      return body.readDouble();
  }
  return std::monostate{};
}

// Has to give exactly the bytes readValue consumes. The text count is stored low byte first, so
// bytes 5 and 1 mean 261 bytes of text and a width of 263.
size_t Entity::widthAt(const Order& body, size_t at, Attr::Wire wire, size_t) {
  switch (wire) {
    case Attr::Wire::Int:
    case Attr::Wire::Uint:
      return 4;
    case Attr::Wire::Number:
      return 8;
    case Attr::Wire::String: {
      if (body.length() < at + 2) return 2;  // the caller finds the count itself missing
      const uint8_t* p = body.data() + at;
      return 2 + static_cast<size_t>(p[0] | (p[1] << 8));
    }
  }
  return 0;
}

void Entity::RefreshEntity(Order& body, std::span<const int32_t> attrList) {
  const size_t slots = attrList.size();
  if (slots > kMaxSlots) throw std::invalid_argument("attribute list longer than a block can carry");
  if (DataArray.size() < slots) DataArray.resize(slots);

  int32_t maskLength = body.readInt();
  if (maskLength < 0) shortBlock("negative mask length " + std::to_string(maskLength));
  const size_t words = static_cast<size_t>(maskLength) / 4;
  // The extra word is the ignored int32 after the mask: a mask length of 8 needs at least 12 bytes
  // left.
  if (body.bytesAvailable() / 4 < words + 1) shortBlock(std::to_string(words) + " mask words do not fit the body");
  std::array<uint32_t, kMaxSlots / 32> mask{};
  // Mask words beyond the 256 supported slots are skipped below, so the read position still lands
  // on the int32 that follows them.
  const size_t used = std::min(words, mask.size());
  for (size_t w = 0; w < used; ++w) mask[w] = body.readUnsignedInt();
  body.setPosition(body.position() + 4 * (words - used));
  body.readInt();  // not interpreted

  auto carried = [&](size_t i) {
    // Slot 37 is bit 5 of word 1; a slot past the words sent counts as not carried.
    size_t w = i >> 5;
    return w < used && (mask[w] & (1u << (i & 31))) != 0;
  };

  // Measure first, so that a block the body cannot hold leaves every slot as it was.
  size_t at = body.position();
  for (size_t i = 0; i < slots; ++i) {
    if (!carried(i)) continue;
    size_t width = widthAt(body, at, Attr::wire(attrList[i]), i);
    // The first test keeps the unsigned subtraction from wrapping.
    if (body.length() < at || body.length() - at < width)
      shortBlock("value of slot " + std::to_string(i) + " passes the end of the body");
    at += width;
  }
  for (size_t i = 0; i < slots; ++i)
    if (carried(i)) DataArray[i] = readValue(body, Attr::wire(attrList[i]), i, attrList[i]);

  // Slot 0 persists between blocks, so a block without it leaves the identifier as it was.
  if (auto* uid = std::get_if<Int64>(&DataArray[0]))
    Entity_Uid = *uid;
  else
    Entity_Uid.reset();
}

// The value is read before the array grows, so a read that throws leaves DataArray unchanged.
// Entity_Uid is not updated here, even for slot 0.
void Entity::ReadData(Order& body, std::string_view typeName, int32_t slot) {
  Attr::Wire wire;
  if (!Attr::wireOf(typeName, wire)) throw std::invalid_argument("no reader for type " + std::string(typeName));
  if (slot < 0 || static_cast<size_t>(slot) >= kMaxSlots) throw std::invalid_argument("slot out of range");
  AttrValue v = readValue(body, wire, static_cast<size_t>(slot));
  if (DataArray.size() <= static_cast<size_t>(slot)) DataArray.resize(static_cast<size_t>(slot) + 1);
  DataArray[static_cast<size_t>(slot)] = std::move(v);
}

// A 64-bit value gives its low 32 bits, and a text gives 0.
int32_t Entity::intAt(size_t slot) const {
  if (slot >= DataArray.size()) return 0;
  const AttrValue& v = DataArray[slot];
  if (auto* i = std::get_if<int32_t>(&v)) return *i;
  if (auto* u = std::get_if<uint32_t>(&v)) return static_cast<int32_t>(*u);
  if (auto* d = std::get_if<double>(&v)) return csv::toInt32(*d);
  if (auto* l = std::get_if<Int64>(&v)) return static_cast<int32_t>(l->low);
  return 0;
}

std::optional<std::string> Entity::textAt(size_t slot) const {
  if (slot >= DataArray.size()) return std::nullopt;
  if (auto* s = std::get_if<std::string>(&DataArray[slot])) return *s;
  return std::nullopt;
}

}  // namespace game

namespace game {

// A stored double is returned whole, fraction included; other values pass through intAt, so a
// uint32 of 4294967295 reads as -1.
double Entity::numberAt(size_t slot) const {
  if (slot < DataArray.size())
    if (auto* d = std::get_if<double>(&DataArray[slot])) return *d;
  return intAt(slot);
}

}  // namespace game
