#include "platform/controls/TouchClaims.h"

#include "platform/core/Singleton.h"
#include "platform/display/DisplayRuntime.h"

namespace platform {

TouchClaims& TouchClaims::getInstance() { return Singleton<TouchClaims>::getInstance(); }
bool TouchClaims::exists() { return Singleton<TouchClaims>::exists(); }

void TouchClaims::dropEnded() const {
  DisplayRuntime* rt = DisplayRuntime::current();
  if (!rt) return;
  // A touch that ends this frame keeps its claim until the frame is over, so the listeners of its end still
  // see who took it.
  const auto& current = rt->touchProcessor().currentTouches();
  for (auto it = claims_.begin(); it != claims_.end();) {
    bool live = false;
    for (auto& t : current)
      if (t->id == it->first && t->phase != TouchPhase::Hover) live = true;
    it = live ? std::next(it) : claims_.erase(it);
  }
}

bool TouchClaims::claimTouch(int touchId, const void* owner) {
  dropEnded();
  auto it = claims_.find(touchId);
  if (it != claims_.end()) return it->second == owner;
  claims_[touchId] = owner;
  dispatchEventWith(CHANGE, false, touchId);
  return true;
}

const void* TouchClaims::getClaim(int touchId) const {
  dropEnded();
  auto it = claims_.find(touchId);
  return it == claims_.end() ? nullptr : it->second;
}

void TouchClaims::removeClaim(int touchId) { claims_.erase(touchId); }

bool TouchClaims::isClaimedByOther(int touchId, const void* owner) const {
  const void* c = getClaim(touchId);
  return c && c != owner;
}

}  // namespace platform
