#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arena/HeroesInfo.h"
#include "arena/RecordInfo.h"
#include "arena/WarNode.h"
#include "platform/core/EventDispatcher.h"
#include "session/models/IModenDispose.h"
#include "tables/csv/CsvRow.h"

namespace game {

// The arena's state on the client and the program's lookup of military ranks (names, icons), room and
// ladder rewards, and the title of the next player-versus-player fight. Only ProtocalArenaInfo writes the
// fields it reads from the wire; the screens write their own few.
class ArenaModel : public platform::EventDispatcher, public IModenDispose {
 public:
  static constexpr int32_t ROOMTYPE_DOMAIN = 0;
  static constexpr int32_t ROOMTYPE_ARENA = 1;
  static constexpr int32_t ROOMTYPE_MIXED = 2;
  static constexpr int32_t ROOM_HALL = 3;
  static constexpr int32_t ROOM_SIMPLE = 0, ROOM_NORMAL = 1, ROOM_HARD = 2;
  static constexpr int32_t ROOMID_MIXED1 = 6, ROOMID_MIXED2 = 7, ROOMID_MIXED3 = 8, ROOMID_MIXED4 = 9,
                           ROOMID_MIXED5 = 10;
  static constexpr int32_t CAMP_ALLIANCE = 1, CAMP_TRIBE = 2;
  // Free ladder challenges a day.
  static constexpr int32_t FREE_CHALLENGES = 15;

  static constexpr const char* INIT_ARENA_INFO = "init_arena_info";
  static constexpr const char* UPDATE_ROOMLIST = "update_roomlist";
  static constexpr const char* DOMIN_INFO = "domin_info";
  static constexpr const char* UPDATA_SELFINFO = "updata_selfInfo";
  static constexpr const char* CHALLENGELIST_CHANGE = "challengeList_change";
  static constexpr const char* UPDATA_HEROESLIST = "updata_heroesList";
  static constexpr const char* RESULT_BUYCD = "result_buycd";
  static constexpr const char* UPDATA_NOTICE = "updata_notice";
  static constexpr const char* UPDATE_HONOUR = "update_honour";
  static constexpr const char* ROLL_NOTICE = "roll_notice";
  static constexpr const char* FIELD_CLICK = "fieldClick";
  // The answer of 505 (bool), raised after it is applied.
  static constexpr const char* GAIN_RANK_RESULT = "gain_rank_result";

  // The room state of 501.
  struct DuelInfo {
    int32_t nRoomType = 0;
    int32_t nRoomId = 0;
    int32_t nBattleLv = 0;
    int32_t nHonour = 0;
    int32_t nBattleNum = 0;
    int32_t isGainRank = 0;
    int32_t time = 0;
    bool isOccupationRoom = false;
  };
  // The domain state of 509.
  struct DomainInfo {
    int32_t nRoomId = 0;
    int32_t nHonour = 0;
    int32_t nBattleNum = 0;
    int32_t nRoomType() const { return ROOMTYPE_DOMAIN; }
  };

  using HeroesList = std::vector<HeroesInfoPtr>;
  using RecordList = std::vector<RecordInfoPtr>;

  ArenaModel();
  // Fills the rank and room lists once the tables are loaded; nothing before, nothing after the first fill.
  void init();
  bool inited() const { return inited_; }
  void dispose() override {}

  // --- lookups --------------------------------------------------------------------------------------------
  CsvRowPtr rankHonourByLevel(int32_t level) const;
  CsvRowPtr rankRoomByNum(int32_t roomId) const;
  std::string rankHonourNameByLvCamp(int32_t level, int32_t camp = 1) const;
  static std::string rankHonourURLByLvCamp(int32_t level, int32_t camp);
  static std::string rankHonourPngUrlByLvCamp(int32_t level, int32_t camp);
  std::string getOccupationRoomName(int32_t roomType, int32_t roomId, int32_t difficult = -1) const;
  std::string getDomainRoom(int32_t roomId) const;
  static std::string getRoomDifficult(int32_t difficult);
  static int32_t getCurDuelRoomId();
  int32_t getArenaHonour(int32_t roomType, int32_t roomId, int32_t difficult = -1) const;
  static int32_t getGoldByRank(int32_t rank);
  static int32_t getHorourByRank(int32_t rank);
  static int32_t getArenaChallengCount();
  static HeroesInfoPtr getSelfInfo();
  void challengeTargetChanged(const HeroesInfoPtr& info);

  // --- fields with events ---------------------------------------------------------------------------------
  const DuelInfo& duelInfo() const { return duelInfo_; }
  DuelInfo& mutableDuelInfo() { return duelInfo_; }
  void setDuelInfo(const DuelInfo& info);
  // True once a 501 has arrived.
  bool hasDuelInfo() const { return hasDuelInfo_; }
  const std::optional<DomainInfo>& domainInfo() const { return domainInfo_; }
  void setDomainInfo(const DomainInfo& info);
  void setDomainHonour(int32_t honour);
  const std::vector<WarNodePtr>& roomList() const { return roomList_; }
  void setRoomList(std::vector<WarNodePtr> list);
  std::vector<WarNodePtr> idleRoomList() const;
  const std::optional<HeroesList>& challengeList() const { return challengeList_; }
  void setChallengeList(HeroesList list);
  const std::optional<HeroesList>& heroesList() const { return heroesList_; }
  void setHeroesList(HeroesList list);
  const std::optional<RecordList>& recordList() const { return recordList_; }
  std::optional<RecordList>& mutableRecordList() { return recordList_; }
  void setRecordList(RecordList list);
  const std::any& noticeData() const { return noticeData_; }
  void setNoticeData(std::any list);
  int32_t currTabIndex() const { return currTabIndex_; }
  void setCurrTabIndex(int32_t index);
  // The buy-cooldown result of 550: its toast, then "result_buycd".
  void setBuyCdResult(int32_t code);

  // --- plain fields ---------------------------------------------------------------------------------------
  int32_t begin = 1;
  int32_t end = 1;
  int32_t curRoomType = -1;
  int32_t curRoomId = -1;
  int32_t curRoomDiffcult = -1;
  int32_t strongType = 0;
  int32_t type = 0;  // the arena tab shown last
  int32_t selected = 0;
  int32_t currentKillIndex = 0;
  bool cooling = false;
  bool isLook = false;
  std::vector<std::string> tabArr;
  // The title of the next player-versus-player fight; none until a feature sets it.
  static inline std::optional<std::string> ArenaTypeName;

 private:
  void raise(const char* type, std::any data = {});

  bool inited_ = false;
  std::vector<CsvRowPtr> rankList_;
  std::vector<CsvRowPtr> roomRows_;
  DuelInfo duelInfo_;
  bool hasDuelInfo_ = false;
  std::optional<DomainInfo> domainInfo_;
  std::vector<WarNodePtr> roomList_;
  std::optional<HeroesList> challengeList_;
  std::optional<HeroesList> heroesList_;
  std::optional<RecordList> recordList_;
  std::any noticeData_;
  int32_t currTabIndex_ = 0;
};

}  // namespace game
