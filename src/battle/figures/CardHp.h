#pragma once
#include <memory>

#include "platform/display/Sprite.h"

namespace game {

class Gauge;

// The HP bar of a figure: a background and red, yellow and green bars over it. The bar shows green from 0.6
// up, yellow from 0.2, red below, each as long as the fraction.
class CardHp : public platform::Sprite {
 public:
  static constexpr int HpType_Common = 0;
  static constexpr int HpType_Boss = 1;
  static constexpr double TWEEN_TIME = 0.3;

  explicit CardHp(int hpType = HpType_Common);
  ~CardHp() override;

  // A fraction of HP; not a number, or the value shown last, changes nothing; clamped to 0..1.
  void setProgress(double value);
  void dispose() override;

  double lastValue() const { return last_; }
  const std::shared_ptr<Gauge>& background() const { return bg_; }
  const std::shared_ptr<Gauge>& red() const { return red_; }
  const std::shared_ptr<Gauge>& yellow() const { return yellow_; }
  const std::shared_ptr<Gauge>& green() const { return green_; }

 private:
  void fade(const std::shared_ptr<Gauge>& g, bool show);

  std::shared_ptr<Gauge> bg_, red_, yellow_, green_;
  // Also the key of the bar's own tweens, apart from tweens that others run on the bar (a death fade).
  double last_ = -1;
};

}  // namespace game
