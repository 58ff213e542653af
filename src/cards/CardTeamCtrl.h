#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "session/records/Card.h"
#include "shell/control/Controller.h"

namespace game {

// Remembers which formation type team selection edits, opens team selection and sends the team.
class CardTeamCtrl : public Controller {
 public:
  static CardTeamCtrl& getInstance();

  void toggleMemberSelectView(int32_t formationType, bool isCaptain);
  // fromFlag is the origin of the visit ("fromMainCardOpen" from the main screen).
  void openViewFrom(int32_t formationType, const std::string& fromFlag);
  int32_t getMemberSelectViewType() const { return type_; }
  // The captain first, then the members.
  void sendCardTeamMember(const std::vector<std::shared_ptr<Card>>& memArray, int32_t type);

 private:
  void open(int32_t formationType, std::any data);
  int32_t type_ = 0;
};

}  // namespace game
