/*
 * Finds a field by name and reads its value for one row. RowLayout turns the name into a field
 * number through one slot table; CsvRow then prefers a value stored under that number and
 * otherwise reads the bytes at the row's record. Reads change neither object, while set() and
 * addField() may add a name to the layout, which the table's rows share. Rows without a layout
 * keep name and value pairs of their own and use no field numbers.
 */
#include "tables/csv/CsvRow.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace game {

namespace {

// Cheap and good enough for column names, which mostly differ in length or in their ends.
uint64_t nameHash(std::string_view s) {
  uint64_t head = 0;
  uint64_t tail = 0;
  // Only the length, the last 8 bytes and up to 8 bytes from the fifth on count: "Csv_Value" gives
  // the tail "sv_Value" and the head "Value".
  size_t n = std::min<size_t>(8, s.size());
  std::memcpy(&tail, s.data() + s.size() - n, n);
  if (s.size() > 4) std::memcpy(&head, s.data() + 4, std::min<size_t>(8, s.size() - 4));  // past "Csv_"
  uint64_t h = (s.size() + 1) * 0x9E3779B97F4A7C15ull ^ tail * 0xff51afd7ed558ccdull ^ head * 0xc4ceb9fe1a85ec53ull;
  return h ^ (h >> 31);
}

}  // namespace

void RowLayout::reserve(size_t columns, size_t nameBytes) {
  cols_.reserve(columns);
  names_.reserve(nameBytes);
  // Stays a power of two, because probing wraps with a bit mask. For 20 columns the need is 56, so
  // it doubles from 16 to 64.
  size_t capacity = 16;
  while (capacity < 2 * columns + 16) capacity *= 2;  // room for the columns and a few added names
  if (capacity > slots_.size()) {
    slots_.assign(capacity, -1);
    rehash();
  }
}

// Columns must all be added before the first intern(): added names are numbered after the columns,
// so a further column would shift their numbers.
void RowLayout::addColumn(std::string_view prefix, std::string_view name, int8_t type, uint32_t offset) {
  Column c{offset, static_cast<uint32_t>(names_.size()), static_cast<uint32_t>(prefix.size() + name.size()),
           type,   static_cast<uint8_t>(width(type)),    isText(type),
           false};
  names_.append(prefix).append(name);
  // Taken after the append, which may move the buffer.
  const std::string_view full(names_.data() + c.nameAt, c.nameSize);
  const uint64_t hash = nameHash(full);
  int previous = find(full, hash);
  int field = static_cast<int>(cols_.size());
  cols_.push_back(c);
  if (previous >= 0) {
    cols_[static_cast<size_t>(previous)].shadowed = true;
    for (auto& s : slots_)
      if (s == previous) s = field;  // the later column of a name wins
    return;
  }
  place(field, hash);
}

void RowLayout::grow() {
  slots_.assign(std::max<size_t>(16, slots_.size() * 2), -1);
  rehash();
}

void RowLayout::rehash() {
  const size_t mask = slots_.size() - 1;
  for (size_t f = 0; f < names(); ++f) {
    // A hidden column keeps its number but gets no slot, so its name leads only to the later
    // column.
    if (f < cols_.size() && cols_[f].shadowed) continue;
    size_t at = nameHash(name(static_cast<int>(f))) & mask;
    while (slots_[at] >= 0) at = (at + 1) & mask;
    slots_[at] = static_cast<int32_t>(f);
  }
}

void RowLayout::place(int field, uint64_t hash) {
  // Growing beyond half full keeps slots free, and find() needs a free one to end its loop on an
  // unknown name. With 16 slots the ninth name triggers it, as 9 * 2 > 16.
  if (names() * 2 > slots_.size()) {
    grow();  // places every name, this one included
    return;
  }
  const size_t mask = slots_.size() - 1;
  size_t at = hash & mask;
  while (slots_[at] >= 0) at = (at + 1) & mask;
  slots_[at] = field;
}

int RowLayout::find(std::string_view wanted) const { return find(wanted, nameHash(wanted)); }

int RowLayout::find(std::string_view wanted, uint64_t hash) const {
  // With no slots the mask below would wrap around to the largest value and index an empty vector.
  if (slots_.empty()) return -1;
  const size_t mask = slots_.size() - 1;
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    int32_t f = slots_[at];
    if (f < 0) return -1;
    if (name(f) == wanted) return f;
  }
}

int RowLayout::intern(std::string_view wanted) {
  const uint64_t hash = nameHash(wanted);
  int f = find(wanted, hash);
  if (f >= 0) return f;
  // With 5 columns and 2 added names the new number is 7, which name() maps back to the third
  // added name.
  f = static_cast<int>(names());
  // Stored before place(), because growing rehashes all names through name().
  extraNames_.push_back(std::make_unique<std::string>(wanted));
  place(f, hash);
  return f;
}

CsvValue RowLayout::read(uint32_t record, int field) const {
  if (column(field).text) return std::string(readPoolText(record, field));
  return readRaw(record, field);
}

const CsvValue* CsvRow::own(std::string_view name) const {
  for (const auto& [n, v] : own_)
    if (n == name) return &v;
  return nullptr;
}

bool CsvRow::has(std::string_view name) const {
  if (!layout_) return own(name) != nullptr;
  int field = layout_->find(name);
  // The layout is shared, so a name may have a number only because another row added it; without a
  // column, this row needs a stored value of its own.
  return isColumn(field) || (field >= 0 && stored(field));
}

CsvValue CsvRow::get(std::string_view name) const {
  if (!layout_) {
    const CsvValue* v = own(name);
    return v ? *v : CsvValue{};
  }
  int field = layout_->find(name);
  if (field < 0) return {};
  // Checked before the bytes, so a value set by a hook hides the column it replaces.
  if (const CsvValue* v = stored(field)) return *v;
  if (isColumn(field)) return layout_->read(byteArrPointer, field);
  return {};
}

void CsvRow::set(std::string_view name, CsvValue value) {
  if (!layout_) {
    for (auto& [n, v] : own_) {
      if (n == name) {
        v = std::move(value);
        return;
      }
    }
    own_.emplace_back(std::string(name), std::move(value));
    return;
  }
  setAt(layout_->intern(name), std::move(value));
}

void CsvRow::setAt(int field, CsvValue value) {
  // Lets hooks pass the -1 of a column the table lacks.
  if (field < 0) return;
  // Below field 64 a clear bit proves that nothing is stored and spares the scan; from 64 on, any
  // stored value leads to it.
  if (replaced(field)) {
    for (auto& [f, v] : fields_) {
      if (f == field) {
        v = std::move(value);
        return;
      }
    }
  }
  fields_.emplace_back(field, std::move(value));
  // Shifting by 64 or more is undefined, so higher fields get no bit.
  if (field < 64) replaced_ |= uint64_t{1} << field;
}

double CsvRow::getNumberAt(int field, double def) const {
  if (field < 0) return def;
  if (const CsvValue* v = stored(field)) return v->index() == 0 ? def : csv::toNumber(*v);
  if (!isColumn(field)) return def;
  if (layout_->column(field).text) return csv::textToNumber(layout_->readPoolText(byteArrPointer, field));
  // Four-byte columns read unsigned: four 0xFF bytes give 4294967295 here, which getInt32() wraps
  // to -1.
  return static_cast<double>(layout_->readRaw(byteArrPointer, field));
}

std::string_view CsvRow::viewTextAt(int field, std::string& scratch) const {
  if (field < 0) return {};
  if (const CsvValue* v = stored(field)) {
    if (auto* t = std::get_if<std::string>(v)) return *t;
    // The returned view points into scratch, so it ends when the caller reuses that string for
    // another value.
    scratch = csv::toText(*v);
    return scratch;
  }
  if (!isColumn(field)) return {};
  if (layout_->column(field).text) return layout_->readPoolText(byteArrPointer, field);
  scratch = std::to_string(layout_->readRaw(byteArrPointer, field));
  return scratch;
}

double CsvRow::getNumber(std::string_view name, double def) const {
  if (!layout_) {
    const CsvValue* v = own(name);
    return !v || v->index() == 0 ? def : csv::toNumber(*v);
  }
  return getNumberAt(layout_->find(name), def);
}

int64_t CsvRow::getInt(std::string_view name, int64_t def) const {
  double d = getNumber(name, static_cast<double>(def));
  // Converting NaN or infinity to an integer is undefined; both give 0 and not def.
  if (!std::isfinite(d)) return 0;
  return static_cast<int64_t>(std::trunc(d));
}

int32_t CsvRow::getInt32(std::string_view name) const { return csv::toInt32(getNumber(name)); }

std::string CsvRow::getString(std::string_view name) const {
  if (!layout_) {
    const CsvValue* v = own(name);
    return v ? csv::toText(*v) : std::string();
  }
  int field = layout_->find(name);
  if (field < 0) return {};
  if (const CsvValue* v = stored(field)) return csv::toText(*v);
  if (!isColumn(field)) return {};
  if (RowLayout::isText(layout_->type(field))) return std::string(layout_->readPoolText(byteArrPointer, field));
  return std::to_string(layout_->readRaw(byteArrPointer, field));
}

std::string_view CsvRow::getText(std::string_view name) const {
  const CsvValue* v = nullptr;
  int field = -1;
  if (!layout_) {
    v = own(name);
  } else {
    field = layout_->find(name);
    if (field >= 0) v = stored(field);
  }
  if (v) {
    if (auto* s = std::get_if<std::string>(v)) return *s;
    // A stored value that is no text still hides the column, so the text in the bytes is not used
    // instead.
    return {};
  }
  if (!layout_ || !isColumn(field) || !RowLayout::isText(layout_->type(field))) return {};
  return layout_->readPoolText(byteArrPointer, field);
}

TextList CsvRow::getList(std::string_view name) const {
  const CsvValue* v = nullptr;
  int field = -1;
  if (!layout_) {
    v = own(name);
  } else {
    field = layout_->find(name);
    if (field >= 0) v = stored(field);
  }
  if (v) {
    if (auto* l = std::get_if<TextList>(v)) return *l;
    if (v->index() == 0) return {};
    return csv::splitPipe(csv::toText(*v));
  }
  if (!layout_ || !isColumn(field)) return {};
  if (RowLayout::isText(layout_->type(field))) return csv::splitPipe(layout_->readPoolText(byteArrPointer, field));
  // A number becomes a list of one part: 12 gives "12".
  return {std::to_string(layout_->readRaw(byteArrPointer, field))};
}

IntPoint CsvRow::getPoint(std::string_view name) const {
  CsvValue v = get(name);
  // Columns read from the bytes are numbers or texts, so only a value put in through set() or
  // setAt() can be a point.
  if (auto* p = std::get_if<IntPoint>(&v)) return *p;
  return {};
}

std::string_view CsvRow::viewText(std::string_view name, std::string& scratch) const {
  if (!layout_) {
    const CsvValue* v = own(name);
    if (!v) return {};
    if (auto* t = std::get_if<std::string>(v)) return *t;
    scratch = csv::toText(*v);
    return scratch;
  }
  return viewTextAt(layout_->find(name), scratch);
}

}  // namespace game
