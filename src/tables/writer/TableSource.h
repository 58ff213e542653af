#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/writer/BinTableWriter.h"

namespace game {

// A table in its readable source form: lines of comma-separated cells, "#" lines and blank lines
// skipped; the first line names the columns, the second gives each column's type (i8, i16, i32, f32,
// i8a, i16a, i32a, f32a, str, nstr, remark, idx, key, map, or a type code as a number); every further
// line is a row. A cell in double quotes may hold commas; "" inside quotes is one quote.
struct TableSource {
  std::string name;
  std::vector<TableColumn> columns;
  std::vector<std::vector<std::string>> rows;

  static std::optional<TableSource> parse(std::string_view text, std::string name, std::string* error = nullptr);
  static std::optional<TableSource> load(const std::filesystem::path& file, std::string* error = nullptr);
  // The type code of a type name, or nullopt.
  static std::optional<int8_t> typeCode(std::string_view typeName);
};

// The binary form of a source table.
std::vector<uint8_t> writeBinTable(const TableSource& source);
// The comma-separated text form (UTF-8 with its byte-order mark, CR LF lines, three caption lines),
// as the guide table is packed. Cells holding commas or line breaks cannot be written in that form.
std::vector<uint8_t> writeTextTable(const TableSource& source);

// Tables packed in the text form rather than the binary one.
bool isTextFormTable(std::string_view tableName);

// The table archive from a folder of source files, one "<table>.csv" per table: every entry is named
// after its file. Throws std::runtime_error naming the file and line of the first problem.
std::vector<uint8_t> buildTableArchive(const std::filesystem::path& sourceDir);

}  // namespace game
