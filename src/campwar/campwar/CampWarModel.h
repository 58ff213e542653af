#pragma once
#include <cstdint>
#include <vector>

#include "campwar/campwar/PlayerInfo.h"
#include "platform/core/EventDispatcher.h"

namespace game {

// One kept report: the winner (or the player who had a bye), the loser (none for a bye) and the round
// number to show above it (0 or less shows none).
struct CampReport {
  PlayerInfoPtr winner;
  PlayerInfoPtr loser;
  int32_t round = 0;
};

// One row of the fury and blessing message (571).
struct CampBless {
  int32_t camp = 0;
  int32_t anger = 0;
  int32_t blessTimes = 0;  // 0: the camp has no blessing
  int32_t winTimes = 0;
};

// What the server pushes about a running camp war. Lives for the whole run; only the return button of the
// screen clears its lists. A camp value of 2 means the tribe, any other the alliance.
class CampWarModel : public platform::EventDispatcher {
 public:
  static constexpr int32_t LM = 1;
  static constexpr int32_t BL = 2;
  static constexpr int32_t EVENT_SECONDS = 1800;
  static constexpr int32_t FURY_FULL = 100;
  static constexpr int64_t END_DELAY_MS = 20000;
  static constexpr int32_t MIN_LEVEL = 15;

  static constexpr const char* CAMP_LIST_CHANGE = "camp_list_change";
  static constexpr const char* BACK_REPORT = "back_report";
  static constexpr const char* UPDATA_SELFINFO = "updata_selfinfo";
  static constexpr const char* CAMP_BLESSING = "Camp_Blessing";  // the CampBless row as parameter
  static constexpr const char* STRTE_TIME = "strte_time;";

  static CampWarModel& getInstance();

  int32_t campWarType = 0;  // 0 home server, 1 cross server
  int32_t state = 0;
  int32_t boxType = 1;  // 1 own reports, 0 all reports
  int32_t loses_bl = 0, loses_lm = 0;
  int32_t win_bl = 0, win_lm = 0;
  int32_t round = 0;
  std::vector<PlayerInfoPtr> campList;
  std::vector<PlayerInfoPtr> topcwList;
  std::vector<CampReport> reportList;

  void clearData();
  bool hasPlayer(int32_t actorId) const;
  void removePlayer(int32_t actorId);
  // Members not yet present join the hall; one "camp_list_change" after all.
  void addPlayers(const std::vector<PlayerInfoPtr>& rows);
  std::vector<PlayerInfoPtr> getCampList(int32_t camp) const;
  void setPlayerState(const PlayerInfo& info);
  // A non-empty list replaces the top list, each entry taking its camp from the hall.
  void setTopcwList(std::vector<PlayerInfoPtr> rows);
  void addReportList(const PlayerInfoPtr& winner, const PlayerInfoPtr& loser, int32_t roundTag);
  // Whether a report is kept under the current type's rule.
  bool keeps(const PlayerInfo& a, const PlayerInfo* b) const;
  std::vector<CampReport> getReportlist() const;
  // The round tags of getReportlist, one per kept report, without a copy of the reports.
  std::vector<int32_t> reportTags() const;
  std::vector<CampReport> getmyReportlist() const;
  uint32_t startTime() const { return startTime_; }
  void setStartTime(uint32_t ms);
  int32_t getRetime() const;
  void setStateType(int32_t activity, int32_t state);
  void endCampWar();
  void setBless(const CampBless& row);

  static bool isTribe(int32_t camp) { return camp == BL; }

 private:
  void sortTop();
  static int32_t selfActorId();
  uint32_t startTime_ = 0;
};

}  // namespace game
