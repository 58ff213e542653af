#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform::ext {

// A value passed to or returned by an extension call: nothing, a Boolean, an integer, a real, a text or a list.
class ExtValue {
 public:
  using List = std::vector<ExtValue>;

  ExtValue() = default;
  ExtValue(std::nullptr_t) {}
  ExtValue(bool b) : v_(b) {}
  ExtValue(int i) : v_(int64_t{i}) {}
  ExtValue(int64_t i) : v_(i) {}
  ExtValue(uint32_t i) : v_(int64_t{i}) {}
  ExtValue(double d) : v_(d) {}
  ExtValue(const char* s) : v_(std::string(s ? s : "")) {}
  ExtValue(std::string s) : v_(std::move(s)) {}
  ExtValue(List l) : v_(std::move(l)) {}

  bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
  bool isBool() const { return std::holds_alternative<bool>(v_); }
  bool isInt() const { return std::holds_alternative<int64_t>(v_); }
  bool isNumber() const { return isInt() || std::holds_alternative<double>(v_); }
  bool isString() const { return std::holds_alternative<std::string>(v_); }
  bool isList() const { return std::holds_alternative<List>(v_); }

  // Each gives the fallback when the value is of another kind.
  bool asBool(bool fallback = false) const;
  int64_t asInt(int64_t fallback = 0) const;  // reals are truncated
  double asNumber(double fallback = 0) const;
  const std::string& asString() const;  // empty text for non-texts
  const List& asList() const;           // empty list for non-lists
  // Any value as text: "" for nothing, "true"/"false", decimal numbers, lists joined by ",".
  std::string toString() const;

  bool operator==(const ExtValue& o) const { return v_ == o.v_; }
  bool operator!=(const ExtValue& o) const { return !(*this == o); }

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, List> v_;
};

using ExtArgs = std::vector<ExtValue>;

}  // namespace platform::ext
