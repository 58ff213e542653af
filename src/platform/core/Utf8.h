#pragma once
#include <string>
#include <string_view>

namespace platform {

// Invalid or truncated sequences become U+FFFD, so any byte string decodes.
std::u32string decodeUtf8(std::string_view s);
void appendUtf8(std::string& out, char32_t c);
std::string encodeUtf8(std::u32string_view s);

}  // namespace platform
