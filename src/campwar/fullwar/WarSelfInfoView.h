#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class WarNode;

// The player's own day: kills, won defences and what tomorrow's settlement pays.
class WarSelfInfoView : public platform::Sprite {
 public:
  struct Estimate {
    int32_t gold = 0;
    int32_t honour = 0;
  };
  // Tomorrow's pay for an own record: nothing without a kill, else the own camp's share and the day's figures.
  static Estimate estimate(const WarNode& self, int32_t G1, int32_t G2);

  WarSelfInfoView();
  void dispose() override;

  const std::shared_ptr<MyLabel>& killsLabel() const { return kills_; }
  const std::shared_ptr<MyLabel>& defenceLabel() const { return defence_; }
  const std::shared_ptr<MyLabel>& estimateLabel() const { return estimate_; }
  // The estimate as shown, without its mark-up.
  const std::string& estimateText() const { return estimateText_; }

 private:
  void onSelf(platform::Event&);

  std::shared_ptr<MyLabel> kills_, defence_, estimate_;
  std::string estimateText_;
};

}  // namespace game
