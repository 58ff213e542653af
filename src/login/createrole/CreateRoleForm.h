#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace game {

// What the role-creation screen does with its inputs, without its controls: the create button's checks and
// requests, and the answer to the invite check. Each returns the text of the dialog to show, or nullopt.
// The screen owns one for as long as it is shown.
class CreateRoleForm {
 public:
  // Fixed values of a new role; the camp is chosen later in the game.
  int32_t vocationNum = 1;
  int32_t genderNum = 0;
  int32_t campNum = 0;
  // The inviter of the last code the server accepted on this screen (0 when none).
  int32_t _inviterId = 0;

  // The create button: the name checks, then the create request (box clear) or the invite check (box ticked).
  std::optional<std::string> pressCreate(const std::string& name, bool inviteTicked, const std::string& inviteText);
  // "Check_InviteId" with the server's result; the inputs as they stand now.
  std::optional<std::string> onCheckInviteId(int32_t result, const std::string& name);

  // An invite check is waiting for its answer.
  bool checking() const { return pending_.has_value(); }

 private:
  // The inviter sent with message 87; the answer is about this id, whatever the input shows by then.
  std::optional<int32_t> pending_;
};

}  // namespace game
