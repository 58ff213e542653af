#pragma once
#include <any>
#include <string>

#include "platform/core/EventDispatcher.h"

namespace game {

// The one process-wide event bus. Listeners run synchronously in the order they registered; a type and
// listener pair is registered at most once; a listener added during a delivery first hears the next event,
// and one removed during a delivery is not called after its removal (its owner may be gone by then).
// The bus holds its listeners until they are removed: every owner removes its own in its dispose.
class GameDispatcher : public platform::EventDispatcher {
 public:
  static GameDispatcher& getInstance();

  // A second live instance throws "this is a single instance class"; use getInstance().
  explicit GameDispatcher(platform::EventDispatcher* target = nullptr);
  ~GameDispatcher() override;

  // Delivers to the listeners of the event's type; always true (no event of the program is cancelable).
  bool dispatchEvent(platform::Event& event) override;
  // Builds a ParamEvent of the type with the payload and delivers it.
  bool dispatch(const std::string& type, std::any param = {});
};

}  // namespace game
