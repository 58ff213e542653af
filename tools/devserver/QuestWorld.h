#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "devserver/Accounts.h"
#include "devserver/PackData.h"
#include "devserver/SessionScript.h"

namespace devserver {

class GameSession;

// Quests, seven-day tasks, the activity list's states and the server-opening ranking event as the game server
// plays them. Every role starts with claimable quests on the main and daily tabs and a seven-day event on the
// day the world's age gives; the ranking event runs in the phase of that age (phase 2 at the least, so that
// the season-1 rankings are out), and its rankings name the dev cast.
namespace questworld {

// The acknowledgement page that 116 names, on the web server.
constexpr const char* kAckPage = "/gmbug_ack.php";
// Quests a new role holds: id, state, progress.
struct Quest {
  int32_t id;
  int32_t state;
  int32_t progress;
};
constexpr Quest kStartQuests[] = {{1001, 1, 1}, {1002, 0, 1}, {2001, 1, 3}, {2002, 0, 2}, {3001, 0, 5}, {3002, 0, 12}};
constexpr int32_t kFirstDayTask = 11001;
constexpr int32_t kDaySteps = 5;  // the tasks a day holds: base + 7 x 0 .. 4

// The seven-day event's day of a world that many days old: 1 to 7.
int32_t eventDay(int32_t worldAgeDays);
// The ranking event's phase of a world that many days old: 0 once four weeks are over, else 2 to 4.
int32_t rankingPhase(int32_t worldAgeDays);

// What game entry adds: 262, 267, 635, the activity states (118) and 621.
std::vector<Message> entry(const Role& role, int32_t now, int32_t worldOpened);
// 261, 266, 115 and 622 of the role in the game.
std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body, int32_t now);

}  // namespace questworld

}  // namespace devserver
