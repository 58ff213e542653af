#pragma once
#include <string>
#include <string_view>

namespace game {

// Trimming of spaces, tabs, line feeds, carriage returns and form feeds.
class CustomStringUtil {
 public:
  static std::string trim(std::string_view text) { return rtrim(ltrim(text)); }
  static std::string ltrim(std::string_view text);
  static std::string rtrim(std::string_view text);
};

}  // namespace game
