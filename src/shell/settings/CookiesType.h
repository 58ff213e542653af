#pragma once

namespace game {

// Keys of the settings store and expiry types of saveItem.
struct CookiesType {
  CookiesType() = delete;
  static constexpr const char* FOREVER = "forever";
  static constexpr const char* YEAR = "year";
  static constexpr const char* MONTH = "month";
  static constexpr const char* WEEK = "week";
  static constexpr const char* DAY = "day";  // also the key of the day list

  static constexpr const char* BG_SOUND = "BG_SOUND";
  static constexpr const char* EFFECT_SOUND = "EFFECT_SOUND";
  static constexpr const char* SHUT_SHAKE = "shut_shake";
  static constexpr const char* PROMPT_ONE = "PROMPT_ONE";
  static constexpr const char* PROMPT_TWO = "PROMPT_TWO";
  static constexpr const char* PROMPT_THREE = "PROMPT_THREE";
  static constexpr const char* FULLSCREEN = "fullscreen";
  static constexpr const char* GAME_SPEED = "game_speed";
  static constexpr const char* COOLING_DOWEN = "cooling_dowen;";
  static constexpr const char* KILL_FULLWARD = "kill_fullWard";
};

}  // namespace game
