/*
 * Joins fixed folders, the caller's ids and an extension, then passes the path through rURL
 * without checking that the file exists. For example, getMapUrl("3", "7") gives
 * "textures/1x/game/map/3/7.jpg".
 */
#include "shell/config/UrlManager.h"

namespace game {

std::string rURL(const std::string& path) { return path; }

std::string UrlManager::getMapUrl(const std::string& barrierId, const std::string& mapId) {
  return rURL("textures/1x/game/map/" + barrierId + "/" + mapId + ".jpg");
}

std::string UrlManager::getBigGodAvatarUrl(const std::string& godResId) {
  return rURL("textures/1x/game/goddnesssys/god_" + godResId + "_di.png");
}

std::string UrlManager::getSkillSoundUrl(const std::string& name) { return rURL("res/sound/skill/" + name + ".mp3"); }

std::string UrlManager::getUISoundUrl(const std::string& name) { return rURL("res/sound/interface/" + name + ".mp3"); }

}  // namespace game
