/*
 * Plays the cross-server boss and its coin shop on state shared by the whole process: one event
 * with the boss's health, the players' results and the gain feed, and one wallet of coins per
 * user. Entering sends the full state and may move the session to the cross world. An attack is
 * checked and paid when requested, but its damage and coins are booked later, in the callback that
 * answers the end of the fight. The shop turns coins into items, cards or equipment. The rival
 * players are computed from their index.
 */
#include "devserver/BurnBossWorld.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "devserver/EquipmentWorld.h"
#include "devserver/FightBuilder.h"
#include "devserver/GameSession.h"
#include "devserver/GrowthWorld.h"
#include "peer/PeerFrames.h"
#include "session/net/MsgKey.h"
#include "session/records/Attr.h"
#include "tables/csv/CsvManager.h"

namespace devserver::burnbossworld {

using game::Attr;
using game::MsgKey;
using peer::Body;

namespace {

using Clock = std::chrono::steady_clock;

// One user's part in the current event. The coins here are what was earned and are not reduced by
// shopping; the wallet holds what can be spent.
struct Own {
  int32_t damage = 0;
  int32_t coins = 0;  // earned in this event
  Clock::time_point coolUntil;
};

// One row of the coin shop's table.
struct ShopRow {
  int32_t type = 0, id = 0, num = 0, coin = 0, levelLimit = 0;
};

// The coin shop's rows of the pack's table archive, read once per pack.
std::optional<ShopRow> shopRow(const PackData& pack, int32_t key) {
  static std::map<std::string, std::map<int32_t, ShopRow>> byPack;
  const std::string root = pack.root.string();
  auto it = byPack.find(root);
  if (it == byPack.end()) {
    std::map<int32_t, ShopRow> rows;
    std::ifstream in(pack.root / "res/csv/csv_config.zip", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    game::CsvManager tables;
    platform::ByteArray archive(std::move(bytes));
    // An absent file gives zero bytes, which are not handed to the parser.
    if (archive.length() > 0) tables.configData(archive);
    if (tables.isCsvInit())
      if (const auto* list = tables.coinStoreCsv().csvList())
        for (uint32_t k : list->keys())
          if (auto row = tables.coinStoreCsv().getRecord(static_cast<int32_t>(k)))
            rows[static_cast<int32_t>(k)] = {row->getInt32("Csv_Type"), row->getInt32("Csv_ItemOrCardId"),
                                             row->getInt32("Csv_Num"), row->getInt32("Csv_Coin"),
                                             row->getInt32("Csv_LevelLimit")};
    it = byPack.emplace(root, std::move(rows)).first;
  }
  auto row = it->second.find(key);
  if (row == it->second.end()) return std::nullopt;
  return row->second;
}

struct Gain {
  int32_t world;
  int32_t actor;
  std::string name;
  int32_t coins;
};

// The one event of the dev server: players of both worlds hit the same boss.
struct Event {
  bool open = false;
  Clock::time_point opened;
  int32_t hp = kBossHp;
  std::map<std::string, Own> players;
  std::vector<Gain> gains;  // oldest first, as the feed message lists them
};

Event& event() {
  static Event e;
  return e;
}

// Kept apart from the event, so coins outlast a newly opened one; reset clears both.
std::map<std::string, int32_t>& wallets() {
  static std::map<std::string, int32_t> all;
  return all;
}

// Indexed by the rival's number, so kOthers must not exceed the twelve names.
const char* kOtherNames[] = {"烈焰", "寒霜", "雷鸣", "疾风", "磐石", "流星",
                             "暗影", "圣光", "苍狼", "赤龙", "白虎", "玄武"};

// The home world the role plays for.
int32_t worldOf(GameSession& s) { return s.pack().worldId; }

// Damage and coins both fall steadily with the index, from 900000 and 96000 to 240000 and 19000 at
// index 11, so the rivals stand in the same order in both rankings.
int32_t otherDamage(int32_t i) { return 900000 - i * 60000; }
int32_t otherCoins(int32_t i) { return 96000 - i * 7000; }

// Gives the feed some first rows when it is empty. World and actor id use the same formulas as
// ranked, so a name in the feed matches its row in the rankings.
void seed(Event& e) {
  if (!e.gains.empty()) return;
  for (int32_t i = 0; i < kOthers; ++i) e.gains.push_back({2 + i % 3, 770001 + i, kOtherNames[i], 1000 + i * 900});
}

// Rounds up to whole seconds: 1 ms left counts as 1 and 1500 ms as 2, so 0 is reported only when
// the time has really run out. A time already past is raised to 0.
int32_t coolingLeft(const Own& own) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(own.coolUntil - Clock::now()).count();
  return static_cast<int32_t>(std::max<int64_t>(0, (ms + 999) / 1000));
}

Message state(int32_t value) { return {MsgKey::MsgId_Common_UpdateActivityState, Body().i32(kActivity).i32(value)}; }

// The role's place among the others by damage, from 1.
int32_t placeOf(const Own& own) {
  int32_t place = 1;
  for (int32_t i = 0; i < kOthers; ++i)
    if (otherDamage(i) > own.damage) ++place;
  return place;
}

Message myData(GameSession& s, const Own& own) {
  return {MsgKey::MsgId_Burn_MyData, Body()
                                         .i32(worldOf(s))
                                         .i32(own.damage)
                                         .i32(own.damage > 0 ? placeOf(own) : 0)
                                         .i32(own.coins)
                                         .i32(coolingLeft(own))
                                         .bytes()};
}

Message bossInfo(const Event& e) { return {MsgKey::MsgId_Burn_BossInfo, Body().i32(e.hp).i32(kBossHp).bytes()}; }

// The ranking rows: the others and the role where its damage puts it.
struct Ranked {
  int32_t world, actor, damage, coins;
  std::string name;
};
// Builds the rows both rankings share, sorted by falling damage. The role is appended before the
// sort and the sort is stable, so on equal damage it comes after the rival.
std::vector<Ranked> ranked(GameSession& s, const Role& role, const Own& own) {
  std::vector<Ranked> rows;
  for (int32_t i = 0; i < kOthers; ++i)
    rows.push_back({2 + i % 3, 770001 + i, otherDamage(i), otherCoins(i), kOtherNames[i]});
  if (own.damage > 0) rows.push_back({worldOf(s), role.actorId, own.damage, own.coins, role.name});
  std::stable_sort(rows.begin(), rows.end(), [](const Ranked& a, const Ranked& b) { return a.damage > b.damage; });
  return rows;
}

Message damageOrder(GameSession& s, const Role& role, const Own& own) {
  const auto rows = ranked(s, role, own);
  Body b;
  b.i32(static_cast<int32_t>(rows.size()));
  int32_t seq = 1;
  for (const auto& r : rows) b.i32(seq++).i32(r.world).i32(r.actor).i32(r.damage).str(r.name).i32(r.coins);
  return {MsgKey::MsgId_Burn_DamageOrder, b.bytes()};
}

Message coinOrder(GameSession& s, const Role& role, const Own& own) {
  auto rows = ranked(s, role, own);
  // Sorts the damage order again by coins; being stable, it keeps equal coins in order of damage.
  // Unlike damageOrder, the rows carry no sequence number.
  std::stable_sort(rows.begin(), rows.end(), [](const Ranked& a, const Ranked& b) { return a.coins > b.coins; });
  Body b;
  b.i32(static_cast<int32_t>(rows.size()));
  for (const auto& r : rows) b.i32(r.world).i32(r.actor).i32(r.damage).str(r.name).i32(r.coins);
  return {MsgKey::MsgId_Burn_CoinOrder, b.bytes()};
}

Message gainList(const Event& e) {
  Body b;
  b.i32(static_cast<int32_t>(e.gains.size()));
  for (const auto& g : e.gains) b.i32(g.world).i32(g.actor).str(g.name).i32(g.coins);
  return {MsgKey::MsgId_Burn_GainList, b.bytes()};
}

// Reading through the index operator creates an empty wallet for a user who had none, which sends
// 0.
Message coins(const Role& role) { return script::playerUpdate(role, {{Attr::Player_Coin, wallets()[role.user], {}}}); }

// Everything the boss screen draws: 801 to 807, and the role's coins.
std::vector<Message> stateMessages(GameSession& s, const Role& role) {
  Event& e = event();
  seed(e);
  Own& own = e.players[role.user];
  const auto since = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - e.opened).count();
  // Once the event's time has passed this stays at 0 instead of going negative.
  const int32_t left = static_cast<int32_t>(std::max<int64_t>(0, kEventSeconds - since));
  // A + C - B is what the client counts down.
  return {{MsgKey::MsgId_Burn_Progress, Body().i32(left).i32(1000).i32(1000).bytes()},
          {MsgKey::MsgId_Burn_PlayerNum, Body().i32(kOthers + 1).bytes()},
          bossInfo(e),
          myData(s, own),
          damageOrder(s, role, own),
          coinOrder(s, role, own),
          gainList(e),
          coins(role)};
}

Message pkAnswer(int32_t result, const std::string& text) {
  return {MsgKey::MsgId_Burn_PkBoss, Body().i8(result).str(text).bytes()};
}

// Sends the boss screen its answer with the reason first, then the session's general refusal of
// the fight.
std::vector<Message> refuseAttack(GameSession& s, const std::string& why) {
  return {pkAnswer(0, why), s.refuseFight("cross-server boss: " + why)};
}

// Tests the event, the weapon, the cooldown and the balance in turn, and takes payment only after
// the fight has been built. Boss health, damage and coins do not change here but when the fight is
// finished.
std::vector<Message> attack(GameSession& s, Role& role, int32_t weapon) {
  Event& e = event();
  if (!e.open || e.hp <= 0) return refuseAttack(s, "活动未开启");
  // Weapons are numbered from 1 on the wire; the check keeps weapon - 1 inside the table.
  if (weapon < 1 || weapon > static_cast<int32_t>(std::size(kWeapons))) return refuseAttack(s, "no such weapon");
  Own& own = e.players[role.user];
  if (coolingLeft(own) > 0) return refuseAttack(s, "冷却时间还未结束");
  const Weapon& w = kWeapons[weapon - 1];
  // A reference to the role's own field, so the price taken from it below is part of what
  // storeRole saves and of the update sent.
  int32_t& balance = w.currency == 0 ? role.money : role.gold;
  if (balance < w.price) return refuseAttack(s, w.currency == 0 ? "当前钻石不足" : "当前金币不足");
  FightBuilder::Request request;
  request.kind = 5;
  request.waves = {{kBossCard}};
  request.loot.exp = 30;
  request.loot.countDown = 3;
  std::string problem;
  auto built = FightBuilder::build(role, s.pack(), request, problem);
  // Leaving before the price is taken means a fight that cannot be built costs nothing.
  if (!built) return refuseAttack(s, problem);
  balance -= w.price;
  s.storeRole(role);
  // The callback runs after this function has returned, so it takes copies of the user and the
  // loot instead of references to them.
  const std::string user = role.user;
  const Bytes loot = built->loot;
  s.answerFinishWith([user, loot](GameSession& session) -> std::vector<Message> {
    // Role and event are fetched again, as either may have changed during the fight; the event may
    // even have been replaced, which would leave a captured Own dangling.
    auto now = session.role();
    if (!now) return {};
    Event& ev = event();
    Own& o = ev.players[user];
    // Health stops at 0, while the player is credited with the full damage and coins even when
    // less health was left.
    ev.hp = std::max(0, ev.hp - kDamage);
    o.damage += kDamage;
    o.coins += kCoinsPerAttack;
    // The cooldown starts when the fight ends, not when it was requested.
    o.coolUntil = Clock::now() + std::chrono::seconds(kCoolingSeconds);
    // The same amount goes to the event total above and to the wallet, which the shop draws on.
    wallets()[user] += kCoinsPerAttack;
    ev.gains.push_back({worldOf(session), now->actorId, now->name, kCoinsPerAttack});
    session.note("\"" + now->name + "\" hit the cross-server boss; " + std::to_string(ev.hp) + " HP left");
    return {Message{MsgKey::MsgId_Battle_UpdateLootInfo, loot},
            myData(session, o),
            bossInfo(ev),
            damageOrder(session, *now, o),
            coinOrder(session, *now, o),
            gainList(ev),
            coins(*now)};
  });
  // The attribute must name the same currency that balance refers to.
  const int32_t spent = w.currency == 0 ? Attr::Player_Money : Attr::Player_Gold;
  return {pkAnswer(1, ""), script::playerUpdate(role, {{spent, balance, {}}}),
          Message{MsgKey::MsgId_Battle_BattleReport, std::move(built->reports.front())}};
}

// Sells one row of the coin shop. The answer's code is 1 for a sale, 2 for unknown goods, 3 for
// too low a level and 4 for too few coins; a refusal changes nothing. After a sale come the
// answer, the bag, card or equipment list that changed, and the new coin balance.
std::vector<Message> buy(GameSession& s, Role& role, int32_t key) {
  auto row = shopRow(s.pack(), key);
  auto answer = [](int32_t result, const std::string& text) {
    return Message{MsgKey::MsgId_Burn_Buy, Body().i8(result).str(text).bytes()};
  };
  if (!row) return {answer(2, "no such goods")};
  if (role.level < row->levelLimit) return {answer(3, "等级不足")};
  // The wallet is not part of the role: the subtraction takes effect in the shared map at once,
  // while the goods need storeRole further down.
  int32_t& wallet = wallets()[role.user];
  if (wallet < row->coin) {
    s.note("coin shop: \"" + role.name + "\" has " + std::to_string(wallet) + " coins for a price of " +
           std::to_string(row->coin));
    return {answer(4, "铸币不足")};
  }
  wallet -= row->coin;
  std::vector<Message> out = {answer(1, "")};
  switch (row->type) {
    case 0: {
      // Items are stacked, so an id already held gains the count and a new entry is made only for
      // an id not held.
      auto held = std::find_if(role.items.begin(), role.items.end(), [&](const auto& i) { return i.first == row->id; });
      if (held == role.items.end())
        role.items.emplace_back(row->id, row->num);
      else
        held->second += row->num;
      out.push_back(growthworld::itemBag(role));
      break;
    }
    case 1: {
      int32_t guid = 0;
      // New cards are numbered above the highest guid held: with guids 3 and 7, buying two gives 8
      // and 9, and with no cards numbering starts at 1.
      for (const auto& c : role.cards) guid = std::max(guid, c.guid);
      for (int32_t i = 0; i < row->num; ++i) {
        OwnedCard c;
        c.guid = ++guid;
        c.cardId = row->id;
        role.cards.push_back(c);
      }
      out.push_back(script::cardList(role, s.pack()));
      break;
    }
    // Every type other than 0 and 1 is treated as equipment. Its guids come from a counter in the
    // role, so a number is not given out again after a piece is gone.
    default: {
      for (int32_t i = 0; i < row->num; ++i) {
        OwnedEquip eq;
        eq.equipId = row->id;
        eq.guid = role.nextEquipGuid++;
        role.equipment.push_back(eq);
      }
      out.push_back(equipmentworld::sync(role.equipment));
      break;
    }
  }
  s.storeRole(role);
  s.note("coin shop: \"" + role.name + "\" bought goods " + std::to_string(key));
  out.push_back(coins(role));
  return out;
}

}  // namespace

// Looks up without creating a wallet; an unknown user has 0.
int32_t coinsOf(const std::string& user) {
  auto it = wallets().find(user);
  return it == wallets().end() ? 0 : it->second;
}

// Forgets the event and the coins, but not the shop tables already read.
void reset() {
  event() = Event{};
  wallets().clear();
}

// Opening while the event is already open keeps the health, the results and the start time, and
// just announces the state again. A real start resets the event but leaves the wallets alone.
std::vector<Message> open(GameSession& session) {
  Event& e = event();
  if (!e.open) {
    e = Event{};
    e.open = true;
    e.opened = Clock::now();
  }
  session.note("cross-server boss event opened");
  return {state(1)};
}

std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body) {
  auto role = session.role();
  if (!role) return {};
  BodyReader r(body);
  switch (id) {
    case MsgKey::MsgId_Burn_PlayerEnter: {
      int32_t value = 0;
      // The byte has to be there, but its value is not used.
      if (!r.i8(value)) {
        session.note("810 without its byte; dropped");
        return {};
      }
      auto out = stateMessages(session, *role);
      // Only a session in the home world with a cross port set is sent on, so one already in the
      // cross world is not moved again. The full state is placed before the move in the answer.
      if (session.crossWorld() == 0 && session.crossPort() != 0) {
        // The event is fought in the cross world: the home world sends the session there.
        session.note("\"" + role->name + "\" enters the cross-server boss; moving to the cross world");
        out.push_back({MsgKey::MsgId_Common_ChangeToCross, Body()
                                                               .str(session.crossHost())
                                                               .i32(session.crossPort())
                                                               .u32(static_cast<uint32_t>(session.pack().worldId))
                                                               .i32(kCrossActivity)
                                                               .bytes()});
      }
      return out;
    }
    case MsgKey::MsgId_Burn_PkBoss: {
      int32_t weapon = 0;
      if (!r.i32(weapon)) return refuseAttack(session, "808 without its weapon");
      return attack(session, *role, weapon);
    }
    case MsgKey::MsgId_Burn_Buy: {
      int32_t key = 0;
      if (!r.i32(key)) return {{MsgKey::MsgId_Burn_Buy, Body().i8(2).str("809 without its key").bytes()}};
      return buy(session, *role, key);
    }
    case MsgKey::MsgId_Burn_BuyCD: {
      int32_t type = 0;
      if (!r.i32(type)) {
        session.note("811 without its type; dropped");
        return {};
      }
      // Charges only when a cooldown is running and the diamonds suffice. The answer has the same
      // form either way, and the client learns the outcome from the seconds left and the balance.
      Own& own = event().players[role->user];
      if (coolingLeft(own) > 0 && role->money >= kCleanCdPrice) {
        role->money -= kCleanCdPrice;
        // Setting the end to the present is enough, since coolingLeft gives 0 for a time that has
        // been reached.
        own.coolUntil = Clock::now();
        session.storeRole(*role);
      }
      return {myData(session, own), script::playerUpdate(*role, {{Attr::Player_Money, role->money, {}}})};
    }
    default:
      return {};
  }
}

}  // namespace devserver::burnbossworld
