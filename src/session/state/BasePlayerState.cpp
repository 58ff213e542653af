/*
 * Ties a state's lifetime to its resource listener. The private handler forwards to the virtual
 * loadFinished, so a derived state overrides that and registers nothing, and it is called whether
 * or not the state is current.
 */
#include "session/state/BasePlayerState.h"

#include "platform/core/Singleton.h"
#include "shell/events/EventName.h"
#include "shell/events/GameDispatcher.h"

namespace game {

BasePlayerState::BasePlayerState() {
  GameDispatcher::getInstance().addEventListener(EventName::RESOURCE_LOADED_FINISHED,
                                                 platform::Listener::bind(this, &BasePlayerState::onResourceLoaded));
}

BasePlayerState::~BasePlayerState() {
  if (platform::Singleton<GameDispatcher>::exists())
    GameDispatcher::getInstance().removeEventListener(
        EventName::RESOURCE_LOADED_FINISHED, platform::Listener::bind(this, &BasePlayerState::onResourceLoaded));
}

}  // namespace game
