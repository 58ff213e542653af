#include "town/MainMapContainer.h"

#include "shell/resources/Assets.h"

namespace game {

namespace {
std::shared_ptr<platform::Image> layer(const char* texture, double y) {
  auto img = std::make_shared<platform::Image>(Assets::getTexture(texture));
  if (img->texture()) img->readjustSize();
  img->setScale(2);
  img->setSmoothing(true);
  img->setY(y);
  img->setTouchable(false);
  return img;
}
}  // namespace

MainMapContainer::MainMapContainer() {
  layer3_ = layer("main_map3", 0);
  layer2_ = layer("main_map2", LAYER2_Y);
  layer1_ = layer("main_map1", 0);
  addChild(layer3_);
  addChild(layer2_);
  addChild(layer1_);
  // The back layers lag behind the scroll and reach past the map's end; the map stays 2000 wide.
  setClipRect(platform::Rectangle{0, 0, 2000, 640});
}

void MainMapContainer::setOffsetX(double value) {
  layer2_->setX(value * -LAYER2_FACTOR);
  layer3_->setX(value * -LAYER3_FACTOR);
}

void MainMapContainer::dispose() {
  if (isDisposed()) return;
  removeChildren(0, -1, true);
  Sprite::dispose();
}

}  // namespace game
