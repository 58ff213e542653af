#pragma once
#include <filesystem>
#include <string>

namespace game {

// A dev run of a channel build (quor --channel FILE): one JSON file gives the app descriptor, the device's
// manufacturer text and the answers of stand-in extensions, e.g.
//   {"application": {"id": "com.quor.i4", "extensions": ["com.karvex.i4"]},
//    "manufacturer": "Apple iOS 17",
//    "standins": {"com.karvex.i4": {"getToken": "u1.tok", "showLogin": {"result": null, "status": [["login", ""]]}}}}
// An answer is a value (text, number, Boolean, null or a list), or an object with "result", "status" (codes or
// [code, level] pairs raised after the call) and "error" (the call fails with that text).
// False with a reason when the file cannot be read or is not of that form; nothing is installed then.
bool loadChannelFile(const std::filesystem::path& file, std::string& why);

}  // namespace game
