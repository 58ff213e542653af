#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {

// The atlases of the effect clips, loaded once per clip name and kept until the end of the battle.
class SkillItemManager {
 public:
  static SkillItemManager& getIns();

  // Makes sure the atlas of the clip name is loaded, then runs the callback: at once when it is, when the load
  // under way completes otherwise. A name without files still calls back (the clip then fails to build).
  void loadSkill(const std::string& name, std::function<void()> callback);
  // Unloads every atlas requested here, the last requested first, and forgets the names.
  void removeAllSkillCache();

  bool isLoaded(const std::string& name) const;
  const std::vector<std::string>& requested() const { return order_; }

 private:
  struct Entry {
    uint64_t load = 0;  // which load the entry waits for
    bool loaded = false;
    std::vector<std::function<void()>> waiting;
  };
  void onLoaded(const std::string& name, uint64_t load);

  std::map<std::string, Entry> names_;
  std::vector<std::string> order_;
  uint64_t nextLoad_ = 1;
  // Callbacks of loads begun before the cache was emptied.
  std::map<uint64_t, std::vector<std::function<void()>>> orphans_;
};

}  // namespace game
