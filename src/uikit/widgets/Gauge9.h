#pragma once
#include <memory>

#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"

namespace game {

// A nine-slice bar sized by its ratio: horizontally its width, vertically its height (shrinking towards its
// top). Until the ratio is first written the picture keeps its own size.
class Gauge9 : public platform::Sprite {
 public:
  // pw, phei: the full size; 0 or less takes the texture's.
  explicit Gauge9(platform::TexturePtr texture, double pw = -1, double phei = -1, bool isV = false);

  double ratio() const { return ratio_; }
  void setRatio(double value);
  const std::shared_ptr<platform::Scale9Image>& image() const { return image_; }

 private:
  std::shared_ptr<platform::Scale9Image> image_;
  double ratio_ = 1;
  double fullW_, fullH_;
  bool vertical_;
};

using Gauge9Ptr = std::shared_ptr<Gauge9>;

}  // namespace game
