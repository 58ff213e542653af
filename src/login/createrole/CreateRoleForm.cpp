/*
 * Turns a press of the create button into either a create request or an invite check whose answer
 * leads to the create request. pressCreate parks the decoded inviter in pending_ and
 * onCheckInviteId takes it out again, so one question accepts one answer.
 */
#include "login/createrole/CreateRoleForm.h"

#include "login/createrole/CreateRoleCtrl.h"
#include "platform/core/Log.h"

namespace game {

std::optional<std::string> CreateRoleForm::pressCreate(const std::string& name, bool inviteTicked,
                                                       const std::string& inviteText) {
  if (auto refused = CreateRoleCtrl::checkName(name)) return refused;
  auto& ctrl = CreateRoleCtrl::getInstance();
  if (!inviteTicked) {
    ctrl.sendCreate(vocationNum, genderNum, campNum, name, _inviterId);
    return std::nullopt;
  }
  int32_t inviter = CreateRoleCtrl::analyzingCode(inviteText);
  if (inviter <= 0) return std::string(CreateRoleCtrl::CODE_MALFORMED);
  pending_ = inviter;
  ctrl.checkInviteId(inviter);
  return std::nullopt;
}

std::optional<std::string> CreateRoleForm::onCheckInviteId(int32_t result, const std::string& name) {
  if (!pending_) {
    platform::log::warn("role creation: an invite answer without a question; ignored");
    return std::nullopt;
  }
  int32_t inviter = *pending_;
  pending_.reset();
  if (result != 1) return std::string(CreateRoleCtrl::CODE_REFUSED);
  // Stored before the name is checked again: if the name is refused below, a later press with the
  // box clear still sends this inviter.
  _inviterId = inviter;
  // The name may have been edited while the server answered.
  if (auto refused = CreateRoleCtrl::checkName(name)) return refused;
  CreateRoleCtrl::getInstance().sendCreate(vocationNum, genderNum, campNum, name, _inviterId);
  return std::nullopt;
}

}  // namespace game
