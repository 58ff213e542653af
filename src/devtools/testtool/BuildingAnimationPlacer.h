#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Sprite.h"

namespace game {

class MainUIScreen;

// The town's building-animation placer (debugging runtime only): attaches a sheet to a building by the typed
// values and writes the two lines that carry the placement into the animation list and the town's set-up.
class BuildingAnimationPlacer : public platform::Sprite {
 public:
  enum Field { BUTTON_NAME, FILE, INDEX, X, Y, FPS, INTERVAL, LIST_LINE, SETUP_LINE, FIELDS };
  static constexpr int MAX_CHARS = 300;

  explicit BuildingAnimationPlacer(MainUIScreen* town);

  // "动画测试": nothing happens for a name that is no building of the map.
  void test();

  const std::shared_ptr<platform::TextInput>& input(Field f) const { return inputs_[f]; }
  const std::shared_ptr<platform::Button>& testButton() const { return button_; }

  // The two lines for an effect: the animation list's item and the town's set-up entry.
  static std::string listLine(int32_t x, int32_t y, int32_t fps, int32_t interval, const std::string& key,
                              const std::string& file, const std::string& button, const std::string& alias);
  static std::string setupLine(const std::string& button, const std::string& file, int32_t index);

 private:
  MainUIScreen* town_;
  std::vector<std::shared_ptr<platform::TextInput>> inputs_;
  std::shared_ptr<platform::Button> button_;
};

}  // namespace game
