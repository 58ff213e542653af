/*
 * Reads and writes the pipe-separated patch list and holds the checks its entries must pass.
 * parse() keeps size and digest as raw text and judges nothing, so a caller has to run safePath(),
 * parseSize() and isDigest() before using an entry, and looksExecutable() on the bytes that
 * arrive. The functions share no state.
 */
#include "login/patch/FileList.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/core/Log.h"

namespace game {

namespace {

constexpr std::string_view kWhite = " \t\n\r\f\v";

std::string_view trim(std::string_view s) {
  size_t a = s.find_first_not_of(kWhite);
  if (a == std::string_view::npos) return {};
  return s.substr(a, s.find_last_not_of(kWhite) - a + 1);
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool executableName(const std::string& name) {
  static constexpr std::array<std::string_view, 14> kExt = {".exe", ".dll", ".so",  ".dylib", ".bat", ".cmd", ".com",
                                                            ".sh",  ".msi", ".apk", ".ipa",   ".jar", ".ps1", ".app"};
  // Case is ignored, so "res/Tool.EXE" is caught by ".exe".
  std::string n = lower(name);
  for (auto ext : kExt)
    if (n.size() > ext.size() && n.compare(n.size() - ext.size(), ext.size(), ext) == 0) return true;
  // Versioned shared libraries: libfoo.so.1
  return n.find(".so.") != std::string::npos;
}

}  // namespace

FileList::Map FileList::parse(std::string_view text) {
  // A UTF-8 byte order mark would otherwise become part of the first path.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  Map out;
  size_t start = 0;
  int lineNo = 0;
  while (start <= text.size()) {
    // CR alone ends a line. In a CR LF file the LF opens the next line, where trimming the path
    // removes it.
    size_t end = text.find('\r', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNo;
    size_t bar1 = line.find('|');
    // With no first bar bar2 is npos as well, so a line without bars and a line with one bar are
    // both caught by the field check below.
    size_t bar2 = bar1 == std::string_view::npos ? bar1 : line.find('|', bar1 + 1);
    std::string path(trim(line.substr(0, bar1)));
    if (path.empty()) continue;
    if (bar2 == std::string_view::npos) {
      platform::log::warn("filelist.xml line {}: fewer than three fields; skipped", lineNo);
      continue;
    }
    // Done before the path becomes the key, so "res\a.png" and "res/a.png" are one entry.
    std::replace(path.begin(), path.end(), '\\', '/');
    size_t bar3 = line.find('|', bar2 + 1);
    FileListEntry e;
    e.path = path;
    // Size and digest are not trimmed: parseSize() refuses a blank, and VerConfig trims the digest
    // itself.
    e.size = std::string(line.substr(bar1 + 1, bar2 - bar1 - 1));
    // The digest ends at a third bar if there is one; further fields are ignored.
    e.md5 =
        std::string(line.substr(bar2 + 1, bar3 == std::string_view::npos ? std::string_view::npos : bar3 - bar2 - 1));
    out[path] = std::move(e);
  }
  return out;
}

std::string FileList::write(const Map& entries) {
  std::string out;
  // Entries come out in path order, as the map sorts them, not in the order they were read.
  for (const auto& [path, e] : entries) out += e.path + "|" + e.size + "|" + e.md5 + "\r\n";
  return out;
}

bool FileList::safePath(const std::string& path, std::string* reason) {
  auto refuse = [&](const char* why) {
    if (reason) *reason = why;
    return false;
  };
  // Unsigned, so that the bytes of UTF-8 names (0x80 and up) are not taken for control characters.
  for (unsigned char c : path)
    if (c < 0x20 || c == 0x7F) return refuse("a control character");
  if (path.find('\\') != std::string::npos) return refuse("a backslash");
  if (path.find(':') != std::string::npos) return refuse("a drive or scheme");
  if (path.rfind("res/", 0) != 0) return refuse("outside the resource tree");
  size_t start = 0;
  // The "<=" matters: it lets the loop see the empty last segment of "res/a/" and refuse it.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    std::string_view seg(path.data() + start, slash - start);
    if (seg.empty()) return refuse("an empty segment");
    if (seg == "." || seg == "..") return refuse("a relative segment");
    start = slash + 1;
  }
  // The program has no file extension to be recognised by, so it is compared by its full path.
  if (path == PROGRAM_FILE || executableName(path)) return refuse("a program or library");
  return true;
}

bool FileList::parseSize(const std::string& text, uint64_t& out) {
  // Fifteen digits stay far below the 64-bit limit, so the sum below cannot overflow. On failure
  // out is left untouched.
  if (text.empty() || text.size() > 15) return false;
  uint64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<uint64_t>(c - '0');
  }
  out = v;
  return true;
}

bool FileList::isDigest(const std::string& text) {
  return text.size() == 32 && std::all_of(text.begin(), text.end(),
                                          [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

bool FileList::looksExecutable(const unsigned char* d, size_t n) {
  if (n >= 4 && d[0] == 0x7F && d[1] == 'E' && d[2] == 'L' && d[3] == 'F') return true;
  // The 32-bit and 64-bit Mach-O magics are tried in both byte orders: a file starting CF FA ED FE
  // matches when read as little-endian.
  if (n >= 4) {
    uint32_t be = uint32_t(d[0]) << 24 | uint32_t(d[1]) << 16 | uint32_t(d[2]) << 8 | d[3];
    uint32_t le = uint32_t(d[3]) << 24 | uint32_t(d[2]) << 16 | uint32_t(d[1]) << 8 | d[0];
    for (uint32_t magic : {0xFEEDFACEu, 0xFEEDFACFu})
      if (be == magic || le == magic) return true;
  }
  // A PE image: "MZ" and, at the offset its header names, "PE\0\0".
  if (n >= 64 && d[0] == 'M' && d[1] == 'Z') {
    uint32_t off = uint32_t(d[60]) | uint32_t(d[61]) << 8 | uint32_t(d[62]) << 16 | uint32_t(d[63]) << 24;
    // n is at least 64 here, so n - 4 cannot wrap, and the four bytes at off lie inside the
    // buffer: an offset of 128 needs n to be 132 or more.
    if (off <= n - 4 && d[off] == 'P' && d[off + 1] == 'E' && d[off + 2] == 0 && d[off + 3] == 0) return true;
  }
  return false;
}

}  // namespace game
