#pragma once
#include <memory>

#include "platform/controls/Callout.h"

namespace game {

// The callout of tips. A touch on the tip closes it (unless its bag says calloutClickPass); a touch on the
// tip's source is left to the tips service; any other touch closes it when it begins or ends, once the callout
// is ready to close and no other pop-up lies above it; the back key and Escape close it too.
class TipsCallout : public platform::Callout {
 public:
  static constexpr uint32_t BACK_KEY = 16777238;
  static constexpr uint32_t ESCAPE_KEY = 27;

  // Closes on touches that begin or end outside and on the back key and Escape.
  static std::shared_ptr<platform::Callout> defaultCalloutFactory();

 protected:
  void onStageTouch(platform::TouchEvent& e) override;
};

}  // namespace game
