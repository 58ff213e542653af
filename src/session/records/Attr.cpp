/*
 * Expands the attribute lists at compile time into one row table indexed by id, which answers the
 * name and wire lookups. AttrType is built from the same rows, so the type name and the wire of an
 * id cannot disagree.
 */
#include "session/records/Attr.h"

namespace game {

namespace {

constexpr std::string_view wireName(Attr::Wire w) {
  switch (w) {
    case Attr::Wire::Int:
      return "_int";
    case Attr::Wire::Uint:
      return "_uint";
    case Attr::Wire::String:
      return "_String";
    case Attr::Wire::Number:
      return "_Number";
  }
  return "_unknown";
}

struct Row {
  std::string_view name;
  Attr::Wire wire;
};

constexpr std::array<Row, Attr::COUNT> makeRows() {
  std::array<Row, Attr::COUNT> rows{};
  // The two lists start at id 1, so slot 0 is filled by hand. An id missing from both would keep
  // an empty name and Wire::Int.
  rows[0] = {"Entity_Uid", Attr::Wire::Number};
#define QUOR_ATTR_ROW(id, name, w) rows[id] = {#name, Attr::Wire::w};
  QUOR_CARD_ATTRS(QUOR_ATTR_ROW)
  QUOR_PLAYER_ATTRS(QUOR_ATTR_ROW)
#undef QUOR_ATTR_ROW
  return rows;
}

constexpr std::array<Row, Attr::COUNT> kRows = makeRows();

constexpr std::array<std::string_view, Attr::COUNT> makeTypes() {
  std::array<std::string_view, Attr::COUNT> t{};
  for (int32_t i = 0; i < Attr::COUNT; ++i) t[static_cast<size_t>(i)] = wireName(kRows[static_cast<size_t>(i)].wire);
  return t;
}

}  // namespace

const std::array<std::string_view, Attr::COUNT> Attr::AttrType = makeTypes();

std::string_view Attr::name(int32_t id) {
  return id >= 0 && id < COUNT ? kRows[static_cast<size_t>(id)].name : std::string_view();
}

Attr::Wire Attr::wire(int32_t id) { return id >= 0 && id < COUNT ? kRows[static_cast<size_t>(id)].wire : Wire::Int; }

// Leaves out untouched when no name matches.
bool Attr::wireOf(std::string_view typeName, Wire& out) {
  for (Wire w : {Wire::Int, Wire::Uint, Wire::String, Wire::Number}) {
    if (wireName(w) == typeName) {
      out = w;
      return true;
    }
  }
  return false;
}

}  // namespace game
