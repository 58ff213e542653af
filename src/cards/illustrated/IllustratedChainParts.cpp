/*
 * Makes the heads and arrows of an evolution chain and takes them down again. The caller adds each
 * returned part to its own container and keeps it in a list, which it later hands to clear so that
 * tips go together with their parts.
 */
#include "cards/illustrated/IllustratedChainParts.h"

#include "platform/core/Log.h"
#include "session/records/Card.h"
#include "uikit/controls/ComponentsFactory.h"
#include "uikit/tips/TipsBag.h"
#include "uikit/tips/TipsManager.h"

namespace game {

std::shared_ptr<Avatar> IllustratedChainParts::head(int32_t id, double x, double y) {
  auto row = Card::getRecord(id);
  if (!row) {
    platform::log::warn("chain member {} has no card row; no head", id);
    return nullptr;
  }
  auto avatar = std::make_shared<Avatar>(Avatar::SIZE_SMALL);
  avatar->updateData(row);
  avatar->setPosition(x, y);
  return avatar;
}

std::shared_ptr<platform::Button> IllustratedChainParts::arrow(const Arrow& look, double x, double y, int32_t tipId,
                                                               const std::string& direction) {
  auto b = ComponentsFactory::createButton(look.texture, look.texture);
  // Mirrored about its slot's corner: a mirrored arrow stands left of (and above) the slot it names.
  b->setScaleX(look.mirrorX ? -1 : 1);
  b->setScaleY(look.mirrorY ? -1 : 1);
  b->setPosition(x, y);
  if (tipId > 0) {
    auto bag = TipsBag::ensure(b.get());
    bag->set(TipsManager::PROP_TYPE, TipsManager::ILLUSTRATEDEVLOUTIONTIPS);
    bag->set(TipsManager::PROP_DATA, tipId);
    TipsManager::getIns().setUpTips(b, direction);
  }
  return b;
}

// The tip goes first, while the part is still whole, then the link to the parent; a part already
// disposed is not disposed twice, and null is ignored.
void IllustratedChainParts::takeAway(const platform::DisplayObjectPtr& part) {
  if (!part) return;
  TipsManager::getIns().removeEvent(part);
  part->removeFromParent();
  if (!part->isDisposed()) part->dispose();
}

}  // namespace game
