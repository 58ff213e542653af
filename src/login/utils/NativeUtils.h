#pragma once
#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>

namespace platform::ext {
class ExtensionContext;
}

namespace game {

// Device utilities over the publisher's utility extension: the bundle id, ending the app, the native log and
// the device identifier. Without the extension they answer empty and write nothing, so every build can call
// them. Callers never pass passwords, session ids, tokens, login hashes or receipts to log().
class NativeUtils {
 public:
  NativeUtils() = delete;
  static constexpr const char* EXTENSION_ID = "com.karvex.utils";
  // The local store of the device identifier and its key.
  static constexpr const char* UUID_STORE = "QUOR/UUID";
  static constexpr const char* UUID_KEY = "uuid";

  // The app's bundle id; empty when the extension is missing or answers nothing.
  static std::string getbundleid();
  // The device identifier: stored once, lower-case hex of 16 secure random bytes, each byte without a
  // leading zero (16 to 32 characters).
  static std::string getuuid();
  // Ends the app: at once off iOS; on iOS through the extension (nothing happens without it).
  static void exitapp();
  // One line to the native log: the text and every further value as text, joined by a tab.
  template <class... A>
  static void log(std::string_view text, const A&... values) {
    std::string line(text);
    ((line += '\t', line += fmt::format("{}", values)), ...);
    writeLog(line);
  }
  static void writeLog(const std::string& line);

  // The hex form of the identifier for the given bytes.
  static std::string uuidText(const uint8_t* bytes, size_t n);

 private:
  static std::shared_ptr<platform::ext::ExtensionContext> context();
};

}  // namespace game
