/*
 * Holds the sound names as compile-time strings, in the form that SoundManager's playBgSound and
 * playUIEffectSound take and turn into URLs.
 */
#pragma once

namespace game {

// Names of the music tracks and interface sounds (files of res/sound/interface/).
struct SoundEffectKey {
  // Not meant to be instantiated; the struct only scopes the constants.
  SoundEffectKey() = delete;
  static constexpr const char* MAINBG = "background";
  static constexpr const char* FIGHTBG = "fight";
  static constexpr const char* WINDOW = "interface";
  static constexpr const char* WINDOW_BASE = "interface2";
  static constexpr const char* BUTTON = "button";
  static constexpr const char* DING = "ding";
  static constexpr const char* PROMPT = "prompt";
  static constexpr const char* LEVELUP = "levelup";
  static constexpr const char* RANKUP = "rankup";
  static constexpr const char* REWARD = "reward";
  static constexpr const char* DEVOUR = "devour";
  static constexpr const char* EVOLUTION = "evolution";
  static constexpr const char* SELL = "sell";
  static constexpr const char* CARDMOVE = "cardmove";
  // The value, not the constant's name, selects the file, so changing its spelling or case means
  // renaming the file too. This one shares no word with its constant.
  static constexpr const char* CARDWALK = "Footstep4";
  static constexpr const char* VICTORY = "victory";
  static constexpr const char* FAILED = "failed";
  static constexpr const char* DEAD = "dead";
  static constexpr const char* REVIVE = "revive";
  static constexpr const char* PAGE = "page";
  static constexpr const char* BOOK = "book";
  static constexpr const char* BUTTON_PVP = "botton_PVP";
};

}  // namespace game
