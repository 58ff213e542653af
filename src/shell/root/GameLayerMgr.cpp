/*
 * Builds and tears down the shared layers on the stage, held in static pointers.
 * StageManager::gpuStage must be set first; without it an error is logged and the pointers stay as
 * they were.
 */
#include "shell/root/GameLayerMgr.h"

#include "platform/controls/PopUpManager.h"
#include "platform/core/Log.h"
#include "shell/startup/StageManager.h"

namespace game {

void GameLayerMgr::initLayer() {
  auto stage = StageManager::gpuStage;
  if (!stage) {
    platform::log::error("display layers need the stage of the display tree");
    return;
  }
  const char* names[] = {"accessGoodsLayer", "skillEffectLayer", "popupLayer", "newPlayerLayer", "msgLayer"};
  std::shared_ptr<platform::Sprite>* layers[] = {&accessGoodsLayer, &skillEffectLayer, &popupLayer, &newPlayerLayer,
                                                 &msgLayer};
  // Names and layers pair up by index, and later children draw on top, so the arrays' order is the
  // stacking order.
  for (int i = 0; i < 5; ++i) {
    *layers[i] = std::make_shared<platform::Sprite>();
    (*layers[i])->setName(names[i]);
    stage->addChild(*layers[i]);
  }
  // Every pop-up of the control kit (tip callouts, the side menu) opens on this layer.
  platform::PopUpManager::getInstance().setRoot(popupLayer);
}

void GameLayerMgr::clear() {
  for (auto* layer : {&accessGoodsLayer, &skillEffectLayer, &popupLayer, &newPlayerLayer, &msgLayer}) {
    if (*layer) (*layer)->removeFromParent();
    layer->reset();
  }
}

}  // namespace game
