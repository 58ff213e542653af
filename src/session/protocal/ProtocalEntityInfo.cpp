/*
 * Routes attribute blocks from the server to their owner: the player's to PlayerCtrl, a card's to
 * a session hook. It reads only what stands before the block and leaves the body positioned for
 * the receiver.
 */
#include "session/protocal/ProtocalEntityInfo.h"

#include "platform/core/Singleton.h"
#include "session/SessionHooks.h"
#include "session/net/Connection.h"
#include "session/net/MsgKey.h"
#include "session/records/PlayerCtrl.h"
#include "tables/utils/Utils.h"

namespace game {

ProtocalEntityInfo& ProtocalEntityInfo::getInstance() { return platform::Singleton<ProtocalEntityInfo>::getInstance(); }

ProtocalEntityInfo::ProtocalEntityInfo() : playerCtrl_(PlayerCtrl::getInstance()) {}

void ProtocalEntityInfo::init(MsgMap& map) {
  map[MsgKey::MsgId_Entity_UpdateEntity] = [this](Order& o) { backUpdateEntity(o); };
  map[MsgKey::MsgId_Entity_CreatePlayer] = [this](Order& o) { backCreatePlayer(o); };
}

void ProtocalEntityInfo::backUpdateEntity(Order& body) {
  uint32_t kind = body.readUnsignedInt();
  // Read for both kinds, although only cards use it, because the block starts after it. A kind
  // matching neither branch is dropped.
  Int64 uid = Utils::readerInt64(body);
  if (kind == static_cast<uint32_t>(MsgKey::Type_Card))
    SessionHooks::fire(SessionHooks::instance().updateCardByUid, uid, body);
  else if (kind == static_cast<uint32_t>(MsgKey::Type_Player))
    playerCtrl_.refreshPlayer(body);
}

// This message has no kind or id in front, so the body goes on unread.
void ProtocalEntityInfo::backCreatePlayer(Order& body) { playerCtrl_.refreshPlayer(body); }

void ProtocalEntityInfo::refreshHpValue() {
  Order body;
  Connection::getInstance().sendOrder(MsgKey::MsgId_Entity_RestoreStamina, body);
}

}  // namespace game
