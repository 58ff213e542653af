#pragma once

namespace game {

// Event names shared across features on the global bus.
struct EventName {
  EventName() = delete;
  static constexpr const char* CLOSE_CONNECTION = "close_connect";
  static constexpr const char* INTOSCENE_BEHIND_ANIMATE = "into_scene";
  static constexpr const char* INTOSCENE_IMMEDIATELY = "into_main_scene";
  static constexpr const char* RESOURCE_LOADED_FINISHED = "resource_loaded_finished";
  static constexpr const char* SINGLEEQUIPMENT_CLICK = "SINGLEEQUIPMENT_CLICK";
};

}  // namespace game
