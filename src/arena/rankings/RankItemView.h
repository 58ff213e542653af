#pragma once
#include <memory>
#include <string>

#include "arena/rankings/RankInfo.h"
#include "platform/display/Image.h"
#include "uikit/controls/ListItemRenderer.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One leaderboard row: its camp's background, place, name, camp line and the value column of the tab
// selected when the row is drawn (the level text on the level tab).
class RankItemView : public ListItemRenderer {
 public:
  static constexpr double WIDTH = 707, HEIGHT = 50;
  static constexpr const char* BG_ALLIANCE = "rank_player_item_bg_2";
  static constexpr const char* BG_OTHER = "rank_player_item_bg_1";
  static constexpr const char* POWER_ICON = "zdl_icon";

  RankItemView();
  ~RankItemView() override;
  // Boards reuse their records: the same row set again is drawn again.
  void setData(const platform::DataItem& data) override;

  // The name of the background picture shown.
  const std::string& backgroundName() const { return bgName_; }
  const std::shared_ptr<MyLabel>& placeLabel() const { return place_; }
  const std::shared_ptr<MyLabel>& nameLabel() const { return name_; }
  const std::shared_ptr<MyLabel>& campLabel() const { return camp_; }
  const std::shared_ptr<MyLabel>& levelLabel() const { return level_; }
  const std::shared_ptr<MyLabel>& valueLabel() const { return value_; }
  // The icon of the value column and the name of its picture ("" while hidden).
  const std::shared_ptr<platform::Image>& icon() const { return icon_; }
  const std::string& iconName() const { return iconName_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void setIcon(const std::string& name);

  std::shared_ptr<platform::Image> bg_, icon_;
  std::shared_ptr<MyLabel> place_, name_, camp_, level_, value_;
  std::string bgName_, iconName_;
};

}  // namespace game
