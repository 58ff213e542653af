#pragma once
#include <cstdint>
#include <optional>

#include "arena/rankings/CallBoardNotice.h"
#include "arena/rankings/RankInfo.h"
#include "platform/core/EventDispatcher.h"
#include "session/models/IModenDispose.h"

namespace game {

// The leaderboards' data: one list per board as the server sent it last, the ranking call-board notices and
// the days the server has been open. Storing a board raises "back_updata_list" with the list.
class RankModel : public platform::EventDispatcher, public IModenDispose {
 public:
  static constexpr int32_t allCamp = 255;
  static constexpr int32_t allianceCamp = 1;
  static constexpr int32_t tribeCamp = 2;
  static constexpr int32_t totalNum = 10;
  static constexpr int32_t myRankLimit = 10;
  static constexpr int32_t openTimeSeven = 7;
  static constexpr int32_t openTimeFourteen = 14;
  static constexpr int32_t openLevel = 35;

  static constexpr const char* BACK_UPDATA_LIST = "back_updata_list";    // RankList
  static constexpr const char* UPDATA_NOTICE = "updata_notice";          // RankNoticeList
  static constexpr const char* CHECK_CHANGE_RANK = "check_change_rank";  // int32_t camp filter

  // The boards, absent until their first reply.
  std::optional<RankList> levelList;
  std::optional<RankList> honourList;
  std::optional<RankList> fightPower;
  std::optional<RankList> eliteBarrier;
  std::optional<RankList> cardQuanlity;
  std::optional<RankList> equipment;
  std::optional<RankList> lottery;
  std::optional<RankList> towerPos;

  // The board field a reply id stores into (461 to 468), or nullptr.
  std::optional<RankList>* listOf(int32_t msgId);
  // Stores a board and raises "back_updata_list".
  void setList(int32_t msgId, RankList list);

  const RankNoticeList& noticeData() const { return noticeData_; }
  void setNoticeData(RankNoticeList list);

  // Whole days since the server opened, by message 90 and the server clock; 0 before 90.
  int32_t openTime() const;

  // The rows of list whose camp is camp, in their order.
  static RankList filteCamp(const RankList& list, int32_t camp);

  void dispose() override {}

 private:
  RankNoticeList noticeData_;
};

}  // namespace game
