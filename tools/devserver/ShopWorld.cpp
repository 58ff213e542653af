/*
 * Answers a role's recharge and gift messages and takes recharges from a web page. At game entry
 * the gift states are built from the role, and 645 builds the same set again. The page handler
 * changes no role itself: it checks the query and pushes a closure, which credits the diamonds
 * when it runs with the session. Both paths meet in role.firstPay, which a recharge moves from 1
 * to 2 and a claim from 2 to 3. Each change to the role is handed back through storeRole.
 */
#include "devserver/ShopWorld.h"

#include <charconv>

#include "devserver/GameSession.h"
#include "devserver/GiftWorld.h"
#include "devserver/MailWorld.h"
#include "devserver/PushQueue.h"
#include "peer/PeerFrames.h"
#include "session/net/MsgKey.h"
#include "session/records/Attr.h"

namespace devserver::shopworld {

using game::Attr;
using game::MsgKey;
using peer::Body;

namespace {

// The price in yuan, the diamonds it buys and the bonus on top, which counts twice on a first
// recharge.
struct Option {
  int32_t money, coin, plus;
};
constexpr Option kOptions[] = {{618, 6180, 927}, {518, 5180, 621}, {418, 4180, 418}, {208, 2080, 166}, {108, 1080, 64},
                               {50, 500, 25},    {30, 300, 12},    {12, 120, 3},     {6, 60, 1}};

Message firstState(int32_t state) { return {MsgKey::MsgId_ColorfulGift_SynFirState, Body().i8(state).bytes()}; }

// The colourful states are the gift world's, so a re-read never undoes a claim.
Message colorful(const Role& role, int32_t now) { return giftworld::colourful(role, now); }

// The whole string has to be a number in range: "6x", " 6" and an empty string fail, because
// parsing must stop exactly at the end.
bool number(const std::string& s, int32_t& out) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

std::vector<Message> entry(const Role& role, int32_t now) {
  std::vector<Message> out;
  out.push_back(firstState(role.firstPay));
  out.push_back(colorful(role, now));
  // The limited and week gift states are the gift world's, so a re-read never undoes a claim.
  for (auto& m : giftworld::states(role, now)) out.push_back(std::move(m));
  Body contents;
  for (int i = 0; i < 4; ++i) contents.i32(10 * (i + 1)).i32(10000 * (i + 1)).i32(20).i32(0).i32(0);
  out.push_back({MsgKey::MsgId_WeekGift_Info, contents.bytes()});
  return out;
}

// For 30 yuan this gives 300 + 12 = 312, or 300 + 24 = 324 on the first recharge. Every option
// gives more than 0, so payPage can use 0 as its test for an unknown price.
int32_t diamondsFor(int32_t yuan, bool first) {
  for (const auto& o : kOptions)
    if (o.money == yuan) return o.coin + o.plus * (first ? 2 : 1);
  return 0;
}

std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes&, int32_t now) {
  auto role = session.role();
  if (!role) return {};
  switch (id) {
    case MsgKey::MsgId_ColorfulGift_UpdatePay:
      session.note("message 645: the recharge account re-read, total " + std::to_string(role->pay));
      return entry(*role, now);
    case MsgKey::MsgId_ColorfulGift_AllGiftState:
      return {colorful(*role, now)};
    case MsgKey::MsgId_ColorfulGift_GainFir: {
      // State 2 is the one claimable state; a repeated claim finds 3 and gets the current state
      // back without a second mail.
      if (role->firstPay != 2) {
        session.note("message 642 in first-recharge state " + std::to_string(role->firstPay) + "; refused");
        return {firstState(role->firstPay)};
      }
      role->firstPay = 3;
      mailworld::fill(*role, now);
      DevMail gift;
      gift.title = "首充礼包";
      gift.text = "感谢您的首次充值，这是您的首充礼包。";
      gift.money = 100;
      gift.gold = 50000;
      gift.stamina = 60;
      gift.triples = {{0, 30039, 1}, {1, 20101, 5}, {1, 20102, 3}};
      Message told = mailworld::deliver(*role, gift);
      session.storeRole(*role);
      return {firstState(3), told};
    }
    default:
      return {};
  }
}

webpeer::Answer payPage(const webpeer::Request& r, Accounts& accounts, PushQueue& pushes) {
  auto refuse = [](const std::string& why) {
    webpeer::Answer a;
    a.body = "status=1&reason=" + why;
    return a;
  };
  const std::string user = r.param("userid");
  int32_t yuan = 0, server = 0;
  if (!number(r.param("money"), yuan) || diamondsFor(yuan, false) == 0)
    return refuse("no recharge option of that price");
  if (!number(r.param("serverid"), server) || server <= 10000) return refuse("no server id");
  if (user.empty() || !accounts.role(user)) return refuse("no role of that account");
  // Credited on the game thread with the role the session holds, so no write of the session's is lost.
  pushes.push(user, "recharge of " + std::to_string(yuan) + " yuan", [yuan](GameSession& session) {
    auto role = session.role();
    if (!role) return std::vector<Message>{};
    // Read before pay grows below, or the doubled bonus would never apply. A first recharge of 6
    // yuan adds 62 to money but 60 to pay, since the total leaves the bonus out.
    const bool first = role->pay <= 0;
    role->money += diamondsFor(yuan, first);
    role->pay += yuan * 10;
    if (role->firstPay == 1) role->firstPay = 2;
    session.storeRole(*role);
    session.note("recharge of " + std::to_string(yuan) + " yuan: " + std::to_string(role->money) + " diamonds, total " +
                 std::to_string(role->pay));
    return std::vector<Message>{
        script::playerUpdate(*role, {{Attr::Player_Money, role->money, {}}, {Attr::Player_Pay, role->pay, {}}}),
        firstState(role->firstPay)};
  });
  webpeer::Answer a;
  a.body = "status=0";
  return a;
}

}  // namespace devserver::shopworld
