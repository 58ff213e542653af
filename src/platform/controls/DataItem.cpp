/*
 * Gives an item's value as label text and compares items through the function stored for the
 * value's type.
 */
#include "platform/controls/DataItem.h"

#include <fmt/format.h>

#include <cstdint>
#include <typeinfo>

namespace platform {

std::string DataItem::toText() const {
  if (auto* s = as<std::string>()) return *s;
  if (auto* i = as<int>()) return std::to_string(*i);
  if (auto* l = as<int64_t>()) return std::to_string(*l);
  if (auto* d = as<double>()) return fmt::format("{}", *d);
  if (auto* b = as<bool>()) return *b ? "true" : "false";
  return {};
}

bool DataItem::operator==(const DataItem& o) const {
  if (empty() || o.empty()) return empty() == o.empty();
  // Types must match exactly: int 1 and int64_t 1 are different items.
  if (value_.type() != o.value_.type() || !equals_) return false;
  return equals_(value_, o.value_);
}

}  // namespace platform
