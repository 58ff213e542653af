/*
 * Runs the week-gift screen and redraws it whenever the player data changes. openView starts
 * listening and dispose stops it; refreshData and addSingleGood pass through view() and do nothing
 * while there is no screen.
 */
#include "shop/gift/WeekGiftCtrl.h"

#include "platform/core/Singleton.h"
#include "session/records/PlayerCtrl.h"
#include "shell/events/GameDispatcher.h"
#include "shell/screens/ScreenManager.h"
#include "shop/gift/GiftQueries.h"
#include "shop/gift/WeekGiftView.h"

namespace game {

using platform::Listener;

WeekGiftCtrl& WeekGiftCtrl::getInstance() { return platform::Singleton<WeekGiftCtrl>::getInstance(); }

WeekGiftCtrl::WeekGiftCtrl() { m_moduleName = ScreenManager::WEEK_GIFT_SCREEN; }

void WeekGiftCtrl::openView(std::any) {
  AModuleCtrl::openView();
  // Opening again must not add the listener a second time; the flag is cleared only in dispose.
  if (listening_) return;
  listening_ = true;
  GameDispatcher::getInstance().addEventListener(PlayerCtrl::UPDATE_PLAYERDATA,
                                                 Listener::bind(this, &WeekGiftCtrl::updataWeek));
}

bool WeekGiftCtrl::getWeekGiftCanGet() { return GiftQueries::weekGiftCanGet(); }
bool WeekGiftCtrl::getWeekShow() { return GiftQueries::weekShow(); }

void WeekGiftCtrl::updataWeek(platform::Event&) { refreshData(); }

void WeekGiftCtrl::refreshData() {
  if (auto v = view()) v->refreshData();
}

void WeekGiftCtrl::addSingleGood(const std::shared_ptr<platform::DisplayObject>& obj) {
  if (auto v = view()) v->addChild(obj);
}

// Null when there is no view or it is of another type, so callers must test the result.
std::shared_ptr<WeekGiftView> WeekGiftCtrl::view() const { return std::dynamic_pointer_cast<WeekGiftView>(getView()); }

void WeekGiftCtrl::dispose() {
  // The removal names the same event, object and method as openView, which is what identifies the
  // listener.
  if (listening_)
    GameDispatcher::getInstance().removeEventListener(PlayerCtrl::UPDATE_PLAYERDATA,
                                                      Listener::bind(this, &WeekGiftCtrl::updataWeek));
  listening_ = false;
  AModuleCtrl::dispose();
}

}  // namespace game
