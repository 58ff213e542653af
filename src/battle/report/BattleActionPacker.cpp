#include "battle/report/BattleActionPacker.h"

#include <string>

#include "session/net/Order.h"

namespace game {

std::vector<BattleActionInfo>& BattleActionList::reset(size_t expected) {
  records_ = std::make_shared<std::vector<BattleActionInfo>>();
  records_->reserve(expected);
  return *records_;
}

void BattleActionPacker::readData(Order& body) {
  deathDic.clear();
  // One bounds check per record: its type gives its length.
  const uint8_t* data = body.data();
  const size_t end = body.length();
  size_t pos = body.position();
  // Most records are several bytes long; a stream of shorter ones grows the array as it goes.
  std::vector<BattleActionInfo>& records = actionPacker.reset((end - pos) / 4 + 1);
  // Deaths and revives of the battle positions are noted in a mask and go into the set once at the end;
  // others (a position off the field) go straight in, in their order.
  uint32_t dead = 0;
  auto mark = [&](int32_t at, bool died) {
    if (at >= 0 && at < 32) {
      const uint32_t bit = 1u << at;
      dead = died ? dead | bit : dead & ~bit;
    } else if (died) {
      deathDic.insert(at);
    } else {
      deathDic.erase(at);
    }
  };
  while (pos < end) {
    const int32_t type = static_cast<int8_t>(data[pos]);
    const size_t n = BattleActionInfo::fieldBytes(type);
    if (end - pos - 1 < n) {
      body.setPosition(pos);
      throw platform::EofError("action record at " + std::to_string(pos) + " passes the end of the body");
    }
    BattleActionInfo& info = records.emplace_back();
    info.Common_Type = type;
    info.isLeft = isLeft;
    info.readFields(data + pos + 1);
    pos += 1 + n;
    if (type == MsgKey::BattleAction_Death || type == MsgKey::BattleAction_Revive) [[unlikely]]
      mark(info.Common_SrcPos(), type == MsgKey::BattleAction_Death);
  }
  for (int32_t at = 0; at < 32; ++at)
    if (dead >> at & 1) deathDic.insert(at);
  body.setPosition(pos);
}

void BattleActionPacker::clone(const BattleActionPacker& other) {
  if (&other == this) return;
  curAction = -1;
  isLeft = other.isLeft;
  // Every field as it stands: positions are already mirrored.
  std::vector<BattleActionInfo>& copy = actionPacker.reset(other.actionPacker.size());
  if (const BattleActionInfo* from = other.actionPacker.data()) copy.assign(from, from + other.actionPacker.size());
  deathDic = other.deathDic;
}

}  // namespace game
