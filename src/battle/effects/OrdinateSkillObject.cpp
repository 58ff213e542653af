#include "battle/effects/OrdinateSkillObject.h"

#include "battle/report/BattlePos.h"

namespace game {

void OrdinateSkillObject::middleEffectRun() {
  if (!enterMiddleStage()) return;
  // Mirrored for a card figure of the right side; a goddess keeps the clip as drawn.
  const bool flip = srcIsCard_ && srcPos_ >= BattlePos::LEFT_RIGHT_SPLIT;
  auto clip = makeClip(middleEffect_, targets_.front().centre, offsets("Skill_MiddleEffectBeginOffset"),
                       number("MiddleEffectDelay"), 1, flip, Then::Struck);
  middleItems_.push_back(clip);
  playSound(text("Csv_MiddleSound"));
  clip->play();
}

}  // namespace game
