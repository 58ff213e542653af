#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Sprite.h"

namespace game {

class EffectObject;

// The sprite-sheet previewer: plays a sheet with the typed rate, pause, loops, scale, offset and registration
// point beside a reference picture of known size and place.
class TestAnimationView : public platform::Sprite {
 public:
  enum Input {
    REF_NAME,
    REF_MODULE,
    REF_X,
    REF_Y,
    REF_W,
    REF_H,
    FILE,
    OFFSET_X,
    OFFSET_Y,
    PIVOT_X,
    PIVOT_Y,
    FPS,
    INTERVAL,
    LOOPS,
    SCALE,
    INPUTS
  };
  static constexpr const char* MODULE_ROOT = "textures/1x/";
  static constexpr uint32_t GREY_BOX = 0xC8C8C8;

  // Builds the previewer and plays once.
  TestAnimationView();
  ~TestAnimationView() override;

  void play();
  // The reference picture from its inputs.
  void rebuildReference();
  void dispose() override;

  // "Skill_1003" and "Skill_1003.png" both name "Skill_1003.png".
  static std::string sheetFileName(const std::string& typed);

  const std::shared_ptr<platform::TextInput>& input(Input i) const { return inputs_[i]; }
  const std::shared_ptr<platform::Button>& playButton() const { return playBtn_; }
  const std::shared_ptr<platform::Sprite>& effectBox() const { return box_; }
  const std::shared_ptr<EffectObject>& effect() const { return effect_; }
  const platform::DisplayObjectPtr& reference() const { return reference_; }
  // Registry names that this previewer's module loads brought in (freed with it).
  const std::set<std::string>& ownNames() const { return own_; }

 private:
  void loadModule(const std::string& module);

  std::vector<std::shared_ptr<platform::TextInput>> inputs_;
  std::shared_ptr<platform::Button> playBtn_;
  std::shared_ptr<platform::Sprite> box_;
  std::shared_ptr<EffectObject> effect_;
  platform::DisplayObjectPtr reference_;
  std::set<std::string> own_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
