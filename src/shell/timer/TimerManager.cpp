/*
 * Hands out the shared TimerDriver singleton and reads the wall clock, a different source from the
 * app clock.
 */
#include "shell/timer/TimerManager.h"

#include "platform/core/App.h"
#include "platform/core/Singleton.h"

namespace game {

TimerDriver& TimerManager::getInstance() { return platform::Singleton<TimerDriver>::getInstance(); }

double getTimer2() { return static_cast<double>(platform::App::instance().wallNow()); }

}  // namespace game
