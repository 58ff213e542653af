/*
 * Reads table sources written as comma-separated text and packs them into a zip archive of game
 * tables. load hands a file to parse, which checks the layout and collects columns and rows as
 * text; cell values are converted only when a table is written. buildTableArchive then writes each
 * source in binary or text form, depending on its name. Reading problems come back as an empty
 * optional with a message, writing problems as exceptions, and the archive builder turns both into
 * std::runtime_error.
 */
#include "tables/writer/TableSource.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/codec/Zip.h"

namespace game {

namespace {

constexpr struct {
  const char* name;
  int8_t code;
} kTypes[] = {
    {"i8", 0},   {"i16", 1}, {"i32", 2},  {"f32", 3},     {"i8a", 4},  {"i16a", 5}, {"i32a", 6},
    {"f32a", 7}, {"str", 8}, {"nstr", 9}, {"remark", 10}, {"idx", 11}, {"key", 12}, {"map", 13},
};

// Splits one line into cells; false (with `why`) on an unclosed quote.
bool splitCells(std::string_view line, std::vector<std::string>& cells, std::string& why) {
  cells.clear();
  size_t i = 0;
  // Each round takes one cell, and a comma always opens another, so "a," yields "a" and an empty
  // cell. Even an empty line would yield one cell.
  while (true) {
    std::string cell;
    // A quote is special only as the first character of a cell; in a"b it is kept as plain text.
    if (i < line.size() && line[i] == '"') {
      ++i;
      while (true) {
        if (i >= line.size()) {
          why = "unclosed quote";
          return false;
        }
        if (line[i] == '"') {
          // A doubled quote inside a quoted cell stands for one quote character.
          if (i + 1 < line.size() && line[i + 1] == '"') {
            cell += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        cell += line[i++];
      }
      // Only a comma or the end of the line may follow the closing quote.
      if (i < line.size() && line[i] != ',') {
        why = "text after a closing quote";
        return false;
      }
    } else {
      size_t end = line.find(',', i);
      if (end == std::string_view::npos) end = line.size();
      cell.assign(line.substr(i, end - i));
      i = end;
    }
    cells.push_back(std::move(cell));
    if (i >= line.size()) return true;
    ++i;  // the comma
  }
}

// The types of the text form that read the same as each binary type.
const char* textType(int8_t code) {
  switch (code) {
    case 0:
      return "byte";
    case 1:
    case 2:
      return "int";
    case 3:
      return "float";
    case 4:
    case 5:
    case 6:
    case 7:
      return "int[]";
    case 9:
      return "nstring";
    case 11:
      return "index";
    case 12:
      return "key";
    default:
      return BinTableWriter::isText(code) ? "string" : "int";
  }
}

}  // namespace

// Accepts a name from kTypes or the decimal code itself, so "i16" and "1" both give 1. Numbers
// need not be in kTypes, but must fit an int8_t.
std::optional<int8_t> TableSource::typeCode(std::string_view typeName) {
  for (const auto& t : kTypes)
    if (typeName == t.name) return t.code;
  // Needed before front(), which is undefined on an empty view.
  if (typeName.empty()) return std::nullopt;
  int v = 0;
  bool negative = typeName.front() == '-';
  std::string_view digits = negative ? typeName.substr(1) : typeName;
  // Three digits at most keep v within 999, so the sum cannot overflow before the range check.
  if (digits.empty() || digits.size() > 3) return std::nullopt;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  if (negative) v = -v;
  if (v < -128 || v > 127) return std::nullopt;
  return static_cast<int8_t>(v);
}

std::optional<TableSource> TableSource::parse(std::string_view text, std::string name, std::string* error) {
  TableSource source;
  source.name = std::move(name);
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::string> names;
  bool haveTypes = false;
  std::vector<std::string> cells;
  size_t lineNo = 0;
  size_t start = 0;
  // Returns nullopt, so a caller can record the message and leave parse in one statement. The line
  // number counts skipped lines too and therefore matches the file.
  auto report = [&](const std::string& why) {
    if (error) *error = source.name + ":" + std::to_string(lineNo) + ": " + why;
    return std::nullopt;
  };
  // With <=, a text ending in a line break gets one more, empty line, which is skipped; start then
  // lies past the end and the loop stops.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The test looks at the raw line, so a row whose first cell begins with # must have that cell
    // quoted.
    if (line.empty() || line.front() == '#') continue;
    std::string why;
    if (!splitCells(line, cells, why)) return report(why);
    // The first line that is kept holds the names and the second the types. An empty names list
    // can serve as the marker because splitCells yields at least one cell.
    if (names.empty()) {
      names = cells;
      continue;
    }
    if (!haveTypes) {
      if (cells.size() != names.size())
        return report("the types line has " + std::to_string(cells.size()) + " cells for " +
                      std::to_string(names.size()) + " columns");
      for (size_t i = 0; i < names.size(); ++i) {
        auto code = typeCode(cells[i]);
        if (!code) return report("unknown type \"" + cells[i] + "\" of column " + names[i]);
        source.columns.push_back({names[i], *code});
      }
      haveTypes = true;
      continue;
    }
    // Shorter rows are kept as they are; only surplus cells are an error, reported here with the
    // line number.
    if (cells.size() > names.size())
      return report(std::to_string(cells.size()) + " cells for " + std::to_string(names.size()) + " columns");
    source.rows.push_back(cells);
  }
  if (!haveTypes) {
    if (error) *error = source.name + ": no names and types lines";
    return std::nullopt;
  }
  return source;
}

std::optional<TableSource> TableSource::load(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot read " + file.string();
    return std::nullopt;
  }
  std::ostringstream text;
  // An empty file inserts nothing and leaves text empty, which parse then reports as having no
  // names and types lines.
  text << in.rdbuf();
  // The file name without its extension becomes the table name, and later the name of the archive
  // entry.
  return parse(text.str(), file.stem().string(), error);
}

std::vector<uint8_t> writeBinTable(const TableSource& source) {
  // Columns must be known before the first row, since they decide how each cell is converted. A
  // cell that does not fit throws std::invalid_argument.
  BinTableWriter writer(source.columns, source.name);
  for (const auto& row : source.rows) writer.addRow(row);
  return writer.finish();
}

std::vector<uint8_t> writeTextTable(const TableSource& source) {
  std::string out = "\xEF\xBB\xBF";
  auto line = [&](const std::vector<std::string>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
      // Cells are written without quotes, so a comma or line break inside one would shift the
      // columns or split the row.
      if (cells[i].find_first_of(",\r\n") != std::string::npos)
        throw std::invalid_argument("table " + source.name + ": \"" + cells[i] + "\" cannot be written as text");
      if (i) out += ',';
      out += cells[i];
    }
    out += "\r\n";
  };
  std::vector<std::string> names;
  std::vector<std::string> types;
  std::vector<std::string> zeros{"##"};
  std::vector<std::string> marks{"###CS"};
  for (const auto& c : source.columns) {
    names.push_back(c.name);
    types.push_back(textType(c.type));
    zeros.push_back("0");
    marks.push_back("CS");
  }
  std::vector<std::string> caption = names;
  // Gives a table without columns one empty cell, since front() below needs an element.
  if (caption.empty()) caption.emplace_back();
  caption.front() = "#" + caption.front();
  // The first three lines begin with #, so parse would skip them as comments and take names and
  // types from the two after them. Columns id and name give the caption "#id,name".
  line(caption);
  line(zeros);
  line(marks);
  line(names);
  line(types);
  // Rows go out as they were read: unlike the binary writer, this form does not check cells
  // against the column type.
  for (const auto& row : source.rows) line(row);
  return {out.begin(), out.end()};
}

bool isTextFormTable(std::string_view tableName) { return tableName == "guide"; }

std::vector<uint8_t> buildTableArchive(const std::filesystem::path& sourceDir) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(sourceDir, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ".csv") files.push_back(entry.path());
  }
  // If the directory cannot be opened the loop simply runs zero times, so the error code is what
  // tells this from an empty directory.
  if (ec) throw std::runtime_error("cannot list " + sourceDir.string() + ": " + ec.message());
  // Directory order is unspecified; sorting makes the order of the entries repeatable.
  std::sort(files.begin(), files.end());
  platform::codec::ZipWriter zip;
  zip.setGb2312Names(true);
  for (const auto& file : files) {
    std::string error;
    auto source = TableSource::load(file, &error);
    // One bad source stops the whole build, so no partial archive is returned.
    if (!source) throw std::runtime_error(error);
    try {
      zip.add(source->name + ".csv", isTextFormTable(source->name) ? writeTextTable(*source) : writeBinTable(*source));
    } catch (const std::invalid_argument& e) {
      // Adds the path to the writer's message and gives callers the same exception type as for a
      // file that fails to load.
      throw std::runtime_error(file.string() + ": " + e.what());
    }
  }
  return zip.finish();
}

}  // namespace game
