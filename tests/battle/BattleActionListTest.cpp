#include <gtest/gtest.h>

#include <vector>

#include "battle/report/BattleActionPacker.h"
#include "session/net/Order.h"

namespace {

// Skill records (type 1): source, then the skill id as a little-endian int32.
std::vector<uint8_t> skills(std::initializer_list<int> ids) {
  std::vector<uint8_t> out;
  for (int id : ids) out.insert(out.end(), {1, 3, uint8_t(id), uint8_t(id >> 8), 0, 0});
  return out;
}

void read(game::BattleActionPacker& p, const std::vector<uint8_t>& bytes) {
  game::Order body(bytes.data(), bytes.size());
  p.readData(body);
}

// The stream's records share one array: a record handed out stays what it was when the stream is read anew,
// copied, or changed in the copy.
TEST(BattleActionList, RecordsHandedOutKeepTheStreamTheyCameFrom) {
  game::BattleActionPacker stream;
  read(stream, skills({501, 502, 503}));
  const auto first = stream.actionPacker[0];
  const auto last = stream.actionPacker[2];

  game::BattleActionPacker copy;
  copy.clone(stream);
  copy.actionPacker[0]->Skill_Id = 900;
  EXPECT_EQ(first->Skill_Id, 501);

  read(stream, skills({601}));
  ASSERT_EQ(stream.actionPacker.size(), 1u);
  EXPECT_EQ(stream.actionPacker[0]->Skill_Id, 601);
  EXPECT_EQ(first->Skill_Id, 501);
  EXPECT_EQ(last->Skill_Id, 503);
  ASSERT_EQ(copy.actionPacker.size(), 3u);
  EXPECT_EQ(copy.actionPacker[0]->Skill_Id, 900);
  EXPECT_EQ(copy.actionPacker.record(2).Skill_Id, 503);

  // A stream of records shorter than the reader's guess of their length grows its array and keeps them all.
  std::vector<uint8_t> bouts;
  for (int i = 0; i < 100; ++i) bouts.insert(bouts.end(), {5, uint8_t(i)});
  read(stream, bouts);
  ASSERT_EQ(stream.actionPacker.size(), 100u);
  int n = 0;
  for (const auto& a : stream.actionPacker) EXPECT_EQ(a->Bout_Cnt, n++);
}

}  // namespace
