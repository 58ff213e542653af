/*
 * Converts between text and Json values, turning the parser's exceptions into nullopt with an
 * optional reason.
 */
#include "platform/codec/Json.h"

namespace platform::codec {

std::optional<Json> parseJson(std::string_view text, std::string* error) {
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

std::string toJsonText(const Json& value, int indent) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform::codec
