#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "session/SessionHooks.h"

namespace game {

// One received chat line, as it is cached and routed.
using ChatLinePtr = std::shared_ptr<const ChatLine>;

// Channels, send limits, the per-channel cooldowns, the block list and the cache of every line of the run.
class ChatModel {
 public:
  static constexpr int32_t CHANNEL_SERVER = 0;
  static constexpr int32_t CHANNEL_WORLD = 1;
  static constexpr int32_t CHANNEL_PRIVATE = 2;
  static constexpr int32_t CHANNEL_FRIEND = 3;
  static constexpr int32_t CHANNEL_SYSTEM = 4;
  static constexpr int32_t CHANNEL_TIP = 5;
  static constexpr int32_t CHANNEL_SYNTHESIZE = 6;
  static constexpr int32_t CHANNEL_NUM = 7;

  static constexpr int32_t CHAT_LEVEL_LIMIT = 5;
  static constexpr int32_t SEVER_LEVEL_LIMIT = 10;
  static constexpr int32_t SEVER_LIMIT_MONEY = 1000;
  static constexpr int32_t CD_TIME = 3;
  static constexpr int64_t CD_TICK_MS = 1000;
  static constexpr int32_t CHAT_LINK_TYPE_CLICKNAME = 1;
  // The cache keeps at least this many of the newest lines of each channel (what the screen shows).
  static constexpr size_t CACHE_PER_CHANNEL = 100;

  static ChatModel& getInstance();
  ChatModel();
  ~ChatModel();

  // The tab label (text 355 ...) and the header tag of a channel; "" for an unknown one.
  static std::string getChannelName(int32_t channel);
  static std::string getChannelStrByChannel(int32_t channel);

  void beginCDTimer(int32_t channel);
  // Whole seconds left; the synthesize view shares the world count.
  int32_t getCdTime(int32_t channel) const;
  bool cdTickerRunning() const;

  std::vector<int32_t> prohibitTalkList;
  bool isProhibited(int32_t actorId) const;

  const std::deque<ChatLinePtr>& chatContentArr() const { return cache_; }
  void cacheChatContent(const ChatLinePtr& line);

 private:
  void cdTick();

  std::map<int32_t, int32_t> cd_;
  std::deque<ChatLinePtr> cache_;
  std::map<int32_t, size_t> perChannel_;
};

}  // namespace game
