#include "login/LoginWiring.h"

#include "login/createrole/CreateRoleCtrl.h"
#include "login/createrole/CreateRoleScreen.h"
#include "login/loginsdk/HaiMaSDK.h"
#include "login/loginsdk/KarvexANESDK.h"
#include "login/loginsdk/KuaiYongSDK.h"
#include "login/loginsdk/LJSDK.h"
#include "login/loginsdk/LoginSDKCtrl.h"
#include "login/loginsdk/NdForAndroidSDK.h"
#include "login/loginsdk/NdSDK.h"
#include "login/loginsdk/PPSDK.h"
#include "login/loginsdk/UCForAndroidSDK.h"
#include "login/loginsdk/XYSDK.h"
#include "login/loginsdk/i4SDK.h"
#include "login/loginsdk/iToolsSDK.h"
#include "login/rolelogin/RoleLoginCtrl.h"
#include "login/screens/LoadingScreen.h"
#include "login/screens/LoginScreen.h"
#include "login/serverlist/LoginDataManager.h"
#include "login/utils/NativeUtils.h"
#include "session/SessionHooks.h"
#include "shell/ShellHooks.h"
#include "shell/resources/Assets.h"
#include "shell/screens/ScreenManager.h"

namespace game {

namespace {

template <class T>
void adapter() {
  LoginSDKCtrl::registerAdapter(T::NAME, [](const platform::ext::AppDescriptor&) { return std::make_shared<T>(); });
}

}  // namespace

void LoginWiring::registerAdapters() {
  adapter<KarvexANESDK>();
  adapter<NdSDK>();
  adapter<PPSDK>();
  adapter<iToolsSDK>();
  adapter<HaiMaSDK>();
  adapter<i4SDK>();
  adapter<KuaiYongSDK>();
  adapter<XYSDK>();
  adapter<NdForAndroidSDK>();
  adapter<LJSDK>();
  adapter<UCForAndroidSDK>();
}

void LoginWiring::installShellHooks() {
  registerAdapters();
  auto& hooks = ShellHooks::instance();
  hooks.initLoginSdk = [] { LoginSDKCtrl::init(); };
  hooks.showSdkPause = [] {
    auto sdk = LoginSDKCtrl::currentSDK();
    if (!sdk) return false;
    sdk->showPause();
    return true;
  };
  hooks.savedLoginName = [] { return LoginDataManager::instance().getLoginCount(); };
  hooks.initLoginData = [] { LoginDataManager::instance().init(); };
  hooks.hasSavedLogin = [] { return LoginDataManager::instance().isLogin(); };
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

void LoginWiring::installScreens() {
  ScreenManager::registerScreen(ScreenManager::LOGIN_SCREEN, [] { return std::make_shared<LoginScreen>(); });
  ScreenManager::registerScreen(ScreenManager::LOADING_SCREEN, [] { return std::make_shared<LoadingScreen>(); });
  ScreenManager::registerScreen(ScreenManager::CREATEROLE_SCREEN, [] { return std::make_shared<CreateRoleScreen>(); });
  // The session's moves between screens: back to the login screen after a failed connection from the
  // loading screen, and on to the main screen at game entry (which replaces the role screen).
  auto& session = SessionHooks::instance();
  session.gotoScene = [](const std::string& id) { ScreenManager::getInstance().gotoScene(id); };
  session.gotoMainScene = [] { ScreenManager::getInstance().gotoMainScene(); };
  // Role creation's sheet leaves the registry at game entry (the loading screen loads it again when it is needed).
  // The role screen may still show under the closing curtain: its pictures keep the sheet until it goes.
  session.removeSubT = [](const std::string& name, bool) { Assets::removeSubT(name, false); };
}

}  // namespace game
