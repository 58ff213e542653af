#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace game {

// One row of a camp's inspire list (589).
struct WorldBossInspireRow {
  std::string name;
  int32_t value = 0;
  int32_t camp = 0;
  bool operator==(const WorldBossInspireRow&) const = default;
};

// One row of the damage ranking (592).
struct WorldBossHertRow {
  int32_t rank = 0;
  int32_t camp = 0;  // 1 alliance, 2 tribe
  std::string name;
  int32_t damage = 0;
  bool operator==(const WorldBossHertRow&) const = default;
};

// One enemy head (598); `seconds` is the time left of its state.
struct WorldBossHeadRow {
  int32_t key = 0;
  int32_t actorId = 0;
  std::string name;
  int32_t cardId = 0;
  int32_t state = 0;  // 0 present, 1 in a fight, 2 waiting to relive, 3 leaving
  int32_t seconds = 0;
  bool operator==(const WorldBossHeadRow&) const = default;
};

// One kill notice (599).
struct WorldBossNoticeRow {
  int32_t camp = 0;
  std::string killer;
  std::string victim;
  int32_t streak = 0;
  bool operator==(const WorldBossNoticeRow&) const = default;
};

// One row of the result board (595).
struct WorldBossRankRow {
  int32_t unused = 0;
  std::string name;
  int32_t damage = 0;
  int32_t exp = 0;
  std::array<int32_t, 5> cards{};
  bool operator==(const WorldBossRankRow&) const = default;
};

// The head of the result board (595).
struct WorldBossRankHead {
  int32_t unusedByte = 0;
  int32_t unusedInt = 0;
  std::string lastHitName;
  int32_t lastHitExp = 0;
  std::array<int32_t, 5> lastHitCards{};
  int32_t ownRank = 0;
  int32_t ownExp = 0;
  std::array<int32_t, 5> ownCards{};
};

// What the server pushes about the world boss event. Lives for the whole run; nothing is cleared when the
// player leaves the battlefield, so a battlefield built again draws the last values sent. Times are kept in
// ms as received; their getters give whole seconds.
class WorldBossModel : public platform::EventDispatcher {
 public:
  static constexpr const char* UPDATE_TIME = "update_time";
  static constexpr const char* UPDATE_SCENCE_MESSAGE = "update_scence_message";
  static constexpr const char* UPDATE_BOSS_HP = "update_boss_hp";
  static constexpr const char* UPDATE_CAMP_COUNT = "update_camp_count";
  static constexpr const char* UPDATE_SELF_INSPIREINFO = "update_self_inspireinfo";
  static constexpr const char* UPDATE_CAMP_INSPIREINFO = "update_camp_inspireinfo";
  static constexpr const char* UPDATE_RELIVE_TIME = "update_relive_Time";
  static constexpr const char* UPDATE_CAMP_HERT = "update_camp_hert";
  static constexpr const char* UPDATE_HERT_LIST = "update_hert_list";
  static constexpr const char* UPDATE_SELF_MESSAGE = "update_self_message";
  static constexpr const char* UPDATE_SELFCAMP_MESSAGE = "update_selfcamp_message";
  static constexpr const char* UPDATE_RANK_MESSGAE = "update_rank_messgae";
  static constexpr const char* UPDATE_PLAYER_LIST = "update_player_list";
  static constexpr const char* UPDATE_PKNOTICE_LIST = "update_pknotice_list";

  static constexpr int32_t ENTRY_LEVEL = 15;
  static constexpr int64_t CLOSE_DELAY_MS = 3000;
  // The five reward cards, in the order of every count list.
  static constexpr std::array<int32_t, 5> REWARD_CARDS = {19082, 19052, 19032, 19012, 19001};

  static WorldBossModel& getInstance();
  WorldBossModel() = default;
  ~WorldBossModel() override;

  int32_t state() const { return state_; }
  // Stores the state; state 1 invites the player, state 0 leaves the battlefield 3000 ms later.
  void setState(int32_t value);

  int32_t startTime() const { return startTime_ / 1000; }
  void setStartTime(int32_t ms) { startTime_ = ms; }
  int32_t lefttime() const { return lefttime_ / 1000; }
  void setLefttime(int32_t ms);
  int32_t reliveTime() const { return reliveTime_ / 1000; }
  void setReliveTime(int32_t ms);

  // [scene, boss id]; empty before the first 585.
  const std::vector<int32_t>& thisScenceArr() const { return thisScenceArr_; }
  void setThisScenceArr(int32_t scene, int32_t bossId);
  int32_t sceneId = 0;

  const std::vector<int32_t>& bossMessage() const { return bossMessage_; }
  void setBossMessage(std::vector<int32_t> v);
  const std::vector<int32_t>& campCount() const { return campCount_; }
  void setCampCount(std::vector<int32_t> v);
  const std::vector<int32_t>& selfInspireInfo() const { return selfInspireInfo_; }
  void setSelfInspireInfo(std::vector<int32_t> v);
  const std::vector<WorldBossInspireRow>& lmcampInspireInfo() const { return lmcampInspireInfo_; }
  void setLmcampInspireInfo(std::vector<WorldBossInspireRow> v);
  const std::vector<WorldBossInspireRow>& blcampInspireInfo() const { return blcampInspireInfo_; }
  void setBlcampInspireInfo(std::vector<WorldBossInspireRow> v);
  const std::vector<int32_t>& hertCamp() const { return hertCamp_; }
  void setHertCamp(std::vector<int32_t> v);
  // Null after a 596.
  const std::optional<std::vector<WorldBossHertRow>>& hertList() const { return hertList_; }
  void setHertList(std::optional<std::vector<WorldBossHertRow>> v);
  // [own damage, own rank]; empty before the first 593.
  const std::vector<int32_t>& selfMessage() const { return selfMessage_; }
  void setSelfMessage(std::vector<int32_t> v);
  // [boss id, HP, full HP]; also sets thisBossHp.
  const std::vector<int32_t>& selfCampBoss() const { return selfCampBoss_; }
  void setSelfCampBoss(std::vector<int32_t> v);
  // Full HP of the player's boss: the divisor of every damage share; 0 before the first 594.
  int32_t thisBossHp = 0;

  WorldBossRankHead playerRankMessage;
  const std::vector<WorldBossRankRow>& playerRank() const { return playerRank_; }
  void setPlayerRank(std::vector<WorldBossRankRow> v);
  // Null while no heads are listed.
  const std::optional<std::vector<WorldBossHeadRow>>& playerList() const { return playerList_; }
  // The head merge: null empties, a first list or two and more rows replace, one row updates its key.
  void mergePlayerList(std::vector<WorldBossHeadRow> rows);
  const std::vector<WorldBossNoticeRow>& pkNoticeList() const { return pkNoticeList_; }
  std::vector<WorldBossNoticeRow>& pkNoticeListRef() { return pkNoticeList_; }
  void setPkNoticeList(std::vector<WorldBossNoticeRow> v);

  bool autoCleancd = false;
  bool autoFight = false;
  bool isEnter = false;
  // A result board waits to be shown.
  bool _rank = false;

 private:
  void raise(const char* type);
  void onCloseTimer();

  int32_t state_ = 0;
  int32_t startTime_ = 0, lefttime_ = 0, reliveTime_ = 0;
  std::vector<int32_t> thisScenceArr_, bossMessage_, campCount_, selfInspireInfo_, hertCamp_, selfMessage_,
      selfCampBoss_;
  std::vector<WorldBossInspireRow> lmcampInspireInfo_, blcampInspireInfo_;
  std::optional<std::vector<WorldBossHertRow>> hertList_;
  std::vector<WorldBossRankRow> playerRank_;
  std::optional<std::vector<WorldBossHeadRow>> playerList_;
  std::vector<WorldBossNoticeRow> pkNoticeList_;
};

}  // namespace game
