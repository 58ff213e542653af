/*
 * Turns a module id into files in two lookups: the module's entry gives item names, and each name
 * leads to a skin and an xml path. Fetching a module's files takes a use of its names, and
 * removing the module gives the uses back, so a shared name leaves the registry with its last
 * user. setupXml has to run first, as the lookups read the nodes it stores.
 */
#include "shell/resources/GameLoadinMan.h"

#include "platform/core/Log.h"
#include "platform/core/Singleton.h"
#include "shell/resources/Assets.h"

namespace game {

GameLoadinMan& GameLoadinMan::getIns() { return platform::Singleton<GameLoadinMan>::getInstance(); }

void GameLoadinMan::setupXml(std::shared_ptr<platform::codec::XmlDocument> document) {
  doc_ = std::move(document);
  // Cleared before the null check, so a missing document leaves no nodes of an earlier one behind.
  mainui_ = moduleItems_ = modules_ = {};
  if (!doc_) {
    platform::log::warn("module resource lists are missing; modules open without resources");
    return;
  }
  auto root = doc_->document_element();
  mainui_ = root.child("mainui");
  moduleItems_ = root.child("moduleItems");
  modules_ = root.child("modules");
}

std::vector<std::string> GameLoadinMan::getModuleItemString(const std::string& itemName) const {
  std::vector<std::string> out;
  for (auto item : moduleItems_.children("item")) {
    if (itemName != item.attribute("name").as_string()) continue;
    std::string skin = item.attribute("skinurl").as_string();
    std::string xml = item.attribute("xmlurl").as_string();
    if (!skin.empty()) out.push_back(skin);
    if (!xml.empty()) out.push_back(xml);
    // The first item of that name wins; later duplicates are not read.
    break;
  }
  return out;
}

std::vector<std::string> GameLoadinMan::getModuleResName(const std::string& moduleId) const {
  std::vector<std::string> out;
  for (auto module : modules_.children("module")) {
    // No stop after a match: several entries with the same id add up, and repeated names are kept.
    if (moduleId != module.attribute("id").as_string()) continue;
    for (auto item : module.children("item")) out.emplace_back(item.attribute("name").as_string());
  }
  return out;
}

std::vector<std::string> GameLoadinMan::getModuleResPath(const std::string& moduleId) const {
  std::vector<std::string> out;
  for (const auto& name : getModuleResName(moduleId))
    for (auto& p : getModuleItemString(name)) out.push_back(std::move(p));
  return out;
}

std::vector<AssetFile> GameLoadinMan::getModuleResFile(const std::string& moduleId, const ResHook& hook) {
  auto paths = getModuleResPath(moduleId);
  if (hook) hook(paths);
  std::vector<AssetFile> files;
  for (const auto& p : paths)
    if (auto f = Assets::getResFile(p)) files.push_back(std::move(*f));
  // Names are read from the list again, so paths added by the hook take no use, while a listed
  // name counts even if its file does not exist.
  for (const auto& name : getModuleResName(moduleId)) ++uses_[name];
  return files;
}

void GameLoadinMan::removeModuleRes(const std::string& moduleId, bool dispose) {
  for (const auto& name : getModuleResName(moduleId)) {
    auto it = uses_.find(name);
    // With two modules sharing a name the count is 2: the first close lowers it to 1 and keeps the
    // resource, the second erases the count and releases it. A name without a count is released
    // straight away.
    if (it != uses_.end() && it->second > 1) {
      --it->second;
      continue;
    }
    if (it != uses_.end()) uses_.erase(it);
    platform::log::debug("移除模块配置化所用到的所有资源{}", name);
    Assets::removeSubT(name, dispose);
  }
}

int GameLoadinMan::useCount(const std::string& name) const {
  auto it = uses_.find(name);
  return it == uses_.end() ? 0 : it->second;
}

}  // namespace game
