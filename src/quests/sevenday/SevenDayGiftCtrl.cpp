/*
 * Opens the seven-day screen only while the event day is 1 to 7, and derives a page's status from
 * that day. The day is taken from AchieveModel in openView alone, so a later change in the model
 * doesn't alter the status of an open screen; the view sets page as tabs change.
 */
#include "quests/sevenday/SevenDayGiftCtrl.h"

#include "platform/core/Singleton.h"
#include "quests/achieve/AchieveModel.h"
#include "quests/achieve/ProtocalAchieveInfo.h"
#include "quests/sevenday/SevenDayGiftView.h"
#include "shell/screens/ScreenManager.h"
#include "uikit/notify/MessageCtrl.h"

namespace game {

SevenDayGiftCtrl& SevenDayGiftCtrl::getInstance() { return platform::Singleton<SevenDayGiftCtrl>::getInstance(); }

SevenDayGiftCtrl::SevenDayGiftCtrl() { m_moduleName = ScreenManager::SEVENDAYGIF_SCREEN; }

void SevenDayGiftCtrl::openView(std::any data) {
  openingDay_ = AchieveModel::getInstance().getIshappen();
  if (openingDay_ < 1 || openingDay_ > 7) {
    MessageCtrl::getInstance().showMessage(PAST_TEXT);
    return;
  }
  AModuleCtrl::openView(std::move(data));
}

void SevenDayGiftCtrl::moduleViewInitSucceed() { screen_ = std::dynamic_pointer_cast<SevenDayGiftView>(m_moduleview); }

void SevenDayGiftCtrl::dispose() {
  AModuleCtrl::dispose();
  screen_.reset();
}

void SevenDayGiftCtrl::submitActivity(int32_t questId) { ProtocalAchieveInfo::getInstance().submitActivity(questId); }

// Pages count from 0 and days from 1. With opening day 3, page 1 is expired, page 2 is today and
// page 3 is not yet active.
int32_t SevenDayGiftCtrl::getHappen() const {
  const int32_t d = page + 1;
  if (openingDay_ == 0) return EXPIRED;
  if (d > openingDay_) return NOT_YET;
  return d == openingDay_ ? TODAY : EXPIRED;
}

}  // namespace game
