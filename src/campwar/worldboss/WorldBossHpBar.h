#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Gauge;

// The two camp bosses of scenes 0 and 1 side by side, the player's own camp's on the left; each a share of
// the player's boss's full HP.
class WorldBossHpBar : public platform::Sprite {
 public:
  static constexpr double BAR_W = 200;

  explicit WorldBossHpBar(uint32_t camp);
  // HP of the alliance boss and of the tribe boss.
  void update(int32_t allianceHp, int32_t tribeHp);
  // Whole percent of the full HP, 0 while no full HP is known.
  static int64_t percent(int64_t hp, int64_t fullHp);

  const std::shared_ptr<Gauge>& allianceGauge() const { return gauges_[0]; }
  const std::shared_ptr<Gauge>& tribeGauge() const { return gauges_[1]; }
  const std::shared_ptr<MyLabel>& alliancePercent() const { return percents_[0]; }
  const std::shared_ptr<MyLabel>& tribePercent() const { return percents_[1]; }

 private:
  std::shared_ptr<Gauge> gauges_[2];
  std::shared_ptr<MyLabel> percents_[2];
};

}  // namespace game
