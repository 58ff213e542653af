/*
 * Finds a text by its number and fills its numbered placeholders. lanFill asks word for the text,
 * copies it, and runs one replaceAll pass per argument.
 */
#include "tables/text/KeyWord.h"

#include <algorithm>

#include "tables/csv/CsvValue.h"

namespace game {

KeyWord& KeyWord::getInstance() {
  static KeyWord instance;
  return instance;
}

std::optional<std::string_view> KeyWord::word(int32_t id) {
  auto all = entries();
  // The binary search needs the entries in ascending id order; one out of order could be missed.
  auto it = std::lower_bound(all.begin(), all.end(), id, [](const Entry& e, int32_t k) { return e.id < k; });
  if (it == all.end() || it->id != id) return std::nullopt;
  return it->text;
}

namespace detail {

std::string lanNumber(double v) { return csv::numberToText(v); }

namespace {

// Every occurrence of what in s, left to right; inserted text is not searched again.
void replaceAll(std::string& s, std::string_view what, std::string_view with) {
  size_t pos = s.find(what);
  if (pos == std::string::npos) return;
  std::string out;
  out.reserve(s.size() + with.size());
  size_t from = 0;
  while (pos != std::string::npos) {
    out.append(s, from, pos - from);
    out.append(with);
    from = pos + what.size();
    pos = s.find(what, from);
  }
  out.append(s, from, std::string::npos);
  s = std::move(out);
}

}  // namespace

std::string lanFill(int32_t key, std::span<const std::string> args) {
  KeyWord::getInstance();
  auto text = KeyWord::word(key);
  // An unknown key shows as its own number instead of an empty text.
  if (!text) return std::to_string(key);
  std::string s(*text);
  for (size_t i = 0; i < args.size(); ++i) {
    // "{p0}/{p1}" with "3" and "10" becomes "3/10". A placeholder without an argument stays in the
    // text.
    replaceAll(s, "{p" + std::to_string(i) + "}", args[i]);
  }
  return s;
}

}  // namespace detail
}  // namespace game
