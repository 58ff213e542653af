#pragma once
#include <cstdint>
#include <string>

namespace game {

// Line colours of the chat screen and the strip, six hex digits without "#".
class ChatColor {
 public:
  ChatColor() = delete;
  static constexpr const char* SERVER = "c7951c";
  static constexpr const char* WORLD = "d8b8b3";
  static constexpr const char* PRIVATE = "ff00ff";
  static constexpr const char* FRIEND = "ff00ff";
  static constexpr const char* SYSTEM = "efcc00";
  static constexpr const char* SYNTHESIZE = "ffffff";
  static constexpr const char* OWN_PRIVATE = "800080";
  static constexpr const char* OTHER_PRIVATE = "ff00ff";
  static constexpr const char* STRIP_TIP = "66ff00";

  // The screen colour of a channel's lines; tips keep their own colour.
  static std::string ofChannel(int32_t channel, const std::string& lineColor);
  static std::string getPrivateChatColor(bool own) { return own ? OWN_PRIVATE : OTHER_PRIVATE; }
};

}  // namespace game
