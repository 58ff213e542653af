/*
 * Stacks two copies of one picture, the second 531 lower, and can swap both to the trial picture.
 */
#include "campaign/tower/TowerBody.h"

#include "shell/resources/Assets.h"
#include "uikit/controls/ComponentsFactory.h"

namespace game {

TowerBody::TowerBody() {
  for (size_t i = 0; i < copies_.size(); ++i) {
    copies_[i] = ComponentsFactory::createCommonInstanceImg(DEFAULT_PICTURE);
    copies_[i]->setY(i == 0 ? 0 : SECOND_Y);
    addChild(copies_[i]);
  }
}

void TowerBody::setData(int32_t type) {
  if (type != 0) return;
  picture_ = TRIAL_PICTURE;
  // A missing texture leaves the copies as they are; otherwise each is resized to fit the new one.
  for (auto& c : copies_)
    if (auto t = Assets::getTexture(TRIAL_PICTURE)) {
      c->setTexture(t);
      c->readjustSize();
    }
}

}  // namespace game
