#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "devserver/SessionScript.h"

namespace devserver {

class GameSession;
class PushQueue;

// Chat as the game server plays it. 288 is answered with recent lines of several channels (cross-server, world,
// friend, system) and one web check (289) of a page of the web scripts; a world 281 reaches every role that has
// joined chat as 284, and a cast member answers it; a private "[name]text" reaches the named role (or the cast
// member, who answers) and comes back to the sender as its own line; 282 is acknowledged with a system line.
// 399 pages the friends' cast as same-level players.
namespace chatworld {

constexpr const char* kCheckPage = "/chat_check.php";
constexpr const char* kCastReply = "收到，一起加油！";
constexpr const char* kTip = "世界聊天已开启，欢迎畅所欲言";
// A private line naming nobody.
constexpr const char* kNobody = "对方不在线";
// Accounts whose name starts with "gm" have chat-command rights (Player_Right), and so have veterans whose name
// goes on with it ("vetgm…").
constexpr const char* kRightsPrefix = "gm";
constexpr uint32_t kRights = 1;
bool hasRights(const std::string& accountName);

// Where 289 sends the client: the web scripts' check page on this host and port.
void setCheckAddress(const std::string& host, int port);
std::string checkUrl();

// 281, 282, 288, 289 and 399 of the role in the game.
std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body);

// A cast member's world line and a chat-window tip (103), as the --push event "chat" sends them.
std::vector<Message> castSpeaks(GameSession& session);

// 284 bodies.
Bytes worldLine(int32_t channel, const std::string& text, int32_t actorId, const std::string& name, int32_t server = 0);
Bytes systemLine(const std::string& text);
Bytes ownPrivateLine(const std::string& text, int32_t actorId, int32_t toId, const std::string& toName);

}  // namespace chatworld

}  // namespace devserver
