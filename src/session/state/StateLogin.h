#pragma once
#include <any>

#include "session/state/BasePlayerState.h"

namespace game {

// State 1: asks for the login once the loading screen has reached the connect step.
class StateLogin : public BasePlayerState {
 public:
  void onEnter(const Args& args) override;
  const std::any& lable() const { return lable_; }

 protected:
  void loadFinished(platform::Event& e) override;

 private:
  std::any lable_;
};

}  // namespace game
