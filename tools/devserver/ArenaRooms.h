#pragma once
#include <cstdint>
#include <vector>

#include "devserver/Accounts.h"
#include "devserver/SessionScript.h"

namespace devserver {

class GameSession;

// The arena rooms and the military rank as the game server plays them: the role holds at most one room (a
// difficulty of a mixed room for two hours, or a domain room), earning its rate of honour each minute; domain
// rooms 1 to 80 are held by ladder players (one leading a quality-16 card, whom the role loses to) except
// every third one, which stands empty; the salary is paid once a day; promotion keeps the honour.
namespace arenarooms {

constexpr int32_t kNoRoom = 3;
constexpr int32_t kMixedHoldSeconds = 2 * 3600;
constexpr int32_t kDomainRooms = 80;

// Honour a minute of a mixed difficulty at a level, and of a domain room; as the pack's tables give them.
int32_t mixedRate(int32_t level, int32_t difficulty);
int32_t domainRate(int32_t roomId);
// The honour needed to leave a rank (0 at the top rank) and its daily salary.
int32_t rankRequirement(int32_t rank);
int32_t rankSalary(int32_t rank);
// The mixed room of a level's band, 6 to 10.
int32_t mixedRoomOf(int32_t level);

// The room state (501) and the domain state (509), after counting the honour of the minutes held; when it grew,
// the player update of the honour gathered and the room's counter (503 for a mixed room, 510 for a domain room)
// come first.
std::vector<Message> roomState(Role& role, int32_t now);

// 502, 504, 505, 506, 507, 508 and 511 of the role in the game; a room fight's 149 answers the next 142.
std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body, int32_t now);

}  // namespace arenarooms

}  // namespace devserver
