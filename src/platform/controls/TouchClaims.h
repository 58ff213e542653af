#pragma once
// Exclusive claims on touches. A scroller that starts dragging claims the touch; buttons, cells and other
// scrollers that follow the same touch listen for "change" (data: the touch id, int) and let it go, so a
// press that turns into a scroll gives no tap.
//   TouchClaims::getInstance().claimTouch(touch.id, this);
#include <map>

#include "platform/core/EventDispatcher.h"

namespace platform {

class TouchClaims : public EventDispatcher {
 public:
  static constexpr const char* CHANGE = "change";
  static TouchClaims& getInstance();
  static bool exists();
  TouchClaims() = default;

  // False when another owner holds the touch already. Claims of touches that are over are forgotten.
  bool claimTouch(int touchId, const void* owner);
  // The owner of a claim, or nullptr.
  const void* getClaim(int touchId) const;
  void removeClaim(int touchId);
  // Whether someone other than `owner` holds the touch.
  bool isClaimedByOther(int touchId, const void* owner) const;

 private:
  void dropEnded() const;
  mutable std::map<int, const void*> claims_;
};

}  // namespace platform
