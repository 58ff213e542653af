#pragma once
#include <cstdint>
#include <memory>

#include "shell/modulebase/BaseModuleView.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class ActiviRankView;
class ActiviTabView;
class ActiviTallyView;

// "GAME_TALENT_SCREEN": the time left in the phase, the season bar, the season's category bar and the three
// ranks of the category chosen, which slide in from the side the choice moved towards.
class ActiviView : public BaseModuleView {
 public:
  static constexpr double RANK_X = 70, RANK_Y = 250;
  static constexpr double SLIDE_LEFT = 130, SLIDE_RIGHT = 140;
  static constexpr double SLIDE_SECONDS = 0.5;
  static constexpr int64_t FADE_MS = 60;
  static constexpr double FADE_STEP = 0.05;

  ActiviView();
  ~ActiviView() override;

  // The phase's time text, or text 934 once no time is left (which also stops the countdown).
  void setTime();
  void changeTab(int32_t tabid);
  void rebuildTabs();
  void chooseSeason(int32_t index);

  const std::shared_ptr<MyLabel>& timeText() const { return time_; }
  const std::shared_ptr<ActiviTallyView>& seasons() const { return tally_; }
  const std::shared_ptr<ActiviTabView>& categories() const { return tabs_; }
  const std::shared_ptr<ActiviRankView>& ranks() const { return ranks_; }
  bool fading() const;

  void dispose() override;

 protected:
  void configUI() override;

 private:
  void fadeStep();
  void stopFade();

  bool built_ = false;
  std::shared_ptr<MyLabel> time_;
  std::shared_ptr<ActiviTallyView> tally_;
  std::shared_ptr<ActiviTabView> tabs_;
  std::shared_ptr<ActiviRankView> ranks_;
};

}  // namespace game
