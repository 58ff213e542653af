/*
 * Connects the egg lottery's screen with its network requests and its model. Opening requests data
 * for both egg kinds, and a smash goes out either as a normal request or as the guide's special
 * one. Results do not return through these calls: the model dispatches events, and the handlers
 * pass them to the screen. The screen is held weakly, so an event that arrives after it is gone
 * does nothing.
 */
#include "quests/lottery/GoldenEggCtrl.h"

#include "platform/core/Singleton.h"
#include "quests/lottery/GoldenEggModel.h"
#include "quests/lottery/GoldenEggView.h"
#include "quests/lottery/ProtocalGoldenEggInfo.h"
#include "session/models/ItemPartModen.h"
#include "session/models/ModenManager.h"
#include "shell/screens/ScreenManager.h"
#include "town/guide/GuideCtrl.h"
#include "town/guide/GuideInfo.h"
#include "town/guide/ProtocalGuide.h"

namespace game {

using platform::Listener;

GoldenEggCtrl& GoldenEggCtrl::getInstance() { return platform::Singleton<GoldenEggCtrl>::getInstance(); }

GoldenEggCtrl::GoldenEggCtrl() { m_moduleName = ScreenManager::GOLDENEGG_SCREEN; }

void GoldenEggCtrl::openView(std::any pdata) {
  AModuleCtrl::openView(std::move(pdata));
  auto& net = ProtocalGoldenEggInfo::getInstance();
  net.sendOpenHammer(GoldenEggModel::GOLDENEGG_STYPE);
  net.sendOpenHammer(GoldenEggModel::COLOREGG_STYPE);
}

// During the guide, a golden smash with type 0 advances the guide and sends the guide's own
// request instead. The early return keeps the normal hammer request from going out as well. A
// golden smash of type 1, or a colour smash, takes the normal path even while the guide is active.
void GoldenEggCtrl::hitHammer(int32_t kind, int32_t type) {
  auto& guide = GuideCtrl::getInstance();
  if (kind == GoldenEggModel::GOLDENEGG_STYPE && type == 0 && guide.ifGuideGodegg()) {
    guide.check(GuideTrigger::GODEGG);
    ProtocalGuide::getInstance().getStaminaByHammer();
    return;
  }
  ProtocalGoldenEggInfo::getInstance().sendUseHammer(kind, type);
}

int32_t GoldenEggCtrl::getCuiziNum() const {
  return ModenManager::getInstance().initItemPartModen().getItemNumById(ItemPartModen::ItemId_Hammer);
}

// If the module view is not a GoldenEggView the cast gives null, and the update handlers then find
// no screen.
void GoldenEggCtrl::moduleViewInitSucceed() {
  screen_ = std::dynamic_pointer_cast<GoldenEggView>(m_moduleview);
  addEvent();
}

// attached_ makes repeated calls harmless; without it a second call could register the handlers
// twice.
void GoldenEggCtrl::addEvent() {
  if (attached_) return;
  attached_ = true;
  auto& m = GoldenEggModel::getInstance();
  m.addEventListener(GoldenEggModel::UPDATE_LUCKLY_LIST, Listener::bind(this, &GoldenEggCtrl::onLuckList));
  m.addEventListener(GoldenEggModel::UPDATE_PRIZE_LIST, Listener::bind(this, &GoldenEggCtrl::onPrize));
  m.addEventListener(GoldenEggModel::UPDATE_SELF_LIST, Listener::bind(this, &GoldenEggCtrl::onSelfList));
}

void GoldenEggCtrl::removeEvent() {
  if (!attached_) return;
  attached_ = false;
  auto& m = GoldenEggModel::getInstance();
  m.removeEventListener(GoldenEggModel::UPDATE_LUCKLY_LIST, Listener::bind(this, &GoldenEggCtrl::onLuckList));
  m.removeEventListener(GoldenEggModel::UPDATE_PRIZE_LIST, Listener::bind(this, &GoldenEggCtrl::onPrize));
  m.removeEventListener(GoldenEggModel::UPDATE_SELF_LIST, Listener::bind(this, &GoldenEggCtrl::onSelfList));
}

// The base class is disposed first, so screen() can still reach the view during that step if it is
// alive.
void GoldenEggCtrl::dispose() {
  AModuleCtrl::dispose();
  screen_.reset();
}

void GoldenEggCtrl::onLuckList(platform::Event&) {
  if (auto s = screen()) s->updateLuckList();
}

void GoldenEggCtrl::onPrize(platform::Event&) {
  if (auto s = screen()) s->updatePrize();
}

}  // namespace game
