/*
 * Reads the fields in the order BattleReportWriter writes them; ver comes first because it decides
 * whether the power, level, camp and rank block follows.
 */
#include "battle/report/BattleHeaderInfo.h"

#include <utility>

#include "session/net/Order.h"
#include "session/net/TextLimits.h"

namespace game {

void BattleHeaderInfo::ReadData(Order& body) {
  ver = body.readByte();
  isLeft = body.readByte();
  type = body.readByte();
  bouts = body.readByte();
  crtCount = body.readByte();
  result = body.readByte();
  resultLevel = body.readByte();
  barrierId = body.readInt();
  if (ver >= VER_3) {
    fightPower1 = body.readInt();
    fightPower2 = body.readInt();
    level1 = body.readByte();
    level2 = body.readByte();
    camp1 = body.readByte();
    camp2 = body.readByte();
    rank1 = body.readByte();
    rank2 = body.readByte();
  }
  attacker = body.readUTF(TextLimits::NAME);
  defender = body.readUTF(TextLimits::NAME);
  // For a player sent as the right side, a result of 1 becomes 2 and any other value becomes 1.
  if (isLeft == HEADER_INFO_ISRIGHT) {
    // The player stands on the left whichever side it was sent as: 1 stays "the player won".
    result = result == WINNER_ISLEFT ? 2 : 1;
    std::swap(attacker, defender);
  }
}

}  // namespace game
