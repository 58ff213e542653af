#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "arena/rankings/RankInfo.h"
#include "shell/modulebase/AModuleCtrl.h"

namespace game {

class RankModel;

// The leaderboards' controller ("RANKINGS_SCREEN"): which tabs a player sees, the one request of each tab and
// sub-bar entry, the camp filter, and what a board shows (rows, own-place line, each row's value column).
class RankCtrl : public AModuleCtrl {
 public:
  static constexpr const char* NAME = "RankCtrl";
  static constexpr int32_t Tab0_Level = 0;
  static constexpr int32_t Tab1_Fuben = 1;
  static constexpr int32_t Tab2_Honour = 2;
  static constexpr int32_t Tab3_Attact = 3;
  static constexpr int32_t Tab4_Shishi = 4;
  static constexpr int32_t Tab5_Shenqi = 5;
  static constexpr int32_t Tab6_Zadan = 6;
  static constexpr int32_t Tab7_Tower = 7;
  // The highest elite stage the elite board names.
  static constexpr int32_t ELITE_LAST = 130;

  struct Tab {
    int32_t id = 0;
    std::string label;
  };
  // What a board shows: the rows in order, and the own-place line (unset: left as it was).
  struct Shown {
    RankList rows;
    std::optional<std::string> myRankText;
  };

  static RankCtrl& getInstance();
  RankCtrl();

  void openView(std::any data = {}) override;
  // The tabs of this player on this server day, in id order.
  std::vector<Tab> getTabList() const;
  void clickTabar(int32_t id) { setTabIndex(id); }
  // Selects the tab with its sub-bar's first entry and asks for its board.
  void setTabIndex(int32_t id);
  void refreshCurRank();
  void setCardBarIndex(int32_t index);
  void setEquipBarIndex(int32_t index);
  // The radio index: 1 alliance, 2 tribe, anything else all; raises "check_change_rank" with the filter.
  void setCheckIndex(int32_t index);
  int32_t getTabIndex() const { return _curRankIndex; }
  int32_t camp() const { return selectCamp; }
  // The sub-bar labels of a tab (empty for tabs without one).
  static std::vector<std::string> subBarOf(int32_t tab);
  static std::vector<std::string> checkNameArr();

  // The rows and own-place line a board shows under a camp filter.
  static Shown showBoard(const RankList& board, int32_t camp);
  static std::string myRankText(int32_t myRanking);
  // A row's value column on a tab.
  static std::string valueText(int32_t tab, const RankInfo& row);
  static std::string eliteText(int32_t nEliteBarrier);
  static std::string towerText(int32_t layer);
  static std::string campText(int32_t camp);

  // Called with what to show each time a board arrives or the filter changes while the screen is open.
  std::function<void(const Shown&)> onShow;
  // Called after the tab changed, to rebuild the sub-bar.
  std::function<void()> onSubTab;

  void addEvent() override;
  void removeEvent() override;
  const RankList& paramData() const { return paramData_; }

 private:
  static RankModel& model();
  void onBoard(platform::Event& e);
  void onCheck(platform::Event& e);
  void show();

  int32_t _curRankIndex = 0;
  int32_t selectCamp = 255;
  int32_t _cardBarIndex = 0;
  int32_t _equipBarIndex = 0;
  RankList paramData_;
};

}  // namespace game
