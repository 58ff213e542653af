/*
 * Registers chat's message handler, controller opener and screen factory, then fills the session
 * and town hooks that let those modules reach chat without including it. The hooks go through
 * ChatCtrl, which passes lines and tips on.
 */
#include "social/chat/ChatWiring.h"

#include <any>
#include <memory>

#include "session/SessionHooks.h"
#include "session/net/SMsgNo.h"
#include "shell/screens/CtrlRegistry.h"
#include "shell/screens/ScreenManager.h"
#include "social/chat/ChatCtrl.h"
#include "social/chat/ChatView.h"
#include "social/chat/ProtocalChatInfo.h"
#include "social/friend/SamePlayerModel.h"
#include "town/TownHooks.h"

namespace game {

void ChatWiring::install() {
  SMsgNo::install("ProtocalChatInfo", ProtocalChatInfo::getInstance());
  // The lambdas here and below look up ChatCtrl when they are called, so installing them does not
  // itself touch the controller.
  CtrlRegistry::add(ChatCtrl::NAME, [](const std::any& data) { ChatCtrl::getInstance().openView(data); });
  // A factory rather than an instance: each call builds a new ChatView, so state kept in the view
  // does not carry over to the next one.
  ScreenManager::registerScreen(ScreenManager::CHAT_SCREEN, [] { return std::make_shared<ChatView>(); });

  auto& session = SessionHooks::instance();
  session.chatSetTip = [](const std::string& text) { ChatCtrl::getInstance().setTip(text); };
  session.chatGetMessage = [](const ChatLine& line) { ChatCtrl::getInstance().getMessage(line); };

  auto& town = TownHooks::instance();
  town.chatInitData = [] { ChatCtrl::getInstance().initData(); };
  town.chatCollapseSmall = [] { return ChatCtrl::getInstance().collapseSmall(); };
  town.setChatCollapseSmall = [](bool value) { ChatCtrl::getInstance().setCollapseSmall(value); };

  // Made with the friend messages at start-up: its refresh timer runs from now on.
  SamePlayerCtrl::getInstance();
}

}  // namespace game
