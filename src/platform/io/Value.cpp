/*
 * Looks up and converts the variant held in a Value, and carries whole value trees to and from
 * JSON text through nlohmann::json. Writing builds a json tree recursively and dumps it; reading
 * parses first, with a nesting check in the parser callback, and then converts the json tree
 * recursively under a depth budget. Failure comes back as a fallback, a shared null or nullopt,
 * according to the call.
 */
#include "platform/io/Value.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace platform {

using json = nlohmann::json;

bool Value::asBool(bool fallback) const {
  auto* b = std::get_if<bool>(&v_);
  return b ? *b : fallback;
}

int64_t Value::asInt(int64_t fallback) const {
  auto* i = std::get_if<int64_t>(&v_);
  return i ? *i : fallback;
}

double Value::asReal(double fallback) const {
  if (auto* d = std::get_if<double>(&v_)) return *d;
  if (auto* i = std::get_if<int64_t>(&v_)) return static_cast<double>(*i);
  return fallback;
}

std::string Value::asText(std::string fallback) const {
  auto* s = std::get_if<std::string>(&v_);
  return s ? *s : fallback;
}

// Because a miss yields a null Value that lives as long as the program, lookups can be chained:
// v["a"]["b"] on a value without "a" gives null at both steps.
const Value& Value::operator[](std::string_view key) const {
  static const Value null;
  auto* r = record();
  if (!r) return null;
  auto it = r->find(key);
  return it == r->end() ? null : it->second;
}

// The reference stays valid while other members are added, since map nodes do not move; assigning
// a new value to the record itself ends it.
Value& Value::at(std::string_view key) {
  if (!isRecord()) v_ = Record{};
  auto* r = record();
  auto it = r->find(key);
  if (it == r->end()) it = r->emplace(std::string(key), Value()).first;
  return it->second;
}

namespace {

json toJsonValue(const Value& v) {
  switch (v.type()) {
    case Value::Type::Null:
      return nullptr;
    case Value::Type::Boolean:
      return v.asBool();
    case Value::Type::Integer:
      return v.asInt();
    case Value::Type::Real: {
      double d = v.asReal();
      if (!std::isfinite(d)) return nullptr;
      return d;
    }
    case Value::Type::Text:
      return *v.text();
    case Value::Type::List: {
      json a = json::array();
      for (const auto& e : *v.list()) a.push_back(toJsonValue(e));
      return a;
    }
    case Value::Type::Record: {
      json o = json::object();
      for (const auto& [k, e] : *v.record()) o[k] = toJsonValue(e);
      return o;
    }
  }
  return nullptr;
}

// depth counts the levels still allowed, this one included. On failure the caller's out is left
// untouched, because containers are built in locals and moved in last.
bool fromJsonValue(const json& j, Value& out, int depth) {
  if (depth <= 0) return false;
  switch (j.type()) {
    case json::value_t::null:
      out = Value();
      return true;
    case json::value_t::boolean:
      out = Value(j.get<bool>());
      return true;
    case json::value_t::number_integer:
      out = Value(j.get<int64_t>());
      return true;
    // The parser reports non-negative integers as unsigned, so a plain 5 comes through here and
    // must become an Integer. Above INT64_MAX the value turns into a Real: 9223372036854775808 is
    // kept as a double.
    case json::value_t::number_unsigned: {
      uint64_t u = j.get<uint64_t>();
      if (u <= static_cast<uint64_t>(INT64_MAX))
        out = Value(static_cast<int64_t>(u));
      else
        out = Value(static_cast<double>(u));
      return true;
    }
    case json::value_t::number_float:
      out = Value(j.get<double>());
      return true;
    case json::value_t::string:
      out = Value(j.get<std::string>());
      return true;
    case json::value_t::array: {
      Value::List l;
      l.reserve(j.size());
      for (const auto& e : j) {
        Value v;
        if (!fromJsonValue(e, v, depth - 1)) return false;
        l.push_back(std::move(v));
      }
      out = Value(std::move(l));
      return true;
    }
    case json::value_t::object: {
      Value::Record r;
      for (auto it = j.begin(); it != j.end(); ++it) {
        Value v;
        if (!fromJsonValue(it.value(), v, depth - 1)) return false;
        r.emplace(it.key(), std::move(v));
      }
      out = Value(std::move(r));
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

std::string Value::toJson() const {
  // Invalid UTF-8 in a text is replaced rather than refused: a stored setting must never make a write fail.
  return toJsonValue(*this).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<Value> Value::fromJson(std::string_view text, int maxDepth) {
  // Depth is checked while parsing, so a hostile nesting never reaches the recursive conversion.
  int depth = 0;
  bool tooDeep = false;
  json::parser_callback_t cb = [&](int d, json::parse_event_t ev, json&) {
    if (ev == json::parse_event_t::object_start || ev == json::parse_event_t::array_start) {
      // d is 0 for the outermost container, so "[[1]]" reaches depth 2 and is refused when
      // maxDepth is 1.
      depth = d + 1;
      if (depth > maxDepth) tooDeep = true;
    }
    return !tooDeep;
  };
  json j = json::parse(text.begin(), text.end(), cb, /*allow_exceptions=*/false);
  if (tooDeep || j.is_discarded()) return std::nullopt;
  Value v;
  // One level more than maxDepth, because a scalar inside the deepest container uses a level too:
  // with maxDepth 1, "[1]" needs 2.
  if (!fromJsonValue(j, v, maxDepth + 1)) return std::nullopt;
  return v;
}

}  // namespace platform
