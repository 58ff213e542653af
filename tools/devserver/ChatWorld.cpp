/*
 * Answers a role's chat requests and passes its lines on to other roles. One State for the whole
 * process, guarded by its mutex, holds the roles that joined and the address of the check page.
 * Asking for the recent lines or sending one enters the role there, and others can reach it only
 * after that. What a handler returns goes back to the sender, while lines for other roles go
 * through the session's push queue.
 */
#include "devserver/ChatWorld.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "devserver/FriendWorld.h"
#include "devserver/GameSession.h"
#include "devserver/GrowthWorld.h"
#include "devserver/PushQueue.h"
#include "peer/PeerFrames.h"
#include "session/net/MsgKey.h"

namespace devserver::chatworld {

using game::MsgKey;
using peer::Body;

namespace {

constexpr int32_t kWorld = 1, kPrivate = 2, kFriend = 3, kSystem = 4, kServer = 0;
constexpr size_t kMaxText = 200;  // bytes of a line the server keeps

// The name is a copy taken on joining, and private lines are matched against it; the role's next
// join refreshes it.
struct Member {
  std::string user;
  int32_t actorId = 0;
  std::string name;
};

struct State {
  std::mutex mutex;
  std::string checkUrl;
  std::vector<Member> members;  // roles that joined chat (288), newest last
};

State& state() {
  static State s;
  return s;
}

// The user is the key: an earlier entry is removed before the new one goes to the end, so a role
// is listed once and hears a world line once.
void join(const Role& role) {
  auto& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  auto it = std::find_if(s.members.begin(), s.members.end(), [&](const Member& m) { return m.user == role.user; });
  if (it != s.members.end()) s.members.erase(it);
  s.members.push_back({role.user, role.actorId, role.name});
}

// Hands out a copy, so callers can walk the list and push messages without holding the lock.
std::vector<Member> members() {
  auto& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.members;
}

// The tail of a line from another player: gender, vip, rights, quality area and ranking.
Body& senderTail(Body& b, const std::string& name) { return b.str(name).i32(1).i32(0).u32(0).i8(0).i32(0); }

Message line(const Bytes& b) { return {MsgKey::MsgId_Chat_Recv, b}; }

// Steps back over UTF-8 continuation bytes, so that no character is split. With 67 characters of 3
// bytes, 201 in all, byte 200 is the last of its character; the cut moves back to 198 and keeps 66
// whole ones.
std::string cut(std::string text) {
  if (text.size() <= kMaxText) return text;
  size_t n = kMaxText;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return text.substr(0, n);
}

Message samePlayers() {
  const auto& cast = friendworld::cast();
  Body b;
  // The cast's size goes out twice, the second time in a single byte, so it must fit there.
  b.i16(static_cast<int32_t>(cast.size())).i8(static_cast<int32_t>(cast.size()));
  int32_t i = 0;
  for (const auto& m : cast) {
    const int32_t cards = 1 + i % 5;  // one to five lead cards
    // The numbers derive from the place in the cast, so each request gets the same list: level 30
    // at place 2 gives 30074.
    b.str(m.name).i32(m.actorId).i8(m.level).i32(1000 * m.level + 37 * i).i8(i % 3);
    b.i32(i % 2 == 0 ? 0 : 1107).i8(i % 2 == 0 ? 0 : 3);  // every other one has a goddess
    b.i8(cards);
    for (int32_t c = 0; c < cards; ++c) b.i32(m.cardId).i32(m.level).i32(0).i32(m.captainSkill).i32(1).i32(0).i8(0);
    ++i;
  }
  return {MsgKey::MsgId_Friend_LvReigonInfo, b.bytes()};
}

// The lines use cast places 0, 1, 2 and 4, so the cast needs at least five members.
std::vector<Message> recent() {
  const auto& cast = friendworld::cast();
  std::vector<Message> out;
  out.push_back(line(systemLine("欢迎来到聊天频道，文明发言")));
  out.push_back(line(worldLine(kServer, "跨服的朋友们好", cast[1].actorId, cast[1].name, 12)));
  out.push_back(line(worldLine(kWorld, "有人一起打世界首领吗？", cast[0].actorId, cast[0].name)));
  out.push_back(line(worldLine(kFriend, "上线了", cast[2].actorId, cast[2].name)));
  out.push_back(line(worldLine(kWorld, "求组队爬塔", cast[4].actorId, cast[4].name)));
  return out;
}

const friendworld::CastMember* castNamed(const std::string& name) {
  for (const auto& m : friendworld::cast())
    if (name == m.name) return &m;
  return nullptr;
}

std::vector<Message> onSend(GameSession& session, const Role& me, const Bytes& body) {
  BodyReader r(body);
  int32_t channel = 0;
  std::string text;
  if (!r.i32(channel) || !r.text(text)) {
    session.note("message 281 is shorter than its channel and text; dropped");
    return {line(systemLine("消息格式错误"))};
  }
  text = cut(text);
  if (channel == kPrivate) {
    const size_t close = text.find(']');
    // A name must stand in brackets and not be empty: "[abc]hi" closes at 4 and splits into "abc"
    // and "hi", while "[]hi" closes at 1 and is refused. The text was cut before, so the name
    // counts towards the 200 bytes.
    if (text.empty() || text[0] != '[' || close == std::string::npos || close == 1) return {line(systemLine(kNobody))};
    const std::string to = text.substr(1, close - 1), said = text.substr(close + 1);
    // The cast is searched first, so a role that shares a cast member's name is not reached by it.
    if (const auto* m = castNamed(to)) {
      session.note("message 281: a private line to " + to);
      Body reply;
      reply.i32(kPrivate).str(kCastReply).i32(m->actorId);
      senderTail(reply, m->name);
      return {line(ownPrivateLine(said, me.actorId, m->actorId, m->name)), line(reply.bytes())};
    }
    for (const auto& other : members()) {
      // The sender is passed over, so a line to one's own name ends in the answer that nobody is
      // there.
      if (other.name != to || other.user == me.user) continue;
      if (auto* queue = session.pushQueue()) {
        // The two sides get different bodies: the listener's has the sender's id and tail, the
        // sender's own copy has both ids and the listener's name.
        Body their;
        their.i32(kPrivate).str(said).i32(me.actorId);
        senderTail(their, me.name);
        queue->push(other.user, "a private line from " + me.name, {line(their.bytes())});
      }
      return {line(ownPrivateLine(said, me.actorId, other.actorId, other.name))};
    }
    return {line(systemLine(kNobody))};
  }
  if (channel != kWorld && channel != kServer) {
    session.note("message 281 on channel " + std::to_string(channel) + " nobody hears; answered with a system line");
    return {line(systemLine("该频道不能发言"))};
  }
  const Bytes heard = worldLine(channel, text, me.actorId, me.name, channel == kServer ? 1 : 0);
  for (const auto& other : members())
    if (other.user != me.user)
      if (auto* queue = session.pushQueue()) queue->push(other.user, "a world line of " + me.name, {line(heard)});
  const auto& cast = friendworld::cast();
  // The length in bytes picks who answers, so the same text gets the same speaker: 7 bytes with a
  // cast of 5 choose place 2.
  const auto& speaker = cast[text.size() % cast.size()];
  session.note("message 281: a " + std::string(channel == kServer ? "cross-server" : "world") + " line of " + me.name);
  return {line(heard), line(worldLine(channel, kCastReply, speaker.actorId, speaker.name, channel == kServer ? 3 : 0))};
}

}  // namespace

void setCheckAddress(const std::string& host, int port) {
  auto& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.checkUrl = "http://" + host + ":" + std::to_string(port) + kCheckPage;
}

// Empty until setCheckAddress has run; the answer to 288 then leaves the web check out.
std::string checkUrl() {
  auto& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.checkUrl;
}

Bytes worldLine(int32_t channel, const std::string& text, int32_t actorId, const std::string& name, int32_t server) {
  Body b;
  b.i32(channel).str(text);
  // The server number is present on the cross-server channel alone, so a reader must look at the
  // channel before it can place the fields that follow.
  if (channel == kServer) b.i32(server);
  b.i32(actorId);
  senderTail(b, name);
  return b.bytes();
}

Bytes systemLine(const std::string& text) { return Body().i32(kSystem).str(text).bytes(); }

Bytes ownPrivateLine(const std::string& text, int32_t actorId, int32_t toId, const std::string& toName) {
  return Body().i32(kPrivate).str(text).i32(actorId).i32(toId).str(toName).bytes();
}

// Searching backwards from position 0 can match only at the start, which makes both searches
// prefix tests. The veteran prefix comes off once, and a name such as "xgm1" has no rights.
bool hasRights(const std::string& accountName) {
  const std::string vet = growthworld::kVeteranPrefix;
  const std::string rest = accountName.rfind(vet, 0) == 0 ? accountName.substr(vet.size()) : accountName;
  return rest.rfind(kRightsPrefix, 0) == 0;
}

std::vector<Message> castSpeaks(GameSession& session) {
  const auto& cast = friendworld::cast();
  // The turn is shared by all sessions, so the cast speaks in rotation whichever session asks.
  static size_t turn = 0;
  const auto& m = cast[turn++ % cast.size()];
  session.note("chat: " + std::string(m.name) + " speaks");
  Body tip;
  tip.i32(0).i32(2).str(kTip);
  return {line(worldLine(kWorld, "大家好，我是" + std::string(m.name), m.actorId, m.name)),
          {MsgKey::MsgId_Common_SystemTips, tip.bytes()}};
}

std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body) {
  auto me = session.role();
  if (!me) return {};
  switch (id) {
    case MsgKey::MsgId_Chat_RequestLastChatList: {
      join(*me);
      auto out = recent();
      Body tip;
      tip.i32(0).i32(2).str(kTip);
      out.push_back({MsgKey::MsgId_Common_SystemTips, tip.bytes()});
      const std::string url = checkUrl();
      if (!url.empty()) out.push_back({MsgKey::MsgId_Chat_HttpCheck, Body().str(url).bytes()});
      return out;
    }
    case MsgKey::MsgId_Chat_Send:
      // Sending joins as well, so a role that has not asked for the recent lines can still be
      // heard and answered.
      join(*me);
      return onSend(session, *me, body);
    case MsgKey::MsgId_Chat_SendCommand: {
      BodyReader r(body);
      std::string command;
      if (!r.text(command)) {
        session.note("message 282 has no command; dropped");
        return {line(systemLine("命令格式错误"))};
      }
      // The command is noted and echoed, both cut to the kept length, but not carried out.
      session.note("message 282: command \"" + cut(command) + "\"");
      return {line(systemLine("命令已收到：" + cut(command)))};
    }
    // This id travels both ways: out with the page's address, back with the client's result, which
    // is noted and needs no answer.
    case MsgKey::MsgId_Chat_HttpCheck: {
      BodyReader r(body);
      int32_t result = 0;
      std::string text;
      if (!r.i32(result) || !r.text(text)) {
        session.note("message 289 is shorter than its result and text; dropped");
        return {};
      }
      session.note("message 289: web check " + std::to_string(result) + " \"" + cut(text) + "\"");
      return {};
    }
    case MsgKey::MsgId_Friend_LvReigonInfo:
      return {samePlayers()};
    default:
      return {};
  }
}

}  // namespace devserver::chatworld
