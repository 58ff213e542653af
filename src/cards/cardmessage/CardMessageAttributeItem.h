#pragma once
#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "uikit/controls/FixedSizeSprite.h"
#include "uikit/widgets/Gauge.h"
#include "uikit/widgets/MyLabel.h"

namespace game {

// A labelled gauge row of the card record panel; the gauge starts full and keeps its ratio within 0..1.
class CardMessageAttributeItem : public FixedSizeSprite {
 public:
  static constexpr const char* BAR = "cardmessage_BarSkin";
  static constexpr const char* BAR_BG = "cardmessage_BarSkinBg";
  static constexpr double GAUGE_X = 60;

  CardMessageAttributeItem();
  void setData(const std::string& name, double num);
  const std::shared_ptr<MyLabel>& label() const { return label_; }
  const std::shared_ptr<Gauge>& gauge() const { return gauge_; }

 private:
  std::shared_ptr<MyLabel> label_;
  std::shared_ptr<platform::Image> bg_;
  std::shared_ptr<Gauge> gauge_;
};

}  // namespace game
