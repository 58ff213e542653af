#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace game {

// One line of "filelist.xml": path|size|md5, the size and digest kept as the text that stands in the list.
struct FileListEntry {
  std::string path;
  std::string size;
  std::string md5;
  bool operator==(const FileListEntry&) const = default;
};

// "filelist.xml": one entry per CR-separated line (CR LF works too). The path is trimmed and its backslashes
// become "/"; a line with an empty path or fewer than three fields is skipped; a path listed twice keeps its
// last line.
class FileList {
 public:
  FileList() = delete;
  using Map = std::map<std::string, FileListEntry>;
  // The client's own program under the resource root; a patch never replaces it.
  static constexpr const char* PROGRAM_FILE = "res/quor";

  static Map parse(std::string_view text);
  // The list text of a map, one CR LF-terminated line per entry.
  static std::string write(const Map& entries);

  // Whether a listed path may be written into the storage directory: it lies under "res/", names no "." or
  // ".." segment, no empty segment, no drive or scheme, no control character, and is neither the program nor
  // an executable or library. *reason tells why not.
  static bool safePath(const std::string& path, std::string* reason = nullptr);
  // The size text as a byte count; false unless it is plain decimal digits of a sane length.
  static bool parseSize(const std::string& text, uint64_t& out);
  // A digest text of 32 hexadecimal digits.
  static bool isDigest(const std::string& text);
  // The bytes start like a native executable or library (ELF, Mach-O, PE).
  static bool looksExecutable(const unsigned char* data, size_t n);
};

}  // namespace game
