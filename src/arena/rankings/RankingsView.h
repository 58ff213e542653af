#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "arena/rankings/RankCtrl.h"
#include "arena/rankings/RankListView.h"
#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/controls/Radio.h"
#include "platform/controls/ToggleGroup.h"
#include "shell/modulebase/BaseModuleView.h"

namespace game {

// The leaderboards screen ("RANKINGS_SCREEN"): the tab bar of the player's tabs with its two arrows, the camp
// radios, the sub-bar of the card and artifact tabs, and the rows with the own-place line.
class RankingsView : public BaseModuleView {
 public:
  static constexpr const char* LAYOUT = "rankings";
  static constexpr const char* BACKGROUND = "rankBigBg";
  static constexpr double BG_W = 887, BG_H = 461;
  static constexpr double PANEL_W = 940, PANEL_H = 630;
  static constexpr double TAB_W = 142, TAB_H = 64, TAB_GAP = 25;

  RankingsView();
  ~RankingsView() override;

  void configUI() override;
  void dispose() override;

  // Drops the old sub-bar and builds the selected tab's, if it has one, with its first entry chosen.
  void updateSubTab();
  void updateList(const RankList& rows);
  void setMyRankText(const std::string& text);

  const std::vector<RankCtrl::Tab>& tabs() const { return tabs_; }
  const std::shared_ptr<platform::List>& tabBar() const { return tabBar_; }
  // Null while the selected tab has no sub-bar.
  const std::shared_ptr<platform::List>& subBar() const { return subBar_; }
  const std::array<std::shared_ptr<platform::Radio>, 3>& radios() const { return radios_; }
  const std::shared_ptr<RankListView>& listView() const { return listView_; }
  const std::shared_ptr<platform::Button>& leftArrow() const { return left_; }
  const std::shared_ptr<platform::Button>& rightArrow() const { return right_; }

 private:
  void buildTabBar();
  void buildRadios();
  void onTab(platform::Event&);
  void onSubBar(platform::Event&);
  void onRadio(platform::Event&);
  void show(const RankCtrl::Shown& shown);

  std::vector<RankCtrl::Tab> tabs_;
  std::shared_ptr<platform::List> tabBar_, subBar_;
  std::shared_ptr<platform::Button> left_, right_;
  std::shared_ptr<platform::ToggleGroup> group_;
  std::array<std::shared_ptr<platform::Radio>, 3> radios_;
  std::shared_ptr<RankListView> listView_;
  int32_t subTab_ = -1;
  int subSelected_ = -1;
  bool building_ = false;
  bool built_ = false;
};

}  // namespace game
