/*
 * Reads table text from bytes and turns it into typed rows. readString() settles the encoding,
 * using isUTF8() as a guess when there is no byte-order mark, and csvToArray() splits the text
 * into lines and cells. The first line kept supplies the column names and the second their types;
 * the rest are data. The names go to the shared static lastColumnNames, which the next
 * csvToArray() call overwrites, so a caller copies them right away.
 */
#include "tables/csv/DataUtil.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/codec/Zip.h"
#include "platform/core/Log.h"

namespace game {

std::vector<std::string> DataUtil::lastColumnNames;

namespace {

size_t settle(const platform::ByteArray& ba, int64_t len) {
  size_t left = ba.bytesAvailable();
  // The sign is tested first, because a negative length cast to unsigned would become a huge one.
  if (len < 0 || static_cast<uint64_t>(len) > left) return left;
  return static_cast<size_t>(len);
}

// Gives one piece more than there are separators, so empty text gives one empty piece. The pieces
// are views into `text`, and `sep` must not be empty or `start` would never advance.
std::vector<std::string_view> split(std::string_view text, std::string_view sep) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (true) {
    size_t at = text.find(sep, start);
    if (at == std::string_view::npos) {
      out.push_back(text.substr(start));
      return out;
    }
    out.push_back(text.substr(start, at - start));
    start = at + sep.size();
  }
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The whole number the text begins with, blanks ignored; 0 when it begins with none.
int64_t leadingInteger(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  int64_t v = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    // Once the value reaches 2^53 further digits are skipped, which keeps the multiplication far
    // from overflowing.
    if (v < (int64_t{1} << 53)) v = v * 10 + (s[i] - '0');
  }
  return negative ? -v : v;
}

enum class CellKind { Integer, Real, Text };

CellKind kindOf(std::string type) {
  std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
  if (type == "key" || type == "index" || type == "byte" || type == "int") return CellKind::Integer;
  if (type == "number" || type == "float" || type == "double") return CellKind::Real;
  // Unknown type names are read as text, so no cell content is lost.
  return CellKind::Text;
}

}  // namespace

bool DataUtil::isUTF8(const platform::ByteArray& ba, int64_t len) {
  const size_t n = settle(ba, len);
  const uint8_t* p = ba.data() + ba.position();
  // The bounds test comes first, so a sequence cut off at the end is never read past `n`.
  auto cont = [&](size_t i) { return i < n && p[i] >= 0x80 && p[i] <= 0xBF; };
  size_t ascii = 0;
  size_t multi = 0;
  for (size_t i = 0; i < n;) {
    uint8_t b = p[i];
    if (b <= 0x7F) {
      ++ascii;
      ++i;
    } else if (b >= 0xC0 && b <= 0xDF && cont(i + 1)) {
      multi += 2;
      i += 2;
    } else if (b >= 0xE0 && b <= 0xEF && cont(i + 1) && cont(i + 2)) {
      multi += 3;
      i += 3;
    } else {
      // A byte that starts no complete sequence is stepped over alone; it counts in neither total
      // and so lowers the share below.
      ++i;
    }
  }
  // Pure ASCII reports false, and so does empty input, which also keeps the division below from
  // dividing by zero.
  if (ascii == n) return false;
  // The share of non-ASCII bytes that form sequences, in whole percent. With 58 of 60 it is 96,
  // enough because 58 is over 30; with 20 of 21 it is 95 and fails.
  size_t share = 100 * multi / (n - ascii);
  return share > 98 || (share > 95 && multi > 30);
}

std::string DataUtil::readString(platform::ByteArray& ba, int64_t len) {
  size_t n = settle(ba, len);
  const uint8_t* p = ba.data() + ba.position();
  if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) {
    ba.setPosition(ba.position() + 3);
    return ba.readUTFBytes(n - 3);
  }
  // Must run before the read, which moves the position that the check starts from.
  bool utf8 = isUTF8(ba, static_cast<int64_t>(n));
  std::string bytes = ba.readUTFBytes(n);
  if (utf8) return bytes;
  if (auto text = platform::codec::gb2312ToUtf8(bytes)) return *text;
  platform::log::warn("table text: {} bytes are neither UTF-8 nor GB2312; kept as they are", n);
  return bytes;
}

std::vector<CsvTextRow> DataUtil::csvToArray(std::string_view csvString) {
  std::vector<CsvTextRow> rows;
  std::vector<std::string> names;
  std::vector<CellKind> kinds;
  bool haveNames = false;
  bool haveTypes = false;
  for (std::string_view line : split(csvString, "\r\n")) {
    if (line.empty() || line.front() == '#') continue;
    // A line whose first cell is a single space or tab is left out, whatever its other cells hold.
    if (line.size() >= 2 && isBlank(line[0]) && line[1] == ',') continue;
    // Every comma separates; quotes have no special meaning.
    std::vector<std::string_view> cells = split(line, ",");
    if (!haveNames) {
      for (auto c : cells) names.emplace_back(c);
      haveNames = true;
      continue;
    }
    if (!haveTypes) {
      for (auto c : cells) kinds.push_back(kindOf(std::string(c)));
      haveTypes = true;
      continue;
    }
    bool any = false;
    // Only cells under the named header positions count, so a line of bare commas gives no row.
    for (size_t i = 0; i < names.size() && i < cells.size(); ++i) any = any || !cells[i].empty();
    if (!any) continue;
    CsvTextRow row(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
      if (names[i].empty()) continue;
      // A short line is filled up as if its missing cells were empty: 0 for numbers, empty text
      // otherwise. Cells beyond the names are ignored.
      std::string_view cell = i < cells.size() ? cells[i] : std::string_view();
      CellKind kind = i < kinds.size() ? kinds[i] : CellKind::Text;
      if (kind == CellKind::Integer) {
        row[i] = leadingInteger(cell);
      } else if (kind == CellKind::Real) {
        double d = csv::textToNumber(cell);
        row[i] = std::isnan(d) ? 0.0 : d;
      } else {
        row[i] = std::string(cell);
      }
    }
    rows.push_back(std::move(row));
  }
  lastColumnNames = names;
  return rows;
}

}  // namespace game
