#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform::codec {

// Members keep the order in which they were read or added, so written files read like their sources.
using Json = nlohmann::ordered_json;

// Parses one JSON text; a leading UTF-8 byte-order mark is skipped. nullopt with a reason on bad input.
std::optional<Json> parseJson(std::string_view text, std::string* error = nullptr);
// Compact unless indent >= 0. Invalid UTF-8 inside strings is replaced, never thrown on.
std::string toJsonText(const Json& value, int indent = -1);

}  // namespace platform::codec
