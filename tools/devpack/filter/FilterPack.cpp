// The banned words of the dev pack: "res/xml/data_filter.xml", UTF-8 words separated by "|" (no XML despite
// the name). A few words of our own, none of which the name and chat patterns already catch, so that a refusal
// in the client shows that the list is read.
#include "DevPack.h"
#include "PackFiles.h"

namespace devpack {

namespace {

constexpr const char* kBannedWords = "外挂|私服|代练|刷钻|骗子|坏蛋";

}  // namespace

bool writeFilterFiles(const std::filesystem::path& root) {
  return writeText(root / "res" / "xml" / "data_filter.xml", kBannedWords);
}

}  // namespace devpack
