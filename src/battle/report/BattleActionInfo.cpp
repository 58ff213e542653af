/*
 * Reads one record's fields at the body's position and moves past them; a record that is too short
 * throws before anything is changed.
 */
#include "battle/report/BattleActionInfo.h"

#include <string>

#include "session/net/Order.h"

namespace game {

void BattleActionInfo::readFields(Order& body) {
  const size_t n = fieldBytes(Common_Type);
  if (body.bytesAvailable() < n)
    throw platform::EofError("action record of type " + std::to_string(Common_Type) + " passes the end of the body");
  readFields(body.data() + body.position());
  body.setPosition(body.position() + n);
}

}  // namespace game
