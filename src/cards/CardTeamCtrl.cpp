#include "cards/CardTeamCtrl.h"

#include "cards/ProtocalCardInfo.h"
#include "platform/core/Singleton.h"
#include "shell/screens/ScreenManager.h"
#include "shell/screens/StandInCtrl.h"

namespace game {

CardTeamCtrl& CardTeamCtrl::getInstance() { return platform::Singleton<CardTeamCtrl>::getInstance(); }

// Team selection has no screen of its own yet: its id opens through the stand-in controller.
void CardTeamCtrl::open(int32_t formationType, std::any data) {
  type_ = formationType;
  StandInCtrl::of(ScreenManager::TEAMSELECT_SCREEN).openView(std::move(data));
}

void CardTeamCtrl::toggleMemberSelectView(int32_t formationType, bool isCaptain) { open(formationType, isCaptain); }

void CardTeamCtrl::openViewFrom(int32_t formationType, const std::string& fromFlag) { open(formationType, fromFlag); }

void CardTeamCtrl::sendCardTeamMember(const std::vector<std::shared_ptr<Card>>& memArray, int32_t type) {
  ProtocalCardInfo::getInstance().sendCardTeamMember(memArray, type);
}

}  // namespace game
