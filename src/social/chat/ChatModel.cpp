/*
 * Holds the chat state that the views share: a bounded cache of received lines, the block list and
 * a send cooldown per channel. Starting a cooldown puts a count into cd_ and makes sure one timer
 * runs; that timer's tick lowers the counts and removes itself once all stand at zero. Cached
 * lines keep their order of arrival across channels, and a count per channel decides when one is
 * dropped.
 */
#include "social/chat/ChatModel.h"

#include <algorithm>

#include "platform/core/Singleton.h"
#include "shell/timer/TimerManager.h"
#include "tables/text/KeyWord.h"

namespace game {

namespace {
struct ChannelText {
  int32_t name, tag;
};
// Text ids, indexed by channel: channel 1 has name 356 and tag 334.
constexpr ChannelText kChannels[ChatModel::CHANNEL_NUM] = {{355, 357}, {356, 334}, {335, 330}, {327, 329},
                                                           {362, 332}, {364, 358}, {361, 331}};
bool known(int32_t channel) { return channel >= 0 && channel < ChatModel::CHANNEL_NUM; }
}  // namespace

ChatModel& ChatModel::getInstance() { return platform::Singleton<ChatModel>::getInstance(); }

ChatModel::ChatModel() = default;

ChatModel::~ChatModel() {
  if (platform::Singleton<TimerDriver>::exists())
    TimerManager::getInstance().remove(TimerDriver::TimerFn::bind(this, &ChatModel::cdTick));
}

std::string ChatModel::getChannelName(int32_t channel) { return known(channel) ? lan(kChannels[channel].name) : ""; }

std::string ChatModel::getChannelStrByChannel(int32_t channel) {
  return known(channel) ? lan(kChannels[channel].tag) : "";
}

void ChatModel::beginCDTimer(int32_t channel) {
  cd_[channel] = CD_TIME;
  auto fn = TimerDriver::TimerFn::bind(this, &ChatModel::cdTick);
  if (!TimerManager::getInstance().hasTimer(fn)) TimerManager::getInstance().add(CD_TICK_MS, fn, 0);
}

int32_t ChatModel::getCdTime(int32_t channel) const {
  if (channel == CHANNEL_SYNTHESIZE) channel = CHANNEL_WORLD;
  auto it = cd_.find(channel);
  return it == cd_.end() ? 0 : it->second;
}

bool ChatModel::cdTickerRunning() const {
  return TimerManager::getInstance().hasTimer(
      TimerDriver::TimerFn::bind(const_cast<ChatModel*>(this), &ChatModel::cdTick));
}

void ChatModel::cdTick() {
  bool any = false;
  for (auto& [channel, left] : cd_)
    if (left > 0) {
      --left;
      any = true;
    }
  // The timer outlives the count by one tick: a count of 3 goes to 2, 1, 0, and the fourth tick
  // finds nothing above zero.
  if (!any) TimerManager::getInstance().remove(TimerDriver::TimerFn::bind(this, &ChatModel::cdTick));
}

bool ChatModel::isProhibited(int32_t actorId) const {
  return std::find(prohibitTalkList.begin(), prohibitTalkList.end(), actorId) != prohibitTalkList.end();
}

void ChatModel::cacheChatContent(const ChatLinePtr& line) {
  if (!line) return;
  cache_.push_back(line);
  // A server may talk for hours: past the lines any view can show, a channel's oldest line goes.
  if (++perChannel_[line->channel] <= CACHE_PER_CHANNEL) return;
  auto it =
      std::find_if(cache_.begin(), cache_.end(), [&](const ChatLinePtr& l) { return l->channel == line->channel; });
  cache_.erase(it);
  --perChannel_[line->channel];
}

}  // namespace game
