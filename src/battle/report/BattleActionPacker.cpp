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
    if (type == MsgKey::BattleAction_Death) deathDic.insert(info.Common_SrcPos());
    if (type == MsgKey::BattleAction_Revive) deathDic.erase(info.Common_SrcPos());
  }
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
