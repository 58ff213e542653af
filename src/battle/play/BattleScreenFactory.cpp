/*
 * Routes the battle screen ids through one replaceable factory held in a singleton slot; the ids
 * are registered on the first set, and later calls only swap the factory.
 */
#include "battle/play/BattleScreenFactory.h"

#include <algorithm>

#include "platform/core/Singleton.h"
#include "shell/screens/ScreenManager.h"

namespace game {

namespace {
struct Slot {
  BattleScreenFactory::Factory factory;
  bool registered = false;
};
Slot& slot() { return platform::Singleton<Slot>::getInstance(); }
}  // namespace

void BattleScreenFactory::set(Factory factory) {
  auto& s = slot();
  s.factory = std::move(factory);
  if (s.registered) return;
  s.registered = true;
  for (const auto& row : ScreenManager::table()) {
    const std::string id = row.id;
    if (!ScreenManager::isBattle(id) || id == ScreenManager::SCREEN_BATTLE_REPORT) continue;
    const ScreenEntry entry = row;
    // The slot is read when a screen is made, so a factory set later also serves these ids.
    ScreenManager::registerScreen(id, [entry] {
      auto& f = slot().factory;
      auto screen = f ? f(entry.id) : nullptr;
      return screen ? screen : ScreenManager::placeholder(entry);
    });
  }
}

bool BattleScreenFactory::isSet() { return static_cast<bool>(slot().factory); }

}  // namespace game
