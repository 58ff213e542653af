#pragma once
#include <cstdint>
#include <memory>

namespace platform {
class DisplayObjectContainer;
}

namespace game {

// The slide of a goddess skill's name picture across the screen: in from one side in 0.3 s, a 200 px drift
// in 1.2 s, out to the other side in 0.3 s, each leg divided by the speed level. Pictures are made once per
// skill and kept until dispose.
class GoddesSkillEffect {
 public:
  GoddesSkillEffect() = delete;

  static void playSkillEffectById(int32_t skillId, const std::shared_ptr<platform::DisplayObjectContainer>& layer,
                                  bool isReverse);
  // Every picture made so far goes, with the path tables; the next use builds them again.
  static void dispose();
  // How many pictures are kept (for tests).
  static size_t cachedCount();
};

}  // namespace game
