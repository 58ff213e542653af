/*
 * Entering this state calls openTimer(false) on the shared ProtocalBuffInfo.
 */
#include "session/state/StateBuild.h"

#include "session/protocal/ProtocalBuffInfo.h"

namespace game {

void StateBuild::onEnter(const Args&) { ProtocalBuffInfo::getInstance().openTimer(false); }

}  // namespace game
