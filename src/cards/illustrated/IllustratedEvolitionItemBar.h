#pragma once
#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "uikit/widgets/Gauge.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// One labelled gauge of a handbook card page; it shows no number.
class IllustratedEvolitionItemBar : public platform::Sprite {
 public:
  static constexpr const char* BG = "illustratedprogressBg";
  static constexpr const char* BAR = "illustratedprogress";

  explicit IllustratedEvolitionItemBar(const std::string& str);
  // The gauge at p0 / p1 (0 for a scale of 0), kept within 0..1.
  void setBar(double p0, double p1);
  const std::shared_ptr<Gauge>& gauge() const { return gauge_; }
  const std::shared_ptr<MyLabel>& label() const { return label_; }

 private:
  std::shared_ptr<MyLabel> label_;
  std::shared_ptr<platform::Image> bg_;
  std::shared_ptr<Gauge> gauge_;
};

}  // namespace game
