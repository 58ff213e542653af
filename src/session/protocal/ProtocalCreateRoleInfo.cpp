/*
 * Builds the requests for creating a role, checking an invite id and choosing a camp, and passes
 * on the answers to the last two. The invite result leaves as a GameDispatcher event, the camp
 * result through session hooks. No handler for an answer to role creation is registered here.
 */
#include "session/protocal/ProtocalCreateRoleInfo.h"

#include "platform/core/Singleton.h"
#include "session/SessionHooks.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "shell/events/GameDispatcher.h"

namespace game {

ProtocalCreateRoleInfo& ProtocalCreateRoleInfo::getInstance() {
  return platform::Singleton<ProtocalCreateRoleInfo>::getInstance();
}

void ProtocalCreateRoleInfo::init(MsgMap& map) {
  map[MsgKey::MsgId_Player_SetCampId] = [this](Order& o) { backSetCampId(o); };
  map[MsgKey::MsgId_Login_CheckInviteId] = [this](Order& o) { backCheckInviteId(o); };
}

void ProtocalCreateRoleInfo::sendCreate(int32_t vocation, int32_t gender, int32_t campId, const std::string& actorName,
                                        int32_t inviteId) {
  // The order and width of these writes are the message layout: three single bytes, the name with
  // its size in bytes, then the invite id as an int.
  Order body;
  body.writeByte(vocation);
  body.writeByte(gender);
  body.writeByte(campId);
  body.writeLength(actorName, actorName.size());
  body.writeInt(inviteId);
  Connection::getInstance().sendOrder(MsgKey::MsgId_Login_CreateActor, body);
}

void ProtocalCreateRoleInfo::sendCheckInviteId(int32_t InviteId) {
  Order body;
  body.writeInt(InviteId);
  Connection::getInstance().sendOrder(MsgKey::MsgId_Login_CheckInviteId, body);
}

void ProtocalCreateRoleInfo::sendSelectCamp(int32_t campId) {
  Order body;
  body.writeByte(campId);
  Connection::getInstance().sendOrder(MsgKey::MsgId_Player_SetCampId, body);
}

void ProtocalCreateRoleInfo::backCheckInviteId(Order& body) {
  int32_t result = body.readByte();
  // The result byte goes out uninterpreted; what it means is up to the listeners of
  // CHECK_INVITE_ID.
  GameDispatcher::getInstance().dispatch(CHECK_INVITE_ID, result);
}

void ProtocalCreateRoleInfo::backSetCampId(Order& body) {
  bool ok = body.readBoolean();
  int32_t camp = body.readByte();
  // A refused choice ends here, with neither a message nor a camp update.
  if (!ok) return;
  SessionHooks::fire(SessionHooks::instance().showMessage, std::string("选择阵营成功"), 1, std::string("ffff00"));
  SessionHooks::fire(SessionHooks::instance().showCamp, camp);
}

}  // namespace game
