#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/csv/CsvValue.h"

namespace game {

// How the records of one binary table lay out their fields; one per table, shared by its rows.
// The entry's bytes stay here so that a row's columns are read from them when asked for. Names that
// hooks and readers add to rows are kept here too, numbered after the columns, so rows store values
// by number.
class RowLayout {
 public:
  struct Column {
    uint32_t offset = 0;  // from the start of a record
    uint32_t nameAt = 0;  // the name's place in the names buffer
    uint32_t nameSize = 0;
    int8_t type = 0;
    uint8_t width = 4;
    bool text = false;
    bool shadowed = false;  // a later column has the same name
  };

  std::vector<uint8_t> bytes;  // the whole table entry
  size_t poolStart = 0;

  void reserve(size_t columns, size_t nameBytes);
  // A column named `prefix` + `name`; a later column of the same name hides an earlier one.
  void addColumn(std::string_view prefix, std::string_view name, int8_t type, uint32_t offset);
  size_t columns() const { return cols_.size(); }
  const Column& column(int field) const { return cols_[static_cast<size_t>(field)]; }
  int8_t type(int field) const { return cols_[static_cast<size_t>(field)].type; }
  std::string_view name(int field) const {
    size_t f = static_cast<size_t>(field);
    if (f < cols_.size()) return {names_.data() + cols_[f].nameAt, cols_[f].nameSize};
    return *extraNames_[f - cols_.size()];
  }
  // The last column of that name, or an added name's number (at least columns()), or -1.
  int find(std::string_view name) const;
  // find(), adding the name when it is new.
  int intern(std::string_view name);

  static bool isText(int8_t type) { return (type >= 4 && type <= 10) || type == 13; }
  static int width(int8_t type) { return type == 0 ? 1 : type == 1 ? 2 : 4; }
  // The raw number of a column (for text columns, its pool offset).
  int64_t readRaw(uint32_t record, int field) const { return readRaw(record, cols_[static_cast<size_t>(field)]); }
  int64_t readRaw(uint32_t record, const Column& c) const {
    const size_t at = static_cast<size_t>(record) + c.offset;
    if (at + c.width > bytes.size()) return 0;  // the parser checked every record; this only guards misuse
    const uint8_t* p = bytes.data() + at;
    if (c.width == 1) return static_cast<int8_t>(p[0]);
    if (c.width == 2) return static_cast<int64_t>(p[0] | (p[1] << 8));
    return static_cast<int64_t>(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) |
                                (uint32_t(p[3]) << 24));
  }
  // The pool text a text column points at, untranslated.
  std::string_view readPoolText(uint32_t record, int field) const {
    return readPoolText(record, cols_[static_cast<size_t>(field)]);
  }
  std::string_view readPoolText(uint32_t record, const Column& c) const {
    const size_t at = poolStart + static_cast<size_t>(readRaw(record, c));
    if (at + 2 > bytes.size()) return {};
    const size_t n = bytes[at] | (bytes[at + 1] << 8);
    if (at + 2 + n > bytes.size()) return {};
    return {reinterpret_cast<const char*>(bytes.data() + at + 2), n};
  }
  CsvValue read(uint32_t record, int field) const;

 private:
  int find(std::string_view name, uint64_t hash) const;
  void place(int field, uint64_t hash);
  void grow();
  void rehash();
  size_t names() const { return cols_.size() + extraNames_.size(); }
  std::vector<Column> cols_;
  std::string names_;                                     // the column names, one after the other
  std::vector<std::unique_ptr<std::string>> extraNames_;  // stable: a name may be held while others are added
  std::vector<int32_t> slots_;                            // open addressing over all names, -1 for free
};

// One row of a table: shared by every reader of its key, who may add values of their own.
// Columns read as "Csv_" + column name; hooks and readers may replace them or add others.
class CsvRow {
 public:
  CsvRow() = default;
  CsvRow(RowLayout* layout, uint32_t pointer) : byteArrPointer(pointer), layout_(layout) {}

  bool isParse = false;         // decoded (and hooked) yet
  uint32_t byteArrPointer = 0;  // offset of the row's record in the table's bytes

  bool has(std::string_view name) const;
  CsvValue get(std::string_view name) const;
  void set(std::string_view name, CsvValue value);

  // Typed reads; an absent value gives the default.
  double getNumber(std::string_view name, double def = 0) const;  // NaN for text that is no number
  int64_t getInt(std::string_view name, int64_t def = 0) const;   // fraction dropped; NaN gives 0
  int32_t getInt32(std::string_view name) const;                  // wrapped to 32 bits (4294967295 gives -1)
  std::string getString(std::string_view name) const;             // any value as text
  // A text value without copying: valid while the row lives and the value is not replaced.
  // Empty for values that are not texts.
  std::string_view getText(std::string_view name) const;
  // A list value, or a text value split at "|"; empty when absent.
  TextList getList(std::string_view name) const;
  IntPoint getPoint(std::string_view name) const;
  bool getBool(std::string_view name) const { return csv::truthy(get(name)); }

  // Every value in column order, then the added ones in the order they were added, as
  // fn(std::string_view name, const CsvValue& value); fn must not change the row.
  template <class F>
  void forEach(F&& fn) const {
    CsvValue scratch;
    forEachView([&](std::string_view name, const CsvView& v, const CsvValue* stored) {
      if (stored) {
        fn(name, *stored);
        return;
      }
      if (auto* t = std::get_if<std::string_view>(&v)) {
        if (auto* s = std::get_if<std::string>(&scratch)) {
          s->assign(*t);  // reuse the scratch text's storage
        } else {
          scratch = std::string(*t);
        }
      } else {
        scratch = std::get<int64_t>(v);
      }
      fn(name, static_cast<const CsvValue&>(scratch));
    });
  }
  // The same walk without copies, as fn(std::string_view name, const CsvView& value, const CsvValue* stored),
  // `stored` being the value itself when it is not read from the table's bytes.
  template <class F>
  void forEachView(F&& fn) const {
    if (layout_) {
      const int columns = static_cast<int>(layout_->columns());
      for (int f = 0; f < columns; ++f) {
        const RowLayout::Column& c = layout_->column(f);
        if (c.shadowed) continue;  // a later column of the same name wins
        std::string_view name = layout_->name(f);
        if (const CsvValue* v = replaced(f) ? stored(f) : nullptr) {
          fn(name, csv::viewOf(*v), v);
        } else if (c.text) {
          fn(name, CsvView(layout_->readPoolText(byteArrPointer, c)), static_cast<const CsvValue*>(nullptr));
        } else {
          fn(name, CsvView(layout_->readRaw(byteArrPointer, c)), static_cast<const CsvValue*>(nullptr));
        }
      }
      for (const auto& [f, v] : fields_)
        if (f >= columns) fn(layout_->name(f), csv::viewOf(v), &v);
    }
    for (const auto& [n, v] : own_) fn(std::string_view(n), csv::viewOf(v), &v);
  }
  // A text value as a view, or any other value written into `scratch` and viewed there; empty when absent.
  std::string_view viewText(std::string_view name, std::string& scratch) const;

  // The same by field number, for hooks that touch many values of every row: field() gives the number
  // of a name (-1 when the row has no such value), addField() makes one for a new name.
  int field(std::string_view name) const { return layout_ ? layout_->find(name) : -1; }
  int addField(std::string_view name) { return layout_ ? layout_->intern(name) : -1; }
  bool hasAt(int field) const { return field >= 0 && (isColumn(field) || stored(field)); }
  double getNumberAt(int field, double def = 0) const;
  std::string_view viewTextAt(int field, std::string& scratch) const;
  void setAt(int field, CsvValue value);
  // Room for n stored values, for hooks that know how many they add.
  void reserveFields(size_t n) { fields_.reserve(n); }
  const RowLayout* layout() const { return layout_; }

 private:
  // The value stored under a field number, or null.
  const CsvValue* stored(int field) const {
    if (!replaced(field)) return nullptr;
    for (const auto& [f, v] : fields_)
      if (f == field) return &v;
    return nullptr;
  }
  // Whether a value may be stored under the field: one bit per column for the first 64.
  bool replaced(int field) const {
    if (field < 0) return false;
    return field < 64 ? (replaced_ >> field) & 1 : !fields_.empty();
  }
  const CsvValue* own(std::string_view name) const;
  bool isColumn(int field) const {
    return layout_ && field >= 0 && static_cast<size_t>(field) < layout_->columns();
  }

  RowLayout* layout_ = nullptr;
  uint64_t replaced_ = 0;
  std::vector<std::pair<int, CsvValue>> fields_;       // replaced columns and added values, by field number
  std::vector<std::pair<std::string, CsvValue>> own_;  // values of a row without a table
};

using CsvRowPtr = std::shared_ptr<CsvRow>;

}  // namespace game
