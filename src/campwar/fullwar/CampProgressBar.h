#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// Both camps' kills as a tug of war: the tribe's red strip from the left over its share of the kills, cut and not
// squeezed, on the alliance's blue; it also works out each camp's share of the daily gold.
class CampProgressBar : public platform::Sprite {
 public:
  static constexpr double ICON_W = 50, BAR_W = 420, BAR_H = 20, MARKER_BACK = 20;

  struct Split {
    int32_t G1 = 0;  // the tribe's gold
    int32_t G2 = 0;  // the alliance's gold
    double redShare = 0;
  };
  static Split split(int32_t tribeKills, int32_t allianceKills, int32_t dailyGold, int32_t goldPerLevel, int32_t level);

  CampProgressBar();
  void dispose() override;

  const std::shared_ptr<MyLabel>& tribeLabel() const { return tribe_; }
  const std::shared_ptr<MyLabel>& allianceLabel() const { return alliance_; }
  // The shown width of the red strip.
  double redWidth() const;
  const std::shared_ptr<platform::Sprite>& redClip() const { return redClip_; }
  const std::shared_ptr<platform::Image>& marker() const { return marker_; }

 private:
  void onKills(platform::Event&);

  std::shared_ptr<MyLabel> tribe_, alliance_;
  std::shared_ptr<platform::Sprite> redClip_;
  std::shared_ptr<platform::Image> marker_;
};

}  // namespace game
