#pragma once
#include <optional>
#include <string>
#include <vector>

namespace platform::ext {

// The application descriptor, "app.xml" in the application directory:
//   <application><id>…</id><versionNumber>…</versionNumber>
//     <extensions><extensionID>…</extensionID>…</extensions></application>
// Element names are matched without any namespace prefix.
struct AppDescriptor {
  static constexpr const char* FILE_NAME = "app.xml";

  std::string id = "quor";
  std::string versionNumber = "1.0.0";
  std::vector<std::string> extensionIds;  // in document order

  // nullopt with a reason when the text is not a descriptor.
  static std::optional<AppDescriptor> parse(const std::string& xml, std::string* error = nullptr);
  // Reads appDir/app.xml; the default descriptor (no extensions) when the file is absent or unreadable.
  static AppDescriptor load(const std::string& appDir);
};

}  // namespace platform::ext
