#pragma once
#include <cstdint>
#include <vector>

#include "devserver/Accounts.h"
#include "devserver/SessionScript.h"

namespace devserver {

class GameSession;
class PushQueue;

// Mail as the game server plays it: a mailbox per role, filled on its first use with a system mail carrying
// diamonds, gold, items, a card and a piece of equipment, an open-required shop mail, a read notice and a letter from
// another player. 401 lists it, 405 opens a mail (406 or 407) and marks it read, 408 removes one, 409 grants
// what a mail carries and answers 1, or 0 while the bag is full.
namespace mailworld {

constexpr const char* kSender = "星落";
constexpr int32_t kSenderId = 90001;
constexpr int32_t kSystemMail = 1, kShopMail = 2, kReadMail = 3, kPlayerMail = 4;

// The --bag-full switch: every claim is refused.
void setBagFull(bool full);

// The starting mailbox, once per role.
void fill(Role& role, int32_t now);

// A system mail put into the role's mailbox; the 404 that tells its live connection.
Message deliver(Role& role, DevMail mail);
// The same for a role in the game on another connection, through the push queue.
void deliverTo(PushQueue& queue, const std::string& user, DevMail mail);

// 401, 402, 405, 408 and 409 of the role in the game.
std::vector<Message> onMessage(GameSession& session, int32_t id, const Bytes& body);

}  // namespace mailworld

}  // namespace devserver
