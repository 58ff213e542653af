#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "cards/CardsFixture.h"
#include "devserver/SessionScript.h"
#include "goddess/GoddessModel.h"
#include "goddess/GoddessWiring.h"
#include "goddess/ProtocalGoddessSystem.h"

namespace goddesstest {

using peer::Body;
using peer::Bytes;

// One goddess as the dev server writes her: guid, card id, level and the two goddess lock bits.
struct God {
  int32_t guid = 0;
  int32_t id = 101;
  int32_t level = 1;
  uint32_t lock = 0;  // 1 activated, 2 in battle
};

inline Bytes godRecord(const God& g) {
  devserver::OwnedCard c;
  c.guid = g.guid;
  c.cardId = g.id;
  c.level = g.level;
  c.lock = g.lock;
  devserver::CardStats stats;
  stats.id = g.id;
  stats.maxHp = 500;
  return devserver::script::cardBlock(c, stats);
}

// A halo block: guid, halo skill, then the buffs of slots 1 to 9.
inline Body& halo(Body& b, int32_t guid, int32_t skill, std::vector<int32_t> buffs = {}) {
  buffs.resize(9, 0);
  b.i32(guid).i32(0).i32(skill);
  for (int32_t v : buffs) b.i32(v);
  return b;
}

// The whole list: records first, then one halo block per goddess (skill 7000 + guid, slot 1 = guid).
inline Bytes listBody(const std::vector<God>& gods) {
  Body b;
  b.i32(static_cast<int32_t>(gods.size()));
  for (const auto& g : gods) b.raw(godRecord(g));
  for (const auto& g : gods) halo(b, g.guid, 7000 + g.guid, {g.guid});
  return b.bytes();
}

class GoddessFixture : public cardstest::CardsFixture {
 protected:
  void SetUp() override {
    CardsFixture::SetUp();
    game::GoddessWiring::install();
  }
  game::GoddessModel& model() { return game::ModenManager::getInstance().initGoddessModel(); }
  game::ProtocalGoddessSystem& proto() { return game::ProtocalGoddessSystem::getInstance(); }
  std::vector<double> godGuids() {
    std::vector<double> out;
    for (const auto& c : model().godCardList) out.push_back(c->Card_Guid);
    return out;
  }
  int32_t skillOf(double guid) {
    auto c = model().getGodCardByGuid(guid);
    return c ? c->CardGoddess_Skill : -1;
  }
  std::vector<std::string> toasts() {
    std::vector<std::string> out;
    for (const auto& [t, type] : log.messages) out.push_back(t);
    return out;
  }
};

}  // namespace goddesstest
