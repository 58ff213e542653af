/*
 * Checks outgoing chat, filters incoming chat and decides where it is shown. Received lines are
 * cached in ChatModel first, then go to the open chat screen or otherwise to the strip; a screen
 * opened later replays the cache. initData starts the feature once and then follows screen changes
 * to place the strip. The screen is held weakly and the strip is owned here.
 */
#include "social/chat/ChatCtrl.h"

#include <memory>

#include "platform/controls/ScreenNavigator.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/display/DisplayRuntime.h"
#include "platform/display/StatsDisplay.h"
#include "session/records/PlayerCtrl.h"
#include "shell/config/GameConfig.h"
#include "shell/screens/ScreenManager.h"
#include "shell/startup/Global.h"
#include "social/SocialHooks.h"
#include "social/chat/ChatSmall.h"
#include "social/chat/ChatView.h"
#include "social/chat/FaceTextField.h"
#include "social/chat/ProtocalChatInfo.h"
#include "social/friend/ProtocalFriendInfo.h"
#include "tables/text/InputFilter.h"
#include "tables/text/KeyWord.h"

namespace game {

using platform::Listener;

namespace {

const Player* player() { return PlayerCtrl::exists() ? &PlayerCtrl::getInstance().playerData : nullptr; }

void toggleStats() {
  // The pointer form of any_cast gives null for an empty or differently typed value instead of
  // throwing; the stored pointer may be null as well.
  auto* held = std::any_cast<platform::DisplayRuntime*>(&GameConfig::gpuRuntime);
  if (!held || !*held) {
    platform::log::info("no display runtime: the statistics display is not available");
    return;
  }
  auto& runtime = **held;
  if (platform::StatsDisplay::of(runtime))
    platform::StatsDisplay::hide(runtime);
  else
    platform::StatsDisplay::show(runtime, platform::StatsDisplay::Corner::TopRight, 2);
}

}  // namespace

ChatCtrl& ChatCtrl::getInstance() { return platform::Singleton<ChatCtrl>::getInstance(); }

ChatCtrl::ChatCtrl() { m_moduleName = ScreenManager::CHAT_SCREEN; }

ChatCtrl::~ChatCtrl() {
  // The listener is bound to this object, so it must not outlive it.
  if (auto* nav = navigator())
    nav->removeEventListener(platform::ScreenNavigator::TRANSITION_COMPLETE,
                             Listener::bind(this, &ChatCtrl::onTransitionComplete));
}

void ChatCtrl::moduleViewInitSucceed() {
  auto view = std::dynamic_pointer_cast<ChatView>(m_moduleview);
  // Set even when the cast fails, so a stale screen is not kept.
  view_ = view;
  if (!view) return;
  ProtocalFriendInfo::getInstance().send_Same_Friend(1);
  // What came while the screen was closed, oldest first.
  const auto cache = ChatModel::getInstance().chatContentArr();
  for (const auto& line : cache)
    if (line) view->getMessage(*line);
}

void ChatCtrl::dispose() {
  AModuleCtrl::dispose();
  // From here on, received lines go to the strip.
  view_.reset();
}

void ChatCtrl::clickChatLine(std::optional<platform::Point> touch, const FaceTextField& line) {
  showMenu(touch, line.Player_ActorId, line.Player_Name);
}

void ChatCtrl::showMenu(std::optional<platform::Point> touch, int32_t actorId, const std::string& name) {
  if (auto view = _chatView()) view->showMenu(touch, actorId, name);
}

void ChatCtrl::refuse(const std::string& text, const std::string& color) {
  // The notice needs an open chat screen; without one the refusal is silent.
  if (auto view = _chatView()) view->sendTipComment(text, color);
}

void ChatCtrl::sendMessage(int32_t channel, const std::string& content) {
  const Player* me = player();
  // A leading colon marks a command. It is dropped without notice for players whose Player_Right
  // is 0, and FPS_COMMAND is handled locally instead of being sent.
  if (!content.empty() && content[0] == ':') {
    if (!me || me->Player_Right == 0) return;
    if (content == FPS_COMMAND)
      toggleStats();
    else
      ProtocalChatInfo::getInstance().sendGMCommand(content);
    return;
  }
  // Without a player record the level counts as 0.
  const int32_t level = me ? static_cast<int32_t>(me->Player_Level) : 0;
  if (channel == ChatModel::CHANNEL_WORLD && level < ChatModel::CHAT_LEVEL_LIMIT &&
      content.find(":set") == std::string::npos) {
    refuse(lan(339), REFUSE_COLOR);
    return;
  }
  // Level is checked before gold, so a player lacking both sees the level notice.
  if (channel == ChatModel::CHANNEL_SERVER) {
    if (level < ChatModel::SEVER_LEVEL_LIMIT) {
      refuse(lan(350), REFUSE_COLOR);
      return;
    }
    if (!me || me->Player_Gold < ChatModel::SEVER_LIMIT_MONEY) {
      refuse("您金币不足，跨服聊天需要消耗1000金币", TIP_COLOR);
      return;
    }
  }
  ProtocalChatInfo::getInstance().sendChatmsg(channel, content);
  // The cooldown starts after sending, so a refused message costs no waiting time. Other channels
  // start none.
  if (channel == ChatModel::CHANNEL_WORLD || channel == ChatModel::CHANNEL_SERVER)
    ChatModel::getInstance().beginCDTimer(channel);
}

void ChatCtrl::getMessage(const ChatLine& received) {
  // Works on a copy because the colour and the text may be changed below; the cache shares this
  // copy.
  auto line = std::make_shared<ChatLine>(received);
  if (line->color.empty()) line->color = "ffffff";
  const int32_t ch = line->channel;
  if (ch == ChatModel::CHANNEL_WORLD || ch == ChatModel::CHANNEL_SYNTHESIZE || ch == ChatModel::CHANNEL_SERVER) {
    auto& filter = InputFilter::getInstance();
    // A rejected name drops the whole line before it is cached or shown. Lines of channels outside
    // this condition skip both filters.
    if (!filter.customFilter(line->Player_Name)) return;
    auto checked = filter.chatfilter(line->msg);
    if (!checked.canSend) return;
    line->msg = checked.message;
  }
  ChatModel::getInstance().cacheChatContent(line);
  if (auto view = _chatView())
    view->getMessage(*line);
  else if (strip_)
    strip_->newLine(*line);
}

void ChatCtrl::setTip(const std::string& text) {
  if (auto view = _chatView()) view->sendTipComment(text);
}

void ChatCtrl::setText(const std::string& name) {
  if (auto view = _chatView()) view->setText(name);
}

void ChatCtrl::requestPrivateChat(const std::string& name) {
  if (auto view = _chatView()) view->setText(name);
}

void ChatCtrl::initData() {
  if (started_) return;
  started_ = true;
  ProtocalChatInfo::getInstance().requestLastChatList();
  if (auto* nav = navigator()) {
    // Removing before adding keeps the listener from being registered twice.
    nav->removeEventListener(platform::ScreenNavigator::TRANSITION_COMPLETE,
                             Listener::bind(this, &ChatCtrl::onTransitionComplete));
    nav->addEventListener(platform::ScreenNavigator::TRANSITION_COMPLETE,
                          Listener::bind(this, &ChatCtrl::onTransitionComplete));
  }
  // Places the strip for the current screen now, without waiting for the next transition.
  placeStrip();
}

void ChatCtrl::onTransitionComplete(platform::Event&) { placeStrip(); }

void ChatCtrl::ensureStrip() {
  if (!strip_) strip_ = std::make_shared<ChatSmall>();
}

void ChatCtrl::placeStrip() {
  const std::string id = Global::navigator ? Global::navigator->activeScreenID() : std::string();
  if (id == ScreenManager::CHAT_SCREEN) {
    // Only detached: strip_ keeps the object for use after the chat screen closes.
    if (strip_) strip_->removeFromParent();
    return;
  }
  ensureStrip();
  strip_->changeView(true);
}

// Reads as not collapsed while there is no strip, and doesn't create one; the setter does.
bool ChatCtrl::collapseSmall() const { return strip_ ? strip_->isCollapse() : false; }

void ChatCtrl::setCollapseSmall(bool value) {
  ensureStrip();
  strip_->collapse(value);
}

void ChatCtrl::sendToCl(int32_t category, const std::string& summary, const std::string& description,
                        const std::string& contact) {
  // Goes through the hook, so whatever has replaced the default handles the report; an empty hook
  // is skipped.
  SocialHooks::fire(SocialHooks::instance().sendGmBug, category, summary, description, contact);
}

}  // namespace game
