/*
 * Stores loosely typed tip settings by key and ties such a bag to a display object through one
 * entry of its property map. The typed readers never throw on a wrong type but return the caller's
 * fallback, and the static functions tolerate a null object. Bags are held by shared pointer, so a
 * change made through one object shows on every object that shares the bag.
 */
#include "uikit/tips/TipsBag.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace game {

const std::any* TipsBag::get(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void TipsBag::set(const std::string& key, std::any value) {
  if (const auto* p = std::any_cast<const char*>(&value)) value = std::string(*p ? *p : "");
  values_[key] = std::move(value);
}

void TipsBag::mapping(const TipsBag& from) {
  if (&from == this) return;
  for (const auto& [k, v] : from.values_) values_[k] = v;
}

bool TipsBag::boolOr(const std::string& key, bool fallback) const {
  const std::any* v = get(key);
  if (!v) return fallback;
  // Only a stored bool counts: an int 1 gives the fallback.
  if (const bool* b = std::any_cast<bool>(v)) return *b;
  return fallback;
}

int TipsBag::intOr(const std::string& key, int fallback) const {
  const std::any* v = get(key);
  if (!v) return fallback;
  auto n = number(*v);
  // NaN has no int value and gives the fallback; the clamp keeps the cast in range. So 3.9 reads
  // as 3 and 3e9 as 2147483647.
  if (!n || std::isnan(*n)) return fallback;
  return static_cast<int>(std::trunc(std::clamp(*n, -2147483648.0, 2147483647.0)));
}

// any_cast matches exact types, so each accepted one is tried in turn; a bool or a text gives
// nullopt.
std::optional<double> TipsBag::number(const std::any& value) {
  if (const auto* p = std::any_cast<int>(&value)) return *p;
  if (const auto* p = std::any_cast<int64_t>(&value)) return static_cast<double>(*p);
  if (const auto* p = std::any_cast<uint32_t>(&value)) return *p;
  if (const auto* p = std::any_cast<double>(&value)) return *p;
  if (const auto* p = std::any_cast<float>(&value)) return *p;
  return std::nullopt;
}

std::shared_ptr<TipsBag> TipsBag::of(const platform::DisplayObject* object) {
  if (!object) return nullptr;
  auto it = object->props().find(PROPERTY);
  if (it == object->props().end()) return nullptr;
  if (const auto* bag = std::any_cast<std::shared_ptr<TipsBag>>(&it->second)) return *bag;
  return nullptr;
}

void TipsBag::assign(platform::DisplayObject* object, std::shared_ptr<TipsBag> bag) {
  if (!object) return;
  if (!bag) {
    object->props().erase(PROPERTY);
    return;
  }
  object->props()[PROPERTY] = std::move(bag);
}

std::shared_ptr<TipsBag> TipsBag::ensure(platform::DisplayObject* object) {
  if (!object) return nullptr;
  if (auto bag = of(object)) return bag;
  auto bag = std::make_shared<TipsBag>();
  assign(object, bag);
  return bag;
}

void TipsBag::merge(platform::DisplayObject* object, const std::shared_ptr<TipsBag>& given) {
  if (!object) return;
  if (!given) {
    assign(object, nullptr);
    return;
  }
  if (auto held = of(object)) {
    held->mapping(*given);
  } else {
    // The given bag itself is attached, not a copy, so later changes by its giver reach this
    // object too.
    assign(object, given);
  }
}

}  // namespace game
