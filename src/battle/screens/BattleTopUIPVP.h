#pragma once
#include "battle/screens/BattleTopUIBase.h"

namespace game {

// The two-player bar: the base, and the opponent's goddess gauge, rank badge and captain skill on the right.
class BattleTopUIPVP : public BattleTopUIBase {
 public:
  GoddessUI* rightGoddess() const { return rightGoddess_.get(); }
  MyLabel* otherCaptainText() const { return otherCaptainTxt_.get(); }
  platform::Image* otherRankBadge() const { return otherRankBadge_.get(); }
  void dispose() override;

 protected:
  void initHandler() override;
  void updateFury() override;

 private:
  std::shared_ptr<GoddessUI> rightGoddess_;
  std::shared_ptr<platform::Image> otherRankBadge_;
  std::shared_ptr<MyLabel> otherCaptainTxt_;
};

}  // namespace game
