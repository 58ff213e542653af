/*
 * Both ways into team selection meet in open, which records the formation type and hands the
 * visit's data to the selection controller.
 */
#include "cards/CardTeamCtrl.h"

#include "cards/ProtocalCardInfo.h"
#include "cards/TeamSelectCtrl.h"
#include "platform/core/Singleton.h"

namespace game {

CardTeamCtrl& CardTeamCtrl::getInstance() { return platform::Singleton<CardTeamCtrl>::getInstance(); }

void CardTeamCtrl::open(int32_t formationType, std::any data) {
  // Stored before the view opens, so code that asks for the type during the opening gets this
  // visit's one.
  type_ = formationType;
  TeamSelectCtrl::getInstance().openView(std::move(data));
}

void CardTeamCtrl::toggleMemberSelectView(int32_t formationType, bool isCaptain) { open(formationType, isCaptain); }

void CardTeamCtrl::openViewFrom(int32_t formationType, const std::string& fromFlag) { open(formationType, fromFlag); }

void CardTeamCtrl::sendCardTeamMember(const std::vector<std::shared_ptr<Card>>& memArray, int32_t type) {
  ProtocalCardInfo::getInstance().sendCardTeamMember(memArray, type);
}

}  // namespace game
