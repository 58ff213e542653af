#pragma once
#include <cstdint>
#include <string>

#include "session/net/IProtocal.h"

namespace game {

// Role creation (82), the invite-code check (87) and the camp choice (364).
class ProtocalCreateRoleInfo : public IProtocal {
 public:
  static constexpr const char* CHECK_INVITE_ID = "Check_InviteId";

  static ProtocalCreateRoleInfo& getInstance();
  void init(MsgMap& map) override;

  void sendCreate(int32_t vocation = 0, int32_t gender = 0, int32_t campId = 0, const std::string& actorName = "",
                  int32_t inviteId = 0);
  void sendCheckInviteId(int32_t InviteId);
  // 0 random, 1 alliance, 2 tribe.
  void sendSelectCamp(int32_t campId);

  void backCheckInviteId(Order& body);
  void backSetCampId(Order& body);
};

}  // namespace game
