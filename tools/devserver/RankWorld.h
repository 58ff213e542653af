#pragma once
#include <cstdint>
#include <vector>

#include "devserver/Accounts.h"
#include "devserver/SessionScript.h"

namespace devserver {

class GameSession;

// The leaderboards as the game server plays them: every board holds twelve players of both camps (places 11
// and 12 past what the client shows), with the role itself at place 5 of every board; game entry brings one
// call-board update of each kind.
namespace rankworld {

constexpr int32_t kBoardRows = 12;
constexpr int32_t kOwnPlace = 5;

// The board answering a request of 461 to 468 (the sub-board byte picks nothing but its rows' scores).
Message board(const Role& role, int32_t id, int32_t subBoard);
// The call-board updates pushed after game entry: ranking, arena, shop and tower notices and a tower board one.
std::vector<Message> entry(const Role& role);

// 461 to 468 of the role in the game.
std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body);

}  // namespace rankworld

}  // namespace devserver
