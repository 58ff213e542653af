/*
 * Holds the latest list of each board and tells listeners when one is replaced. listOf maps a
 * reply id to its field; setList stores there before it dispatches, so a listener that reads the
 * field already finds the new list.
 */
#include "arena/rankings/RankModel.h"

#include "session/net/MsgKey.h"
#include "session/protocal/ProtocalCommonInfo.h"

namespace game {

std::optional<RankList>* RankModel::listOf(int32_t msgId) {
  switch (msgId) {
    case MsgKey::MsgId_Ranking_Level:
      return &levelList;
    case MsgKey::MsgId_Ranking_Honour:
      return &honourList;
    case MsgKey::MsgId_Ranking_FightPower:
      return &fightPower;
    case MsgKey::MsgId_Ranking_EliteBarrier:
      return &eliteBarrier;
    case MsgKey::MsgId_Ranking_CardQuanlity:
      return &cardQuanlity;
    case MsgKey::MsgId_Ranking_Equipment:
      return &equipment;
    case MsgKey::MsgId_Ranking_Lottery:
      return &lottery;
    case MsgKey::MsgId_Ranking_TowerPos:
      return &towerPos;
    default:
      return nullptr;
  }
}

void RankModel::setList(int32_t msgId, RankList list) {
  auto* slot = listOf(msgId);
  // An id without a board is dropped, and no event is raised.
  if (!slot) return;
  *slot = std::move(list);
  // The event carries the RankList itself, not the optional around it, because RankCtrl::onBoard
  // casts to that exact type.
  dispatchEventWith(BACK_UPDATA_LIST, false, **slot);
}

void RankModel::setNoticeData(RankNoticeList list) {
  noticeData_ = std::move(list);
  dispatchEventWith(UPDATA_NOTICE, false, noticeData_);
}

int32_t RankModel::openTime() const { return ProtocalCommonInfo::getInstance().serverOpenDays(); }

RankList RankModel::filteCamp(const RankList& list, int32_t camp) {
  RankList out;
  for (const auto& row : list)
    if (row && row->camp == camp) out.push_back(row);
  return out;
}

}  // namespace game
