/*
 * Entry fires the openCreateRole hook and ignores the state's arguments.
 */
#include "session/state/StateCreateRole.h"

#include "session/SessionHooks.h"

namespace game {

void StateCreateRole::onEnter(const Args&) { SessionHooks::fire(SessionHooks::instance().openCreateRole); }

}  // namespace game
