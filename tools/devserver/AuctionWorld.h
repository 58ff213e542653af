#pragma once
#include <cstdint>
#include <vector>

#include "devserver/SessionScript.h"

namespace devserver {

class GameSession;

// The auction house as the game server plays it: one offer per blackmarket row, shared by every role of the
// server. A bid holds the bidder's diamonds and gives the ones held for the bidder it tops back; a bid at the
// buyout price or a buyout wins the offer at once, an offer that ends with a bidder goes to that bidder; won goods
// arrive in a mail and the offer starts again. Every request is answered with the whole offer list (723).
namespace auctionworld {

constexpr int32_t kFirstEnd = 2 * 3600;  // the first offer's time, the others 7 minutes apart
constexpr int32_t kStagger = 7 * 60;
constexpr int32_t kRunSeconds = 6 * 3600;  // an offer started again

// Whether the id is one of the requests answered here.
bool handles(int32_t id);
// 721 and 722 of the role in the game.
std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body, int32_t now);

}  // namespace auctionworld

}  // namespace devserver
