/*
 * Decodes the loot of a fight and reorders its boxes after a click. ReadData fills a local record
 * and moves it over this one only when the whole body was read, so a body that ends early leaves
 * the previous loot untouched.
 */
#include "battle/BattleRewardPacker.h"

#include <utility>

#include "platform/core/Log.h"
#include "session/net/Order.h"

namespace game {

bool BattleRewardPacker::ReadData(Order& data, bool hasCountDown) {
  BattleRewardPacker read;
  // The id isn't part of the body; without this copy the final move would reset it.
  read.recordId = recordId;
  try {
    if (hasCountDown) read.countDown = data.readInt();
    read.getexp = data.readInt();
    read.goldnum = data.readInt();
    std::vector<int32_t> boxes(4);
    for (auto& b : boxes) b = data.readInt();
    read.boxList = std::move(boxes);
    while (data.bytesAvailable() > 0) {
      const int32_t type = data.readShort();
      const int32_t num = data.readShort();
      const int32_t id = data.readInt();
      bool merged = false;
      for (auto& kept : read.goodsList) {
        // Equal type and id add up in the first line: 2 and then 3 of the same item become one
        // line of 5.
        if (kept->type == type && kept->itemId == id) {
          kept->num += num;
          merged = true;
          break;
        }
      }
      if (merged) continue;
      auto line = std::make_shared<BattleRewardInfo>();
      line->type = type;
      line->num = num;
      line->itemId = id;
      read.goodsList.push_back(std::move(line));
    }
  } catch (const platform::EofError&) {
    platform::log::warn("battle loot: body of {} bytes ends inside a field at {}; dropped", data.length(),
                        data.position());
    return false;
  }
  *this = std::move(read);
  return true;
}

void BattleRewardPacker::resetBox(int32_t clickIndex) {
  if (!boxList || clickIndex < 0 || static_cast<size_t>(clickIndex) >= boxList->size()) return;
  // Clicking index 2 turns {a, b, c, d} into {c, b, a, d}; index 0 changes nothing.
  std::swap((*boxList)[0], (*boxList)[static_cast<size_t>(clickIndex)]);
}

}  // namespace game
