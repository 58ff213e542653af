/*
 * The reference member must be bound here, so construction fetches the bus.
 */
#include "shell/control/Controller.h"

#include "shell/events/GameDispatcher.h"

namespace game {

Controller::Controller() : dispatcher(GameDispatcher::getInstance()) {}

}  // namespace game
