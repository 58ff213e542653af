#pragma once
#include <cstdint>
#include <vector>

#include "devserver/SessionScript.h"

namespace devserver {

class GameSession;

// The secret shop as the game server plays it: nine slots per role, renewed by the clock or for refresh
// stones; a slot bought for diamonds or gold is marked in the next list; gift packs bought for diamonds arrive as
// mails to be opened; badges exchanged for cards; the gift sales counts.
namespace marketworld {

constexpr int32_t kRenewSeconds = 3 * 3600;
constexpr int32_t kRefreshStone = 20801;
constexpr int32_t kSeniorPay = 5000;

// Whether the id is one of the requests answered here.
bool handles(int32_t id);
// 241 to 243, 245, 522 and 523 of the role in the game.
std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body, int32_t now);

}  // namespace marketworld

}  // namespace devserver
