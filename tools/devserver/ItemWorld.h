#pragma once
#include <cstdint>
#include <vector>

#include "devserver/Accounts.h"
#include "devserver/SessionScript.h"

namespace devserver {

class GameSession;

// The item bag as the game server plays it, by the pack's item, suit and coef tables: the feast suit's
// exchange (222), compounding (223), selling (224) and the scroll re-roll (704). Every request is followed by
// the next full item list (221), a refused one too, so the client's bag always ends as the server holds it.
namespace itemworld {

constexpr int32_t kFeastGift = 1100;
constexpr const char* kFeastSuit = "活动";

// The veteran's complete feast suit, orange and purple scrolls and a few of each to sell.
void veteran(Role& role);

// 222, 223, 224 and 704 on the role.
std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body);

}  // namespace itemworld

}  // namespace devserver
