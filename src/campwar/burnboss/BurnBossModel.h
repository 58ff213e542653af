#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "session/models/IModenDispose.h"
#include "tables/csv/CsvRow.h"

namespace game {

// One row of the damage ranking (805).
struct BurnBossDamageRow {
  int32_t seq = 0;
  int32_t fromWorldId = 0;
  int32_t actorId = 0;
  int32_t damage = 0;
  std::string name;
  int32_t gainCoin = 0;
  bool operator==(const BurnBossDamageRow&) const = default;
};

// One row of the coin ranking (806).
struct BurnBossCoinRow {
  int32_t fromWorldId = 0;
  int32_t actorId = 0;
  int32_t damage = 0;
  std::string name;
  int32_t gainCoin = 0;
  bool operator==(const BurnBossCoinRow&) const = default;
};

// One recent coin gain (807); `time` is the row's place in its message.
struct BurnBossGainRow {
  int32_t fromWorldId = 0;
  int32_t actorId = 0;
  std::string name;
  int32_t gainCoin = 0;
  int32_t time = 0;
  bool operator==(const BurnBossGainRow&) const = default;
};

// The last 803.
struct BurnBossHp {
  int32_t curHP = 0;
  int32_t MaxHP = 0;
};

// The player's own standing (804).
struct BurnBossPlayerMessage {
  int32_t fromWorldId = 0;
  int32_t damage = 0;
  int32_t order = 0;
  int32_t gainCoin = 0;
};

// A weapon's price and currency (0 diamonds, 1 gold).
struct BurnBossWeapon {
  int32_t num = 0;
  int32_t type = 0;
};

// What the server reports about the cross-server boss event. One object for the run; every value stays until
// the next message of its kind replaces it. Deadlines are wall-clock milliseconds (getTimer2).
class BurnBossModel : public platform::EventDispatcher, public IModenDispose {
 public:
  static constexpr const char* BURNBOSS_TIME = "burnboss_time";
  static constexpr const char* BURNBOSS_PLAYER_COUNT = "burnboss_player_count";
  static constexpr const char* BURNBOSS_HP = "burnboss_hp";
  static constexpr const char* BURNBOSS_LEFT_TIME = "burnboss_left_time";
  static constexpr const char* BURNBOSS_PLAYER_MESSGE = "burnboss_player_messge";
  static constexpr const char* BURNBOSS_DAMAGE_LIST = "burnboss_damage_list";
  static constexpr const char* BURNBOSS_COIN_LIST = "burnboss_coin_list";
  static constexpr const char* BURNBOSS_GAIN_LIST = "burnboss_gain_list";
  static constexpr const char* BURNBOSS_SELECT_WEAPON = "burnboss_select_weapon";

  static constexpr int32_t ENTRY_LEVEL = 15;
  static constexpr int32_t WEAPONS = 4;

  static BurnBossModel& getInstance();
  BurnBossModel();
  ~BurnBossModel() override;

  int32_t state() const { return state_; }
  // Stores the state; state 1 invites a player of level 15 or more, unless a campaign battle plays or the
  // boss screen is the current module.
  void setState(int32_t value);

  int32_t weaponType = -1;
  int32_t _playerCount = 0;
  int32_t _curHP = 1;

  const std::optional<BurnBossHp>& bossHp() const { return bossHp_; }
  void setBossHp(BurnBossHp hp);
  void setPlayerCount(int32_t n);

  double burnBosstime() const { return burnBosstime_; }
  void setBurnBosstime(double seconds);
  double coolingTimeCd() const { return coolingTimeCd_; }
  void setCoolingTimeCd(double seconds);
  // True while the cooling deadline lies ahead.
  bool cooling() const;

  const std::optional<BurnBossPlayerMessage>& playerMessage() const { return playerMessage_; }
  void setPlayerMessage(BurnBossPlayerMessage m);
  const std::optional<std::vector<BurnBossDamageRow>>& damageList() const { return damageList_; }
  void setDamageList(std::optional<std::vector<BurnBossDamageRow>> rows);
  const std::optional<std::vector<BurnBossCoinRow>>& coinList() const { return coinList_; }
  void setCoinList(std::optional<std::vector<BurnBossCoinRow>> rows);
  // Sorted by `time`, descending: the last row of the message first.
  const std::optional<std::vector<BurnBossGainRow>>& gainList() const { return gainList_; }
  void setGainList(std::optional<std::vector<BurnBossGainRow>> rows);

  // A weapon chosen (1 to 4), or -1 after a successful attack.
  void selectWeapon(int32_t weapon);

  const std::array<BurnBossWeapon, WEAPONS>& getWeapInfo();
  const std::vector<CsvRowPtr>& getShopList();
  // How often the tables were read (tests).
  int32_t tableReads() const { return tableReads_; }

  void dispose() override {}

 private:
  void init();
  void raise(const char* type, std::any param = true);

  int32_t state_ = 0;
  std::optional<BurnBossHp> bossHp_;
  double burnBosstime_ = 0;
  double coolingTimeCd_ = 0;
  std::optional<BurnBossPlayerMessage> playerMessage_;
  std::optional<std::vector<BurnBossDamageRow>> damageList_;
  std::optional<std::vector<BurnBossCoinRow>> coinList_;
  std::optional<std::vector<BurnBossGainRow>> gainList_;
  std::array<BurnBossWeapon, WEAPONS> weapons_{};
  std::vector<CsvRowPtr> shopList_;
  bool inited_ = false;
  int32_t tableReads_ = 0;
};

}  // namespace game
