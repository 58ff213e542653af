#pragma once
#include <string>

namespace game {

// The hook every built resource path passes through; it returns the path unchanged.
std::string rURL(const std::string& path);

// Builders of resource paths (texture scale factor 1).
class UrlManager {
 public:
  UrlManager() = delete;
  static std::string getMapUrl(const std::string& barrierId, const std::string& mapId);
  static std::string getBigGodAvatarUrl(const std::string& godResId);
  static std::string getSkillSoundUrl(const std::string& name);
  static std::string getUISoundUrl(const std::string& name);
};

}  // namespace game
