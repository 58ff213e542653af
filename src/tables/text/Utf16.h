#pragma once
#include <string>
#include <string_view>

namespace game::utf16 {

// UTF-8 to UTF-16; invalid or truncated sequences become U+FFFD, so any bytes convert.
std::u16string fromUtf8(std::string_view s);
// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string toUtf8(std::u16string_view s);

}  // namespace game::utf16
