/*
 * Builds the gift state messages and plays the claims made against them. The read side works on a
 * const role and shows starting states when the role has none, while a claim first makes those
 * states permanent. A claim works on a copy of the session's role: it checks the state, marks it
 * used, builds the reply from the changed states and hands the role to the mail helper. That
 * helper delivers the gift and stores the role, so a claim's changes last only once that store has
 * run. Refusals change nothing further, and apart from an unknown code they answer with the
 * current states.
 */
#include "devserver/GiftWorld.h"

#include <array>
#include <map>

#include "devserver/GameSession.h"
#include "devserver/MailWorld.h"
#include "peer/PeerFrames.h"
#include "session/net/MsgKey.h"
#include "session/records/Attr.h"

namespace devserver::giftworld {

using game::Attr;
using game::MsgKey;
using peer::Body;

namespace {

constexpr int32_t kWeek = 7 * 86400;
// Prices and gifts are parallel tables sharing one index: week pack 2 costs 400 points and is
// mailed as gift 1062. The present card tables pair up the same way, so an entry added to one must
// be added to its partner and to the range checks of the claims.
constexpr std::array<int32_t, 4> kWeekPrices{100, 200, 400, 800};
constexpr std::array<int32_t, 4> kWeekGifts{1060, 1061, 1062, 1063};
constexpr std::array<int32_t, 3> kLimitGifts{1040, 1041, 1042};
constexpr std::array<int32_t, 3> kSecondGifts{1045, 1046, 1047};
constexpr std::array<int32_t, 4> kPresentCards{30035, 30036, 30037, 30038};
constexpr std::array<int32_t, 4> kPresentPrices{200, 500, 1000, 3000};

using Gifts = GiftStates;

// In the spend and limit states 2 means claimable and 3 claimed. Here only the first spend gift
// starts claimable; fields not set keep the defaults of GiftStates. The result depends on the time
// passed in, so until the states are stored the end of the limited gifts moves with each call.
Gifts fresh(int32_t now) {
  Gifts g;
  g.made = true;
  g.spend.fill(1);
  g.spend[0] = 2;
  g.created = now;
  g.limitEnd = now + kWeek;
  return g;
}

// The role's gift states; a role that has not met them yet sees them as they start.
Gifts of(const Role& role, int32_t now) { return role.gifts.made ? role.gifts : fresh(now); }

Message colourfulOf(const Role& role, const Gifts& g, int32_t now) {
  Body b;
  b.i8(g.degree);
  for (int32_t s : g.spend) b.i8(s);
  b.i8(g.open).i32(role.pay).i8(g.nowDegree).i32(g.consum).i32(now).i32(g.created);
  return {MsgKey::MsgId_ColorfulGift_AllGiftState, b.bytes()};
}

Message limitOf(const Gifts& g) {
  return {MsgKey::MsgId_ServerStart_GiftLimitAccept,
          Body().i8(g.limit[0]).i8(g.limit[1]).i8(g.limit[2]).i32(g.limitEnd).bytes()};
}

Message stockOf(const Gifts& g) {
  Body b;
  for (int32_t s : g.stock) b.i32(10).i32(s);
  return {MsgKey::MsgId_SecondGift_Stat, b.bytes()};
}

Message weekOf(const Gifts& g) {
  Body b;
  for (int32_t s : g.weekStock) b.i32(10).i32(s);
  return {MsgKey::MsgId_WeekGift_Stat, b.bytes()};
}

Message attrs(const Role& role, const Gifts& g) {
  return script::playerUpdate(role, {{Attr::Player_WeekPoint, g.weekPoint, {}},
                                     {Attr::Player_LimitGiftSecondStat, static_cast<int64_t>(g.second), {}},
                                     {Attr::Player_PresentCardGetNum, static_cast<int64_t>(g.present), {}}});
}

// A byte position of a claim body, -1 when there is none.
int32_t byteAt(const Bytes& body, size_t at) { return body.size() > at ? static_cast<int8_t>(body[at]) : -1; }

// Works on the caller's role, so state changes made before the call are saved here together with
// the mail. The gift number appears only in the text; what is attached is the gold and the
// triples. The store has to follow the delivery to include what it changed in the role.
Message mailGift(GameSession& session, Role& role, int32_t now, const std::string& title, int32_t gift,
                 std::vector<std::array<int32_t, 3>> triples = {}) {
  mailworld::fill(role, now);
  DevMail m;
  m.title = title;
  m.text = "您领取的礼包（" + std::to_string(gift) + "）已随邮件送达。";
  m.gold = 10000;
  m.triples = std::move(triples);
  Message told = mailworld::deliver(role, m);
  session.storeRole(role);
  return told;
}

}  // namespace

// The count includes the closing zero byte, so "DEV2026" arrives as count 8 in a body of at least
// 10 bytes, and 7 bytes are returned. A count of 1 gives an empty text, a count of 0 or one beyond
// the body gives nullopt, and bytes after the counted ones are ignored.
std::optional<std::string> codeOf(const Bytes& body) {
  if (body.size() < 3) return std::nullopt;
  const size_t n = static_cast<size_t>(body[0]) | (static_cast<size_t>(body[1]) << 8);
  if (n < 1 || body.size() < 2 + n) return std::nullopt;
  return std::string(body.begin() + 2, body.begin() + 2 + static_cast<std::ptrdiff_t>(n - 1));
}

void grant(Role& role, int32_t now) {
  if (!role.gifts.made) role.gifts = fresh(now);
}

Message colourful(const Role& role, int32_t now) { return colourfulOf(role, of(role, now), now); }

std::vector<Message> states(const Role& role, int32_t now) {
  const auto g = of(role, now);
  return {limitOf(g), stockOf(g), weekOf(g)};
}

// The card time is the same full week at every entry. The second message carries a tenth of the
// paid amount, rounded down: 99 gives 9.
std::vector<Message> entry(const Role& role, int32_t now) {
  const auto g = of(role, now);
  return {{MsgKey::MsgId_PresentCard_LeftTime, Body().i32(kWeek).bytes()},
          {MsgKey::MsgId_PresentCard_MaxPay, Body().i32(role.pay / 10).bytes()},
          attrs(role, g)};
}

std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body, int32_t now) {
  auto role = session.role();
  if (!role) return {};
  // Storing at the first gift message fixes the creation time and the end of the limited gifts. It
  // must come before the claim reads the states, since g refers into this role copy.
  if (!role->gifts.made) {
    grant(*role, now);
    session.storeRole(*role);
  }
  auto& g = role->gifts;
  const int32_t a = byteAt(body, 0);
  switch (id) {
    case MsgKey::MsgId_ColorfulGift_GainGift: {
      const int32_t index = byteAt(body, 1);
      // Points at the one state the claim names, so check and update are shared by the three
      // kinds. The index counts only for kind 1; a missing byte reads as -1 and selects nothing.
      int32_t* state = a == 0                                 ? &g.degree
                       : a == 2                               ? &g.open
                       : (a == 1 && index >= 0 && index < 18) ? &g.spend[static_cast<size_t>(index)]
                                                              : nullptr;
      if (!state || *state != 2) {
        session.note("message 644 kind " + std::to_string(a) + " index " + std::to_string(index) + " not claimable");
        return {colourfulOf(*role, g, now)};
      }
      *state = 3;
      if (a == 0 && g.nowDegree > 0) --g.nowDegree;
      session.note("message 644 kind " + std::to_string(a) + " index " + std::to_string(index) + ": claimed");
      // Spend gifts are numbered from their index: index 3 is mailed as gift 1083.
      const int32_t gift = a == 2 ? kOpenGift : a == 1 ? 1080 + index : 1070;
      return {colourfulOf(*role, g, now), mailGift(session, *role, now, "彩色礼包", gift)};
    }
    case MsgKey::MsgId_ServerStart_GiftLimitAccept: {
      // Positions count from 1 in the message, so position 1 is limit[0] and gift 1040.
      if (a >= 1 && a <= 3 && g.limit[static_cast<size_t>(a - 1)] == 2) {
        g.limit[static_cast<size_t>(a - 1)] = 3;
        session.note("message 624 position " + std::to_string(a) + ": claimed");
        return {limitOf(g), mailGift(session, *role, now, "限时礼包", kLimitGifts[static_cast<size_t>(a - 1)])};
      }
      session.note("message 624 position " + std::to_string(a) + " not claimable");
      return {limitOf(g)};
    }
    case MsgKey::MsgId_SecondGift_Get: {
      // The high 16 bits of the mask unlock a gift and the low bits record its claim. Position 1
      // needs bit 17 set and bit 1 clear, and claiming sets bit 1. The range test comes first to
      // keep the shifts and the stock index valid.
      const bool ok = a >= 0 && a < 3 && (g.second & (65536u << a)) && !(g.second & (1u << a)) &&
                      g.stock[static_cast<size_t>(a)] > 0;
      session.note("message 628 position " + std::to_string(a) + (ok ? ": claimed" : " not claimable"));
      if (!ok) return {attrs(*role, g), stockOf(g)};
      g.second |= 1u << a;
      --g.stock[static_cast<size_t>(a)];
      return {attrs(*role, g), stockOf(g),
              mailGift(session, *role, now, "限量礼包", kSecondGifts[static_cast<size_t>(a)])};
    }
    case MsgKey::MsgId_WeekGift_Get: {
      const bool ok = a >= 0 && a < 4 && g.weekStock[static_cast<size_t>(a)] > 0 &&
                      g.weekPoint >= kWeekPrices[static_cast<size_t>(a)];
      session.note("message 632 pack " + std::to_string(a) + (ok ? ": exchanged" : " refused"));
      if (!ok) return {attrs(*role, g), weekOf(g)};
      g.weekPoint -= kWeekPrices[static_cast<size_t>(a)];
      --g.weekStock[static_cast<size_t>(a)];
      return {attrs(*role, g), weekOf(g),
              mailGift(session, *role, now, "每周礼包", kWeekGifts[static_cast<size_t>(a)])};
    }
    case MsgKey::MsgId_PresentCard_Get: {
      // The card number is a little-endian int32. The top byte is widened to unsigned before its
      // shift; a number that turns out negative fails the range test below.
      const int32_t i = body.size() >= 4 ? static_cast<int32_t>(body[0] | (body[1] << 8) | (body[2] << 16) |
                                                                (static_cast<uint32_t>(body[3]) << 24))
                                         : -1;
      // Bits 0 to 3 record bought cards and bits 4 to 7 unlock them, though card 0 goes by level
      // 20 instead of its bit. Card 1 needs bit 5 set and bit 1 clear, then costs 500.
      const bool open =
          i >= 0 && i < 4 && !(g.present & (1u << i)) && (i == 0 ? role->level >= 20 : (g.present & (16u << i)) != 0);
      const int32_t price = open ? kPresentPrices[static_cast<size_t>(i)] : 0;
      if (!open || role->money < price) {
        session.note("message 741 card " + std::to_string(i) + " refused");
        return {attrs(*role, g)};
      }
      g.present |= 1u << i;
      role->money -= price;
      session.storeRole(*role);
      session.note("message 741 card " + std::to_string(i) + ": bought for " + std::to_string(price));
      return {script::playerUpdate(*role, {{Attr::Player_Money, role->money, {}}}), attrs(*role, g),
              mailGift(session, *role, now, "开服赠卡", kPresentCards[static_cast<size_t>(i)],
                       {{0, kPresentCards[static_cast<size_t>(i)], 1}})};
    }
    case MsgKey::MsgId_ActiveCode_Active: {
      const auto code = codeOf(body);
      if (!code || *code != kDevCode) {
        session.note("message 421 with an unknown code; nothing given");
        return {};
      }
      session.note("message 421 with the dev code: a gift mailed");
      return {mailGift(session, *role, now, "激活码礼包", 1070)};
    }
    default:
      return {};
  }
}

}  // namespace devserver::giftworld
