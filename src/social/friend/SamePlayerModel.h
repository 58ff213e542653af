#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "campwar/campwar/PlayerInfo.h"

namespace game {

// The same-level players (399): the server's total and the shown list, with the players the panel keeps.
class SamePlayerModel {
 public:
  static SamePlayerModel& getInstance();
  int32_t totalNum = 0;
  std::vector<PlayerInfoPtr> playerList;
  std::vector<PlayerInfoPtr> lockPlayerList;
  // The frame behind a goddess head of the quality.
  static std::string getClassNameByQuality(int32_t quality);
};

// The same-level panel's controller: told when the total and the list change, it refreshes the open chat
// screen's panel, and every five minutes asks for the list again while the chat screen is open.
class SamePlayerCtrl {
 public:
  static constexpr int64_t REFRESH_MS = 300000;

  static SamePlayerCtrl& getInstance();
  SamePlayerCtrl();
  ~SamePlayerCtrl();

  // The level band of a player level ("1～25" ...).
  static std::string sectionOf(int32_t level);
  std::string section() const;
  void setTotal();
  void setData();
  // One tick of the refresh timer.
  void refresh();
  bool refreshing() const;
  int32_t totals() const { return totals_; }
  int32_t lists() const { return lists_; }

 private:
  int32_t totals_ = 0, lists_ = 0;
  bool stopped_ = false;
};

}  // namespace game
