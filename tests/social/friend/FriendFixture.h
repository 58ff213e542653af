/*
 * Builds friend messages as raw bytes and provides the world the friend tests run in. A test fills
 * a Rec, one of the record forms turns it into bytes through the shared block writers, and the
 * result is either dispatched straight to the client or sent by the scripted server. The writers
 * append to the Body they are given and return it, so the order of the calls is the order on the
 * wire. The fixture installs the wiring and tables before it sets the clock and player and
 * connects, and the static helpers reach the client's singletons.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "campaign/CampaignFixture.h"
#include "peer/GamePeer.h"
#include "social/friend/FriendModel.h"
#include "social/friend/FriendWiring.h"
#include "social/friend/ProtocalFriendInfo.h"
#include "tables/utils/Utils.h"

namespace friendtest {

using peer::Body;
using peer::Bytes;

// One friend, application or stranger as the wire carries it.
struct Rec {
  int32_t actor = 0;
  std::string name = "友";
  // The values are bits: 3 puts the record in both lists and 0 in neither.
  int32_t flags = 2;  // 1 an application, 2 a friend
  int32_t card = 101;
  int32_t level = 10;
  int32_t cardLevel = 5;
  // Records with a higher world sort first, so 0 comes behind the rest.
  int32_t world = 1;
  int32_t login = 1000;
  int32_t battleTime = 0;
  int32_t sendStamina = 0;
  int32_t acceptStamina = 0;         // already taken today
  int32_t sendStaminaTime = 0;       // when the friend sent stamina; 0 nothing waiting
  std::vector<int32_t> equips = {};  // equipment ids, up to six; the rest are empty slots
  int32_t hp = 900, attack = 300;
  int32_t equipLevel = 3, recast = 20;  // of every worn piece
};

// The second value is the card's guid, derived from the player: actor 42 gives 420. The 1011 is
// the captain skill, which baseTables() names in "buff".
inline Body& cardBlock(Body& b, const Rec& r) {
  return b.i32(r.card).i32(r.actor * 10).i32(0).i16(0).i16(1011).i8(1).i8(r.cardLevel);
}

// Writes six slots of 20 bytes whatever is worn. Level and recast value are written for empty
// slots too, so a bad recast value reaches the reader even without equipment.
inline Body& equipBlock(Body& b, const Rec& r) {
  for (size_t slot = 0; slot < 6; ++slot) {
    const int32_t id = slot < r.equips.size() ? r.equips[slot] : 0;
    b.i32(id).i32(r.equipLevel).i32(1).i32(r.recast).i32(0);
  }
  return b;
}

// The name field is 64 bytes wide and padded with zeros. The copy does not check the length, so a
// name must fit in 64 bytes, not characters: a Chinese character takes three in UTF-8.
inline Body& name64(Body& b, const std::string& name) {
  Bytes field(64, 0);
  std::copy(name.begin(), name.end(), field.begin());
  return b.raw(field);
}

inline Body& tail(Body& b, const Rec& r) { return b.i32(0).i32(r.hp).i32(r.attack); }

// The longest form, 252 bytes: 84 up to the rank, 18 of card, 18 of flags, stamina and battle
// time, 120 of equipment and 12 of tail. The flags decide which list the record joins.
inline Bytes friendRecord(const Rec& r) {
  Body b;
  b.i32(r.actor);
  name64(b, r.name).i16(r.level).i32(5000).i32(r.login).i32(r.world).i8(1).i8(3);
  cardBlock(b, r).i32(r.flags).i8(r.sendStamina).i8(r.acceptStamina).i32(r.sendStaminaTime).i32(0).i32(r.battleTime);
  return tail(equipBlock(b, r), r).bytes();
}

// Carries no login, world, camp, rank or flags, so the reader leaves the world at 0.
inline Bytes assistRecord(const Rec& r) {
  Body b;
  b.i32(r.actor);
  name64(b, r.name).i16(r.level).i32(5000);
  return tail(equipBlock(cardBlock(b, r), r), r).bytes();
}

// A friend record without the flags and stamina fields; the client has to work out by itself
// whether the player found is a friend.
inline Bytes findRecord(const Rec& r) {
  Body b;
  b.i32(r.actor);
  name64(b, r.name).i16(r.level).i32(5000).i32(r.login).i32(r.world).i8(1).i8(3);
  return tail(equipBlock(cardBlock(b, r), r), r).bytes();
}

// No count is written in front: the reader takes records until the body ends, and an empty list
// gives an empty body.
inline Bytes records(const std::vector<Rec>& list, Bytes (*form)(const Rec&) = friendRecord) {
  Body b;
  for (const auto& r : list) b.raw(form(r));
  return b.bytes();
}

// The campaign's world with the friends wired, connected to a scripted game server, at a set server time.
class FriendFixture : public campaigntest::CampaignFixture {
 public:
  static constexpr int64_t kNowSeconds = 1'700'000'000;

 protected:
  void SetUp() override {
    CampaignFixture::SetUp();
    game::FriendWiring::install();
    loadTables(baseTables());
    // With an offset of zero, the wall time set on the next line is the server time as well.
    game::Utils::setClockOffsetSource([] { return 0.0; });
    clock->setWallMs(kNowSeconds * 1000);
    // Level 1 selects the first "exp" row, hence the friend limit of 3 in the screen's texts.
    player().Player_Level = 1;
    player().Player_ActorId = 500;
    ASSERT_TRUE(cardstest::connectTo(server));
  }
  // The tables every friend test reads; a test that needs more loads these with its own.
  static std::map<std::string, std::string> baseTables() {
    return {
        {"card", cardstest::kCardTable},
        {"exp", "Level,BagSize,FriendLimit\nkey,i16,i16\n1,30,3\n10,30,5\n"},
        {"coef", "Name,Param1\nstr,i32\nShop_BuyStamina,25\n"},
        {"barrier", campaigntest::barrierTable()},
        {"buff", "Id,Name\nkey,nstr\n1011,铁壁\n"},
    };
  }
  // Hands over the base tables and the extra ones as one set; an extra table with a base name
  // replaces it.
  static void loadMore(std::map<std::string, std::string> more) {
    auto all = baseTables();
    for (auto& [k, v] : more) all[k] = std::move(v);
    loadTables(all);
  }
  // Passes once at least n messages of this id have arrived, so an exact count needs its own
  // check. A failed assertion here leaves only this helper, and the calling test goes on.
  void waitFor(int32_t id, size_t n = 1) {
    ASSERT_TRUE(peer::pumpUntil([&] { return server.count(id) >= n; })) << id;
  }
  static game::FriendModel& model() { return game::ModenManager::getInstance().initFriendModel(); }
  static game::ProtocalFriendInfo& proto() { return game::ProtocalFriendInfo::getInstance(); }
  // Keeps the order of the list, so it serves the sorting checks as well as the membership checks.
  static std::vector<int32_t> ids(const game::FriendList& list) {
    std::vector<int32_t> out;
    for (const auto& f : list) out.push_back(f->Common_ActorId);
    return out;
  }
  peer::GamePeer server;
};

}  // namespace friendtest
