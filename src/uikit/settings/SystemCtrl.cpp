/*
 * Answers whether a spend needs confirming from three opt-out flags, each refreshed from the
 * settings store whenever it is asked for.
 */
#include "uikit/settings/SystemCtrl.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "shell/settings/CookiesManager.h"
#include "shell/settings/CookiesType.h"

namespace game {

SystemCtrl& SystemCtrl::getInstance() { return platform::Singleton<SystemCtrl>::getInstance(); }

SystemCtrl::SystemCtrl() { m_moduleName = SCREEN_ID; }

void SystemCtrl::openView(std::any) { AModuleCtrl::openView({}); }

// A stored false comes back as a value, so callers can tell it from an absent key.
std::optional<bool> SystemCtrl::storedFlag(const std::string& key) {
  auto value = CookiesManager::getInstance().getObject(key);
  if (!value) return std::nullopt;
  if (!value->isBool()) {
    platform::log::warn("settings: \"{}\" holds no yes/no value; ignored", key);
    return std::nullopt;
  }
  return value->asBool();
}

bool SystemCtrl::read(const char* key, bool& held) {
  if (auto stored = storedFlag(key)) held = *stored;
  return held;
}

bool SystemCtrl::promptOne() { return read(CookiesType::PROMPT_ONE, promptOne_); }
bool SystemCtrl::promptTwo() { return read(CookiesType::PROMPT_TWO, promptTwo_); }
bool SystemCtrl::promptThree() { return read(CookiesType::PROMPT_THREE, promptThree_); }

// The widest opt-out is tested first. With just the first one set, 100 passes without a prompt and
// 101 asks; with the second, the limit is 500.
bool SystemCtrl::detectionConsumerTips(int32_t amount) {
  if (promptThree()) return false;
  if (promptTwo() && amount <= 500) return false;
  if (promptOne() && amount <= 100) return false;
  return true;
}

}  // namespace game
