#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BattlefieldFixture.h"
#include "campwar/campwar/CampWarCtrl.h"
#include "campwar/campwar/CampWarModel.h"
#include "campwar/campwar/ProtocalCampBattle.h"
#include "campwar/campwar/WarSelfInfo.h"

namespace campwartest {

using peer::Body;
using peer::Bytes;

constexpr int32_t kSelf = 7;
inline const char* kSelfName = "自己";

// A hall member as 564 writes it.
struct Member {
  int32_t id = 0, camp = 1, level = 10;
  std::string name = "甲";
};
inline Bytes hall(const std::vector<Member>& rows) {
  Body b;
  for (const auto& m : rows) b.i32(m.id).i8(m.camp).i8(m.level).str(m.name);
  return b;
}

// One side of a fight as 567 writes it.
struct Side {
  int32_t id = 0, camp = 1;
  std::string name = "甲";
  int32_t streak = 1, gold = 10, honour = 5;
};
inline Bytes fight(const Side& w, const Side& l, int32_t extra = 0) {
  Body b;
  for (const Side* s : {&w, &l}) b.i32(s->id).i8(s->camp).str(s->name).i8(s->streak).i32(s->gold).i32(s->honour);
  b.i32(extra);
  return b;
}

struct Bye {
  int32_t id = 0, camp = 1;
  std::string name = "甲";
  int32_t gold = 8, honour = 0;
};
inline Bytes byes(const std::vector<Bye>& rows) {
  Body b;
  for (const auto& r : rows) b.i32(r.id).i8(r.camp).str(r.name).i32(r.gold).i32(r.honour);
  return b;
}

struct Top {
  int32_t id = 0;
  std::string name = "甲";
  int32_t streak = 0;
};
inline Bytes tops(const std::vector<Top>& rows) {
  Body b;
  for (const auto& r : rows) b.i32(r.id).str(r.name).i8(r.streak);
  return b;
}

inline Bytes bless(const std::vector<std::vector<int32_t>>& rows) {
  Body b;
  for (const auto& r : rows) b.i8(r[0]).i8(r[1]).i8(r[2]).i32(r[3]);
  return b;
}

inline Bytes selfData(int32_t cw, int32_t maxcw, int32_t wins, int32_t loses, int32_t inspires, int32_t gold,
                      int32_t honour, int32_t elapsedMs) {
  return Body().i8(cw).i8(maxcw).i8(wins).i8(loses).i8(inspires).i32(gold).i32(honour).i32(elapsedMs);
}

// The shell over the dev pack with camp war wired, connected to the scripted server; a level-20 alliance
// player whose role id is kSelf.
class CampWarFixture : public bosstest::BattlefieldFixture {
 protected:
  void SetUp() override {
    BattlefieldFixture::SetUp();
    auto& p = game::PlayerCtrl::getInstance().playerData;
    p.Player_ActorId = kSelf;
    p.Player_Name = std::string(kSelfName);
  }
  static game::CampWarModel& war() { return game::CampWarModel::getInstance(); }
  static game::WarSelfInfo& self() { return game::WarSelfInfo::Instance(); }
  static std::vector<int32_t> ids(const std::vector<game::PlayerInfoPtr>& list) {
    std::vector<int32_t> out;
    for (const auto& p : list) out.push_back(p->actorId);
    return out;
  }
  // Rounds 4 and 3 with three fights, two of them the player's, then round 6 waiting for the next report: the
  // kept tags are 4, 0, 3 so far.
  static void roundsFourThreeSix() {
    dispatch(572, Body().i32(4));
    dispatch(567, fight({1}, {kSelf, 1, kSelfName}));
    dispatch(567, fight({2}, {3}));
    dispatch(572, Body().i32(3));
    dispatch(567, fight({kSelf, 1, kSelfName}, {3}));
    dispatch(572, Body().i32(6));
  }
  static std::vector<int32_t> tags(const std::vector<game::CampReport>& list) {
    std::vector<int32_t> out;
    for (const auto& r : list) out.push_back(r.round);
    return out;
  }
};

}  // namespace campwartest
