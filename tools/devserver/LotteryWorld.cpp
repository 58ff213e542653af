/*
 * Plays the lottery and prayer requests with fixed sequences instead of random numbers: counters
 * in a per-user Book pick each prize, so the same run of requests gives the same results. Hammers,
 * diamonds and gold live in the Role, while winnings and counters live in the Book, which lasts
 * only as long as the process. onMessage takes the mutex, finds the user's Book and hands both to
 * one handler, which saves the role itself once something has been spent. grant takes the same
 * mutex and must therefore not be called from inside a handler.
 */
#include "devserver/LotteryWorld.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

#include "devserver/FriendWorld.h"
#include "devserver/GameSession.h"
#include "devserver/GrowthWorld.h"
#include "session/net/MsgKey.h"
#include "session/records/Attr.h"
#include "tables/csv/CsvManager.h"

namespace devserver::lotteryworld {

using game::Attr;
using game::MsgKey;
using peer::Body;

namespace {

// Indexed by the type a smash request carries, 0 to 2; the type is range-checked before it is used
// here.
constexpr int32_t kCosts[] = {1, 5, 10};
constexpr int32_t kFirstPrize = 1000;
constexpr int32_t kCapsuleFirst = 1001;

// One user's lottery state. The counters only grow, and price, prize and countdown are worked out
// from them.
struct Book {
  std::vector<int32_t> own[2];  // the role's winnings per egg kind, oldest first
  int32_t prayers = 0;
  int32_t draws = 0;
  // Counts prizes drawn, not smashes made, and is shared by both egg kinds.
  int32_t smashes = 0;
  bool granted = false;
};

// Guards the map and the Book contents; hold it for as long as a Book reference is in use.
std::mutex mutex;
std::map<std::string, Book>& books() {
  static std::map<std::string, Book> all;
  return all;
}

// Returns a reference into role.items, adding an entry of 0 for an item not held. A later call
// that adds an entry can move the storage and leave the earlier reference dangling.
int32_t& held(Role& role, int32_t item) {
  auto it = std::find_if(role.items.begin(), role.items.end(), [&](const auto& p) { return p.first == item; });
  if (it == role.items.end()) {
    role.items.emplace_back(item, 0);
    return role.items.back().second;
  }
  return it->second;
}

// The fallback stands in when the tables or the row are missing, so the lottery still plays
// without them.
int64_t coef(const GameSession& session, const char* key, const char* column, int64_t fallback) {
  auto tables = growthworld::tablesOf(session.pack());
  if (!tables) return fallback;
  auto row = tables->coefCsv().getRecord(key);
  return row ? row->getInt(column) : fallback;
}

// The result is used as a divisor by the prize formulas, so callers raise it to at least 1 in case
// the table is empty.
int64_t rows(const GameSession& session, bool colour) {
  auto tables = growthworld::tablesOf(session.pack());
  if (!tables) return 12;
  return colour ? tables->luckyHammerCsvEx().getDataLength() : tables->luckyHammerCsv().getDataLength();
}

// A winner entry: the cast member's name, a prize row and a time that orders the lists.
void entry(Body& b, const std::string& name, int32_t id, int32_t time) { b.str(name).i32(id).i32(time); }

Message openHammer(const GameSession& session, int32_t kind, const Book& book, int32_t now) {
  Body b;
  b.i8(kind);
  const auto& cast = friendworld::cast();
  const int32_t n = static_cast<int32_t>(std::min<size_t>(cast.size(), 6));
  // The formulas below spread the cast over the prize rows. With 12 rows, kind 1 and i = 2 the
  // prize is 1000 + 7 = 1007 and the time is now - 3000; a larger i gives an older entry.
  const int64_t span = std::max<int64_t>(rows(session, kind != 0), 1);
  b.i32(n);
  for (int32_t i = 0; i < n; ++i)
    entry(b, cast[static_cast<size_t>(i)].name, kFirstPrize + static_cast<int32_t>((i * 3 + kind) % span),
          now - 600 * (2 * i + kind));
  const auto& own = book.own[kind == 0 ? 0 : 1];
  b.i32(static_cast<int32_t>(own.size()));
  for (int32_t id : own) b.i32(id);
  return {MsgKey::MsgId_Lottery_OpenHammer, b.bytes()};
}

std::vector<Message> onUseHammer(GameSession& session, Role& role, Book& book, const Bytes& body) {
  BodyReader r(body);
  int32_t kind = 0, type = 0;
  // Type is checked before it can index kCosts. Refusals put 3 in the place where an accepted
  // smash returns its type of 0 to 2.
  if (!r.i8(kind) || !r.i8(type) || type < 0 || type > 2) {
    session.note("703: short or malformed body; a smash of nothing");
    return {{MsgKey::MsgId_Lottery_UseHammer, Body().i8(0).i8(3).i32(0).bytes()}};
  }
  // Folds other values into 1, because kind indexes the two lists of book.own.
  kind = kind == 0 ? 0 : 1;
  int32_t& hammers = held(role, kHammer);
  if (hammers < kCosts[type]) {
    session.note("703: " + std::to_string(hammers) + " hammers for a smash of " + std::to_string(kCosts[type]) +
                 "; nothing drawn");
    return {{MsgKey::MsgId_Lottery_UseHammer, Body().i8(kind).i8(3).i32(0).bytes()}, growthworld::itemBag(role)};
  }
  hammers -= kCosts[type];
  const int64_t span = std::max<int64_t>(rows(session, kind != 0), 1);
  // Steps five rows per prize. From a fresh Book with 12 rows the ids run 1001, 1006, 1011, 1004,
  // and as 5 and 12 share no factor all 12 rows come up before one repeats.
  auto draw = [&] { return kFirstPrize + static_cast<int32_t>((book.smashes++ * 5 + 1) % span); };
  Body b;
  b.i8(kind);
  std::vector<int32_t> won;
  // One hammer still draws three ids and moves the counter by three, but only the first is
  // recorded as won. The other types draw as many prizes as they cost hammers, 5 or 10, and record
  // them all.
  if (type == 0) {
    // The single-prize form: three ids, the first one won.
    for (int i = 0; i < 3; ++i) won.push_back(draw());
    b.i8(0).i32(3);
    for (int32_t id : won) b.i32(id);
    book.own[kind].push_back(won.front());
  } else {
    for (int i = 0; i < kCosts[type]; ++i) won.push_back(draw());
    b.i8(type).i32(static_cast<int32_t>(won.size()));
    for (int32_t id : won) b.i32(id);
    for (int32_t id : won) book.own[kind].push_back(id);
  }
  // Keeps the newest 20 winnings: 18 old ones and 10 new make 28, so the first 8 are dropped.
  if (book.own[kind].size() > 20) book.own[kind].erase(book.own[kind].begin(), book.own[kind].end() - 20);
  session.storeRole(role);
  return {{MsgKey::MsgId_Lottery_UseHammer, b.bytes()}, growthworld::itemBag(role)};
}

std::vector<Message> onPray(GameSession& session, Role& role, Book& book) {
  const int32_t freeTimes = static_cast<int32_t>(coef(session, "GoldTree_Times", "Csv_Param1", 2));
  // At least 1, because the bar length divides the prayer count below.
  const int32_t full = static_cast<int32_t>(std::max<int64_t>(coef(session, "GoldTree_Full", "Csv_Param1", 10), 1));
  // Uses the count before this prayer. With the fallback values, prayers 0 and 1 are free, 2 costs
  // 10 diamonds, 3 costs 15 and 4 costs 20.
  const int64_t price = book.prayers < freeTimes
                            ? 0
                            : coef(session, "GoldTree_Money", "Csv_Param1", 10) +
                                  coef(session, "GoldTree_Money", "Csv_Param2", 5) * (book.prayers - freeTimes);
  if (role.money < price) {
    session.note("253: " + std::to_string(price) + " diamonds asked, " + std::to_string(role.money) + " held; refused");
    return {{MsgKey::MsgId_GoldTree_Pray, Body().i8(0).i32(0).i32(book.prayers).bytes()}};
  }
  // With the fallback values, a level 20 role gets 20 * 100 + 5000 = 7000 before the multiplier.
  const int32_t base = static_cast<int32_t>(int64_t{role.level} * coef(session, "GoldTree_GetGold", "Csv_Param1", 100) +
                                            coef(session, "GoldTree_GetGold", "Csv_Param2", 5000));
  // The prayer on a full bar is certain to be critical; every third one between is a double.
  const bool onFull = book.prayers % full == full - 1;
  // The full bar is tested first and wins when both rules match. With a bar of 10, count 2 gives
  // kind 2 and 14000 from a base of 7000, while count 29 meets both rules and gives kind 4 and
  // 70000. Kind 0 is left for refusals.
  const int32_t kind = onFull ? 4 : book.prayers % 3 == 2 ? 2 : 1;
  const int32_t gold = base * (kind == 4 ? 10 : kind == 2 ? 2 : 1);
  ++book.prayers;
  role.money -= static_cast<int32_t>(price);
  role.gold += gold;
  session.storeRole(role);
  return {script::playerUpdate(role, {{Attr::Player_GoldTreeTimes, book.prayers, {}},
                                      {Attr::Player_Money, role.money, {}},
                                      {Attr::Player_Gold, role.gold, {}}}),
          {MsgKey::MsgId_GoldTree_Pray, Body().i8(kind).i32(gold).i32(book.prayers).bytes()}};
}

Message openEgg(const Book& book) {
  Body b;
  const auto& cast = friendworld::cast();
  const int32_t n = static_cast<int32_t>(std::min<size_t>(cast.size(), 4));
  b.i32(n);
  for (int32_t i = 0; i < n; ++i) entry(b, cast[static_cast<size_t>(i)].name, kCapsuleFirst + i, 1000 + i);
  b.i32(1);
  entry(b, cast.empty() ? "dev" : cast.front().name, kCapsuleFirst, 900);
  b.i32(0);
  // A countdown from 50 that stops at 1: 3 draws leave 47, and 49 or more leave 1. onUseLuckyEgg
  // reports the same formula after a draw, so change both together.
  b.i32(std::max(1, 50 - book.draws));
  return {MsgKey::MsgId_Lottery_OpenEgg, b.bytes()};
}

std::vector<Message> onUseLuckyEgg(GameSession& session, Role& role, Book& book, const Bytes& body) {
  BodyReader r(body);
  int32_t machine = 0, option = 0;
  // The reads come first in the chain, so a short body fails before the ranges are tested.
  const bool ok = r.i8(machine) && r.i8(option) && machine >= 1 && machine <= 5 && option >= 0 && option <= 2;
  const int32_t count = ok ? static_cast<int32_t>(coef(session, "LuckyEggType",
                                                       option == 0   ? "Csv_Param1"
                                                       : option == 1 ? "Csv_Param2"
                                                                     : "Csv_Param3",
                                                       1))
                           : 0;
  const int32_t cost = count * static_cast<int32_t>(coef(session, "LuckyEggHammer", "Csv_Param2", 1));
  // An item id from the table takes the place of kCapsuleHammer; the constant serves only when the
  // row is missing.
  const int32_t hammer = static_cast<int32_t>(coef(session, "LuckyEggHammer", "Csv_Param1", kCapsuleHammer));
  int32_t& hammers = held(role, hammer);
  Body b;
  b.i8(machine).i8(option);
  // The ok test is needed on its own: a bad request has count 0 and so cost 0, which any hammer
  // count would cover.
  if (!ok || hammers < cost) {
    session.note("1042: machine " + std::to_string(machine) + " option " + std::to_string(option) + " not drawn");
    b.i32(0);
    return {{MsgKey::MsgId_Lottery_UseLuckyEgg, b.bytes()}, growthworld::itemBag(role)};
  }
  hammers -= cost;
  b.i32(count);
  // Cycles through six ids, 1001 to 1006, carrying on from where the user's last draw stopped.
  for (int32_t i = 0; i < count; ++i) b.i32(kCapsuleFirst + (book.draws++ % 6));
  session.storeRole(role);
  return {{MsgKey::MsgId_Lottery_UseLuckyEgg, b.bytes()},
          {MsgKey::MsgId_Lottery_CurCount, Body().i32(std::max(1, 50 - book.draws)).bytes()},
          growthworld::itemBag(role)};
}

}  // namespace

void grant(Role& role) {
  // Returns before a Book is made, so a role below the level stays ungranted and can still qualify
  // later. The hammers go into the caller's Role, and saving it is left to the caller.
  if (role.level < kOpenLevel) return;
  std::lock_guard lock(mutex);
  Book& book = books()[role.user];
  if (book.granted) return;
  book.granted = true;
  held(role, kHammer) += kHammersGiven;
  held(role, kCapsuleHammer) += kHammersGiven;
}

std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body, int32_t now) {
  auto role = session.role();
  if (!role) return {};
  // Held until the handler returns, since the handlers read and change the Book through a
  // reference.
  std::lock_guard lock(mutex);
  Book& book = books()[role->user];
  switch (id) {
    case MsgKey::MsgId_Lottery_OpenHammer: {
      BodyReader r(body);
      int32_t kind = 0;
      if (!r.i8(kind)) session.note("701: no kind; the golden egg's lists");
      return {openHammer(session, kind == 0 ? 0 : 1, book, now)};
    }
    case MsgKey::MsgId_Lottery_UseHammer:
      return onUseHammer(session, *role, book, body);
    case MsgKey::MsgId_Guide_GetStaminaByHammer:
      // The tutorial's smash: the server takes it and answers nothing.
      session.note("1022: the tutorial's smash accepted");
      return {};
    case MsgKey::MsgId_GoldTree_Pray:
      return onPray(session, *role, book);
    case MsgKey::MsgId_Lottery_OpenEgg:
      return {openEgg(book)};
    case MsgKey::MsgId_Lottery_UseLuckyEgg:
      return onUseLuckyEgg(session, *role, book, body);
    default:
      return {};
  }
}

}  // namespace devserver::lotteryworld
