#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

class Gauge;

// The race between the camps in scenes 2 and 3: the own camp's share of both camps' damage.
class WorldBossCampBar : public platform::Sprite {
 public:
  static constexpr double BAR_W = 426, BAR_H = 26;
  static constexpr double MARKER_BACK = 25;

  explicit WorldBossCampBar(uint32_t camp);
  ~WorldBossCampBar() override;
  void dispose() override;

  // Remembered for the next 591; no redraw.
  void setScence(int32_t scene) { scene_ = scene; }
  int32_t scence() const { return scene_; }
  void update();
  // The own camp's part of pA + pB, or a half when neither has a whole percent.
  static double shareOf(int64_t own, int64_t pA, int64_t pB);

  const std::shared_ptr<Gauge>& shareGauge() const { return share_; }
  const std::shared_ptr<MyLabel>& leftText() const { return left_; }
  const std::shared_ptr<MyLabel>& rightText() const { return right_; }
  const std::shared_ptr<platform::Image>& marker() const { return marker_; }

 private:
  void onHert(platform::Event&);

  uint32_t camp_;
  int32_t scene_ = 0;
  std::shared_ptr<Gauge> other_, share_;
  std::shared_ptr<MyLabel> left_, right_;
  std::shared_ptr<platform::Image> marker_;
};

}  // namespace game
