#include "battle/report/BattleActionPacker.h"

#include "session/net/Order.h"

namespace game {

void BattleActionPacker::readData(Order& body) {
  actionPacker.clear();
  deathDic.clear();
  while (body.bytesAvailable() > 0) {
    auto info = std::make_shared<BattleActionInfo>();
    info->Common_Type = body.readByte();
    info->isLeft = isLeft;
    info->readFields(body);
    if (info->Common_Type == MsgKey::BattleAction_Death) deathDic.insert(info->Common_SrcPos());
    if (info->Common_Type == MsgKey::BattleAction_Revive) deathDic.erase(info->Common_SrcPos());
    actionPacker.push_back(std::move(info));
  }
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
