/*
 * Sizes a nine-slice image to a share of a full length fixed at construction, along one axis only;
 * the other axis stays at its full size.
 */
#include "uikit/widgets/Gauge9.h"

#include <algorithm>
#include <cmath>

#include "uikit/controls/ComponentsFactory.h"

namespace game {

Gauge9::Gauge9(platform::TexturePtr texture, double pw, double phei, bool isV) : vertical_(isV) {
  const double tw = texture ? texture->width() : 0;
  const double th = texture ? texture->height() : 0;
  fullW_ = pw > 0 ? pw : tw;
  fullH_ = phei > 0 ? phei : th;
  // Must be taken before the next line moves the texture away.
  const auto grid = ComponentsFactory::defaultGrid(texture.get());
  image_ = std::make_shared<platform::Scale9Image>(std::move(texture), grid);
  addChild(image_);
}

void Gauge9::setRatio(double value) {
  ratio_ = std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
  if (vertical_) {
    image_->setSize(fullW_, ratio_ * fullH_);
  } else {
    image_->setSize(ratio_ * fullW_, fullH_);
  }
}

}  // namespace game
