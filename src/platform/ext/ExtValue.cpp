/*
 * Reads a variant as the kind the caller asks for; a mismatch gives the fallback or an empty value
 * instead of an error. Only integers and reals convert into each other, and toString() takes every
 * kind.
 */
#include "platform/ext/ExtValue.h"

#include <fmt/format.h>

namespace platform::ext {

bool ExtValue::asBool(bool fallback) const {
  if (auto* b = std::get_if<bool>(&v_)) return *b;
  return fallback;
}

int64_t ExtValue::asInt(int64_t fallback) const {
  if (auto* i = std::get_if<int64_t>(&v_)) return *i;
  if (auto* d = std::get_if<double>(&v_)) {
    // 2^63 is about 9.223e18, so these limits keep the cast within int64_t. A real of -2.7 becomes
    // -2.
    if (*d != *d || *d >= 9.2e18 || *d <= -9.2e18) return fallback;  // NaN or out of range
    return static_cast<int64_t>(*d);
  }
  return fallback;
}

double ExtValue::asNumber(double fallback) const {
  if (auto* i = std::get_if<int64_t>(&v_)) return static_cast<double>(*i);
  if (auto* d = std::get_if<double>(&v_)) return *d;
  return fallback;
}

const std::string& ExtValue::asString() const {
  // Static, so the returned reference outlives the call.
  static const std::string kEmpty;
  if (auto* s = std::get_if<std::string>(&v_)) return *s;
  return kEmpty;
}

const ExtValue::List& ExtValue::asList() const {
  static const List kEmpty;
  if (auto* l = std::get_if<List>(&v_)) return *l;
  return kEmpty;
}

std::string ExtValue::toString() const {
  if (auto* b = std::get_if<bool>(&v_)) return *b ? "true" : "false";
  if (auto* i = std::get_if<int64_t>(&v_)) return std::to_string(*i);
  if (auto* d = std::get_if<double>(&v_)) return fmt::format("{}", *d);
  if (auto* s = std::get_if<std::string>(&v_)) return *s;
  if (auto* l = std::get_if<List>(&v_)) {
    std::string out;
    for (size_t k = 0; k < l->size(); ++k) {
      if (k) out += ",";
      // Nested lists flatten: 1 and the list (2, 3) give "1,2,3".
      out += (*l)[k].toString();
    }
    return out;
  }
  return {};
}

}  // namespace platform::ext
