/*
 * Finds skill and buff rows, starts skill effects and holds the buff effects of each position.
 * playSkill takes a row's magic type to the skill factory, lists the effect it gets and plays it;
 * the effect leaves the list through popSkillCache. The bulk removals detach their list before
 * disposing, so an effect that calls back into the manager does not disturb the loop.
 */
#include "battle/play/SkillManager.h"

#include <algorithm>
#include <any>

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "shell/config/GameConfig.h"
#include "shell/root/GameLayerMgr.h"
#include "tables/info/BuffSkillInfo.h"
#include "tables/info/SkillInfo.h"
#include "tables/utils/ObjectUtils.h"

namespace game {

namespace {
// The test tool's row while the skill-test screen is open (it keeps a row there), else null.
CsvRowPtr testRow(const std::any& obj) {
  if (!GameConfig::isTestSkill) return nullptr;
  // The pointer form of any_cast gives null instead of throwing when the value is empty or of
  // another type.
  if (const auto* row = std::any_cast<CsvRowPtr>(&obj)) return *row;
  return nullptr;
}
}  // namespace

SkillManager& SkillManager::getInstance() { return platform::Singleton<SkillManager>::getInstance(); }

CsvRowPtr SkillManager::getSkillInfoById(int32_t id) const {
  // The id plays no part in test mode: whichever id is asked for, the test tool's row answers.
  if (GameConfig::isTestSkill) return testRow(GameConfig::testSkillObj);
  return SkillInfo::getRecord(id);
}

std::string SkillManager::getSkillNameById(int32_t id) const {
  auto row = getSkillInfoById(id);
  return row ? row->getString("Csv_Name") : std::string();
}

CsvRowPtr SkillManager::getBuffSkillInfoByBuffId(int32_t buffId) const {
  if (GameConfig::isTestSkill) return testRow(GameConfig::testBuffSkillObj);
  return BuffSkillInfo::readConfigByBuffId(buffId);
}

// Reads the table in test mode too, unlike the lookup by buff id.
CsvRowPtr SkillManager::getBuffSkillInfoBySkillId(int32_t id) const { return BuffSkillInfo::readConfigSkillId(id); }

int32_t SkillManager::getBuffInfoIdBySkillId(int32_t skillId) const {
  auto row = getBuffSkillInfoBySkillId(skillId);
  return row ? row->getInt32("Csv_BuffId") : 0;
}

void SkillManager::playSkill(int32_t skillId, IActiveObject* src, std::vector<IActiveObject*> desArray,
                             std::function<void()> callback, std::function<void()> structCallback,
                             std::function<void()> myEffectCallback, IActiveObject* centerDes, bool needFlip,
                             bool isLef) {
  auto row = getSkillInfoById(skillId);
  // A skill id without a row plays like a type that names no kind.
  const std::string type = row ? row->getString("Csv_MagicType") : std::string("(no skill row)");
  std::shared_ptr<ISkillEffect> effect;
  // callback is copied into the arguments, not moved, because the path without an effect still has
  // to run it.
  if (row && skillFactory_) effect = skillFactory_(type, SkillArgs{skillId, src, std::move(desArray), callback, isLef});
  if (!effect) {
    // Every stage is skipped: the caster stage ends at once too, so a caster that walked out walks back.
    platform::log::debug("skill {}: magic type '{}' plays no effect", skillId, type);
    if (myEffectCallback) myEffectCallback();
    if (structCallback) structCallback();
    if (callback) callback();
    return;
  }
  // Listed before play, so an effect that ends inside play finds itself to pop; the local pointer
  // keeps it alive until play returns.
  pushSkillCache(effect);
  if (type == SKILL_TYPE_CROSS) effect->setCenterDes(centerDes);
  effect->setNeedFlipEffect(needFlip);
  effect->setStructCallback(std::move(structCallback));
  effect->setMyEffectCallback(std::move(myEffectCallback));
  effect->play();
}

const std::vector<std::shared_ptr<ISkillEffect>>& SkillManager::skillCache() {
  // The returned reference points into the optional, so it must not be kept across
  // clearSkillCache, which resets it.
  if (!skillCache_) skillCache_.emplace();
  return *skillCache_;
}

void SkillManager::pushSkillCache(std::shared_ptr<ISkillEffect> effect) {
  if (!effect) return;
  if (!skillCache_) skillCache_.emplace();
  skillCache_->push_back(std::move(effect));
}

void SkillManager::popSkillCache(const ISkillEffect* effect) {
  if (!effect || !skillCache_) return;
  auto& list = *skillCache_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.get() == effect; });
  // An effect no longer listed is ignored, which lets a second dispose pass. Erasing may release
  // the last owner.
  if (it != list.end()) list.erase(it);
}

void SkillManager::clearSkillCache(bool callback) {
  if (!skillCache_ || skillCache_->empty()) return;
  // The list is dropped first: each dispose pops itself from the new, empty one.
  auto list = std::move(*skillCache_);
  skillCache_.reset();
  // Works on the detached list, so a skill started by a finished callback goes into a new list and
  // is not stopped here.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    auto effect = std::move(*it);
    if (!effect) continue;
    // Must precede dispose, which is where the effect decides whether to run its finished
    // callback.
    effect->setNeedCallback(callback);
    effect->dispose();
  }
}

void SkillManager::removeAllEffect(bool isCallback) {
  // Running effects are disposed first, then whatever is left on the layer, and the clip cache is
  // emptied last.
  clearSkillCache(isCallback);
  if (GameLayerMgr::skillEffectLayer) ObjectUtils::disposeAllChildren(GameLayerMgr::skillEffectLayer);
  if (clearClips_) clearClips_();
}

void SkillManager::addBuff(int32_t buffId, IActiveObject* src, int32_t pos, std::optional<IntPoint> p1,
                           std::optional<IntPoint> p2) {
  // In test mode a repeated buff replaces the running one; otherwise the check below keeps the
  // first and drops the repeat.
  if (GameConfig::isTestSkill) removeBuff(buffId, pos);
  auto& list = buffs_[pos];
  // One effect per position and buff; an effect without a buff-skill row has id -1 and so merges with none.
  if (std::any_of(list.begin(), list.end(), [&](const auto& e) { return e->getBuffId() == buffId; })) return;
  std::shared_ptr<IBuffEffect> effect;
  if (buffFactory_) effect = buffFactory_(buffId, src, p1, p2);
  if (!effect) {
    auto row = getBuffSkillInfoByBuffId(buffId);
    effect = std::make_shared<RecordedBuffEffect>(buffId, row ? row->getInt32("Csv_BuffId") : -1, src);
  }
  effect->play();
  list.push_back(std::move(effect));
}

void SkillManager::removeBuff(int32_t buffId, int32_t pos) {
  auto it = buffs_.find(pos);
  if (it == buffs_.end()) return;
  auto& list = it->second;
  auto e = std::find_if(list.begin(), list.end(), [&](const auto& b) { return b->getBuffId() == buffId; });
  if (e == list.end()) return;
  // Taken out before the erase so that the effect outlives its list entry and is disposed once the
  // list no longer shows it.
  auto effect = std::move(*e);
  list.erase(e);
  effect->dispose();
}

void SkillManager::removeCardBuff(int32_t pos) {
  auto it = buffs_.find(pos);
  if (it == buffs_.end()) return;
  auto list = std::move(it->second);
  // The position is emptied before any dispose runs, so buffEffects already reports none for it.
  buffs_.erase(it);
  for (auto& e : list) e->dispose();
}

void SkillManager::removeAllBuff() {
  auto all = std::move(buffs_);
  // A moved-from map has no guaranteed content; clear makes it certainly empty.
  buffs_.clear();
  for (auto& [pos, list] : all)
    for (auto& e : list) e->dispose();
}

// Returns a copy, so a caller can remove buffs while walking the result.
std::vector<std::shared_ptr<IBuffEffect>> SkillManager::buffEffects(int32_t pos) const {
  auto it = buffs_.find(pos);
  return it == buffs_.end() ? std::vector<std::shared_ptr<IBuffEffect>>{} : it->second;
}

}  // namespace game
