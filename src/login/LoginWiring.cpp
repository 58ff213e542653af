#include "login/LoginWiring.h"

#include "login/createrole/CreateRoleCtrl.h"
#include "login/loginsdk/LoginSDKCtrl.h"
#include "login/rolelogin/RoleLoginCtrl.h"
#include "login/serverlist/LoginDataManager.h"
#include "login/utils/NativeUtils.h"
#include "session/SessionHooks.h"
#include "shell/ShellHooks.h"

namespace game {

void LoginWiring::installShellHooks() {
  auto& hooks = ShellHooks::instance();
  hooks.initLoginSdk = [] { LoginSDKCtrl::init(); };
  hooks.showSdkPause = [] {
    auto sdk = LoginSDKCtrl::currentSDK();
    if (!sdk) return false;
    sdk->showPause();
    return true;
  };
  hooks.savedLoginName = [] { return LoginDataManager::instance().getLoginCount(); };
  hooks.nativeLog = [](const std::string& line) { NativeUtils::writeLog(line); };
}

void LoginWiring::installSessionHooks() {
  auto& hooks = SessionHooks::instance();
  hooks.requestLogin = [](int32_t fromWorldId) { RoleLoginCtrl::getInstance().requestLogin(fromWorldId); };
  hooks.loginServer = [](int32_t fromWorldId) {
    if (auto sdk = LoginSDKCtrl::currentSDK()) sdk->loginServer(fromWorldId);
  };
  hooks.openCreateRole = [] { CreateRoleCtrl::getInstance().openView(); };
  hooks.setExtRoleData = [](const std::string& id, const std::string& roleName, int32_t roleLevel, int32_t balance) {
    if (auto sdk = LoginSDKCtrl::currentSDK()) sdk->setExtRoleData(id, roleName, roleLevel, balance);
  };
}

}  // namespace game
