#pragma once
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

// The role-creation controller (module "CREATEROLE_SCREEN"): opens the role-creation screen through the module
// protocol, and holds the invite-code decoding, the local name checks and the two requests of the feature,
// message 82 (create) and message 87 (check an inviter).
class CreateRoleCtrl : public AModuleCtrl {
 public:
  static constexpr const char* MODULE_NAME = "CREATEROLE_SCREEN";
  // The server's answer to message 87 on the global bus: an int8, 1 when the code is valid.
  static constexpr const char* CHECK_INVITELID = "Check_InviteId";

  static constexpr const char* NAME_TOO_SHORT = "角色名至少4个字";
  static constexpr const char* NAME_SENSITIVE = "包含敏感字,请重新输入";
  static constexpr const char* NAME_ILLEGAL = "包含非法字符,请重新输入";
  static constexpr const char* CODE_MALFORMED = "错误的邀请码格式,请重新输入!";
  static constexpr const char* CODE_REFUSED = "您输入的邀请码无效,请重新输入!";

  static CreateRoleCtrl& getInstance();

  // Through LoginHooks::openView, whose default is the module protocol (openModule).
  void openView(std::any data = {}) override;
  // The shell's module open of the screen.
  void openModule() { AModuleCtrl::openView(); }
  void checkInviteId(int32_t inviteId);
  void sendCreate(int32_t vocation, int32_t gender, int32_t faceId, const std::string& actorName, int32_t inviterId);

  // The inviter's actor id named by an invite code, or 0 when the code is not valid.
  static int32_t analyzingCode(std::string_view code);
  // The code that names an actor id: its last three decimal digits, then the id in base 36, upper case.
  static std::string inviteCode(int32_t actorId);
  // The dialog text of the first name check that fails (length in UTF-8 bytes, the word filter, the
  // characters), or nullopt when the name may be sent.
  static std::optional<std::string> checkName(std::string_view name);
  // Only Latin letters, digits and CJK characters U+4E00..U+9FA5, with at most one middle dot.
  static bool legalCharacters(std::string_view name);

 private:
  friend struct CreateRoleCtrlHolder;
  CreateRoleCtrl();
};

}  // namespace game
