#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

// A pair of integers that row hooks derive from "x|y" texts.
struct IntPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const IntPoint&) const = default;
};

using TextList = std::vector<std::string>;

// One value of a table row: absent, a flag, an integer (unsigned 32-bit columns fit), a real, a text,
// a list of texts or an offset pair. Readers attach values of the same kinds.
using CsvValue = std::variant<std::monostate, bool, int64_t, double, std::string, TextList, IntPoint>;

// A value seen without copying it: texts as views, lists by address. Valid while the row is unchanged.
using CsvView = std::variant<std::monostate, bool, int64_t, double, std::string_view, const TextList*, IntPoint>;

namespace csv {

CsvView viewOf(const CsvValue& v);

// Loose conversions between numbers and texts, as table readers expect them.
double textToNumber(std::string_view text);  // blanks ignored, empty gives 0, not a number gives NaN
double toNumber(const CsvValue& v);          // NaN for absent values, lists and pairs
int32_t toInt32(double d);                   // fraction dropped, wrapped to 32 bits; NaN and infinities give 0
inline int32_t toInt32(const CsvValue& v) { return toInt32(toNumber(v)); }
std::string numberToText(double d);
std::string toText(const CsvValue& v);  // lists joined by ","; absent gives ""
bool truthy(const CsvValue& v);
bool isNumber(const CsvValue& v);
// Number-or-text equality of searches by column: numbers win when either side is one.
bool looseEquals(const CsvValue& a, const CsvValue& b);
// "a|b|c" in order; empty text gives one empty part.
TextList splitPipe(std::string_view text);
// Text of a key as tables store it: integers in decimal, texts unchanged.
std::string keyText(const CsvValue& v);

}  // namespace csv
}  // namespace game
