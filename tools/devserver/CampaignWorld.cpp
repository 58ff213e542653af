/*
 * Packs the role's stored campaign and tower progress into message bodies and leaves the role
 * unchanged. The campaign goes out as four messages of one layout, told apart by their kind.
 */
#include "devserver/CampaignWorld.h"

#include "session/net/MsgKey.h"

namespace devserver {
namespace campaignworld {

using game::MsgKey;
using peer::Body;

Message barrierInfo(int32_t kind, const std::string& digits) {
  return {MsgKey::MsgId_Battle_BarrierInfo, Body().i8(kind).str(digits).bytes()};
}

std::vector<Message> campaignInfo(const Role& role) {
  return {barrierInfo(0, role.eliteEntries), barrierInfo(1, role.hellEntries), barrierInfo(2, role.perfectWins),
          barrierInfo(3, role.boxStates)};
}

Message towerInfo(const Role& role) {
  // No layer count is written, so the reader must know each tower's length; element 0 takes 16
  // bits, later ones 8.
  Body b;
  b.i16(role.trialTower[0]);
  for (size_t layer = 1; layer < role.trialTower.size(); ++layer) b.i8(role.trialTower[layer]);
  b.i8(role.towerResets).i8(role.towerRevives).str(role.trialFlags);
  b.i16(role.purgatoryTower[0]);
  for (size_t layer = 1; layer < role.purgatoryTower.size(); ++layer) b.i8(role.purgatoryTower[layer]);
  b.str(role.purgatoryFlags);
  return {MsgKey::MsgId_Battle_TowerInfo, b.bytes()};
}

}  // namespace campaignworld
}  // namespace devserver
