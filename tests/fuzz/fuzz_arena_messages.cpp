// The readers of the arena's row lists that run to the body's end: the top list (541), the ladder targets (546)
// and the fight records (547), over arbitrary bodies. The first byte picks the reader; a body that ends inside
// a field is dropped as the dispatcher drops it.
#include <cstddef>
#include <cstdint>

#include "AtMessageBoundary.h"
#include "arena/ArenaModel.h"
#include "arena/ArenaWiring.h"
#include "arena/ProtocalArenaInfo.h"
#include "cards/CardsWiring.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Log.h"
#include "session/models/ModenManager.h"
#include "session/net/Order.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::log::setLevel(platform::log::Level::Error);
  game::CardsWiring::install();
  game::ArenaWiring::install();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  auto& arena = game::ProtocalArenaInfo::getInstance();
  game::Order body(data + 1, size - 1);
  fuzz::atMessageBoundary([&] {
    switch (data[0] % 3) {
      case 0:
        arena.UpdateWorldHeroes(body);
        break;
      case 1:
        arena.UpdateRaceTargets(body);
        break;
      default:
        arena.UpdateRaceRecords(body);
        break;
    }
  });
  auto& model = game::ModenManager::getInstance().initArenaModel();
  if (const auto& records = model.recordList())
    for (const auto& r : *records)
      if (r->time / 3600 >= 48) __builtin_trap();  // a record past 48 hours was kept
  return 0;
}
