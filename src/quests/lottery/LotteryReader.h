#pragma once
#include <cstdint>
#include <vector>

#include "quests/lottery/GoldenEggModel.h"
#include "session/net/Order.h"

namespace game {

// Counted lists of the lottery messages, each count checked against what the body can still hold: a count
// that passes the end throws platform::EofError, so the dispatcher logs and drops the whole message before
// any model is written.
namespace lottery {

// The least a winner entry takes: an empty name's uint16, Id and time.
constexpr size_t kEntryBytes = 10;

int32_t checkedCount(Order& body, size_t bytesEach, int32_t msgId);
std::vector<LuckEntry> readEntries(Order& body, int32_t type, int32_t msgId);
std::vector<int32_t> readIds(Order& body, int32_t msgId);
std::vector<int32_t> readIds(Order& body, int32_t n, int32_t msgId);

}  // namespace lottery
}  // namespace game
