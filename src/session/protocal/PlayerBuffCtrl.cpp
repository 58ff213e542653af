/*
 * Remembers the display object handed in last and rewrites its tip from PlayerBuffModel, both on
 * hand-over and after ProtocalBuffInfo has stored a new state and gain.
 */
#include "session/protocal/PlayerBuffCtrl.h"

#include "platform/core/Singleton.h"
#include "platform/display/DisplayObject.h"
#include "session/SessionHooks.h"
#include "session/protocal/PlayerBuffModel.h"
#include "tables/text/KeyWord.h"

namespace game {

PlayerBuffCtrl& PlayerBuffCtrl::getInstance() { return platform::Singleton<PlayerBuffCtrl>::getInstance(); }

void PlayerBuffCtrl::writeBuffData(std::shared_ptr<platform::DisplayObject> buffView) {
  anchor_ = std::move(buffView);
  SessionHooks::fire(SessionHooks::instance().setUpTips, anchor_, std::string("bottom"));
  setBuff();
}

void PlayerBuffCtrl::setBuff() {
  // A buff message may come before any object was handed over; writeBuffData then shows the stored
  // values later.
  if (!anchor_) return;
  anchor_->setVisible(true);
  auto& model = PlayerBuffModel::getInstance();
  TextTip tip;
  tip.text = model.state == 0 ? lan(1447) : lan(1448, model.gain);
  SessionHooks::fire(SessionHooks::instance().setTipsData, anchor_, tip);
}

}  // namespace game
