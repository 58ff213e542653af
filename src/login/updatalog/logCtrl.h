#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The parameter of "changelog" on the global bus.
struct ChangelogData {
  std::optional<std::string> data;
};

// The change-log reader: the first getInstance() of a run starts reading "changelog.xml" (storage copy first)
// on a later loop turn; once read, the text is kept and, when the login check refreshed the change log in
// this run, "changelog" is fired with it. The file is read once per run.
class logCtrl {
 public:
  static constexpr const char* CHANGELOG = "changelog.xml";
  static constexpr const char* EVENT = "changelog";

  static logCtrl& getInstance();
  ~logCtrl();

  // The text as read (CR LF as LF); unset until read, and when the file is missing or unreadable.
  std::optional<std::string> contentText;

  // The text of the root's `content` child of a change-log document; nullopt when it is not XML.
  static std::optional<std::string> readContent(std::string_view xml, std::string* error = nullptr);

 private:
  friend struct logCtrlHolder;
  logCtrl();
  void read();
  std::shared_ptr<bool> alive_;
};

}  // namespace game
