#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Xml.h"
#include "shell/resources/AssetFile.h"

namespace game {

// The per-module resource lists of "xml/ResourceConfig.xml": which files a module loads when it opens and
// which registry names it releases when its screen closes. A name listed by two modules is counted: closing
// one module leaves what the other (typically the one just opened) still uses.
class GameLoadinMan {
 public:
  using ResHook = std::function<void(std::vector<std::string>& paths)>;

  static GameLoadinMan& getIns();

  void setupXml(std::shared_ptr<platform::codec::XmlDocument> document);

  std::vector<std::string> getModuleItemString(const std::string& itemName) const;
  std::vector<std::string> getModuleResName(const std::string& moduleId) const;
  std::vector<std::string> getModuleResPath(const std::string& moduleId) const;
  // The module's files that exist (storage copy first), after the hook may append paths. Each call takes one
  // use of every name of the module, given back by removeModuleRes.
  std::vector<AssetFile> getModuleResFile(const std::string& moduleId, const ResHook& hook = {});
  // Gives back one use of each name of the module and releases the names no module uses any more.
  void removeModuleRes(const std::string& moduleId, bool dispose = true);

  int useCount(const std::string& name) const;

 private:
  std::shared_ptr<platform::codec::XmlDocument> doc_;
  platform::codec::XmlNode mainui_;
  platform::codec::XmlNode moduleItems_;
  platform::codec::XmlNode modules_;
  std::map<std::string, int> uses_;
};

}  // namespace game
