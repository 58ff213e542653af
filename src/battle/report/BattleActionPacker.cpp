#include "battle/report/BattleActionPacker.h"

#include "session/net/Order.h"

namespace game {

void BattleActionPacker::readData(Order& body) {
  actionPacker.clear();
  deathDic.clear();
  // One block holds every record; the list's pointers share it, so a long stream is one allocation.
  auto block = std::make_shared<std::vector<BattleActionInfo>>();
  block->reserve(body.bytesAvailable() / 4 + 1);
  while (body.bytesAvailable() > 0) {
    BattleActionInfo& info = block->emplace_back();
    info.Common_Type = body.readByte();
    info.isLeft = isLeft;
    info.readFields(body);
    if (info.Common_Type == MsgKey::BattleAction_Death) deathDic.insert(info.Common_SrcPos());
    if (info.Common_Type == MsgKey::BattleAction_Revive) deathDic.erase(info.Common_SrcPos());
  }
  actionPacker.reserve(block->size());
  for (auto& info : *block) actionPacker.emplace_back(block, &info);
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
