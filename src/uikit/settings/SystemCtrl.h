#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "shell/modulebase/AModuleCtrl.h"

namespace game {

// The settings screen's controller and the spend-confirmation rule every feature asks before it spends
// diamonds.
//   if (SystemCtrl::getInstance().detectionConsumerTips(price)) Alert::show(text, "提示", 0, buy); else buy();
class SystemCtrl : public AModuleCtrl {
 public:
  static constexpr const char* SCREEN_ID = "SETTING_SCREEN";

  static SystemCtrl& getInstance();
  SystemCtrl();

  // Opens "SETTING_SCREEN"; the argument is ignored.
  void openView(std::any data = {}) override;

  // True when the player must confirm a spend of `amount` diamonds first.
  bool detectionConsumerTips(int32_t amount);

  // The opt-outs: a stored value, when the store has one, wins and replaces the held one.
  bool promptOne();
  void setPromptOne(bool v) { promptOne_ = v; }
  bool promptTwo();
  void setPromptTwo(bool v) { promptTwo_ = v; }
  bool promptThree();
  void setPromptThree(bool v) { promptThree_ = v; }

  // A stored Boolean of the settings store; nullopt when the key is absent or holds something else.
  static std::optional<bool> storedFlag(const std::string& key);

 private:
  bool read(const char* key, bool& held);
  bool promptOne_ = false;
  bool promptTwo_ = false;
  bool promptThree_ = false;
};

}  // namespace game
