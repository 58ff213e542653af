#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "session/models/IModenDispose.h"

namespace game {

// One card of another player's formation, as message 309 gives it.
class LayoutModel : public platform::EventDispatcher, public IModenDispose {
 public:
  void dispose() override {}

  int32_t pos = 0;
  int32_t cardId = 0;
  double Guid = 0;
  int32_t buffSkill = 0;
  int32_t captainSkill = 0;
  int32_t skillLevel = 0;
  int32_t cardLevel = 0;
};

using LayoutModelPtr = std::shared_ptr<LayoutModel>;
using LayoutList = std::vector<LayoutModelPtr>;

}  // namespace game
