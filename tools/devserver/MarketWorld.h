#pragma once
#include <cstdint>
#include <vector>

#include "devserver/SessionScript.h"

namespace devserver {

class GameSession;

// The secret shop as the game server plays it: nine slots per role, renewed by the clock or for refresh
// stones; a slot bought for diamonds or gold is marked in the next list; gift packs bought for diamonds (in gold
// mode the gold packs for ten-thousands of gold) arrive as mails to be opened; badges exchanged for cards; the
// gift sales counts; the diamond shop's card places, friend places, leadership, gold tiers and stamina pool, each
// charged at the price the client shows and answered by the player attributes it changes.
namespace marketworld {

constexpr int32_t kRenewSeconds = 3 * 3600;
constexpr int32_t kRefreshStone = 20801;
constexpr int32_t kSeniorPay = 5000;
constexpr int32_t kStartPool = ShopPurchases::kStartPool;
constexpr int32_t kPoolBuyMost = 100;

// The diamond shop's player attributes at game entry: the pool and today's leadership and gold purchases (the
// places bought come with the player record).
std::vector<Message> entry(const Role& role);

// Whether the id is one of the requests answered here.
bool handles(int32_t id);
// 241 to 243, 245 to 248, 251, 252, 522 and 523 of the role in the game.
std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body, int32_t now);

}  // namespace marketworld

}  // namespace devserver
