#pragma once
#include <any>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace game {

// Base of the session states. Every state hears "resource_loaded_finished" from its construction on.
class BasePlayerState {
 public:
  using Args = std::vector<std::any>;

  BasePlayerState();
  virtual ~BasePlayerState();
  BasePlayerState(const BasePlayerState&) = delete;
  BasePlayerState& operator=(const BasePlayerState&) = delete;

  // args: the extra arguments GotoState was given.
  virtual void onEnter(const Args& args) { (void)args; }
  virtual void onLeave() {}

 protected:
  virtual void loadFinished(platform::Event& e) { (void)e; }

 private:
  void onResourceLoaded(platform::Event& e) { loadFinished(e); }
};

// The states that do nothing on entry.
class StateLoadingConfig : public BasePlayerState {};
class StateQueue : public BasePlayerState {};
class StateWait : public BasePlayerState {};
class StateLogout : public BasePlayerState {};
class StateResourceLoading : public BasePlayerState {};

}  // namespace game
