#include "battle/report/BattleActionPacker.h"

#include <array>
#include <string>

#include "session/net/Order.h"

namespace game {

void BattleActionPacker::readData(Order& body) {
  actionPacker.clear();
  deathDic.clear();
  // One block holds every record; the list's pointers share it, so a long stream is one allocation.
  auto block = std::make_shared<std::vector<BattleActionInfo>>();
  block->reserve(body.bytesAvailable() / 4 + 1);
  // One bounds check per record: its type gives its length.
  const uint8_t* data = body.data();
  const size_t end = body.length();
  size_t pos = body.position();
  while (pos < end) {
    const int32_t type = static_cast<int8_t>(data[pos]);
    const size_t n = BattleActionInfo::fieldBytes(type);
    if (end - pos - 1 < n) {
      body.setPosition(pos);
      throw platform::EofError("action record at " + std::to_string(pos) + " passes the end of the body");
    }
    BattleActionInfo& info = block->emplace_back();
    info.Common_Type = type;
    info.isLeft = isLeft;
    info.readFields(data + pos + 1);
    pos += 1 + n;
    if (type == MsgKey::BattleAction_Death) deathDic.insert(info.Common_SrcPos());
    if (type == MsgKey::BattleAction_Revive) deathDic.erase(info.Common_SrcPos());
  }
  body.setPosition(pos);
  // The pointers take their shares of the block from eight counts in turn: releasing one count over and over
  // waits on its own last write at every pointer, eight in turn do not.
  std::array<std::shared_ptr<const void>, 8> owners;
  for (auto& o : owners) o = std::make_shared<std::shared_ptr<std::vector<BattleActionInfo>>>(block);
  actionPacker.reserve(block->size());
  for (size_t i = 0; i < block->size(); ++i) actionPacker.emplace_back(owners[i % owners.size()], &(*block)[i]);
}

void BattleActionPacker::clone(const BattleActionPacker& other) {
  if (&other == this) return;
  curAction = -1;
  isLeft = other.isLeft;
  std::vector<ActionPtr> copy;
  copy.reserve(other.actionPacker.size());
  for (const auto& a : other.actionPacker) {
    auto c = std::make_shared<BattleActionInfo>();
    c->clone(*a);
    copy.push_back(std::move(c));
  }
  actionPacker = std::move(copy);
  deathDic = other.deathDic;
}

}  // namespace game
