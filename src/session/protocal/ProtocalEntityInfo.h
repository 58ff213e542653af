#pragma once
#include "session/net/IProtocal.h"

namespace game {

class PlayerCtrl;

// The player's creation (181) and the entity updates (188), each one attribute-mask block for the player
// record or a card of the collection; also the stamina restore tick (191).
class ProtocalEntityInfo : public IProtocal {
 public:
  static ProtocalEntityInfo& getInstance();
  ProtocalEntityInfo();
  void init(MsgMap& map) override;

  void backUpdateEntity(Order& body);
  void backCreatePlayer(Order& body);
  // Message 191 with an empty body.
  void refreshHpValue();

 private:
  PlayerCtrl& playerCtrl_;
};

}  // namespace game
