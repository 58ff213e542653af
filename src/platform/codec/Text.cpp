#include <errno.h>
#include <iconv.h>

#include <algorithm>

#include "platform/codec/Zip.h"

namespace platform::codec {

namespace {

// GBK is a superset of GB2312 and what Chinese archivers actually write.
// With lenient, a byte that starts no valid character becomes U+FFFD and decoding goes on after it.
std::optional<std::string> convert(const char* to, const char* from, const std::string& in, bool lenient = false) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  out.resize(in.size() * 2 + 16);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  size_t used = 0;
  bool ok = true;
  while (srcLeft > 0) {
    char* dst = out.data() + used;
    size_t dstLeft = out.size() - used;
    size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    used = out.size() - dstLeft;
    if (rc != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) {
      out.resize(out.size() * 2);
      continue;
    }
    // EILSEQ or EINVAL: an invalid or truncated sequence
    if (!lenient) {
      ok = false;
      break;
    }
    static const char kReplacement[] = "\xEF\xBF\xBD";
    if (out.size() - used < 3) out.resize(out.size() * 2 + 3);
    std::copy(kReplacement, kReplacement + 3, out.data() + used);
    used += 3;
    ++src;
    --srcLeft;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(cd);
  if (!ok) return std::nullopt;
  out.resize(used);
  return out;
}

}  // namespace

std::optional<std::string> gb2312ToUtf8(const std::string& bytes) { return convert("UTF-8", "GBK", bytes); }

std::string gb2312ToUtf8Lenient(const std::string& bytes) {
  return convert("UTF-8", "GBK", bytes, true).value_or(std::string());
}

std::optional<std::string> utf8ToGb2312(const std::string& text) { return convert("GBK", "UTF-8", text); }

}  // namespace platform::codec
