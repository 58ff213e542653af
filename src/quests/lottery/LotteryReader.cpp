/*
 * Reads the counted lists of the lottery messages and checks each count before memory is reserved
 * for it. A count that cannot fit is logged and ends the read with EofError, so no partial list is
 * returned.
 */
#include "quests/lottery/LotteryReader.h"

#include "platform/core/Log.h"
#include "session/net/TextLimits.h"

namespace game::lottery {

int32_t checkedCount(Order& body, size_t bytesEach, int32_t msgId) {
  const int32_t n = body.readInt();
  if (n < 0) {
    platform::log::warn("lottery: {} announces a count of {}; dropped", msgId, n);
    throw platform::EofError("negative count");
  }
  // Measured after the count itself was read. With 35 bytes left and 10 per entry, 3 entries pass
  // and 4 throw. bytesEach must not be 0.
  const size_t most = body.bytesAvailable() / bytesEach;
  if (static_cast<size_t>(n) > most) {
    platform::log::warn("lottery: {} announces {} entries, its body holds at most {}; dropped", msgId, n, most);
    throw platform::EofError("count passes the end of the body");
  }
  return n;
}

// The count check is only a lower bound, as it assumes empty names: 30 bytes admit 3 entries, yet
// one with a five-byte name takes 15.
std::vector<LuckEntry> readEntries(Order& body, int32_t type, int32_t msgId) {
  const int32_t n = checkedCount(body, kEntryBytes, msgId);
  std::vector<LuckEntry> out;
  out.reserve(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    LuckEntry e;
    e.name = body.readUTF(TextLimits::NAME);
    e.Id = body.readInt();
    e.time = body.readInt();
    e.type = type;
    out.push_back(std::move(e));
  }
  return out;
}

std::vector<int32_t> readIds(Order& body, int32_t n, int32_t msgId) {
  if (n < 0 || static_cast<size_t>(n) > body.bytesAvailable() / 4) {
    platform::log::warn("lottery: {} announces {} ids, its body holds {} bytes; dropped", msgId, n,
                        body.bytesAvailable());
    throw platform::EofError("id count passes the end of the body");
  }
  std::vector<int32_t> out;
  out.reserve(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) out.push_back(body.readInt());
  return out;
}

std::vector<int32_t> readIds(Order& body, int32_t msgId) { return readIds(body, body.readInt(), msgId); }

}  // namespace game::lottery
