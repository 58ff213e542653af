#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "battle/report/BattleActionPacker.h"
#include "platform/core/ByteArray.h"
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

// Every field of a record, positions as read.
std::vector<int32_t> fields(const game::BattleActionInfo& a) {
  return {a.Common_Type, a.isLeft,  a.Common_SrcPos(), a.Skill_DesPos(), a.Common_Hp,   a.Common_Flags, a.Skill_Id,
          a.Bout_Cnt,    a.Buff_Id, a.DropItem_Type,   a.DropCard_Id,    a.DropItem_Id, a.DropEquip_Id, a.Goddess_Fury};
}

// A long stream is read in runs of records that need no check against the body's end, its last bytes record by
// record. Each record of a stream of every type (unknown ones too, negative type bytes among them, and runs of
// short records that outgrow the reader's guess) reads the same as that record alone, from either side; a cut
// inside a record throws at that record's start and keeps the ones before.
TEST(BattleActionList, ALongStreamReadsEachRecordAsItReadsAlone) {
  std::mt19937 rng(11);
  std::vector<uint8_t> bytes;
  std::vector<size_t> starts;
  for (int i = 0; i < 600; ++i) {
    const uint8_t type = i % 7 == 6 ? uint8_t(rng()) : (i / 40 % 3 == 2 ? 5 : uint8_t(rng() % 15));
    starts.push_back(bytes.size());
    bytes.push_back(type);
    for (size_t f = game::BattleActionInfo::fieldBytes(int8_t(type)); f; --f) bytes.push_back(uint8_t(rng()));
  }
  for (int side : {0, 1}) {
    SCOPED_TRACE(side);
    game::BattleActionPacker whole;
    whole.isLeft = side;
    read(whole, bytes);
    ASSERT_EQ(whole.actionPacker.size(), starts.size());
    for (size_t i = 0; i < starts.size(); ++i) {
      const size_t end = i + 1 < starts.size() ? starts[i + 1] : bytes.size();
      game::BattleActionPacker alone;
      alone.isLeft = side;
      read(alone, std::vector<uint8_t>(bytes.begin() + long(starts[i]), bytes.begin() + long(end)));
      ASSERT_EQ(alone.actionPacker.size(), 1u);
      EXPECT_EQ(fields(whole.actionPacker.record(i)), fields(alone.actionPacker.record(0))) << "record " << i;
    }
    for (size_t cut = bytes.size() - 60; cut < bytes.size(); ++cut) {
      game::BattleActionPacker part;
      part.isLeft = side;
      game::Order body(bytes.data(), cut);
      const size_t kept = size_t(std::lower_bound(starts.begin(), starts.end(), cut) - starts.begin());
      const bool atRecord = std::binary_search(starts.begin(), starts.end(), cut);
      if (atRecord) {
        part.readData(body);
        EXPECT_EQ(part.actionPacker.size(), kept);
      } else {
        EXPECT_THROW(part.readData(body), platform::EofError);
        EXPECT_EQ(body.position(), starts[kept - 1]);
        ASSERT_EQ(part.actionPacker.size(), kept - 1);
      }
      for (size_t i = 0; i < part.actionPacker.size(); i += 37)
        EXPECT_EQ(fields(part.actionPacker.record(i)), fields(whole.actionPacker.record(i)));
    }
  }
}

}  // namespace
