/*
 * Delivers events through the base dispatcher and keeps the bus single with a count of live
 * instances. dispatch builds its event on the stack, so a listener must not keep a pointer to it
 * after the call.
 */
#include "shell/events/GameDispatcher.h"

#include <stdexcept>

#include "platform/core/Singleton.h"
#include "shell/events/ParamEvent.h"

namespace game {

namespace {
int liveInstances = 0;
}

GameDispatcher& GameDispatcher::getInstance() { return platform::Singleton<GameDispatcher>::getInstance(); }

GameDispatcher::GameDispatcher(platform::EventDispatcher*) {
  // Throws before counting, since a failed constructor never runs the destructor that would count
  // down.
  if (liveInstances > 0) throw std::logic_error("this is a single instance class");
  ++liveInstances;
}

GameDispatcher::~GameDispatcher() { --liveInstances; }

bool GameDispatcher::dispatchEvent(platform::Event& event) {
  platform::EventDispatcher::dispatchEvent(event);
  return true;
}

bool GameDispatcher::dispatch(const std::string& type, std::any param) {
  ParamEvent e(type, std::move(param));
  return dispatchEvent(e);
}

}  // namespace game
