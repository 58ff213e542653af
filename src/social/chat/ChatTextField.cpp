/*
 * Turns chat lines into mark-up and keeps the line objects that the chat screen lists. A line's
 * mark-up is a header plus its text inside one font tag, built by makeLine or makeContent.
 * Finished line objects enter through addLine or addTip, which put the same object into several
 * stores, and one list displays the store picked by showChannel. After each of these calls the
 * list is laid out and scrolled to its end.
 */
#include "social/chat/ChatTextField.h"

#include "platform/controls/ListLayout.h"
#include "session/records/PlayerCtrl.h"
#include "social/chat/ChatColor.h"
#include "social/chat/ChatInfo.h"
#include "social/chat/ChatModel.h"
#include "social/chat/ChatText.h"
#include "tables/text/KeyWord.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

namespace {

bool isSelf(int32_t actorId) { return PlayerCtrl::exists() && PlayerCtrl::getInstance().isSelf(actorId); }

std::string nameLink(int32_t actorId, const std::string& name, int32_t channel) {
  // A line without an actor id or a name gets no link; actor 7 named Bo in channel 1 gives the
  // link target event:1,7,Bo,1.
  if (actorId == 0 || name.empty()) return "";
  const std::string n = ChatText::escape(name);
  return "<u><a href='event:" + std::to_string(ChatModel::CHAT_LINK_TYPE_CLICKNAME) + "," + std::to_string(actorId) +
         "," + n + "," + std::to_string(channel) + "'>" + n + "</a></u>";
}

// The text of a line: what players wrote is cleaned; system lines and tips are the server's own mark-up.
std::string lineText(const ChatLine& line) {
  if (line.channel == ChatModel::CHANNEL_SYSTEM || line.channel == ChatModel::CHANNEL_TIP) return line.msg;
  return ChatText::sanitize(line.msg);
}

std::string wrap(const std::string& color, const std::string& inner) {
  return "<font color='#" + color + "'>" + inner + "</font>";
}

}  // namespace

ChatTextField::ChatTextField() {
  // The stores must exist before the list, which is created on one of them.
  for (auto& s : stores_) s = std::make_shared<platform::ListCollection>();
  list_ = ComponentsFactory::createList(
      stores_[current_], [] { return std::make_shared<ChatInfo>(); }, GAP, {}, false, false);
  // Rows differ in height, since a ChatInfo cell takes the height of its text.
  list_->layout()->setHasVariableItemDimensions(true);
  list_->setSize(LIST_W, LIST_H);
  addChild(list_);
}

ChatTextField::~ChatTextField() = default;

std::string ChatTextField::makeHead(const ChatLine& line) {
  std::string head;
  if (line.channel == ChatModel::CHANNEL_SERVER)
    head = line.severNum >= 10 ? lan(360, line.severNum) : lan(340, line.severNum);
  else
    head = ChatModel::getChannelStrByChannel(line.channel);
  head += " ";
  if (line.channel == ChatModel::CHANNEL_PRIVATE) {
    // The header names the other side: the receiver on the player's own line, the sender on the
    // rest.
    if (isSelf(line.Player_ActorId))
      head += lan(376) + nameLink(line.Get_ActorId, line.Get_Name, line.channel);
    else
      head += nameLink(line.Player_ActorId, line.Player_Name, line.channel) + lan(368);
  } else {
    head += nameLink(line.Player_ActorId, line.Player_Name, line.channel);
  }
  if (line.channel != ChatModel::CHANNEL_SYSTEM && line.channel != ChatModel::CHANNEL_TIP) head += lan(337);
  return head;
}

std::string ChatTextField::makeContent(const ChatLine& line) {
  std::string color = line.color.empty() ? "ffffff" : line.color;
  if (line.channel == ChatModel::CHANNEL_TIP)
    color = ChatColor::STRIP_TIP;
  else if (line.channel == ChatModel::CHANNEL_PRIVATE)
    color = ChatColor::getPrivateChatColor(isSelf(line.Player_ActorId));
  return wrap(color, makeHead(line) + lineText(line));
}

std::string ChatTextField::makeLine(const ChatLine& line) {
  return wrap(ChatColor::ofChannel(line.channel, line.color), makeHead(line) + lineText(line));
}

std::pair<int32_t, std::string> ChatTextField::tapTarget(const ChatLine& line) {
  if (line.channel == ChatModel::CHANNEL_PRIVATE && isSelf(line.Player_ActorId))
    return {line.Get_ActorId, line.Get_Name};
  return {line.Player_ActorId, line.Player_Name};
}

void ChatTextField::put(int32_t store, const FaceTextFieldPtr& face) {
  auto& s = stores_[store];
  s->addItem(face);
  while (s->length() > MAX_COUNT) s->removeItemAt(0);
}

bool ChatTextField::addLine(const FaceTextFieldPtr& face, int32_t channel) {
  if (channel < 0 || channel >= STORES || !face) return false;
  put(channel, face);
  if (channel != ChatModel::CHANNEL_SYNTHESIZE) put(ChatModel::CHANNEL_SYNTHESIZE, face);
  // A tip thus lands in stores 5, 6 and 4.
  if (channel == ChatModel::CHANNEL_TIP) put(ChatModel::CHANNEL_SYSTEM, face);
  toEnd();
  return true;
}

void ChatTextField::addTip(const FaceTextFieldPtr& face) {
  if (!face) return;
  put(ChatModel::CHANNEL_SYNTHESIZE, face);
  put(ChatModel::CHANNEL_SYSTEM, face);
  // The two stores above already have the tip; adding it again would show it twice.
  if (current_ != ChatModel::CHANNEL_SYNTHESIZE && current_ != ChatModel::CHANNEL_SYSTEM) put(current_, face);
  toEnd();
}

void ChatTextField::showChannel(int32_t channel) {
  if (channel < 0 || channel >= STORES) return;
  current_ = channel;
  list_->setDataProvider(stores_[channel]);
  toEnd();
}

void ChatTextField::toEnd() {
  // The new rows must be laid out first, or the scroll would stop at the old end.
  list_->validate();
  list_->scrollToEnd();
}

void ChatTextField::dispose() {
  // Repeated calls stop here. The list is let go before the stores it displays are emptied.
  if (isDisposed()) return;
  list_.reset();
  Sprite::dispose();
  // The stores go with the screen; their line objects with the last store that holds them.
  for (auto& s : stores_) s->removeAll();
}

}  // namespace game
