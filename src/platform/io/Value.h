#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace platform {

// A typed value of the key-value store: null, Boolean, integer, real, text, list or record.
// Types are kept apart: true is not "true", and 1 is not 1.0.
class Value {
 public:
  enum class Type { Null, Boolean, Integer, Real, Text, List, Record };
  using List = std::vector<Value>;
  using Record = std::map<std::string, Value, std::less<>>;

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : v_(b) {}
  template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
  Value(I i) : v_(static_cast<int64_t>(i)) {}
  Value(double d) : v_(d) {}
  Value(float f) : v_(static_cast<double>(f)) {}
  Value(const char* s) : v_(std::string(s ? s : "")) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(std::string_view s) : v_(std::string(s)) {}
  Value(List l) : v_(std::move(l)) {}
  Value(Record r) : v_(std::move(r)) {}

  Type type() const { return static_cast<Type>(v_.index()); }
  bool isNull() const { return type() == Type::Null; }
  bool isBool() const { return type() == Type::Boolean; }
  bool isInt() const { return type() == Type::Integer; }
  bool isReal() const { return type() == Type::Real; }
  bool isNumber() const { return isInt() || isReal(); }
  bool isText() const { return type() == Type::Text; }
  bool isList() const { return type() == Type::List; }
  bool isRecord() const { return type() == Type::Record; }

  // Each returns the fallback when the value is of another type (asReal also accepts an integer).
  bool asBool(bool fallback = false) const;
  int64_t asInt(int64_t fallback = 0) const;
  double asReal(double fallback = 0) const;
  std::string asText(std::string fallback = {}) const;

  // nullptr when the value is of another type.
  const List* list() const { return std::get_if<List>(&v_); }
  List* list() { return std::get_if<List>(&v_); }
  const Record* record() const { return std::get_if<Record>(&v_); }
  Record* record() { return std::get_if<Record>(&v_); }
  const std::string* text() const { return std::get_if<std::string>(&v_); }

  // A member of a record; a shared null when absent or when this is not a record.
  const Value& operator[](std::string_view key) const;
  // A member of a record, created when absent; a value that is not a record becomes an empty record first.
  Value& at(std::string_view key);

  bool operator==(const Value& o) const { return v_ == o.v_; }
  bool operator!=(const Value& o) const { return !(v_ == o.v_); }

  // JSON text. A real always carries a fraction or exponent, so it reads back as a real; a real that is
  // not finite has no JSON form and is written as null.
  std::string toJson() const;
  // nullopt when the text is not JSON (or nests deeper than maxDepth).
  static std::optional<Value> fromJson(std::string_view text, int maxDepth = 256);

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, List, Record> v_;
};

}  // namespace platform
