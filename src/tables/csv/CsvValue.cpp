/*
 * Converts table values between numbers, texts and truth values by loose rules, and compares them
 * by those rules. Numeric comparison goes through toNumber(), which hands texts to textToNumber();
 * other comparison goes through toText(). NaN is the mark of a failed conversion, so callers test
 * for it before they use a result. The functions share no state.
 */
#include "tables/csv/CsvValue.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace game::csv {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

double textToNumber(std::string_view text) {
  std::string_view s = trim(text);
  if (s.empty()) return 0;
  bool negative = false;
  std::string_view body = s;
  if (body.front() == '+' || body.front() == '-') {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  // A sign with nothing after it is not a number, unlike empty text.
  if (body.empty()) return kNaN;
  // Fifteen digits stay below 2^53, so the integer neither overflows nor loses precision when it
  // becomes a double.
  if (body.size() <= 15) {  // plain whole numbers, the common case, without the general reader
    int64_t v = 0;
    bool digits = true;
    for (char ch : body) {
      if (ch < '0' || ch > '9') {
        digits = false;
        break;
      }
      v = v * 10 + (ch - '0');
    }
    // Negated after the conversion, so "-0" keeps its sign as negative zero. Texts such as "1.5"
    // fall through to the readers below.
    if (digits) return negative ? -static_cast<double>(v) : static_cast<double>(v);
  }
  // "0x1F" gives 31 and "-0x10" gives -16. A bare "0x" is too short for this branch and ends as
  // NaN below, since the real reader stops at the x.
  if (body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
    uint64_t v = 0;
    auto [p, ec] = std::from_chars(body.data() + 2, body.data() + body.size(), v, 16);
    // Leftover characters and values beyond 64 bits both give NaN.
    if (ec != std::errc() || p != body.data() + body.size()) return kNaN;
    return negative ? -static_cast<double>(v) : static_cast<double>(v);
  }
  if (body == "Infinity")
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  char c = body.front();
  if (!(c >= '0' && c <= '9') && c != '.') return kNaN;  // from_chars would take "inf" and "nan"
  double v = 0;
  auto [p, ec] = std::from_chars(body.data(), body.data() + body.size(), v);
  // The whole text must be used up: "12abc" is NaN, not 12.
  if (p != body.data() + body.size()) return kNaN;
  if (ec == std::errc::result_out_of_range) {
    v = std::strtod(std::string(body).c_str(), nullptr);  // saturates to infinity or 0 as it should
  } else if (ec != std::errc()) {
    return kNaN;
  }
  return negative ? -v : v;
}

CsvView viewOf(const CsvValue& v) {
  // The case numbers here and in the other switches are positions in the CsvValue variant;
  // reordering its alternatives means changing them all. Texts and lists are handed out by
  // reference to `v`, which must outlive the view.
  switch (v.index()) {
    case 1:
      return std::get<bool>(v);
    case 2:
      return std::get<int64_t>(v);
    case 3:
      return std::get<double>(v);
    case 4:
      return std::string_view(std::get<std::string>(v));
    case 5:
      return &std::get<TextList>(v);
    case 6:
      return std::get<IntPoint>(v);
    default:
      return std::monostate{};
  }
}

double toNumber(const CsvValue& v) {
  switch (v.index()) {
    case 1:
      return std::get<bool>(v) ? 1 : 0;
    case 2:
      return static_cast<double>(std::get<int64_t>(v));
    case 3:
      return std::get<double>(v);
    case 4:
      return textToNumber(std::get<std::string>(v));
    default:
      return kNaN;
  }
}

int32_t toInt32(double d) {
  if (!std::isfinite(d)) return 0;
  double t = std::trunc(d);
  // Reduced modulo 2^32 before the cast, as casting a double outside the target's range is
  // undefined. 4294967295 ends as -1.
  double m = std::fmod(t, 4294967296.0);
  // fmod keeps the sign of its first operand: -1 stays -1 and becomes 4294967295 here, which the
  // last cast turns back into -1.
  if (m < 0) m += 4294967296.0;
  return static_cast<int32_t>(static_cast<uint32_t>(m));
}

std::string numberToText(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  // Catches negative zero too, which would otherwise print as "-0".
  if (d == 0) return "0";
  char buf[64];
  std::to_chars_result r;
  // Whole numbers are written out in full: the shortest form would turn 100000 into "1e+05". Below
  // 1e21 they need at most 21 digits and a sign, well within the buffer.
  if (std::trunc(d) == d && std::fabs(d) < 1e21) {
    r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
  } else {
    r = std::to_chars(buf, buf + sizeof buf, d);
  }
  return std::string(buf, r.ptr);
}

std::string toText(const CsvValue& v) {
  switch (v.index()) {
    case 1:
      return std::get<bool>(v) ? "true" : "false";
    case 2:
      return std::to_string(std::get<int64_t>(v));
    case 3:
      return numberToText(std::get<double>(v));
    case 4:
      return std::get<std::string>(v);
    case 5: {
      std::string out;
      const auto& list = std::get<TextList>(v);
      for (size_t i = 0; i < list.size(); ++i) {
        if (i) out += ',';
        out += list[i];
      }
      return out;
    }
    case 6: {
      const auto& p = std::get<IntPoint>(v);
      return "(x=" + std::to_string(p.x) + ", y=" + std::to_string(p.y) + ")";
    }
    default:
      return {};
  }
}

bool truthy(const CsvValue& v) {
  switch (v.index()) {
    case 0:
      return false;
    case 1:
      return std::get<bool>(v);
    case 2:
      return std::get<int64_t>(v) != 0;
    case 3: {
      double d = std::get<double>(v);
      return d != 0 && !std::isnan(d);
    }
    case 4:
      return !std::get<std::string>(v).empty();
    // Lists and pairs count as true, even an empty list.
    default:
      return true;
  }
}

bool isNumber(const CsvValue& v) { return v.index() == 2 || v.index() == 3; }

bool looseEquals(const CsvValue& a, const CsvValue& b) {
  // An absent value equals nothing, not even another absent value.
  if (a.index() == 0 || b.index() == 0) return false;
  // A number or flag on either side makes the comparison numeric: true equals "1", and 5 equals "
  // 5.0 ". Empty text reads as 0 and so equals 0, while lists and pairs read as NaN and equal no
  // number.
  if (isNumber(a) || isNumber(b) || a.index() == 1 || b.index() == 1) {
    double x = toNumber(a);
    double y = toNumber(b);
    return !std::isnan(x) && !std::isnan(y) && x == y;
  }
  // Texts, lists and pairs compare by their text, so the list "a", "b" equals the text "a,b".
  return toText(a) == toText(b);
}

TextList splitPipe(std::string_view text) {
  TextList parts;
  size_t start = 0;
  while (true) {
    size_t bar = text.find('|', start);
    if (bar == std::string_view::npos) {
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, bar - start));
    // After a trailing bar `start` equals the text's length, which substr() still accepts: "a|"
    // gives "a" and an empty part.
    start = bar + 1;
  }
}

std::string keyText(const CsvValue& v) { return toText(v); }

}  // namespace game::csv
