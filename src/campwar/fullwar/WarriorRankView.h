#pragma once
#include <functional>
#include <memory>

#include "arena/rankings/RankInfo.h"
#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/display/Sprite.h"

namespace game {

// The day's five best attackers of each camp, tribe at the left and alliance at the right, over the main
// screen. It asks for nothing: the board's answer arrives as "warRank_updata".
class WarriorRankView : public platform::Sprite {
 public:
  static constexpr size_t PER_CAMP = 5;
  static constexpr double GAP = 12;

  struct Camps {
    RankList tribe;
    RankList alliance;
  };
  // The first five rows of each camp in the order received, each given its place in its camp; other camps are
  // skipped.
  static Camps fill(const RankList& rows);

  WarriorRankView();
  void dispose() override;
  void close();
  // Runs after the close button has closed the panel.
  std::function<void()> onClosed;

  const std::shared_ptr<platform::List>& tribeList() const { return tribe_; }
  const std::shared_ptr<platform::List>& allianceList() const { return alliance_; }
  const std::shared_ptr<platform::Button>& closeButton() const { return close_; }

 private:
  void onBoard(platform::Event& e);
  void show(const RankList& rows);

  std::shared_ptr<platform::List> tribe_, alliance_;
  std::shared_ptr<platform::Button> close_;
};

}  // namespace game
