#include "social/friend/LookPlayerCtrl.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "shell/root/GameNavigator.h"
#include "shell/startup/Global.h"
#include "social/friend/LookPlayerView.h"
#include "social/friend/ProtocalFriendInfo.h"

namespace game {

namespace {
int instances = 0;
}  // namespace

LookPlayerCtrl& LookPlayerCtrl::getInstance() { return platform::Singleton<LookPlayerCtrl>::getInstance(); }

LookPlayerCtrl::LookPlayerCtrl() {
  if (instances > 0) throw std::logic_error("mult instance");
  ++instances;
}

LookPlayerCtrl::~LookPlayerCtrl() {
  if (auto v = view_.lock()) v->onLeave = nullptr;
  --instances;
}

void LookPlayerCtrl::viewPlayer(int32_t actorId, const std::string& actorName) {
  actorId_ = actorId;
  actorName_ = actorName;
  ProtocalFriendInfo::getInstance().send_Friend_Detail(actorId);
}

void LookPlayerCtrl::backViewPlayer(PlayerInfoPtr player) {
  if (!player) return;
  player->actorId = actorId_;
  player->actorName = actorName_;
  last_ = std::move(player);
  auto screen = Global::navigator ? Global::navigator->activeScreen() : nullptr;
  auto* holder = dynamic_cast<platform::DisplayObjectContainer*>(screen.get());
  if (!holder) {
    platform::log::warn("player detail: no screen to show it on");
    return;
  }
  auto view = view_.lock();
  // A pop-up left on another screen goes; the new screen gets its own.
  if (view && view->parent() != holder) {
    view->removeFromParent(true);
    view.reset();
  }
  if (!view) {
    view = std::make_shared<LookPlayerView>();
    view->configUI();
    view->onLeave = [this] { onViewRemoved(); };
    view_ = view;
  }
  view->updateData(last_);
  holder->addChild(view);  // a shown pop-up comes back to the top
}

void LookPlayerCtrl::onViewRemoved() { view_.reset(); }

}  // namespace game
