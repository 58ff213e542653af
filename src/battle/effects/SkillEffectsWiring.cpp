/*
 * Connects the skill manager to the concrete effect classes by handing it functions. install()
 * creates no effect itself: the manager gets a factory for skills, another for buffs and a
 * function that empties the clip cache.
 */
#include "battle/effects/SkillEffectsWiring.h"

#include "battle/effects/BuffSkillObject.h"
#include "battle/effects/ChainSkillObject.h"
#include "battle/effects/ContinuitySkillObject.h"
#include "battle/effects/CrossSkillObject.h"
#include "battle/effects/FireSkillObject.h"
#include "battle/effects/OrdinateSkillObject.h"
#include "battle/effects/SkillItemManager.h"
#include "battle/play/SkillManager.h"

namespace game {

namespace {

// Picks the class by the type string. The arguments come by value, so the chosen branch can move
// the targets and the callback on into the new effect.
std::shared_ptr<ISkillEffect> makeSkill(const std::string& type, SkillManager::SkillArgs a) {
  // The default type is shown as a projectile as well; this class is also the one that takes
  // isLeft.
  if (type == SkillManager::SKILL_TYPE_DEFAULT || type == SkillManager::SKILL_TYPE_FIRE)
    return std::make_shared<FireSkillObject>(a.skillId, a.src, std::move(a.targets), std::move(a.callback), a.isLeft);
  if (type == SkillManager::SKILL_TYPE_CHAIN)
    return std::make_shared<ChainSkillObject>(a.skillId, a.src, std::move(a.targets), std::move(a.callback));
  if (type == SkillManager::SKILL_TYPE_CROSS)
    return std::make_shared<CrossSkillObject>(a.skillId, a.src, std::move(a.targets), std::move(a.callback));
  if (type == SkillManager::SKILL_TYPE_CONTINUITY)
    return std::make_shared<ContinuitySkillObject>(a.skillId, a.src, std::move(a.targets), std::move(a.callback));
  if (type == SkillManager::SKILL_TYPE_ORDINATE)
    return std::make_shared<OrdinateSkillObject>(a.skillId, a.src, std::move(a.targets), std::move(a.callback));
  // A type outside the six names above gives null instead of an effect.
  return nullptr;
}

}  // namespace

void SkillEffectsWiring::install() {
  auto& manager = SkillManager::getInstance();
  manager.setSkillFactory(&makeSkill);
  manager.setBuffFactory([](int32_t buffId, IActiveObject* src, std::optional<IntPoint> p1,
                            std::optional<IntPoint> p2) -> std::shared_ptr<IBuffEffect> {
    // The clip callbacks in BuffSkillObject find it through weak_from_this(), which needs a
    // shared_ptr as owner.
    return std::make_shared<BuffSkillObject>(buffId, src, p1, p2);
  });
  manager.setClipCacheClear([] { SkillItemManager::getIns().removeAllSkillCache(); });
}

}  // namespace game
