/*
 * Maps a chat channel to the colour of its lines.
 */
#include "social/chat/ChatColor.h"

#include "social/chat/ChatModel.h"

namespace game {

std::string ChatColor::ofChannel(int32_t channel, const std::string& lineColor) {
  switch (channel) {
    case ChatModel::CHANNEL_SERVER:
      return SERVER;
    case ChatModel::CHANNEL_WORLD:
      return WORLD;
    case ChatModel::CHANNEL_PRIVATE:
      return PRIVATE;
    case ChatModel::CHANNEL_FRIEND:
      return FRIEND;
    case ChatModel::CHANNEL_SYSTEM:
      return SYSTEM;
    case ChatModel::CHANNEL_TIP:
      // Tips bring their own colour; an empty one falls back to the strip's green. Channels
      // without a case get white.
      return lineColor.empty() ? std::string(STRIP_TIP) : lineColor;
    default:
      return SYNTHESIZE;
  }
}

}  // namespace game
