/*
 * Keeps the slide paths and a picture cache in one shared singleton and passes both to
 * AnimationUtils for each play. The first play builds the paths; dispose empties everything,
 * including the flag that says they are built.
 */
#include "battle/figures/GoddesSkillEffect.h"

#include <map>
#include <string>
#include <vector>

#include "battle/play/AnimationUtils.h"
#include "platform/core/Singleton.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "shell/config/GameConfig.h"
#include "shell/resources/Assets.h"

namespace game {

namespace {

struct SlideTables {
  std::map<int32_t, std::shared_ptr<platform::Image>> pictures;
  std::vector<AnimationUtils::SlidePoint> forward;
  std::vector<AnimationUtils::SlidePoint> reversed;
  std::vector<double> durations;
  bool built = false;

  void build() {
    if (built) return;
    // In from off the left edge, a drift of 200 px about the middle, out at the right edge.
    constexpr double offset = 188, top = 150 - 86, drift = 200;
    const double w = GameConfig::GAME_WIDTH;
    // With offset 188 and drift 200 the middle points lie at w / 2 - 288 and w / 2 - 88; four
    // points make three legs, one for each duration.
    forward = {{-offset, top, 0},
               {w / 2 - offset - drift / 2, top, 1},
               {w / 2 - offset + drift / 2, top, 1},
               {w - offset, top, 0}};
    // The leg times are symmetrical, so the reversed path can share them.
    reversed.assign(forward.rbegin(), forward.rend());
    durations = {0.3, 1.2, 0.3};
    built = true;
  }
};

SlideTables& tables() { return platform::Singleton<SlideTables>::getInstance(); }

}  // namespace

void GoddesSkillEffect::playSkillEffectById(int32_t skillId,
                                            const std::shared_ptr<platform::DisplayObjectContainer>& layer,
                                            bool isReverse) {
  auto& t = tables();
  t.build();
  // A reference into the map, so a new picture is stored in its slot for the next play.
  auto& pic = t.pictures[skillId];
  if (!pic) pic = std::make_shared<platform::Image>(Assets::getTexture("GoddesSkill_" + std::to_string(skillId)));
  AnimationUtils::playSlideEffect(pic, isReverse ? t.reversed : t.forward, t.durations, layer);
}

void GoddesSkillEffect::dispose() {
  if (!platform::Singleton<SlideTables>::exists()) return;
  auto& t = tables();
  // Detached before the table is reset, since a parent could otherwise keep them on display.
  for (auto& [id, pic] : t.pictures)
    if (pic) pic->removeFromParent(true);
  t = SlideTables{};
}

size_t GoddesSkillEffect::cachedCount() {
  return platform::Singleton<SlideTables>::exists() ? tables().pictures.size() : 0;
}

}  // namespace game
