/*
 * Queues the atlas load of a clip name once and runs the callbacks waiting for it when the load
 * completes. One map holds the state of each name, and a list beside it keeps the request order
 * for unloading. Loads are numbered, so a completion that comes after the cache was emptied is not
 * mistaken for that of a newer request.
 */
#include "battle/effects/SkillItemManager.h"

#include "platform/core/Singleton.h"
#include "shell/resources/Assets.h"

namespace game {

SkillItemManager& SkillItemManager::getIns() { return platform::Singleton<SkillItemManager>::getInstance(); }

bool SkillItemManager::isLoaded(const std::string& name) const {
  auto it = names_.find(name);
  return it != names_.end() && it->second.loaded;
}

void SkillItemManager::loadSkill(const std::string& name, std::function<void()> callback) {
  if (auto it = names_.find(name); it != names_.end()) {
    if (!it->second.loaded) {
      if (callback) it->second.waiting.push_back(std::move(callback));
      return;
    }
    if (callback) callback();
    return;
  }
  Entry& entry = names_[name];
  entry.load = nextLoad_++;
  if (callback) entry.waiting.push_back(std::move(callback));
  order_.push_back(name);
  const uint64_t load = entry.load;
  Assets::enqueue({}, [this, name, load](const std::any&) { onLoaded(name, load); }, {}, false,
                  {Assets::getSkillResFile(name), Assets::getSkillResFile(name, true)});
}

void SkillItemManager::onLoaded(const std::string& name, uint64_t load) {
  std::vector<std::function<void()>> waiting;
  auto it = names_.find(name);
  // Say load 1 of a name is running, the cache is emptied and the name is requested again as load
  // 2: completion 1 then finds 2 here, runs only its own orphans and leaves the entry loading.
  if (it != names_.end() && it->second.load == load) {
    it->second.loaded = true;
    waiting.swap(it->second.waiting);
  } else {
    // The cache was emptied while this load ran: keep the name so that the next emptying unloads it again.
    if (auto o = orphans_.find(load); o != orphans_.end()) {
      waiting.swap(o->second);
      orphans_.erase(o);
    }
    if (it == names_.end()) {
      names_[name].loaded = true;
      order_.push_back(name);
    }
  }
  // The callbacks run from a local list once the maps are settled, so one that calls back into
  // this manager disturbs no iterator.
  for (auto& f : waiting) f();
}

void SkillItemManager::removeAllSkillCache() {
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) Assets::removeSubT(*it, true);
  for (auto& [name, entry] : names_) {
    if (!entry.loaded && !entry.waiting.empty()) orphans_[entry.load] = std::move(entry.waiting);
  }
  names_.clear();
  order_.clear();
}

}  // namespace game
