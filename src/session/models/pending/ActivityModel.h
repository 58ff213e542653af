#pragma once
#include <cstdint>
#include <map>

#include "platform/core/EventDispatcher.h"
#include "session/models/IModenDispose.h"

namespace game {

// The activity list model. A stand-in that keeps the state of each activity id and raises "updata_state";
// quests, activities and lotteries add the activity table's rows.
class ActivityModel : public platform::EventDispatcher, public IModenDispose {
 public:
  static constexpr const char* UPDATA_STATE = "updata_state";

  void setActivityData(int32_t activityId, int32_t state) {
    states_[activityId] = state;
    dispatchEventWith(UPDATA_STATE, false, activityId);
  }
  // The last state of the activity, -1 when none arrived.
  int32_t stateOf(int32_t activityId) const {
    auto it = states_.find(activityId);
    return it == states_.end() ? -1 : it->second;
  }
  void dispose() override {}

 private:
  std::map<int32_t, int32_t> states_;
};

}  // namespace game
