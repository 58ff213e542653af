/*
 * Translates between chat calls and message bodies, and runs the web checks the server asks for.
 * init() routes incoming messages: a chat line is decoded into a ChatLine and passed to ChatCtrl,
 * while a check request starts an HTTP post whose reply is decoded and sent back under the same
 * message id. loader_ holds the latest check, and starting another drops it first. Fields are read
 * and written in wire order, so their sequence must not change.
 */
#include "social/chat/ProtocalChatInfo.h"

#include "platform/codec/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "platform/io/HttpClient.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/net/Order.h"
#include "session/net/TextLimits.h"
#include "session/protocal/ProtocalChatCommand.h"
#include "session/records/PlayerCtrl.h"
#include "social/chat/ChatCtrl.h"
#include "social/chat/ChatModel.h"

namespace game {

using K = MsgKey;
using platform::Listener;

ProtocalChatInfo& ProtocalChatInfo::getInstance() { return platform::Singleton<ProtocalChatInfo>::getInstance(); }

ProtocalChatInfo::ProtocalChatInfo() = default;

// The listeners are bound to this object, so they have to be gone before it is.
ProtocalChatInfo::~ProtocalChatInfo() { dropLoader(); }

// Listeners come off before cancel(), so no event raised by cancelling can reach this object. The
// pairs of event and method must mirror those added in backChatHttpCheck(). Calling it with no
// loader does nothing.
void ProtocalChatInfo::dropLoader() {
  if (!loader_) return;
  loader_->removeEventListener(platform::HttpRequest::COMPLETE, Listener::bind(this, &ProtocalChatInfo::onCheckDone));
  loader_->removeEventListener(platform::HttpRequest::IO_ERROR, Listener::bind(this, &ProtocalChatInfo::onCheckFailed));
  loader_->removeEventListener(platform::HttpRequest::SECURITY_ERROR,
                               Listener::bind(this, &ProtocalChatInfo::onCheckFailed));
  loader_->cancel();
  loader_.reset();
}

void ProtocalChatInfo::init(MsgMap& map) {
  map[K::MsgId_Chat_Recv] = [this](Order& o) { backChatMsg(o); };
  map[K::MsgId_Chat_HttpCheck] = [this](Order& o) { backChatHttpCheck(o); };
}

void ProtocalChatInfo::sendChatmsg(int32_t channel, const std::string& text) {
  Order body;
  body.writeInt(channel);
  // size() counts bytes, not characters: in UTF-8 the two characters of "发送" count as 6.
  body.writeLength(text, text.size());
  Connection::getInstance().sendOrder(K::MsgId_Chat_Send, body);
}

void ProtocalChatInfo::sendGMCommand(const std::string& command) { ProtocalChatCommand::sendGMCommand(command); }

void ProtocalChatInfo::requestLastChatList() {
  Order body;
  Connection::getInstance().sendOrder(K::MsgId_Chat_RequestLastChatList, body);
}

void ProtocalChatInfo::sendHttpCheck(int32_t result, const std::string& text) {
  Order body;
  body.writeInt(result);
  body.writeLength(text, text.size());
  Connection::getInstance().sendOrder(K::MsgId_Chat_HttpCheck, body);
}

// The fields present depend on the channel. A system line ends after its text; a server-channel
// line has one more integer before the actor id. The player's own private line comes back with the
// recipient's id and name in place of the sender's details.
void ProtocalChatInfo::backChatMsg(Order& body) {
  ChatLine line;
  line.channel = body.readInt();
  // Players type at most a chat input's length; the server's own lines run longer.
  const bool server = line.channel == ChatModel::CHANNEL_SYSTEM || line.channel == ChatModel::CHANNEL_TIP;
  line.msg = body.readUTF(server ? TextLimits::TEXT : TextLimits::CHAT);
  line.color = "ffffff";
  if (line.channel == ChatModel::CHANNEL_SERVER) line.severNum = body.readInt();
  if (line.channel != ChatModel::CHANNEL_SYSTEM) {
    line.Player_ActorId = body.readInt();
    // exists() is tested first, so getInstance() is not reached without a player record. In that
    // case the line is read in the sender layout.
    const bool own = line.channel == ChatModel::CHANNEL_PRIVATE && PlayerCtrl::exists() &&
                     PlayerCtrl::getInstance().isSelf(line.Player_ActorId);
    if (own) {
      line.Get_ActorId = body.readInt();
      line.Get_Name = body.readUTF(TextLimits::NAME);
    } else {
      line.Player_Name = body.readUTF(TextLimits::NAME);
      line.Player_Gender = body.readInt();
      line.vipLevel = body.readInt();
      // Tests a single bit of the flags word, so other bits do not affect rightBool.
      line.rightBool = (body.readUnsignedInt() & RightFlag_Helper) != 0;
      line.qualityArea = body.readByte();
      line.qualityRanking = body.readInt();
    }
  }
  ChatCtrl::getInstance().getMessage(line);
}

bool ProtocalChatInfo::checkableUrl(const std::string& url) {
  auto starts = [&](std::string_view p) {
    if (url.size() <= p.size()) return false;
    for (size_t i = 0; i < p.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
    return true;
  };
  return starts("http://") || starts("https://");
}

// Accepts a plain 1 or a JSON object. {"errno":"0","errmsg":"x"} gives result 0 and text "x"; an
// object without errno keeps -1. An errno string that does not convert makes stoi throw before the
// assignment, so -1 stays there too.
ProtocalChatInfo::CheckAnswer ProtocalChatInfo::decodeCheckAnswer(const std::string& reply) {
  std::string trimmed = reply;
  while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back()))) trimmed.pop_back();
  while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.front()))) trimmed.erase(0, 1);
  if (trimmed == "1" || trimmed == "1.0") return {1, "ok"};
  auto json = platform::codec::parseJson(trimmed);
  if (json && json->is_object()) {
    CheckAnswer a{-1, "bad answer"};
    auto no = json->find("errno");
    if (no != json->end()) {
      if (no->is_number_integer())
        a.result = no->get<int32_t>();
      else if (no->is_string())
        try {
          a.result = std::stoi(no->get<std::string>());
        } catch (...) {
        }
    }
    auto msg = json->find("errmsg");
    if (msg != json->end() && msg->is_string()) a.text = msg->get<std::string>();
    return a;
  }
  // Catches other spellings of the number, such as 1e0, which the text comparison above does not
  // match.
  if (json && json->is_number() && json->get<double>() == 1) return {1, "ok"};
  // Anything else is not a record: the server hears a failure, never the raw reply.
  return {-1, "bad answer"};
}

void ProtocalChatInfo::backChatHttpCheck(Order& body) {
  const std::string url = body.readUTF(TextLimits::ADDRESS);
  if (!checkableUrl(url)) {
    // Treated as a failed request: logged, and the server hears nothing.
    platform::log::warn("web check of a non-web address refused: {}", url.substr(0, 80));
    return;
  }
  // One check at a time: the result of a check still running is given up in favour of the new one.
  dropLoader();
  loader_ = platform::HttpRequest::post(url, std::string_view(), "application/x-www-form-urlencoded");
  // Limits the reply to 65536 bytes. The limit and the listeners are set before start(), so they
  // are in place for the whole request.
  loader_->setMaxBytes(64 * 1024);
  loader_->addEventListener(platform::HttpRequest::COMPLETE, Listener::bind(this, &ProtocalChatInfo::onCheckDone));
  loader_->addEventListener(platform::HttpRequest::IO_ERROR, Listener::bind(this, &ProtocalChatInfo::onCheckFailed));
  loader_->addEventListener(platform::HttpRequest::SECURITY_ERROR,
                            Listener::bind(this, &ProtocalChatInfo::onCheckFailed));
  loader_->start();
}

void ProtocalChatInfo::onCheckDone(platform::Event&) {
  if (!loader_) return;
  const auto answer = decodeCheckAnswer(loader_->text());
  // loader_ stays set after the answer and is released by the next check or the destructor.
  sendHttpCheck(answer.result, answer.text);
}

void ProtocalChatInfo::onCheckFailed(platform::Event&) {
  platform::log::warn("web check failed: {}", loader_ ? loader_->error() : std::string());
}

}  // namespace game
