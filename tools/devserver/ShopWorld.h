#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "devserver/Accounts.h"
#include "devserver/SessionScript.h"
#include "webpeer/WebPeer.h"

namespace devserver {

class GameSession;
class PushQueue;

// Recharges and the recharge gifts as the game server plays them. At game entry the role gets the first-recharge
// state (641), the colourful gift states (643), the limited gifts (624, 627) and the week gifts (631, 634); 645
// sends them again. 642 claims the first-recharge gift once it is claimable: the gift goes out as system mail
// and 641 says 3. The pay page credits a recharge: the diamonds, the total and, on the first one, 641 (2) reach
// the live session.
namespace shopworld {

constexpr int32_t kFirstPayGift = 1048;
constexpr const char* kPayPage = "/pay/";

// The gift messages of game entry (and of 645).
std::vector<Message> entry(const Role& role, int32_t now);

// 642, 643 and 645 of the role in the game.
std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body, int32_t now);

// The diamonds a recharge of that many yuan gives: its option's coins and bonus, the bonus doubled on the first
// recharge; 0 for a price no option has.
int32_t diamondsFor(int32_t yuan, bool first);

// The pay page: "userid", "money" (yuan) and "serverid" (server id + 10000) of the query. A known option for a
// role is queued to the role's live connection and answered "status=0"; anything else "status=1" with why.
webpeer::Answer payPage(const webpeer::Request& r, Accounts& accounts, PushQueue& pushes);

}  // namespace shopworld

}  // namespace devserver
