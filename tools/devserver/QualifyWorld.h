#pragma once
#include <cstdint>
#include <vector>

#include "devserver/Accounts.h"
#include "devserver/SessionScript.h"

namespace devserver {

class GameSession;

// The cross-server qualifying as the cross world plays it: every role stands in division 3 at place 2 with
// four opponents of its division, a board of six players, and a placement list of five. A challenge is won, and
// its record (863) comes after the playback with the own state; entering sends the records kept so far.
namespace qualifyworld {

constexpr int32_t kActivity = 2000;
constexpr int32_t kDivision = 3;
constexpr int32_t kPlace = 2;
constexpr int32_t kScore = 900;
constexpr int32_t kWinScore = 20;  // the points a record of a won challenge shows
constexpr int32_t kOpponents = 4;
constexpr int32_t kBoardRows = 6;
constexpr int32_t kPlacements = 5;
// Opponents of the qualifying are actors from this id on.
constexpr int32_t kFirstOpponent = 880001;
// The server of the home world the cross world names in its rows.
constexpr int32_t kServerId = 1;

// The push "qualify": the cross-server switch (124) to the cross world for the qualifying; nothing, with a
// line, when the dev server runs no cross world.
std::vector<Message> invite(GameSession& session);

// The qualifying's requests of a role in the cross world: 861, 866, 867 and 868.
std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body);

}  // namespace qualifyworld

}  // namespace devserver
