/*
 * Keeps one generic controller per module name in a process-wide map, made on first request, and
 * opens a module through it when the caller passes an empty open function.
 */
#include "shell/screens/StandInCtrl.h"

#include <map>
#include <memory>

#include "platform/core/Singleton.h"

namespace game {

namespace {
struct StandIns {
  std::map<std::string, std::unique_ptr<StandInCtrl>> byId;
};
}  // namespace

StandInCtrl::StandInCtrl(std::string moduleName) { m_moduleName = std::move(moduleName); }

StandInCtrl& StandInCtrl::of(const std::string& moduleName) {
  auto& all = platform::Singleton<StandIns>::getInstance().byId;
  // A new name gets an empty slot here, filled just below.
  auto& slot = all[moduleName];
  if (!slot) slot = std::make_unique<StandInCtrl>(moduleName);
  return *slot;
}

void StandInCtrl::openOr(const std::function<void()>& featureOpen, const std::string& moduleName, std::any data) {
  if (featureOpen)
    featureOpen();
  else
    of(moduleName).openView(std::move(data));
}

}  // namespace game
